/*
 * Checks the form object that BuildELS turns into an ordered list of caret-prefixed tag lines.
 * Fields are set by name, or as a list for the claim lines, and then built. Building also stores
 * derived fields, which Save writes and Load reads back. The tests also cover the test-return flag
 * and the spec lookups used by IsTagMandatory and AddTag.
 */
#include "engine/formdata/DJFormFileObject.h"

#include <gtest/gtest.h>

#include "engine/text/Errors.h"
#include "support/TempDir.h"

namespace tn {
namespace {

using Lines = std::vector<std::string>;

// The claim of the worked example: one claim line, ABN typed with spaces.
void FillExample(TDJFormFileObject& form) {
    form.SetValue(djfield::kTaxAgentNumber, "12345678");
    form.SetValue(djfield::kAbn, "12 345 678 901");
    form.SetValue(djfield::kAbnDivision, "001");
    form.SetList(djfield::kClaimLines, {"CAT1", "1000"});
    form.SetValue(djfield::kPeriodFrom, "01/07/2007");
    form.SetValue(djfield::kPeriodTo, "30/06/2008");
    form.SetValue(djfield::kDeclarationDate, "15/07/2008");
    form.SetValue(djfield::kMinutes, "30");
}

TEST(DJForm, WorkedExampleBuildsItsElsLines) {
    TDJFormFileObject form;
    FillExample(form);
    form.BuildELS();
    // Fixed header and constant lines come first. Blanks are removed from the ABN and date slashes
    // are dropped. The claim list becomes IJK/GLW pairs, and the list ends with ^ZZZ.
    EXPECT_EQ(form.ELSLines,
              (Lines{"^AWRDJ", "^ABB2008", "^AAE12345678", "^EBN12345678901", "^ECY001", "^IJPPSO",
                     "^GMDCLAP", "^IJISTD", "^IJOCLM", "^IJM01072007", "^IJN30062008", "^IJKCAT1",
                     "^GLW1000", "^FGO15072008", "^FCT30", "^ZZZ"}));
}

TEST(DJForm, NewFormBuildsFourteenLines) {
    TDJFormFileObject form;
    form.BuildELS();
    // Constant tags keep their text and value tags stay empty. With no claim pairs, 14 lines are
    // produced.
    EXPECT_EQ(form.ELSLines,
              (Lines{"^AWRDJ", "^ABB2008", "^AAE", "^EBN", "^ECY", "^IJPPSO", "^GMDCLAP", "^IJISTD",
                     "^IJOCLM", "^IJM", "^IJN", "^FGO", "^FCT", "^ZZZ"}));
}

TEST(DJForm, ValuesAreTrimmedAndClaimPairsFiltered) {
    TDJFormFileObject form;
    form.SetValue(djfield::kAbnDivision, " \t001  ");
    // The list is read in pairs: a pair with both parts empty is dropped, and ("CAT2", "") is
    // kept, giving 14 + 2 = 16 lines.
    form.SetList(djfield::kClaimLines, {"", "", "CAT2", ""});
    form.BuildELS();
    // Index 4 is the ECY line, and its value arrives trimmed of the tab and blanks.
    EXPECT_EQ(form.ELSLines[4], "^ECY001");
    EXPECT_EQ(Lines(form.ELSLines.begin() + 11, form.ELSLines.begin() + 13),
              (Lines{"^IJKCAT2", "^GLW"}));
    EXPECT_EQ(form.ELSLines.size(), 16u);
}

TEST(DJForm, BuildDerivesFieldsThatASaveStores) {
    test::TempDir dir;
    TDJFormFileObject form;
    form.FileName = dir.File("77.FRM");
    FillExample(form);
    form.SetValue(djfield::kPeriodFrom, "1/2/2008");  // not reformatted, only stripped
    form.BuildELS();
    // These derived fields are set only by BuildELS, so a form saved without building would not
    // hold them.
    EXPECT_EQ(form.GetValue(djfield::kAbnForEls), "12345678901");
    // Only the separators are removed, so a one-digit day and month stay one digit each.
    EXPECT_EQ(form.GetValue(djfield::kPeriodFromEls), "122008");
    EXPECT_EQ(form.GetValue(djfield::kDeclarationEls), "15072008");
    ASSERT_TRUE(form.Save());

    TDJFormFileObject back;
    back.FileName = form.FileName;
    ASSERT_TRUE(back.Load());
    EXPECT_EQ(back.GetValue(djfield::kAbnForEls), "12345678901");
    EXPECT_EQ(back.GetValue(djfield::kPeriodToEls), "30062008");
}

TEST(DJForm, BuildingTwiceGivesTheSameLines) {
    TDJFormFileObject form;
    FillExample(form);
    form.BuildELS();
    const Lines first = form.ELSLines;
    // Each build starts from an empty line list, so repeating it does not append a second copy.
    form.BuildELS();
    EXPECT_EQ(form.ELSLines, first);
}

TEST(DJForm, BrokenClaimLinesFailTheBuild) {
    TDJFormFileObject plain;
    plain.SetValue(djfield::kClaimLines, "CAT1");
    try {
        plain.BuildELS();
        FAIL();
    } catch (const EDataTypeException& e) {
        EXPECT_STREQ(e.what(), "Invalid data type for tag 20");
    }
    // The lines built before the failure remain: 11 of them, ending with ^IJN, just before where
    // the claim pairs would start.
    EXPECT_EQ(plain.ELSLines.size(), 11u);
    EXPECT_EQ(plain.ELSLines.back(), "^IJN");

    TDJFormFileObject odd;
    odd.SetList(djfield::kClaimLines, {"CAT1", "5", "CAT2"});
    // A list with an odd number of entries cannot be split into pairs.
    EXPECT_THROW(odd.BuildELS(), EListError);
}

TEST(DJForm, TestReturnFollowsFieldTwo) {
    TDJFormFileObject form;
    form.SetTestReturn(true);
    EXPECT_EQ(form.GetValue(djfield::kTestReturn), "Y");
    EXPECT_TRUE(form.GetTestReturn());
    form.SetValue(djfield::kTestReturn, "N");
    EXPECT_FALSE(form.GetTestReturn());
    form.SetValue(djfield::kTestReturn, "y");
    // Only an exact upper-case "Y" counts as true.
    EXPECT_FALSE(form.GetTestReturn());
}

TEST(DJForm, ElsSpecSelectionErrors) {
    TDJFormFileObject form;
    // Selecting an unknown spec throws ETaxError.
    EXPECT_THROW(form.SelectELSSpec("L"), ETaxError);
    form.SelectFirstELSSpec();
    try {
        form.IsTagMandatory("QQQ");
        FAIL();
    } catch (const ETaxError& e) {
        EXPECT_STREQ(e.what(), "Invalid ELS tag (QQQ) in IsTagMandatory");
    }
    EXPECT_TRUE(form.IsTagMandatory("ZZZ"));
    EXPECT_TRUE(form.IsTagInAssociatedGroup("GLW"));
    EXPECT_FALSE(form.IsTagInAssociatedGroup("FCT"));
    // AddTag trims the value and appends the line even for a tag the spec does not know.
    form.AddTag("QQQ", " value ");  // a non-empty value needs no row
    EXPECT_EQ(form.ELSLines.back(), "^QQQvalue");
    form.AddELSSpec("ABCDEFGHIJKLMN", MakeSpecList<TDJFormSpecList>());
    // The spec name is cut to its first ten characters.
    EXPECT_EQ(form.ELSSpecs.back().Name, "ABCDEFGHIJ");
}

}  // namespace
}  // namespace tn

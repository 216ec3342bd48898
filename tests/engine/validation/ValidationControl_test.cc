// The generic controller: parsing, structure, groups, reporting and tag access, on small
// specifications made for the tests (the DJ form's own behaviour is in DJFormValidation_test).
#include "engine/validation/ValidationControl.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/formdata/AssociatedGroupList.h"
#include "engine/formdata/ELSFile.h"
#include "engine/formdata/TagItemList.h"
#include "engine/text/Errors.h"
#include "engine/validation/DJFormValidation.h"

namespace tn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A form with a free-text remark (a note that no rule knows), a count whose rules are
// unknown, a repeatable reference (up to 2 in a row) and a repeating group G1-G2 at the end.
class TTestSpec : public TELSFormSpecList {
  public:
    void DefineSpecs() override {
        Clear();
        // REM carries two codes. M999 comes back as kUnknownNote in every run, wherever REM sits
        // and even when REM is absent from the text. N100 draws no message in any expectation
        // here.
        Define("REM", "", "FREE TEXT", "", "", "Remarks", "10", "", "M999 N100");
        // V999 yields kUnknownCount, which, unlike the note, makes Validate return false. A value
        // such as "1x" adds "V44 - Invalid integer field (Count)" during the format checks.
        Define("CNT", "Y", "INTEGER", "", "", "Count", "3", "V999", "");
        // With "2" in the fourth place, three RPT lines in an unbroken run give one V55. V35 fails
        // on each RPT the walk visits, because the row lists no valid values.
        Define("RPT", "", "TEXT", "2", "", "Reference", "", "V35", "");
        // G1A and G2B name the same range "G1A-G2B", so the walk splits their lines into
        // occurrences. The "Y" on G1A makes a blank G1A in any occurrence a V17 for "First of
        // pair".
        Define("G1A", "Y", "TEXT", "5", "G1A-G2B", "First of pair", "", "", "");
        Define("G2B", "", "TEXT", "5", "G1A-G2B", "", "", "", "");
    }
};

// A spec whose group names an end tag that has no row.
class TBrokenGroupSpec : public TELSFormSpecList {
  public:
    void DefineSpecs() override {
        Clear();
        // The range ends at GXX, which has no row. SetELS still accepts a text for this spec; the
        // fault only surfaces as an ETaxError from Validate.
        Define("G1A", "", "TEXT", "5", "G1A-GXX", "First", "", "", "");
    }
};

// V1936 reads the current group; listed outside any group it has none to read.
class TGroupRuleOutsideGroupSpec : public TELSFormSpecList {
  public:
    void DefineSpecs() override {
        Clear();
        // The row has no group range, so V1936 has no group to read and Validate raises ETaxError.
        Define("CAT", "", "TEXT", "", "", "Category", "", "V1936", "");
    }
};

// Binds a test spec to the generic controller so the tests see only the controller's own checks.
template <class TSpec>
class TTestValidation : public TValidationControl {
  public:
    // Each controller builds its own spec list at construction, so no two tests share spec state.
    TTestValidation() { SetSpec(MakeSpecList<TSpec>()); }
    // Left empty so that no form-wide rules add messages; every expected error below comes from
    // the spec rows and the text.
    void CheckFormRules() override {}
};

using TTestControl = TTestValidation<TTestSpec>;

// The two unknown-code messages start with their code, while the free-text message has no code
// prefix.
const std::string kUnknownCount = "V999 - Unknown VEdit V999";
const std::string kUnknownNote = "M999 - Unknown Note M999";
const std::string kFreeText = "Free text cannot contain the characters ^ and ~";

// --- Parsing -----------------------------------------------------------------------------

TEST(ValidationControlParse, EndTagAloneIsOneItemEndOfFile) {
    // The DJ form controller is used here for its spec descriptions; the parsing under test is the
    // controller's.
    TDJFormValidation control;
    // The result is one item with tag ZZZ and an empty value, described as end of file because it
    // is the last line.
    control.SetELS({"^ZZZ"});
    ASSERT_EQ(control.Tags().Count(), 1);
    EXPECT_EQ(control.Tags().Items(0).Tag, "ZZZ");
    EXPECT_EQ(control.Tags().Items(0).Value, "");
    EXPECT_EQ(control.Tags().Items(0).Description, "End of file");
}

TEST(ValidationControlParse, ItemsCarryTheirDescriptions) {
    TDJFormValidation control;
    // Unknown tags still become items, and parsing goes on past a ZZZ that is not last: "^ABB2008"
    // after it becomes item 3 with value "2008".
    control.SetELS({"^AWRDJ", "^QQQx", "^ZZZ", "^ABB2008"});
    ASSERT_EQ(control.Tags().Count(), 4);
    EXPECT_EQ(control.Tags().Items(0).Description, "Form type");
    EXPECT_EQ(control.Tags().Items(1).Description, "Invalid / unknown item");
    // Only a closing ZZZ at the very end is the end of file.
    EXPECT_EQ(control.Tags().Items(2).Description, "Invalid / unknown item");
    EXPECT_EQ(control.Tags().Items(3).Value, "2008");
}

TEST(ValidationControlParse, ContinuationLinesJoinWithOneSpace) {
    TDJFormValidation control;
    // A line without a leading caret continues the previous item: "1234" + " " + "5678" gives
    // "1234 5678". For EBN the value is still empty, so no space is added; ABB's empty line gives
    // "1" + " " + "".
    control.SetELS({"^AAE1234", "5678", "^EBN", "5678", "^ABB1", "", "^ZZZ"});
    EXPECT_EQ(control.GetTagValue("AAE"), "1234 5678");
    EXPECT_EQ(control.GetTagValue("EBN"), "5678");  // no space after an empty value
    // An empty line continues the value too: the join adds its space, nothing follows.
    EXPECT_EQ(control.GetTagValue("ABB"), "1 ");
}

TEST(ValidationControlParse, CaretInsideALineStartsANewItem) {
    TDJFormValidation control;
    // Each caret, wherever it sits in a line, begins a new three-letter tag and ends the previous
    // value, so one line yields AWR="DJ" and ABB="2008".
    control.SetELS({"^AWRDJ^ABB2008", "^ZZZ"});
    EXPECT_EQ(control.GetTagValue("AWR"), "DJ");
    EXPECT_EQ(control.GetTagValue("ABB"), "2008");
}

TEST(ValidationControlParse, StructuralFaultsRaise) {
    TDJFormValidation control;
    // One controller is reused across cases. A case passes only if SetELS throws ETaxError with
    // exactly this text; reaching ADD_FAILURE means nothing was thrown.
    const auto raises = [&](const std::vector<std::string>& lines, const std::string& text) {
        try {
            control.SetELS(lines);
            ADD_FAILURE() << "no error for " << text;
        } catch (const ETaxError& e) {
            EXPECT_STREQ(e.what(), text.c_str());
        }
    };
    // An empty list and a first line without a caret are rejected as a whole file. "^AB" and a
    // bare "^" fail the three-character tag check instead.
    raises({}, "Tag file is invalid");
    raises({"AWRDJ", "^ZZZ"}, "Tag file is invalid");
    raises({"^AB", "^ZZZ"}, "Invalid tag value found. Tag is not 3 characters in length");
    raises({"^"}, "Invalid tag value found. Tag is not 3 characters in length");
}

// What a parse gave: the lines, every item and, when it did not raise, the messages.
struct TParsed {
    std::vector<std::string> Lines;
    std::vector<std::string> Items;  // tag, value and description
    std::vector<std::string> Errors;
    std::string Raised;
    // The defaulted comparison checks all four members, so one EXPECT_EQ compares lines, items,
    // messages and any raised text together.
    bool operator==(const TParsed&) const = default;
};

// Runs the setter and then Validate; an ETaxError from either stops the run, and its text is kept
// in place of Errors. Lines and items are read after both paths, so a parse that raised midway is
// still compared item by item.
TParsed Parsed(TValidationControl& control, const std::function<void()>& set) {
    TParsed parsed;
    try {
        set();
        control.Validate();
        parsed.Errors = control.Errors();
    } catch (const ETaxError& e) {
        parsed.Raised = e.what();
    }
    parsed.Lines = control.Lines();
    for (int i = 0; i < control.Tags().Count(); ++i) {
        const TTagItemDetail& item = control.Tags().Items(i);
        parsed.Items.push_back(item.Tag + "|" + item.Value + "|" + item.Description);
    }
    return parsed;
}

TEST(ValidationControlParse, FileTextParsesAsTheLinesReadFromIt) {
    // Each text is parsed twice, once through SetELSText and once through SetELS on SplitElsText's
    // lines. Both must agree on lines, items, messages and raised errors, including for texts that
    // raise.
    const std::vector<std::string> texts = {
        "^AWRDJ\r\n^ABB2008\r\n^ZZZ\r\n",
        "^AWRDJ\n^ABB2008\n^ZZZ",                         // line feeds, no final line end
        "^AAE1234\n5678\r\n^EBN\n5678\n^ABB1\n\n^ZZZ\n",  // continued values, an empty line
        "^FCT3\r0\n^FGO1\r\n\r\n^ZZZ\n",                  // a carriage return inside a line
        "^AWRDJ^ABB2008\n^IJKCAT1^GLW5\n^ZZZ",            // several fields on a line
        "^AWRDJ\n^XXXZ\n^GSJ001\n^XXXL\n^ZZZ\n",          // schedules
        "^AWRDJ\n^ZZZ\n^ABB1\n",                          // data after the end
        "\n^ZZZ",
        "",
        "^AB\n^ZZZ",
        "^AWRDJ\n^XXXQ\n^ZZZ",
    };
    for (const std::string& text : texts) {
        TDJFormValidation fromText;
        TDJFormValidation fromLines;
        EXPECT_EQ(Parsed(fromText, [&] { fromText.SetELSText(text); }),
                  Parsed(fromLines, [&] { fromLines.SetELS(SplitElsText(text)); }))
            << text;
    }
    TDJFormValidation control;
    // A lone CR inside a line splits it, so "3\r0" becomes a continuation and FCT reads "3 0". The
    // three items are AAE, FCT and ZZZ.
    control.SetELSText("^AAE1234\n5678\n^FCT3\r0\n^ZZZ");
    EXPECT_EQ(control.GetTagValue("AAE"), "1234 5678");
    EXPECT_EQ(control.GetTagValue("FCT"), "3 0");
    EXPECT_EQ(control.ItemCount(), 3);
    EXPECT_EQ(control.ItemTag(1), "FCT");
    EXPECT_EQ(control.ItemValue(1), "3 0");
}

TEST(ValidationControlParse, LineHoldingALineBreakIsKeptAsOneLine) {
    TDJFormValidation control;
    // SetELS keeps a line holding CR LF as one entry in Lines(), yet the caret inside that line
    // still starts the AAE item.
    const std::vector<std::string> lines = {"^AWRDJ", "^ABB2008\r\n^AAE1", "^ZZZ"};
    control.SetELS(lines);
    EXPECT_EQ(control.Lines(), lines);
    EXPECT_EQ(control.GetTagValue("ABB"), "2008");
    EXPECT_EQ(control.GetTagValue("AAE"), "1");
    // A new SetELS replaces the stored lines rather than appending to them.
    control.SetELS({"^AWRDJ", "^ZZZ"});
    EXPECT_THAT(control.Lines(), ElementsAre("^AWRDJ", "^ZZZ"));
}

TEST(ValidationControlParse, TextOverTheLimitRaisesBeforeItIsParsed) {
    TDJFormValidation control;
    control.SetELS({"^AWRDJ", "^ZZZ"});
    control.SetMaxTextBytes(23);  // "^AWRDJ", "^ABB2008" and "^ZZZ" with CR LF take 24
    const std::string message = "ELS text too large (more than 23 characters)";
    try {
        control.SetELS({"^AWRDJ", "^ABB2008", "^ZZZ"});
        ADD_FAILURE() << "no error";
    } catch (const ETaxError& e) {
        EXPECT_EQ(e.what(), message);
    }
    // The oversized text left nothing behind: the two earlier items are gone and none of the new
    // lines were parsed.
    EXPECT_EQ(control.ItemCount(), 0);
    try {
        // This raw text is only 20 bytes with LF endings, yet it is measured like the lines above,
        // at 24 bytes, and raises under the limit of 23.
        control.SetELSText("^AWRDJ\n^ABB2008\n^ZZZ");
        ADD_FAILURE() << "no error";
    } catch (const ETaxError& e) {
        EXPECT_EQ(e.what(), message);
    }
    control.SetMaxTextBytes(24);
    // At 24 the same text passes and gives AWR, ABB and ZZZ.
    control.SetELSText("^AWRDJ\n^ABB2008\n^ZZZ");
    EXPECT_EQ(control.ItemCount(), 3);
    // The limit never goes beyond the largest text the items can address.
    control.SetMaxTextBytes(TValidationControl::kMaxTextBytes + 1);
    control.SetELS({"^ZZZ"});
    EXPECT_EQ(control.ItemCount(), 1);
}

TEST(ValidationControlParse, PartialParseKeepsItemsBeforeTheFault) {
    TDJFormValidation control;
    // "^AB" raises, leaving AWR, which was parsed before it, as the only item; nothing after the
    // fault is parsed.
    EXPECT_THROW(control.SetELS({"^AWRDJ", "^AB", "^ZZZ"}), ETaxError);
    ASSERT_EQ(control.Tags().Count(), 1);
    EXPECT_EQ(control.Tags().Items(0).Tag, "AWR");
}

// --- Tag access ---------------------------------------------------------------------------

TEST(ValidationControlTags, LookupsAndTextPresence) {
    TDJFormValidation control;
    // "^ijkAB01" keeps its lower-case tag, yet GetTagValues below still finds it when asked for
    // "Ijk".
    control.SetELS({"^AWRDJ", "^IJKCAT1", "^GLW5", "^ijkAB01", "^GLW6", "^FGO", "^ZZZ"});
    EXPECT_EQ(control.GetTagValue("awr"), "DJ");  // the tag is taken in upper case
    EXPECT_EQ(control.GetTagValue("IJK"), "CAT1");
    EXPECT_EQ(control.FindTagItem("XYZ"), nullptr);
    EXPECT_EQ(control.GetTagValue("XYZ"), "");
    // Every value, tag compared without letter case.
    EXPECT_THAT(control.GetTagValues("Ijk"), ElementsAre("CAT1", "AB01"));
    EXPECT_THAT(control.GetTagValues("GLW"), ElementsAre("5", "6"));
    EXPECT_THAT(control.GetTagValues("XYZ"), IsEmpty());
    // Presence in the text: "^" + the tag in upper case, whatever the value.
    EXPECT_TRUE(control.IsTagInText("FGO"));
    EXPECT_TRUE(control.IsTagInText("fgo"));
    // IsTagInText is a substring search, so "^IJ" and "^IJKCAT" match inside "^IJKCAT1" though
    // neither is a whole tag.
    EXPECT_TRUE(control.IsTagInText("IJ"));
    EXPECT_TRUE(control.IsTagInText("IJKCAT"));
    EXPECT_FALSE(control.IsTagInText("ABB"));
    // Unlike the value lookups, the description lookup does not upper-case its argument, so "fgo"
    // finds no row.
    EXPECT_EQ(control.GetTagDescription("FGO"), "Date declaration made");
    EXPECT_EQ(control.GetTagDescription("fgo"), "Invalid / unknown item");
}

TEST(ValidationControlTags, GroupLeftSelectedAnswersForItsLastOccurrence) {
    TTestControl control;
    control.SetELS({"^CNT1", "^G1Aa", "^G2Bb", "^G1Ac", "^G2Bd", "^ZZZ"});
    EXPECT_EQ(control.GetTagValue("G1A"), "a");  // before a walk: the first item
    // The walk leaves the group selected on its last occurrence (index 1, counting from 0).
    // GetTagValue then answers in-group tags from that occurrence.
    control.Validate();
    ASSERT_NE(control.Group(), nullptr);
    EXPECT_EQ(control.Group()->CurrentOccurrence, 1);
    EXPECT_EQ(control.GetTagValue("G1A"), "c");
    EXPECT_EQ(control.GetTagValue("g2b"), "d");
    EXPECT_THAT(control.GetTagValues("G1A"), ElementsAre("a", "c"));  // not group-aware
    EXPECT_EQ(control.GetTagValue("CNT"), "1");                       // outside the group
}

TEST(ValidationControlTags, NextTextDropsTheGroupLeftSelected) {
    TTestControl control;
    control.SetELS({"^CNT1", "^G1Aa", "^G2Bb", "^G1Ac", "^G2Bd", "^ZZZ"});
    control.Validate();
    ASSERT_NE(control.Group(), nullptr);
    // SetELS drops the group, so lookups go back to the first item in the whole text until the
    // next Validate selects a group again.
    control.SetELS({"^CNT1", "^G1Ax", "^G2By", "^ZZZ"});
    EXPECT_EQ(control.Group(), nullptr);
    EXPECT_EQ(control.GetTagValue("G1A"), "x");  // the new text's first item
    control.Validate();
    ASSERT_NE(control.Group(), nullptr);
    ASSERT_EQ(control.Group()->Count(), 1);
    EXPECT_EQ(control.GetTagValue("G2B"), "y");
}

TEST(ValidationControlTags, NoGroupAfterAWalkEndingOutsideOne) {
    TDJFormValidation control;
    // The walk ends at FCT, outside any group, so no group stays selected and IJK answers with its
    // first value.
    control.SetELS({"^AWRDJ", "^IJKCAT1", "^GLW5", "^IJKCAT2", "^GLW6", "^FCT3", "^ZZZ"});
    control.Validate();
    EXPECT_EQ(control.Group(), nullptr);
    EXPECT_EQ(control.GetTagValue("IJK"), "CAT1");
}

// --- Reporting ----------------------------------------------------------------------------

TEST(ValidationControlReport, UnknownCodesAndWarnings) {
    TTestControl control;
    control.SetELS({"^REMa~b", "^CNT1", "^G1Ax", "^G2By", "^ZZZ"});
    // The run is invalid because of V999. The free-text check runs with the field formats before
    // the walk, and the walk then reports REM's row and CNT's row in spec order.
    EXPECT_FALSE(control.Validate());
    // The free-text check runs with the formats; the codes in the walk, row by row.
    EXPECT_THAT(control.Errors(), ElementsAre(kFreeText, kUnknownNote, kUnknownCount));
}

TEST(ValidationControlReport, WarningsAloneLeaveTheRunValid) {
    // A spec local to this test, with only M codes and a free-text field, so none of its messages
    // is an error.
    class TWarningsOnly : public TELSFormSpecList {
      public:
        void DefineSpecs() override {
            // M517 draws nothing for "a~b", so the free-text and unknown-note messages are the
            // only ones, and neither makes Validate false.
            Define("REM", "", "FREE TEXT", "", "", "Remarks", "", "", "M999 M517 N100");
        }
    };
    TTestValidation<TWarningsOnly> control;
    control.SetELS({"^REMa~b", "^ZZZ"});
    EXPECT_TRUE(control.Validate());
    EXPECT_THAT(control.Errors(), ElementsAre(kFreeText, kUnknownNote));
}

TEST(ValidationControlReport, AddErrorPrefixesCodeAndListsOnceIgnoringCase) {
    TDJFormValidation control;
    std::vector<std::string> raised;
    // The callback receives every AddError call, including one whose message is not listed because
    // it repeats an earlier one.
    control.SetOnError(
        [&](const std::string& code, const std::string& message, const std::string& tag) {
            raised.push_back(code + "|" + message + "|" + tag);
        });
    // "Invalid TFN" lacks its code, so "V20 - " is put in front. The second V20 message equals the
    // first when case is ignored and is not listed again. An empty code leaves "no code" as it
    // stands.
    control.AddError("V20", "Invalid TFN", "GSK");
    control.AddError("V20", "V20 - INVALID TFN", "GSK");
    control.AddError("M501", "M501 - note", "GSN");
    control.AddError("", "no code", "REM");
    EXPECT_THAT(control.Errors(), ElementsAre("V20 - Invalid TFN", "M501 - note", "no code"));
    // Valid reflects AddError calls made outside any Validate run.
    EXPECT_FALSE(control.Valid());
    EXPECT_THAT(raised, ElementsAre("V20|V20 - Invalid TFN|GSK", "V20|V20 - INVALID TFN|GSK",
                                    "M501|M501 - note|GSN", "|no code|REM"));
}

TEST(ValidationControlReport, AddressMessagesCutTheirDescriptionAtADash) {
    TDJFormValidation control;
    control.AddError("V210A", "V210A - Suburb/town contains numerics (Postal address - line 1)",
                     "ADR");
    control.AddError("V210C", "V210C - Australian address details incomplete (Home)", "ADR");
    EXPECT_THAT(control.Errors(),
                ElementsAre("V210A - Suburb/town contains numerics (Postal address)",
                            "V210C - Australian address details incomplete (Home)"));
}

TEST(ValidationControlReport, StopOnFirstErrorKeepsEarlierWarnings) {
    TTestControl control;
    control.SetELS({"^REMa~b", "^CNT1x", "^G1Ax", "^G2By", "^ZZZ"});
    int after = 0;
    control.SetOnAfterValidate([&](TValidationControl& sender) {
        EXPECT_EQ(&sender, &control);
        ++after;
    });
    // Stopping at V44 keeps the free-text warning found before it and skips the walk, so the note
    // and count messages never appear. The after-validate callback still runs once.
    control.SetStopOnFirstError(true);
    EXPECT_FALSE(control.Validate());
    EXPECT_THAT(control.Errors(), ElementsAre(kFreeText, "V44 - Invalid integer field (Count)\r"));
    EXPECT_EQ(after, 1);

    // Without stopping, a second Validate on the same text lists only this run's messages, with no
    // leftovers from the first run. The format checks' two messages come first, then the walk's
    // note and count.
    control.SetStopOnFirstError(false);
    EXPECT_FALSE(control.Validate());
    EXPECT_THAT(control.Errors(), ElementsAre(kFreeText, "V44 - Invalid integer field (Count)\r",
                                              kUnknownNote, kUnknownCount));
}

TEST(ValidationControlReport, EventsFrameEveryRun) {
    TDJFormValidation control;
    std::vector<std::string> calls;
    // The before and after callbacks frame the run, and the error callback records each code
    // reported between them.
    control.SetOnBeforeValidate([&](TValidationControl&) { calls.push_back("before"); });
    control.SetOnAfterValidate([&](TValidationControl&) { calls.push_back("after"); });
    control.SetOnError([&](const std::string& code, const std::string&, const std::string&) {
        calls.push_back(code);
    });
    // ZZZ is not the last line and FCT follows it. With stop-on-first-error set, only V76 is
    // reported between the before and after callbacks.
    control.SetELS({"^ZZZ", "^FCT"});
    control.SetStopOnFirstError(true);
    control.Validate();
    EXPECT_THAT(calls, ElementsAre("before", "V76", "after"));
}

// --- Occurrences and groups ---------------------------------------------------------------

TEST(ValidationControlGroups, RepeatsCountOnlyAnUnbrokenRun) {
    int v35 = 0;
    TTestControl control;
    // Counts V35 callbacks, which arrive even when the listed message is a duplicate.
    control.SetOnError([&](const std::string& code, const std::string&, const std::string&) {
        v35 += code == "V35" ? 1 : 0;
    });
    // RPT has no valid values, so V35 fails on every occurrence the walk visits.
    control.SetELS({"^CNT1", "^RPTa", "^RPTb", "^RPTc", "^G1Ax", "^G2By", "^ZZZ"});
    control.Validate();
    EXPECT_EQ(v35, 3);
    EXPECT_THAT(control.Errors(),
                ElementsAre(kUnknownNote, kUnknownCount, "V35 - Invalid code provided (Reference)",
                            "V55 - Number of occurrences for this field exceeded (Reference)"));

    v35 = 0;
    // REM breaks the run after the first RPT, so only that one is walked: one V35 and no V55,
    // though RPT appears three times.
    control.SetELS({"^CNT1", "^RPTa", "^REM", "^RPTb", "^RPTc", "^G1Ax", "^G2By", "^ZZZ"});
    control.Validate();
    EXPECT_EQ(v35, 1);  // the repeats after another tag are not walked, nor counted
    EXPECT_THAT(control.Errors(), ElementsAre(kUnknownNote, kUnknownCount,
                                              "V35 - Invalid code provided (Reference)"));
}

TEST(ValidationControlGroups, GroupSplitsIntoOccurrencesKeepingForeignTagsInside) {
    TTestControl control;
    // REM between the two occurrences stays in the first, which is then out of sequence;
    // RPT after the group's last item is left out.
    control.SetELS({"^CNT1", "^G1Aa", "^G2Bb", "^REM", "^G1Ac", "^G2Bd", "^RPTx", "^ZZZ"});
    control.Validate();
    ASSERT_NE(control.Group(), nullptr);
    // The REM line stays in occurrence 0 (G1A, G2B, REM). RPTx after the last G2B belongs to no
    // occurrence, so occurrence 1 holds only G1A and G2B.
    ASSERT_EQ(control.Group()->Count(), 2);
    ASSERT_EQ(control.Group()->Occurrence(0).Count(), 3);
    EXPECT_EQ(control.Group()->Occurrence(0).Items(2).Tag, "REM");
    EXPECT_EQ(control.Group()->Occurrence(1).Count(), 2);
    EXPECT_THAT(
        control.Errors(),
        ::testing::Contains("V5 - Tag missing or out of sequence in associated group (G1A-G2B)"));
}

TEST(ValidationControlGroups, MandatoryGroupFieldNeedsEveryValueNonBlank) {
    TTestControl control;
    // The second occurrence's G1A is a single space, which counts as blank. V17 is listed ahead of
    // the walk's note and count messages.
    control.SetELS({"^CNT1", "^G1Aa", "^G2Bb", "^G1A ", "^G2Bd", "^ZZZ"});
    control.Validate();
    EXPECT_THAT(control.Errors(),
                ElementsAre("V17 - Mandatory field not present or complete (First of pair)",
                            kUnknownNote, kUnknownCount));
}

TEST(ValidationControlGroups, SpecificationFaultsRaiseFromValidate) {
    TTestValidation<TBrokenGroupSpec> broken;
    broken.SetELS({"^G1Ax", "^ZZZ"});
    try {
        // The missing end tag is reported when Validate reads the spec, not when SetELS parses the
        // text.
        broken.Validate();
        ADD_FAILURE() << "no error";
    } catch (const ETaxError& e) {
        EXPECT_STREQ(e.what(), "End tag \"GXX\" in multivalue group in ELS spec not found");
    }

    TTestValidation<TGroupRuleOutsideGroupSpec> outside;
    outside.SetELS({"^CATCAT1", "^ZZZ"});
    // CAT's V1936 has no group to read, so Validate raises.
    EXPECT_THROW(outside.Validate(), ETaxError);
}

}  // namespace
}  // namespace tn

/*
 * Checks how one specification row parses its text fields and how the fixed list from MakeSpecList
 * exposes its rows. DefineRow passes Define the same tag, mandatory flag, length, edit text and
 * notes text every time and varies only the type, the occurrence limit and the group, so each row
 * test looks at one parsed field. The list tests cover row order, position bounds, tag lookup and
 * the grouped IJK row.
 */
#include "engine/formdata/ELSFormSpec.h"

#include <gtest/gtest.h>

#include "engine/text/Errors.h"

namespace tn {
namespace {

// The fixed arguments give known results: "y" sets Mandatory, "8" the Length, "V1  V2 " splits on
// blanks into two edits with no empty entries, and the all-blank notes text gives no notes.
TELSFormSpecDetail DefineRow(std::string_view type, std::string_view maxOccurs = "",
                             std::string_view group = "") {
    TELSFormSpecDetail row;
    row.Define("TAG", "y", type, maxOccurs, group, "Desc", "8", "V1  V2 ", "  ");
    return row;
}

TEST(ELSFormSpecDetail, DataTypeNamesAreAcceptedInAnyCase) {
    struct Case {
        std::string_view name;
        TATODataType type;
    };
    // Matching ignores case and accepts names with punctuation or spaces, such as "$/l" and "rstd
    // name text".
    for (const Case& c :
         {Case{"Date8", TATODataType::Date8}, Case{"DATE8", TATODataType::Date8},
          Case{"Integer", TATODataType::Integer}, Case{"$/l", TATODataType::DollarL},
          Case{"rstd name text", TATODataType::RstdNameText}, Case{"dec5", TATODataType::Dec5}}) {
        EXPECT_EQ(DefineRow(c.name).DataType, c.type) << c.name;
    }
}

TEST(ELSFormSpecDetail, UnknownDataTypeFailsWithUpperCaseName) {
    try {
        DefineRow("money");
        FAIL() << "no error";
    } catch (const ETaxError& e) {
        EXPECT_STREQ(e.what(), "Unknown ATO data type MONEY");
    }
}

TEST(ELSFormSpecDetail, MaxOccursLengthAndCodeLists) {
    // "m" in either case means 10000 and digits parse as a number, while an empty or non-numeric
    // text such as "2x" gives 0 instead of failing.
    EXPECT_EQ(DefineRow("TEXT", "m").MaxOccurs, 10000);
    EXPECT_EQ(DefineRow("TEXT", "M").MaxOccurs, 10000);
    EXPECT_EQ(DefineRow("TEXT", "20").MaxOccurs, 20);
    EXPECT_EQ(DefineRow("TEXT", "").MaxOccurs, 0);
    EXPECT_EQ(DefineRow("TEXT", "2x").MaxOccurs, 0);

    const TELSFormSpecDetail row = DefineRow("TEXT");
    EXPECT_TRUE(row.Mandatory);
    EXPECT_EQ(row.Length, 8);
    EXPECT_EQ(row.VEdits, (std::vector<std::string>{"V1", "V2"}));
    EXPECT_TRUE(row.Notes.empty());
}

TEST(ELSFormSpecDetail, ClearResetsEveryField) {
    TELSFormSpecDetail row = DefineRow("DEC2", "5", "A-B");
    row.Clear();
    EXPECT_FALSE(row.Mandatory);
    EXPECT_EQ(row.MaxOccurs, 0);
    EXPECT_EQ(row.Length, 0);
    // Clear sets DataType to Integer, not to the type the row was defined with.
    EXPECT_EQ(row.DataType, TATODataType::Integer);
    EXPECT_TRUE(row.Tag.empty() && row.Group.empty() && row.Description.empty());
    EXPECT_TRUE(row.VEdits.empty() && row.Notes.empty());
}

TEST(DJFormSpecList, HasFifteenMandatoryRowsInElsOrder) {
    auto list = MakeSpecList<TDJFormSpecList>();
    ASSERT_EQ(list->Count(), 15);
    const char* tags[] = {"AWR", "ABB", "AAE", "EBN", "ECY", "IJP", "GMD", "IJI",
                          "IJO", "IJM", "IJN", "IJK", "GLW", "FGO", "FCT"};
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(list->Items(i).Tag, tags[i]);
        EXPECT_TRUE(list->Items(i).Mandatory) << tags[i];
    }
    // Both one past the end and a negative position raise EListError.
    EXPECT_THROW(list->Items(15), EListError);
    EXPECT_THROW(list->Items(-1), EListError);
}

TEST(DJFormSpecList, TagLookupIsCaseSensitive) {
    auto list = MakeSpecList<TDJFormSpecList>();
    EXPECT_EQ(list->IndexOfTag("AWR"), 0);
    EXPECT_EQ(list->IndexOfTag("awr"), -1);
    EXPECT_EQ(list->FindTag("ZZZ"), nullptr);
    EXPECT_EQ(list->FindTag("XXX"), nullptr);
    EXPECT_EQ(list->FindTag("FCT"), &list->Items(14));
}

TEST(DJFormSpecList, ClaimLineRowsFormTheGroup) {
    auto list = MakeSpecList<TDJFormSpecList>();
    const TELSFormSpecDetail& ijk = *list->FindTag("IJK");
    // IJK opens a group that GLW closes; a row outside any group, like AWR, reports an empty end
    // tag.
    EXPECT_EQ(ijk.GroupEndTag(), "GLW");
    EXPECT_EQ(ijk.MaxOccurs, 20);
    EXPECT_EQ(ijk.VEdits, (std::vector<std::string>{"V35", "V1936"}));
    EXPECT_EQ(ijk.Notes, (std::vector<std::string>{"N416"}));
    EXPECT_EQ(list->FindTag("AWR")->GroupEndTag(), "");
    EXPECT_EQ(list->FindTag("GLW")->DataType, TATODataType::Integer);
    EXPECT_EQ(list->FindTag("FGO")->DataType, TATODataType::Date8);
}

}  // namespace
}  // namespace tn

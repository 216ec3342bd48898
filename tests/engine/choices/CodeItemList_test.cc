/*
 * Checks choice lists whose codes are verified against a table of allowed values per tag.
 * TTestChoices supplies a tag and code pairs through DefineItems, and Build runs the check: plain
 * values need a matching code, while ranges must be filled exactly. Each failure throws ETaxError
 * with a fixed message. The tests also cover the built-in category list, turning codes into
 * display text and back, and FormatCodeText.
 */
#include "engine/choices/CodeItemList.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/choices/CategoryItemList.h"
#include "engine/text/Errors.h"
#include "engine/validation/tables/ItemDetailList.h"

namespace tn {
namespace {

using TCodes = std::vector<std::pair<std::string, std::string>>;

// A choice list of the given tag and items, verified against the F05 table or `table`.
class TTestChoices final : public TCodeItemList {
  public:
    TTestChoices(std::string tag, TCodes codes, const TItemDetailList* table = nullptr)
        : tag_(std::move(tag)), codes_(std::move(codes)) {
        // Build runs in the constructor body, after tag_ and codes_ are set, because it calls
        // DefineItems, which reads them.
        Build(table);
    }

  protected:
    void DefineItems() override {
        SetTag(tag_);
        // Codes are added in the given order, and that order decides which table value a code is
        // matched to.
        for (const auto& [code, description] : codes_) AddCode(code, description);
    }

  private:
    std::string tag_;
    TCodes codes_;
};

// Codes with a description each: "01" -> ("01", "Item 01").
TCodes Numbered(std::initializer_list<const char*> codes) {
    TCodes result;
    for (const char* code : codes) result.emplace_back(code, std::string("Item ") + code);
    return result;
}

TCodes Months() {
    return Numbered({"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"});
}

// The built-in category list already passes verification, so the cases derived from it change one
// thing at a time.
TCodes Categories() {
    const TCategoryItemList list;
    TCodes result;
    for (int i = 0; i < list.Count(); ++i) {
        result.emplace_back(list.Items(i).Code, list.Items(i).CodeDescription);
    }
    return result;
}

TEST(CategoryItemListTest, TenCategoriesOfIjkInOrder) {
    const TCategoryItemList list;
    EXPECT_EQ(list.Tag(), "IJK");
    ASSERT_EQ(list.Count(), 10);
    const char* codes[] = {"CAT1", "CAT2", "CAT3", "CAT4", "CAT5",
                           "CAT6", "CAT8", "AB01", "AB02", "AB03"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(list.Items(i).Code, codes[i]);
    EXPECT_EQ(list.Items(0).CodeDescription, "Re-refined Base Oil");
    EXPECT_EQ(list.Items(9).CodeDescription, "Additional Benefit for FY 2008/09");
    // An index out of range at either end throws EListError.
    EXPECT_THROW(list.Items(10), EListError);
    EXPECT_THROW(list.Items(-1), EListError);
}

TEST(CategoryItemListTest, DisplayTextAndCodeOf) {
    const TCategoryItemList list;
    const std::string format = "%s - %s";
    // The code is shown as stored, whatever case it was asked in.
    EXPECT_EQ(list.DisplayText("cat8", format), "CAT8 - Eligible Oil for a Specified Use");
    EXPECT_EQ(list.DisplayText("CAT7", format), "");
    EXPECT_EQ(list.DisplayText("", format), "");
    // The double blank in the description is kept in the output.
    EXPECT_EQ(list.DisplayText("CAT5", format), "CAT5 - High Grade Industrial  Burner Oils");
    EXPECT_EQ(list.DisplayText("AB02", "[%s] %s"), "[AB02] Additional Benefit for FY 2007/08");

    // The whole formatted text is matched regardless of letter case, and a near miss gives an
    // empty result rather than a guess.
    EXPECT_EQ(list.CodeOf("cat1 - re-refined base oil", format), "CAT1");
    EXPECT_EQ(list.CodeOf("cat1 - re-refined base oils", format), "");
    EXPECT_EQ(list.CodeOf("CAT5 - High Grade Industrial Burner Oils", format), "")
        << "one blank where the description has two";
    EXPECT_EQ(list.CodeOf("", format), "");
    // For every item, formatting a code and parsing it back gives the same code.
    for (int i = 0; i < list.Count(); ++i) {
        const std::string& code = list.Items(i).Code;
        EXPECT_EQ(list.CodeOf(list.DisplayText(code, format), format), code);
    }
}

struct VerifyCase {
    const char* name;
    std::string tag;
    TCodes codes;
    // When the message is empty, the build must succeed with one item per code.
    std::string message;  // empty: the list is built
};

class CodeItemListVerifyTest : public testing::TestWithParam<VerifyCase> {};

TEST_P(CodeItemListVerifyTest, BuildsOrFailsWithItsMessage) {
    const VerifyCase& c = GetParam();
    if (c.message.empty()) {
        const TTestChoices list(c.tag, c.codes);
        EXPECT_EQ(list.Count(), static_cast<int>(c.codes.size()));
        return;
    }
    try {
        TTestChoices list(c.tag, c.codes);
        ADD_FAILURE() << "built without error";
    } catch (const ETaxError& error) {
        // The class name is compared exactly, so a subclass of ETaxError would fail this check.
        EXPECT_STREQ(error.ClassName(), "ETaxError");
        EXPECT_EQ(error.what(), c.message);
    }
}

TCodes Without(TCodes codes, const std::string& code) {
    // Removes every entry whose code matches exactly, in the same letter case.
    std::erase_if(codes, [&](const auto& item) { return item.first == code; });
    return codes;
}

TCodes With(TCodes codes, TCodes more) {
    // Appends at the end, so the added codes are met last during verification.
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
}

// The generated test names are the case names, so each must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, CodeItemListVerifyTest,
    testing::Values(
        VerifyCase{"TagComparedIgnoringCase", "ijk", Categories(), ""},
        VerifyCase{"CodesMatchIgnoringCase", "IJK",
                   With(Without(Categories(), "CAT3"), {{"cat3", "Diesel Fuels"}}), ""},
        VerifyCase{"UnmatchedPlainValueLeft", "IJK", Without(Categories(), "AB03"),
                   "Could not extract min and max from AB03"},
        VerifyCase{"CodeNotAmongValues", "IJK", With(Categories(), {{"CAT7", "Seven"}}),
                   "Error in initializing choices for IJK, could not find code CAT7 in "
                   "validation data (may be duplicate)"},
        VerifyCase{"DuplicatePlainCode", "IJK", With(Categories(), {{"cat1", "Again"}}),
                   "Error in initializing choices for IJK, could not find code cat1 in "
                   "validation data (may be duplicate)"},
        VerifyCase{"EmptyTag", " ", Categories(), "Tag has not been set"},
        VerifyCase{"UnknownTag", "QQQ", Categories(),
                   "Values for QQQ could not be found in validation data"},
        VerifyCase{"TagWithoutValuesYet", "AAZ", Categories(),
                   "Values for AAZ could not be found in validation data"},
        // AAL: "01..12".
        VerifyCase{"CompleteRange", "AAL", Months(), ""},
        VerifyCase{
            "RangeInAnyOrder", "AAL",
            Numbered({"12", "01", "11", "02", "10", "03", "09", "04", "08", "05", "07", "06"}), ""},
        VerifyCase{"RangeShortAtTheTop", "AAL", Without(Months(), "12"),
                   "Error in initializing choices for AAL, range 01..12 is not complete"},
        VerifyCase{"RangeWithAGap", "AAL", Without(Months(), "05"),
                   "Error in initializing choices for AAL, 5 is missing from range 01..12 "
                   "(there may be a duplicate)"},
        VerifyCase{"RangeWithADuplicate", "AAL", With(Months(), Numbered({"03"})),
                   "Error in initializing choices for AAL, 4 is missing from range 01..12 "
                   "(there may be a duplicate)"},
        VerifyCase{"CodeAboveTheRange", "AAL", With(Months(), Numbered({"13"})),
                   "Error in initializing choices for AAL, code 13 is out of range (01..12)"},
        // Codes of a range are ordered as text: without leading zeros 10 comes before 2.
        VerifyCase{"RangeWithoutLeadingZeros", "AAL",
                   Numbered({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}),
                   "Error in initializing choices for AAL, 2 is missing from range 01..12 "
                   "(there may be a duplicate)"},
        VerifyCase{"NoCodeForTheRange", "AGK", Numbered({"01"}),
                   "Error in initializing choices for AGK, code 03..10 not found in list"},
        // AGK: "01, 03..10". A code that is no plain value goes to the first range met.
        VerifyCase{"PlainValueAndRange", "AGK",
                   Numbered({"03", "04", "05", "06", "07", "08", "09", "10", "01"}), ""},
        VerifyCase{"PlainValueOfAMixedListLeft", "AGK",
                   Numbered({"03", "04", "05", "06", "07", "08", "09", "10"}),
                   "Could not extract min and max from 01"},
        VerifyCase{"CodeBelowTheRange", "AGK", Numbered({"01", "02"}),
                   "Error in initializing choices for AGK, code 02 is out of range (03..10)"}),
    [](const testing::TestParamInfo<VerifyCase>& param) { return param.param.name; });

TEST(CodeItemListTest, CodeThatMustBeANumberIsAConversionError) {
    // A code that cannot be turned into a number for a numeric range throws the conversion error,
    // not ETaxError.
    EXPECT_THROW(TTestChoices("AAL", With(Numbered({"JAN"}), Months())), EConvertError);
}

TEST(CodeItemListTest, EmptyCodeOrDescriptionIsRefused) {
    // Codes and descriptions are trimmed before the check, so blanks or a tab alone count as
    // empty.
    for (const auto& [code, description] : TCodes{{"", "Text"}, {" ", "Text"}, {"CAT1", " \t"}}) {
        try {
            TTestChoices list("IJK", {{code, description}});
            ADD_FAILURE() << "'" << code << "' '" << description << "' added";
        } catch (const ETaxError& error) {
            EXPECT_STREQ(error.what(), "Cannot add code item when either item or value is empty");
        }
    }
}

// A reference table of one key, for ranges the F05 table does not hold.
class TOneKeyTable final : public TItemDetailList {
  public:
    // The single key ABC is loaded during construction, so the table is ready before TTestChoices
    // reads it.
    explicit TOneKeyTable(std::string spec) : spec_(std::move(spec)) { TOneKeyTable::LoadItems(); }
    void LoadItems() override {
        Clear();
        NewItem("ABC", spec_);
    }

  private:
    std::string spec_;
};

TEST(CodeItemListTest, MalformedRangeInTheTable) {
    const TOneKeyTable table("1..x");
    try {
        TTestChoices list("ABC", Numbered({"1"}), &table);
        ADD_FAILURE() << "built";
    } catch (const ETaxError& error) {
        // The message quotes the whole malformed specification.
        EXPECT_STREQ(error.what(), "Could not extract min and max from 1..x");
    }
}

TEST(CodeItemListTest, RangesOfOtherWidthsAndSigns) {
    const TOneKeyTable signs("-1..1");
    // Negative bounds and a one-value range both verify, and the codes may be given out of order.
    EXPECT_NO_THROW(TTestChoices("ABC", Numbered({"1", "-1", "0"}), &signs));
    const TOneKeyTable single("7..7");
    EXPECT_NO_THROW(TTestChoices("ABC", Numbered({"7"}), &single));
}

TEST(CodeItemListTest, FirstRangeMetDecidesForEveryCode) {
    // Scanning stops at the first range, so codes of a second range never reach it.
    const TOneKeyTable twoRanges("1..2, 5..6");
    try {
        TTestChoices list("ABC", Numbered({"1", "2", "5", "6"}), &twoRanges);
        ADD_FAILURE() << "built";
    } catch (const ETaxError& error) {
        EXPECT_STREQ(error.what(),
                     "Error in initializing choices for ABC, code 5 is out of range (1..2)");
    }
}

TEST(FormatCodeTextTest, FillsTwoTextsAndKeepsTheRest) {
    // Only the first two %s are filled, %% becomes %, and any other directive, an extra %s or a
    // lone trailing % is copied as it stands.
    EXPECT_EQ(FormatCodeText("%s - %s", "A", "B"), "A - B");
    EXPECT_EQ(FormatCodeText("%s", "A", "B"), "A");
    EXPECT_EQ(FormatCodeText("%s %s %s", "A", "B"), "A B %s");
    EXPECT_EQ(FormatCodeText("100%% %s%d", "A", "B"), "100% A%d");
    EXPECT_EQ(FormatCodeText("end%", "A", "B"), "end%");
    EXPECT_EQ(FormatCodeText("%s=%s", "%s", "x"), "%s=x") << "inserted text is not read again";
}

}  // namespace
}  // namespace tn

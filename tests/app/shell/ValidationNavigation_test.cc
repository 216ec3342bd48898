#include "app/shell/ValidationNavigation.h"

#include <gtest/gtest.h>

#include "app/shell/ValidationScreenErrorList.h"

namespace tn {
namespace {

TEST(HelpNumberOfCodeTest, Table) {
    struct Case {
        const char* code;
        int number;
    };
    const Case cases[] = {
        {"", 0},
        {"V1211", 99121100},
        {"V41A", 99004101},
        {"V1204", 99120400},
        {"V7", 99000700},
        {"M501", 98050100},
        {"W12", 97001200},
        {"V", 99000000},        // no digits: n is 0
        {"v12", 97001200},      // the letter counts as written
        {"V4a1", 99004101},     // letters are upper-cased, digits joined around them
        {"V12B-C", 99001202},   // only the first other character counts
        {"M", 98000000},
        {"V99999999999", 99000000 + 9999999 * 100},  // digits beyond a topic number stop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(HelpNumberOfCode(c.code), c.number);
    }
}

TEST(DJValidationNavigationTest, EveryKnownCodeGoesToClaimDetails) {
    TDJValidationNavigation table;
    ASSERT_EQ(table.Entries().size(), 10u);
    for (const char* code :
         {"V7", "V17", "V21", "V35", "V1200", "V1211", "V1204", "V1930", "V1936", "V253"}) {
        SCOPED_TRACE(code);
        const auto entry = table.Find(code, "EBN");
        ASSERT_TRUE(entry.has_value());
        EXPECT_EQ(entry->ScreenIndex, 0);
    }
    EXPECT_FALSE(table.Find("V9", "EBN").has_value());
    EXPECT_FALSE(table.Find("v1200", "").has_value());  // codes compare exactly
}

// A table with entries for one tag and for any tag.
class TaggedNavigation : public TValidationNavigationList {
  public:
    TaggedNavigation() { Fill(); }

  protected:
    void Fill() override {
        Clear();
        Add(2, "", "V5");
        Add(1, "IJK", "V5");
        Add(0, "", "V5");
        Add(3, "ijk", "V6");
    }
};

TEST(ValidationNavigationTest, ExactTagFirstThenTheFirstEntryForAnyTag) {
    TaggedNavigation table;
    EXPECT_EQ(table.Find("V5", "IJK")->ScreenIndex, 1);
    // Among the entries for any tag the first in the table's order is taken.
    EXPECT_EQ(table.Find("V5", "GLW")->ScreenIndex, 2);
    // Tags compare exactly when matching.
    EXPECT_FALSE(table.Find("V6", "IJK").has_value());
    EXPECT_EQ(table.Find("V6", "ijk")->ScreenIndex, 3);
}

TEST(ValidationScreenErrorListTest, TheSameMessageIsListedOnceWhereFirstReported) {
    TValidationScreenErrorList list;
    EXPECT_TRUE(list.Add("V1200", "V1200 - Invalid ABN", "EBN"));
    EXPECT_TRUE(list.Add("M416", "M416 - Note", "IJK", 2));
    EXPECT_FALSE(list.Add("V9", "V1200 - Invalid ABN", "ECY"));
    EXPECT_TRUE(list.Add("V1200", "V1200 - invalid abn", "EBN"));
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].Tag, "EBN");
    EXPECT_EQ(list[1].Occurrence, 2);
    EXPECT_EQ(list[0].Occurrence, -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.Add("V1200", "V1200 - Invalid ABN", "EBN"));
    EXPECT_TRUE(IsErrorCode("V1"));
    EXPECT_FALSE(IsErrorCode("M1"));
    EXPECT_FALSE(IsErrorCode(""));
}

}  // namespace
}  // namespace tn

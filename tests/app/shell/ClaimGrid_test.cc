/*
 * Checks the claim grid model: a header row above lines of category and quantity, loaded from a
 * flat list of code and quantity pairs and stored back as codes. The tests cover which cells may
 * be edited, the quantity length limit, deleting lines, skipping empty rows and how the row count
 * grows. Choices supplies the category texts and the two lookups the model converts with.
 */
#include "app/shell/ClaimGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/StrProc.h"

namespace tn {
namespace {

using Texts = std::vector<std::string>;

// Builds `count` texts cycling through three codes, for example i = 4 gives "CAT2 - Oil 4"; beyond
// three texts the codes repeat and TextOf returns the first text with that code.
TCategoryChoices Choices(int count = 3) {
    TCategoryChoices choices;
    static const char* const kCodes[] = {"CAT1", "CAT2", "CAT3"};
    for (int i = 0; i < count; ++i)
        choices.Texts.push_back(std::string(kCodes[i % 3]) + " - Oil " + std::to_string(i));
    const Texts texts = choices.Texts;
    // Both lookups compare ASCII text case-insensitively and return an empty string when nothing
    // matches; TextOf compares only the part before the first space.
    choices.TextOf = [texts](const std::string& code) {
        for (const std::string& t : texts)
            if (SameTextAscii(t.substr(0, t.find(' ')), code)) return t;
        return std::string();
    };
    choices.CodeOf = [texts](const std::string& text) {
        for (const std::string& t : texts)
            if (SameTextAscii(t, text)) return t.substr(0, t.find(' '));
        return std::string();
    };
    return choices;
}

class ClaimGridTest : public ::testing::Test {
  protected:
    ClaimGridTest() { grid_.SetCategories(Choices()); }
    TClaimGridModel grid_;
};

TEST_F(ClaimGridTest, AnEmptyGridLetsOnlyTheFirstLineBeEdited) {
    grid_.Load({});
    EXPECT_EQ(grid_.RowCount(), 21);
    EXPECT_FALSE(grid_.CanEditCell(0, 0));
    EXPECT_TRUE(grid_.CanEditCell(1, 0));
    EXPECT_TRUE(grid_.CanEditCell(1, 1));
    EXPECT_FALSE(grid_.CanEditCell(2, 0));
    EXPECT_FALSE(grid_.CanEditCell(21, 0));
    EXPECT_FALSE(grid_.CanEditCell(1, 2));
    grid_.SetCell(1, 1, "5");
    EXPECT_TRUE(grid_.CanEditCell(2, 0));
    EXPECT_FALSE(grid_.CanEditCell(3, 1));
    EXPECT_TRUE(grid_.Store() == (Texts{"", "5"}));
}

TEST_F(ClaimGridTest, QuantityOfElevenCharactersAtMost) {
    EXPECT_TRUE(TClaimGridModel::QuantityAccepted("12345678901"));
    EXPECT_FALSE(TClaimGridModel::QuantityAccepted("123456789012"));
    EXPECT_TRUE(TClaimGridModel::QuantityAccepted(""));
}

TEST_F(ClaimGridTest, LoadShowsCodesAsTextsAndStoreGivesCodesBack) {
    // "cat2" matches CAT2 regardless of case, CAT9 matches no text, and the last category has an
    // empty quantity.
    grid_.Load({"cat2", "100", "CAT9", "7", "CAT1", ""});
    EXPECT_EQ(grid_.Cell(1, 0), "CAT2 - Oil 1");
    EXPECT_EQ(grid_.Cell(1, 1), "100");
    EXPECT_EQ(grid_.Cell(2, 0), "");  // an unknown code shows an empty cell ...
    EXPECT_EQ(grid_.Cell(3, 1), "");
    // ... and is stored as an empty code with its quantity; a category without a quantity
    // stays a pair.
    EXPECT_EQ(grid_.Store(), (Texts{"CAT2", "100", "", "7", "CAT1", ""}));
}

TEST_F(ClaimGridTest, DeletingTheFirstOfThreeLinesMovesTheOthersUp) {
    grid_.Load({"CAT1", "1", "CAT2", "2", "CAT3", "3"});
    grid_.DeleteLine(1);
    EXPECT_EQ(grid_.Cell(1, 0), "CAT2 - Oil 1");
    EXPECT_EQ(grid_.Cell(2, 1), "3");
    EXPECT_EQ(grid_.Cell(3, 0), "");
    EXPECT_EQ(grid_.Cell(3, 1), "");
    EXPECT_EQ(grid_.RowCount(), 21);
    EXPECT_EQ(grid_.Store(), (Texts{"CAT2", "2", "CAT3", "3"}));
    grid_.DeleteLine(0);   // the header: nothing
    grid_.DeleteLine(40);  // outside: nothing
    EXPECT_EQ(grid_.Store().size(), 4u);
}

TEST_F(ClaimGridTest, EmptyRowsAreSkippedWhenStoring) {
    grid_.Load({});
    grid_.SetCell(1, 0, "CAT1 - Oil 0");
    // Row 2 is entirely empty and is left out, while row 3, with only a quantity, is stored as an
    // empty code with 9.
    grid_.SetCell(3, 1, "9");  // a gap only the library could leave
    EXPECT_EQ(grid_.Store(), (Texts{"CAT1", "", "", "9"}));
}

TEST_F(ClaimGridTest, MoreLinesThanTheGridHoldsAreAllShownAndStored) {
    Texts pairs;
    for (int i = 0; i < 25; ++i) {
        pairs.push_back("CAT1");
        pairs.push_back(std::to_string(i));
    }
    grid_.Load(pairs);
    // Twenty-five pairs need 27 rows: the header, one row per line and one empty row after them.
    EXPECT_EQ(grid_.RowCount(), 27);  // the header, 25 lines and one empty row
    EXPECT_EQ(grid_.Cell(25, 1), "24");
    EXPECT_TRUE(grid_.CanEditCell(26, 0));
    EXPECT_EQ(grid_.Store(), pairs);
    // Twenty lines fit the grid as it is.
    pairs.resize(40);
    grid_.Load(pairs);
    EXPECT_EQ(grid_.RowCount(), 21);
    EXPECT_EQ(grid_.Store(), pairs);
}

TEST_F(ClaimGridTest, ALastCodeWithoutQuantityIsKept) {
    grid_.Load({"CAT1", "5", "CAT3"});
    EXPECT_EQ(grid_.Store(), (Texts{"CAT1", "5", "CAT3", ""}));
}

TEST(ClaimGridRowsTest, RowCountFollowsTheNumberOfCategories) {
    TClaimGridModel grid;
    EXPECT_EQ(grid.RowCount(), 21);
    // With 30 categories the grid has 31 rows, the header plus one per category; loading a single
    // line does not shrink it.
    grid.SetCategories(Choices(30));
    EXPECT_EQ(grid.RowCount(), 31);
    grid.Load({"CAT1", "1"});
    EXPECT_EQ(grid.RowCount(), 31);
}

}  // namespace
}  // namespace tn

/*
 * Tests the pure layout code under the shell: BuildDJScreenList gives the entries, TScreenList
 * caps how many entries it holds, and ScreenIndexError formats the range error. BuildNavigator
 * turns a list into tree nodes and View-menu entries with parent indices, and Select maps a
 * caption and a tag to a switch, a print or nothing. None of these tests needs a widget.
 */
#include "app/shell/Navigator.h"

#include <gtest/gtest.h>

#include "app/shell/ScreenList.h"
#include "engine/text/Errors.h"

namespace tn {
namespace {

TEST(ScreenListTest, DJListHoldsThreeScreensAndPrint) {
    const TScreenList list = BuildDJScreenList();
    ASSERT_EQ(list.Entries().size(), 4u);
    const char* captions[] = {"Claim Details", "Validation", "Finalise Form", "Print"};
    const char* tags[] = {"0", "1", "2", "print"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(list.Entries()[i].Caption, captions[i]);
        EXPECT_EQ(list.Entries()[i].Tag, tags[i]);
        EXPECT_TRUE(list.Entries()[i].Visible);
        EXPECT_EQ(list.Entries()[i].Level, 1);
        EXPECT_EQ(list.Entries()[i].SecondText, "");
    }
}

// The DJ list has 4 entries, so the fifth is accepted; the sixth throws ETaxError, and the list
// keeps 5 entries.
TEST(ScreenListTest, SixthEntryIsRefused) {
    TScreenList list = BuildDJScreenList();
    list.Add({"Extra", "3", "", true, 1});
    try {
        list.Add({"Too many", "4", "", true, 1});
        FAIL() << "a sixth entry was added";
    } catch (const ETaxError& e) {
        EXPECT_STREQ(e.what(), "ScreenArray size mismatch");
    }
    EXPECT_EQ(list.Entries().size(), 5u);
}

// Only indices 0 to 2 give an empty text; negative indices are out of bounds as well.
TEST(ScreenListTest, IndexOutOfBounds) {
    EXPECT_EQ(ScreenIndexError(0), "");
    EXPECT_EQ(ScreenIndexError(2), "");
    EXPECT_EQ(ScreenIndexError(3), "Screen index (3) out of bounds");
    EXPECT_EQ(ScreenIndexError(-1), "Screen index (-1) out of bounds");
}

TEST(NavigatorTest, TreeHoldsFourNodesAndViewMenuThree) {
    const TNavigatorLayout layout = BuildNavigator(BuildDJScreenList());
    ASSERT_EQ(layout.Nodes.size(), 4u);
    EXPECT_EQ(layout.Nodes[3].Caption, "Print");
    EXPECT_EQ(layout.Nodes[3].Tag, "print");
    ASSERT_EQ(layout.ViewMenu.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(layout.ViewMenu[i].Tag, i);
        EXPECT_EQ(layout.ViewMenu[i].Parent, -1);
        EXPECT_EQ(layout.Nodes[i].Parent, -1);
    }
}

// The hidden entry is dropped, so 5 entries give 4 nodes: Top 0, Child 1, Print 2, Under print 3,
// each second-level node hanging under the top-level node before it.
TEST(NavigatorTest, SecondLevelHangsUnderTheLastTopLevelEntry) {
    TScreenList list;
    list.Add({"Top", "0", "", true, 1});
    list.Add({"Hidden", "1", "", false, 1});
    list.Add({"Child", "x", "", true, 2});
    list.Add({"Print", "print", "", true, 1});
    list.Add({"Under print", "2", "", true, 2});
    const TNavigatorLayout layout = BuildNavigator(list);
    ASSERT_EQ(layout.Nodes.size(), 4u);
    EXPECT_EQ(layout.Nodes[1].Caption, "Child");
    EXPECT_EQ(layout.Nodes[1].Parent, 0);
    EXPECT_EQ(layout.Nodes[3].Parent, 2);
    // The child with a tag that is no number gets -1; the entry under "Print" hangs under the
    // last top-level menu entry, since "Print" has none.
    ASSERT_EQ(layout.ViewMenu.size(), 3u);
    EXPECT_EQ(layout.ViewMenu[1].Tag, -1);
    EXPECT_EQ(layout.ViewMenu[1].Parent, 0);
    EXPECT_EQ(layout.ViewMenu[2].Tag, 2);
    EXPECT_EQ(layout.ViewMenu[2].Parent, 0);
}

TEST(NavigatorTest, Select) {
    using K = TSelectRequest::TKind;
    struct Case {
        const char* caption;
        const char* tag;
        K kind;
        int index;
    };
    // A numeric tag switches only when it is plain decimal digits and the caption is not empty
    // once its first ampersand is removed: "&" and "" give Nothing, while "&&x" leaves "&x" and
    // switches. "print" needs no caption, matches only in lowercase, and an index such as 7 is not
    // range-checked here.
    const Case cases[] = {
        {"Claim Details", "0", K::Switch, 0},  {"&Validation", "1", K::Switch, 1},
        {"Print", "print", K::Print, -1},      {"", "print", K::Print, -1},
        {"&", "1", K::Nothing, -1},            {"", "2", K::Nothing, -1},
        {"X", "-1", K::Nothing, -1},           {"X", "one", K::Nothing, -1},
        {"X", "7", K::Switch, 7},              {"X", " 1", K::Nothing, -1},
        {"X", "PRINT", K::Nothing, -1},        {"&&x", "2", K::Switch, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " / " + c.tag);
        const TSelectRequest request = Select(c.caption, c.tag);
        EXPECT_EQ(request.Kind, c.kind);
        // Index is checked only for Switch; for the other kinds it is not compared.
        if (c.kind == K::Switch) {
            EXPECT_EQ(request.Index, c.index);
        }
    }
    EXPECT_EQ(RemoveFirstAmpersand("&&x"), "&x");
    EXPECT_EQ(RemoveFirstAmpersand("Finalise &Form"), "Finalise Form");
}

}  // namespace
}  // namespace tn

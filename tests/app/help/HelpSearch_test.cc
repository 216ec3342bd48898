// The text the search looks at, and the search over the built help file.
#include "app/help/HelpSearch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HelpFiles.h"
#include "app/help/ChmFile.h"

namespace tn {
namespace {

// Each case shows one rule: tags become word breaks, head, style, script and comments are dropped,
// entities are decoded, whitespace is collapsed and trimmed, and an unfinished tag or style at the
// end yields nothing.
TEST(PlainTextOfHtml, KeepsOnlyTheVisibleText) {
    const struct {
        const char* html;
        const char* text;
    } cases[] = {
        {"<p>One <b>two</b></p><p>three</p>", "One two three"},
        {"<head><title>T</title><style>p { x: y }</style></head><body>Body</body>", "Body"},
        {"a<!-- <b>hidden</b> -->b", "a b"},
        {"x<SCRIPT>var a = '<p>';</SCRIPT>y", "x y"},
        {"A&amp;B &lt;tag&gt;", "A&B <tag>"},
        {"  lots \r\n of\t space  ", "lots of space"},
        {"cut <b", "cut"},
        {"<style>never closed", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PlainTextOfHtml(c.html), c.text) << c.html;
    // The title tag is matched regardless of case and its entities are decoded; a page without one
    // gives an empty title.
    EXPECT_EQ(TitleOfHtml("<html><TITLE>A &amp; B</TITLE>"), "A & B");
    EXPECT_EQ(TitleOfHtml("<p>no title</p>"), "");
}

TEST(HelpSearch, FindsPagesHoldingEveryWord) {
    TChmFile file;
    ASSERT_TRUE(file.Open(testing::BuiltHelpFile()));
    THelpSearch search(file);
    // The search ignores case: "LITRES" finds the one page using the word.
    const std::vector<TSearchHit> hits = search.Find("LITRES");
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Page, "/How_to_complete_Form_DJ.htm");
    EXPECT_EQ(hits[0].Title, "How to complete Form DJ");

    // Every word must be on the page; titles count; markup does not.
    EXPECT_TRUE(search.Find("litres zzzz").empty());
    EXPECT_FALSE(search.Find("invalid abn").empty());
    // Attribute names in markup are not searched, and a query of blanks finds nothing.
    EXPECT_TRUE(search.Find("href").empty());
    EXPECT_TRUE(search.Find("   ").empty());
    const std::vector<TSearchHit> many = search.Find("claim");
    EXPECT_GT(many.size(), 5u);
    // Hits come sorted by title ignoring ASCII case.
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end(), [](const auto& a, const auto& b) {
        std::string x = a.Title, y = b.Title;
        for (char& c : x) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : y) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return x < y;
    }));
}

}  // namespace
}  // namespace tn

// Reading the contents and index of a help file.
#include "app/help/SiteMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds one list item holding a Name param and, only when local is non-empty, a Local param. For
// example, Entry("Errors", "") yields an entry that Shape prints as "Errors[]".
std::string Entry(const std::string& name, const std::string& local) {
    std::string text = "<LI><OBJECT type=\"text/sitemap\"><param name=\"Name\" value=\"" + name + "\">";
    if (!local.empty()) text += "<param name=\"Local\" value=\"" + local + "\">";
    return text + "</OBJECT>\n";
}

// The tree as "name[local](children)" for compact comparison.
std::string Shape(const std::vector<TSiteMapEntry>& entries) {
    // Shape recurses into each entry's children, printing them in parentheses. Every entry is
    // followed by a space, so expected strings end in one, and a closing parenthesis comes after
    // the last child's space, as in "Codes[](V1200[V1200.htm] )".
    std::string out;
    for (const TSiteMapEntry& e : entries) {
        out += e.Name + "[" + e.Local + "]";
        if (!e.Children.empty()) out += "(" + Shape(e.Children) + ")";
        out += " ";
    }
    return out;
}

// The leading site-properties object does not appear in the tree, since the shape starts with
// Front. A <UL> that follows an entry becomes that entry's children.
TEST(SiteMap, ReadsNestedListsAsATree) {
    const std::string text =
        "<HTML><BODY><OBJECT type=\"text/site properties\"><param name=\"X\" value=\"1\">"
        "</OBJECT><UL>" + Entry("Front", "Front_page.htm") + Entry("Errors", "") + "<UL>" +
        Entry("Codes", "") + "<UL>" + Entry("V1200", "V1200.htm") + "</UL>" +
        Entry("W", "W0501.htm#top") + "</UL>" + Entry("Last", "Last.htm") + "</UL></BODY></HTML>";
    EXPECT_EQ(Shape(ParseSiteMap(text)),
              "Front[Front_page.htm] Errors[](Codes[](V1200[V1200.htm] ) W[W0501.htm#top] ) "
              "Last[Last.htm] ");
    // SiteMapLocals walks the tree depth first. It skips entries with an empty Local, such as
    // Errors and Codes, and keeps anchors such as "#top" as written.
    EXPECT_THAT(SiteMapLocals(ParseSiteMap(text)),
                ElementsAre("Front_page.htm", "V1200.htm", "W0501.htm#top", "Last.htm"));
}

// Each case's name is streamed into the failure message, so a failing row can be told apart. The
// cases cover case and quoting, entities, comments, misplaced lists and text cut off part way.
TEST(SiteMap, ToleratesWhatCompilersAndEditorsWrite) {
    const struct {
        const char* name;
        std::string text;
        const char* shape;
    } cases[] = {
        {"lower case, single quotes, unquoted", "<ul><li><object type='text/sitemap'>"
                                                "<param name=name value='A &amp; B'>"
                                                "<param NAME=\"Local\" VALUE=a.htm></object></ul>",
         "A & B[a.htm] "},
        {"entities", "<UL>" + Entry("&lt;x&gt; &#8211; &#233; &quot;q&quot; &bogus; &", "") + "</UL>",
         "<x> ? \xE9 \"q\" &bogus; &[] "},
        {"comments hide entries", "<UL><!--" + Entry("Hidden", "h.htm") + "-->" +
                                      Entry("Shown", "s.htm") + "</UL>",
         "Shown[s.htm] "},
        {"a list before any entry is read into its parent",
         "<UL><UL>" + Entry("A", "a.htm") + "</UL></UL>", "A[a.htm] "},
        {"stray closing lists", "</UL></UL>" + Entry("A", "a.htm"), "A[a.htm] "},
        {"cut off inside an entry", "<UL>" + Entry("A", "a.htm") + "<LI><OBJECT type=\"text/sitemap\""
                                                                 "><param name=\"Name\" value=\"B",
         "A[a.htm] "},
        {"cut off inside a tag", "<UL>" + Entry("A", "a.htm") + "<UL", "A[a.htm] "},
    };
    for (const auto& c : cases) EXPECT_EQ(Shape(ParseSiteMap(c.text)), c.shape) << c.name;
    // Empty input gives no entries at all.
    EXPECT_THAT(ParseSiteMap(""), IsEmpty());
}

TEST(SiteMap, DeepNestingIsFlattenedAtTheLimit) {
    std::string text;
    // Every entry is followed by an opening <UL> that is never closed, so each entry would nest
    // under the one before it.
    for (int i = 0; i < 1000; ++i) text += Entry("E" + std::to_string(i), "") + "<UL>";
    const std::vector<TSiteMapEntry> entries = ParseSiteMap(text);
    int depth = 0;
    size_t total = 0;
    // The walk follows the last entry of each level down to the first empty child list, counting
    // the levels and the entries on each one.
    for (const std::vector<TSiteMapEntry>* level = &entries; !level->empty();
         level = &level->back().Children) {
        ++depth;
        total += level->size();
    }
    // There are kMaxSiteMapDepth + 1 levels, yet the total is still 1000. Entries past the limit
    // are therefore kept as siblings on the deepest level rather than dropped.
    EXPECT_EQ(depth, kMaxSiteMapDepth + 1);
    EXPECT_EQ(total, 1000u);
}

}  // namespace
}  // namespace tn

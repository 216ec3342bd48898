/*
 * Tests TItemDetail, a key whose value specification is split into items, and TItemDetailList, an
 * ordered list of such entries that it takes ownership of through Add. Splitting treats commas and
 * runs of spaces as separators, and double quotes group text. Matches tries each item as an exact
 * string, or as an integer range when the item has the form lo..hi. In the list, IsValid compares
 * keys exactly, while IndexOf and ValuesOf ignore case, and all three use the first entry that
 * fits. SampleTable shows how a derived table fills itself through a LoadItems override.
 */
#include "engine/validation/tables/ItemDetailList.h"

#include <gtest/gtest.h>

#include "engine/text/Errors.h"

namespace tn {
namespace {

using Texts = std::vector<std::string>;

// A comma, with the spaces around it trimmed, ends an item, and a run of spaces between words does
// the same. Empty items between or after commas are kept, but spaces alone never make an item.
// Quotes keep commas and spaces, a doubled quote gives one quote, and an unclosed quote runs to
// the end. ValueSpec returns the text unchanged.
TEST(ItemDetail, SplitsTheValueSpecificationIntoItems) {
    struct Case {
        std::string_view spec;
        Texts items;
    };
    const Case cases[] = {
        {"01, 03..10", {"01", "03..10"}},
        {"A,B", {"A", "B"}},
        {"A B", {"A", "B"}},
        {"  A ,  B  ", {"A", "B"}},
        {"A  B", {"A", "B"}},
        {"A,,B", {"A", "", "B"}},
        {"A , , B", {"A", "", "B"}},
        {",A", {"", "A"}},
        {"A,", {"A", ""}},
        {"A, ", {"A", ""}},
        {",", {"", ""}},
        {"", {}},
        {"   ", {}},
        {"\"A B\",C", {"A B", "C"}},
        {" \"a,b\" ", {"a,b"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"\",X", {"", "X"}},
        {"\"open, end", {"open, end"}},
        {"NOR, WAY", {"NOR", "WAY"}},
        {"2004,2005,2006", {"2004", "2005", "2006"}},
        {"Second Lieutenant", {"Second", "Lieutenant"}},
    };
    for (const Case& c : cases) {
        TItemDetail entry("KEY", c.spec);
        EXPECT_EQ(entry.Values(), c.items) << '[' << c.spec << ']';
        EXPECT_EQ(entry.ValueSpec(), c.spec);
    }
}

// A worked case: with "01..12", the lower bound "01" is two characters wide and starts with zero,
// so "5" fails and "005" fails, while "05" passes. With "1..12" or "0..100", any integer writing
// in range passes, so "5", "+5", " 5" and "007" all match, but "5 " does not. Overflowing digits,
// and specs such as "1..2..3", never match.
TEST(ItemDetail, MatchesSingleValuesAndIntegerRanges) {
    struct Case {
        std::string_view spec;
        std::string_view value;
        bool matches;
    };
    const Case cases[] = {
        // Single values: exact, letter case counts, no trimming.
        {"A, B", "A", true},
        {"A, B", "a", false},
        {"A, B", " A", false},
        {"A, B", "AB", false},
        {"A, B", "", false},
        {"A,", "", true},  // the trailing comma's empty item
        // Ranges whose lo has a leading zero require the value padded to lo's width.
        {"01..12", "05", true},
        {"01..12", "5", false},
        {"01..12", "01", true},
        {"01..12", "12", true},
        {"01..12", "13", false},
        {"01..12", "00", false},
        {"01..12", "005", false},
        {"01..12", " 05", false},
        {"0200..9999", "0200", true},
        {"0200..9999", "200", false},
        {"0200..9999", "9999", true},
        {"0200..9999", "0199", false},
        {"0200..9999", "10000", false},
        {"001..999", "001", true},
        {"001..999", "010", true},
        {"001..999", "1", false},
        {"001..999", "0", false},
        {"001..999", "000", false},
        {"001..999", "1000", false},
        // Without a leading zero (or with the one-character lo "0") any writing counts.
        {"1..12", "05", true},
        {"1..12", "5", true},
        {"1..12", " 5", true},
        {"1..12", "+5", true},
        {"1..12", "0", false},
        {"0..100", "0", true},
        {"0..100", "007", true},
        {"0..100", "100", true},
        {"0..100", "101", false},
        {"0..100", "-1", false},
        {"-5..5", "-5", true},
        {"-5..5", "-6", false},
        // Values, los and his that are not integers never match a range.
        {"1..12", "5 ", false},
        {"1..12", "5.0", false},
        {"1..12", "1.5", false},
        {"1..12", "", false},
        {"1..12", "-", false},
        {"1..12", "+-5", false},
        {"1..12", "x5", false},
        {"1..999", "99999999999999999999", false},
        {"1..x", "1", false},
        {"x..5", "3", false},
        {"1..2..3", "2", false},
        // Lists mixing both kinds: any item may match.
        {"01, 03..10", "01", true},
        {"01, 03..10", "02", false},
        {"01, 03..10", "03", true},
        {"01, 03..10", "3", false},
        {"01, 03..10", "10", true},
        {"11..14, 25..30, 34, 35, 111", "27", true},
        {"11..14, 25..30, 34, 35, 111", "34", true},
        {"11..14, 25..30, 34, 35, 111", "33", false},
        {"11..14, 25..30, 34, 35, 111", "111", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TItemDetail("KEY", c.spec).Matches(c.value), c.matches)
            << '[' << c.spec << "] with [" << c.value << ']';
    }
}

// Clear empties the key, the specification and the items, so Matches then fails. SetItem reloads
// the same entry for reuse.
TEST(ItemDetail, ClearDropsKeySpecificationAndItems) {
    TItemDetail entry("AAL", "01..12");
    entry.Clear();
    EXPECT_TRUE(entry.Key().empty());
    EXPECT_TRUE(entry.ValueSpec().empty());
    EXPECT_TRUE(entry.Values().empty());
    EXPECT_FALSE(entry.Matches("05"));

    entry.SetItem("GSS", "L");
    EXPECT_EQ(entry.Key(), "GSS");
    EXPECT_TRUE(entry.Matches("L"));
}

// Keys that differ only in letter case, and a repeated key: lookups take the first entry.
class SampleTable : public TItemDetailList {
  public:
    // The qualified call is non-virtual. Inside a constructor, a virtual call would reach this
    // class's version anyway.
    SampleTable() { SampleTable::LoadItems(); }
    void LoadItems() override {
        // Clearing first makes a second LoadItems call replace the entries rather than append to
        // them. The later test shows the count staying at 4.
        Clear();
        NewItem("abc", "X");
        NewItem("ABC", "1..5");
        NewItem("ABC", "Y");
        NewItem("DEF", "P, Q");
    }
};

// Only the first exact ABC entry is consulted, so "3" passes its 1..5 range and "Y" fails. The
// lower-case "abc" entry answers only to its own spelling. An unknown key fails even for an empty
// value.
TEST(ItemDetailList, IsValidComparesKeysExactlyAndUsesTheFirstEntry) {
    const SampleTable table;
    EXPECT_TRUE(table.IsValid("ABC", "3"));
    EXPECT_FALSE(table.IsValid("ABC", "Y"));  // the second ABC is never consulted
    EXPECT_FALSE(table.IsValid("ABC", "X"));
    EXPECT_TRUE(table.IsValid("abc", "X"));
    EXPECT_FALSE(table.IsValid("aBc", "X"));
    EXPECT_FALSE(table.IsValid("GHI", ""));
}

// IndexOf("ABC") gives 0 because the case-insensitive search reaches the "abc" entry first, so
// ValuesOf("ABC") yields that entry's "X". A prefix such as "DE" does not match. A successful
// ValuesOf overwrites the stale contents, and a failed one leaves the vector as it was.
TEST(ItemDetailList, IndexOfAndValuesOfIgnoreCaseAndUseTheFirstEntry) {
    const SampleTable table;
    EXPECT_EQ(table.IndexOf("ABC"), 0);
    EXPECT_EQ(table.IndexOf("aBc"), 0);
    EXPECT_EQ(table.IndexOf("def"), 3);
    EXPECT_EQ(table.IndexOf("DE"), -1);

    Texts values = {"stale", "entries"};
    EXPECT_TRUE(table.ValuesOf("Def", values));
    EXPECT_EQ(values, (Texts{"P", "Q"}));
    EXPECT_TRUE(table.ValuesOf("ABC", values));
    EXPECT_EQ(values, Texts{"X"});

    EXPECT_FALSE(table.ValuesOf("GHI", values));
    EXPECT_EQ(values, Texts{"X"});
}

// Items throws EListError for a negative position or one past the end. Add returns the new entry's
// index, Clear empties the list, and LoadItems refills it.
TEST(ItemDetailList, EntriesKeepTableOrderAndBadPositionsFail) {
    SampleTable table;
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table.Items(1).Key(), "ABC");
    EXPECT_EQ(table.Items(1).ValueSpec(), "1..5");
    EXPECT_THROW(table.Items(4), EListError);
    EXPECT_THROW(table.Items(-1), EListError);

    EXPECT_EQ(table.Add(std::make_unique<TItemDetail>("ghi", "Z")), 4);
    EXPECT_TRUE(table.IsValid("ghi", "Z"));
    EXPECT_EQ(table.IndexOf("GHI"), 4);

    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    EXPECT_FALSE(table.IsValid("ABC", "3"));
    EXPECT_EQ(table.IndexOf("DEF"), -1);

    table.LoadItems();
    EXPECT_EQ(table.Count(), 4);
    EXPECT_EQ(table.IndexOf("DEF"), 3);
}

}  // namespace
}  // namespace tn

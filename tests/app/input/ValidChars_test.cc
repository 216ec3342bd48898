#include "app/input/ValidChars.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

// The set as the text of its members in byte order.
std::string Members(const TCharSet& set) {
    std::string out;
    for (int c = 0; c < 256; ++c) {
        if (set.test(static_cast<size_t>(c))) out += static_cast<char>(c);
    }
    return out;
}

struct ParseCase {
    const char* spec;
    const char* members;  // nullptr: the ValidChars text does not parse
};

TEST(ValidCharsTest, ParsesItemsRangesAndCommas) {
    const ParseCase cases[] = {
        {"", ""},
        {"-,0..9,.", "-.0123456789"},
        {"0..9,", "0123456789"},  // a trailing separator adds nothing
        {"a,,,b", ",ab"},         // two commas in a row add the comma
        {"a,,", ",a"},            // a comma at the very end is the comma
        {",", ","},
        {",..0,A", ",-./0A"},  // a range that begins with the comma
        {"Y, ,N", " NY"},
        {"x..z", "xyz"},
        {"z..x", ""},           // an empty range
        {"abcd", "abcd"},       // four characters are a range, whatever the middle
        {"0..9,abc", nullptr},  // three characters
        {"0..9,ab", nullptr},
        {"\\,\"", "\"\\"},
    };
    for (const auto& c : cases) {
        const TValidCharsParse parse = ParseValidChars(c.spec);
        if (!c.members) {
            EXPECT_FALSE(parse.Ok) << c.spec;
            EXPECT_TRUE(parse.Set.none()) << c.spec;
            continue;
        }
        EXPECT_TRUE(parse.Ok) << c.spec;
        EXPECT_EQ(Members(parse.Set), c.members) << c.spec;
    }
}

TEST(ValidCharsTest, OnlyTheFirstHundredCharactersCount) {
    std::string spec;
    while (spec.size() < kMaxValidCharsLength) spec += "a,";  // 100 characters
    EXPECT_TRUE(ParseValidChars(spec + "b").Ok);
    EXPECT_FALSE(ParseValidChars(spec + "b").Set.test('b'));
    EXPECT_TRUE(ParseValidChars(spec + "bcd").Ok) << "the bad item lies beyond the limit";
}

TEST(ValidCharsTest, BadSpecificationMessage) {
    EXPECT_EQ(BadValidCharsMessage("0..9,abc"), "Bad ValidChars property 0..9,abc !");
}

}  // namespace
}  // namespace tn

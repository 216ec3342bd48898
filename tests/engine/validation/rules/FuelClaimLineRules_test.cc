// The fuel claim line rules, run through the controller on a repeating group of claim lines.
#include "engine/validation/rules/FuelClaimLineRules.h"

#include <gtest/gtest.h>

#include "CrossFormRuleHelpers.h"
#include "engine/text/Errors.h"

namespace tn {
namespace {

using namespace tn::testing;

using TLinePairs = std::vector<std::pair<std::string, std::string>>;

// Claim lines of a group: Lines are (first tag, second tag) value pairs.
struct TGroupCase {
    // The rule code under test, which must be one of the family's group rules.
    std::string Code;
    // The two tags that make up each claim line of the repeating group.
    std::pair<std::string, std::string> GroupTags;
    // Claim lines that must produce exactly the one Message.
    TLinePairs Fails;
    // Claim lines that must produce no message at all.
    TLinePairs Passes;
    std::string Message;
};

// Activity and fuel type tags, the pair that V1929 and the V1934 rules read.
const std::pair<std::string, std::string> kActivityFuel = {"GLU", "GLV"};
// Category code and quantity tags, the pair V1938 reads.
const std::pair<std::string, std::string> kCategoryQuantity = {"IJL", "GLW"};

// Values are compared without regard to case. In V1929's failing set, the only repeated pair is
// "ROAD"/"DSL" against "road"/"dsl", and V1938 fails on "zon1" against "ZON1". V1938's passing set
// repeats "AB01", so not every repeated category code is reported.
const std::vector<TGroupCase> kCases = {
    {"V1929",
     kActivityFuel,
     {{"ROAD", "DSL"}, {"BURN", "DSL"}, {"road", "dsl"}},
     {{"ROAD", "DSL"}, {"ROAD", "LPG"}, {"BURN", "DSL"}},
     "V1929 - A combination of Activity and Fuel type selected more than once"},
    {"V1934A",
     kActivityFuel,
     {{"ROAD", "DSL"}, {"Road", "like"}},
     {{"OTHR", "LIKE"}},
     "V1934A - Road transport or Burner use not valid with Like Fuels"},
    {"V1934A",
     kActivityFuel,
     {{"BURN", "LIKE"}},
     {{"BURN", "DSL"}},
     "V1934A - Road transport or Burner use not valid with Like Fuels"},
    {"V1934B",
     kActivityFuel,
     {{"burn", "DSL"}},
     {{"ROAD", "DSL"}, {"BURN", "LIKX"}},
     "V1934B - Burner use not valid with Diesel"},
    {"V1934C",
     kActivityFuel,
     {{"burn", "etl"}},
     {{"Road", "ETL"}},
     "V1934C - Road transport is the only valid Activity for Ethanol"},
    // A line without an activity is not a road transport line.
    {"V1934C",
     kActivityFuel,
     {{"", "ETL"}},
     {{"ROAD", "ETL"}, {"", "DSL"}},
     "V1934C - Road transport is the only valid Activity for Ethanol"},
    {"V1934D",
     kActivityFuel,
     {{"ROAD", "LPG"}, {"BURN", "LPG"}},
     {{"ROAD", "LPG"}},
     "V1934D - Road transport is the only valid Activity for Liquid Petroleum Gas"},
    {"V1934E",
     kActivityFuel,
     {{"OTHR", "lng"}},
     {{"ROAD", "LNG"}},
     "V1934E - Road transport is the only valid Activity for Liquid Natural Gas"},
    {"V1934F",
     kActivityFuel,
     {{"BURN", "BIOD"}},
     {{"ROAD", "BIOD"}},
     "V1934F - Road transport is the only valid Activity for Biodiesel"},
    {"V1934G",
     kActivityFuel,
     {{"ROAD", "SPDI"}},
     {{"BURN", "SPDI"}, {"ROAD", "DSL"}},
     "V1934G - Burner Use is the only valid Activity for Specified Diesel"},
    {"V1934H",
     kActivityFuel,
     {{"BURN", "CNG"}},
     {{"ROAD", "CNG"}},
     "V1934H - Road transport is the only valid Activity for Compressed Natural Gas"},
    {"V1938",
     kCategoryQuantity,
     {{"zon1", "1"}, {"PREM", "2"}, {"ZON1", "3"}},
     {{"ZON1", "1"}, {"ZON2", "2"}, {"PREM", "3"}},
     "V1938 - Similar category code details not permitted"},
    {"V1938",
     kCategoryQuantity,
     {{"PREM", "1"}, {"prem", "2"}},
     {{"AB01", "1"}, {"AB01", "2"}},
     "V1938 - Similar category code details not permitted"},
};

TEST(FuelClaimLineRules, EachRuleFailsAndPasses) {
    for (const TGroupCase& c : kCases) {
        SCOPED_TRACE(c.Message);
        // Each case is run twice, with the failing lines and then the passing lines, through the
        // same rule and group tags.
        const TRunResult failing = ValidateWithGroupRule(c.Code, c.GroupTags, c.Fails);
        // Exactly one message is expected, so a rule must report a repeated combination once and
        // not once per extra line.
        EXPECT_EQ(failing.Errors, std::vector<std::string>{c.Message}) << "failing lines";
        EXPECT_FALSE(failing.Valid);
        const TRunResult passing = ValidateWithGroupRule(c.Code, c.GroupTags, c.Passes);
        EXPECT_EQ(passing.Errors, std::vector<std::string>{}) << "passing lines";
        EXPECT_TRUE(passing.Valid);
    }
}

// An empty group must pass every rule tried here, including V1938 on its own tag pair.
TEST(FuelClaimLineRules, NoClaimLinesPass) {
    for (const char* code : {"V1929", "V1934A", "V1934C", "V1934G"}) {
        EXPECT_TRUE(ValidateWithGroupRule(code, kActivityFuel, {}).Valid) << code;
    }
    EXPECT_TRUE(ValidateWithGroupRule("V1938", kCategoryQuantity, {}).Valid);
}

TEST(FuelClaimLineRules, OutsideARepeatingGroupIsASpecificationFault) {
    // ValidateWithRule places GLU and GLV as plain fields instead of group lines, and the group
    // rule must then throw ETaxError.
    EXPECT_THROW(ValidateWithRule("V1934C", {{"GLU", "ROAD"}, {"GLV", "ETL"}}), ETaxError);
}

TEST(FuelClaimLineRules, AreTheDispatchedRoutinesAndAllTested) {
    std::vector<std::string> tested;
    // A code appearing in several cases is pushed once per case.
    for (const TGroupCase& c : kCases) tested.push_back(c.Code);
    ExpectFamilyDispatchedAndTested(FuelClaimLineRuleRows(), tested);
}

}  // namespace
}  // namespace tn

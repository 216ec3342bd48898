// The fuel claim identification rules, each run through the controller on a small text.
#include "engine/validation/rules/FuelAccountRules.h"

#include <gtest/gtest.h>

#include "CrossFormRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;

// Each row gives a rule code, two sets of tag and value fields, and the one message that code
// reports. A code appears in several rows to cover more cases; for V1128C, for example, one row
// includes an EBN field that is present but empty.
const std::vector<TRuleCase> kCases = {
    {"V1128C",
     {{"ECY", "001"}},
     {{"ECY", "001"}, {"EBN", "X"}},
     "V1128C - Australian Business Number absent"},
    {"V1128C",
     {{"ECY", "001"}, {"EBN", ""}},
     {{"EBN", ""}},
     "V1128C - Australian Business Number absent"},
    {"V1565B", {}, {{"GLS", "X"}}, "V1565B - ABN or EIN are not present"},
    {"V1565B", {{"EBN", ""}, {"GLS", ""}}, {{"EBN", "X"}}, "V1565B - ABN or EIN are not present"},
    {"V1565C", {{"EBN", "X"}, {"GLS", "X"}}, {{"EBN", "X"}}, "V1565C - ABN and EIN both present"},
    {"V1931", {}, {{"GLS", "X"}}, "V1931 - EIN and CAC are both present or missing"},
    {"V1931",
     {{"GLS", "X"}, {"ECY", "001"}},
     {{"ECY", "001"}},
     "V1931 - EIN and CAC are both present or missing"},
    {"V1935",
     {{"EBN", "X"}},
     {},
     "V1935 - Australian Business number and Client Account number details required"},
    {"V1935",
     {{"ECY", "001"}},
     {{"EBN", "X"}, {"ECY", "001"}},
     "V1935 - Australian Business number and Client Account number details required"},
};

// ExpectRuleCases runs every row through the controller.
TEST(FuelAccountRules, EachRuleFailsAndPasses) {
    ExpectRuleCases(kCases);
}

TEST(FuelAccountRules, AreTheDispatchedRoutinesAndAllTested) {
    // CodesOf collects the tested codes. The rows FuelAccountRuleRows returns must match that
    // list.
    ExpectFamilyDispatchedAndTested(FuelAccountRuleRows(), CodesOf(kCases));
}

}  // namespace
}  // namespace tn

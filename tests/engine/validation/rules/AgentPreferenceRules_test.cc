// The agent preference rules, each run through the controller on a small text.
#include "engine/validation/rules/AgentPreferenceRules.h"

#include <gtest/gtest.h>

#include "CrossFormRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;

// V1621 fails with GRR "N" and GRS lowercase "y", so neither counts as an action, while GRU "Y"
// alone passes; both V1622 cases fail on one pair of flags and pass on another.
const std::vector<TRuleCase> kCases = {
    {"V1621", {{"GRR", "N"}, {"GRS", "y"}}, {{"GRU", "Y"}}, "V1621 - No action specified"},
    {"V1622A",
     {{"GRR", "Y"}, {"GRS", "Y"}},
     {{"GRR", "Y"}, {"GRT", "Y"}},
     "V1622A - Cannot be updated and deleted in the same request"},
    {"V1622B",
     {{"GRT", "Y"}, {"GRU", "Y"}},
     {{"GRS", "Y"}, {"GRU", "Y"}},
     "V1622B - Cannot be updated and deleted in the same request"},
};

TEST(AgentPreferenceRules, EachRuleFailsAndPasses) {
    ExpectRuleCases(kCases);
}

TEST(AgentPreferenceRules, AnyOneActionIsEnough) {
    const std::vector<TPresenceCase> cases = {
        {"V1621",
         TPresenceKind::SomeYesRequired,
         {},
         {"GRR", "GRS", "GRT", "GRU"},
         "V1621 - No action specified"},
    };
    // Fails with no flags; each of the four tags set to "Y" alone must pass.
    ExpectPresenceCases(cases);
}

TEST(AgentPreferenceRules, AreTheDispatchedRoutinesAndAllTested) {
    // Every row of the family must dispatch to its own routine and have a case in kCases.
    ExpectFamilyDispatchedAndTested(AgentPreferenceRuleRows(), CodesOf(kCases));
}

}  // namespace
}  // namespace tn

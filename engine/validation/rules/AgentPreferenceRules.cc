/*
 * Checks agent preference requests on four flags, GRR to GRU. Each rule returns false without
 * touching target when it passes, and otherwise reports through ReportIf. The adapters map Text(0)
 * onward to the flags in the order of each row's spec, and AgentPreferenceRuleRows exposes the
 * rows.
 */
#include "engine/validation/rules/AgentPreferenceRules.h"

#include "engine/validation/rules/ReportIf.h"

namespace tn {

bool RuleV1621(const std::string& grr, const std::string& grs, const std::string& grt,
               const std::string& gru, std::string& target, bool addLineBreak) {
    // Only an exact "Y" counts, so "y" or an empty value does not.
    if (grr == "Y" || grs == "Y" || grt == "Y" || gru == "Y") return false;
    return ReportIf(true, addLineBreak, "V1621 - No action specified", target);
}

bool RuleV1622A(const std::string& grr, const std::string& grs, std::string& target,
                bool addLineBreak) {
    // The rule fails only when both flags are exactly "Y".
    if (grr != "Y" || grs != "Y") return false;
    return ReportIf(true, addLineBreak,
                    "V1622A - Cannot be updated and deleted in the same request", target);
}

bool RuleV1622B(const std::string& grt, const std::string& gru, std::string& target,
                bool addLineBreak) {
    if (grt != "Y" || gru != "Y") return false;
    return ReportIf(true, addLineBreak,
                    "V1622B - Cannot be updated and deleted in the same request", target);
}

namespace {

// Argument positions follow the row spec "GRR GRS GRT GRU".
bool EditV1621(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1621(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV1622A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1622A(a.Text(0), a.Text(1), t, lb);
}
bool EditV1622B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1622B(a.Text(0), a.Text(1), t, lb);
}

// clang-format off
constexpr TRuleRow kRows[] = {
    {"V1621",  "GRR GRS GRT GRU", EditV1621},
    {"V1622A", "GRR GRS", EditV1622A},
    {"V1622B", "GRT GRU", EditV1622B},
};
// clang-format on

}  // namespace

std::span<const TRuleRow> AgentPreferenceRuleRows() {
    return kRows;
}

}  // namespace tn

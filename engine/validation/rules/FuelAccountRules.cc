/*
 * Implements five identifier rules of a fuel claim as early-return tests on the presence of two
 * fields, each reporting through ReportIf only when its condition fails. It registers them in a
 * dispatch table whose rows name the two tags that the Edit wrappers read as text inputs 0 and 1.
 */
#include "engine/validation/rules/FuelAccountRules.h"

#include "engine/validation/rules/FieldPresence.h"
#include "engine/validation/rules/ReportIf.h"

namespace tn {

bool RuleV1128C(const std::string& ecy, const std::string& ebn, std::string& target,
                bool addLineBreak) {
    if (!IsPresent(ecy) || IsPresent(ebn)) return false;
    return ReportIf(true, addLineBreak, "V1128C - Australian Business Number absent", target);
}

bool RuleV1565B(const std::string& ebn, const std::string& gls, std::string& target,
                bool addLineBreak) {
    if (IsPresent(ebn) || IsPresent(gls)) return false;
    return ReportIf(true, addLineBreak, "V1565B - ABN or EIN are not present", target);
}

bool RuleV1565C(const std::string& ebn, const std::string& gls, std::string& target,
                bool addLineBreak) {
    if (!IsPresent(ebn) || !IsPresent(gls)) return false;
    return ReportIf(true, addLineBreak, "V1565C - ABN and EIN both present", target);
}

bool RuleV1931(const std::string& gls, const std::string& ecy, std::string& target,
               bool addLineBreak) {
    // The rule fails when both presences agree: e.g. EIN "X" with CAC "" differ, so it passes,
    // while both empty or both given fails.
    if (IsPresent(gls) != IsPresent(ecy)) return false;
    return ReportIf(true, addLineBreak, "V1931 - EIN and CAC are both present or missing", target);
}

bool RuleV1935(const std::string& ebn, const std::string& ecy, std::string& target,
               bool addLineBreak) {
    // This is the opposite test of V1931: differing presence fails, e.g. an ABN given with no
    // client account number.
    if (IsPresent(ebn) == IsPresent(ecy)) return false;
    return ReportIf(true, addLineBreak,
                    "V1935 - Australian Business number and Client Account number details "
                    "required",
                    target);
}

namespace {

// The argument order follows the tag string of each row: Text(0) is the first tag and Text(1) the
// second.
bool EditV1128C(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1128C(a.Text(0), a.Text(1), t, lb);
}
bool EditV1565B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1565B(a.Text(0), a.Text(1), t, lb);
}
bool EditV1565C(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1565C(a.Text(0), a.Text(1), t, lb);
}
bool EditV1931(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1931(a.Text(0), a.Text(1), t, lb);
}
bool EditV1935(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1935(a.Text(0), a.Text(1), t, lb);
}

// clang-format off
constexpr TRuleRow kRows[] = {
    {"V1128C", "ECY EBN", EditV1128C},
    {"V1565B", "EBN GLS", EditV1565B},
    {"V1565C", "EBN GLS", EditV1565C},
    {"V1931",  "GLS ECY", EditV1931},
    {"V1935",  "EBN ECY", EditV1935},
};
// clang-format on

}  // namespace

std::span<const TRuleRow> FuelAccountRuleRows() {
    return kRows;
}

}  // namespace tn

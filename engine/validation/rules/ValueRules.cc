/*
 * Implements V802, which fails when a value holds a tilde, and lists it for the dispatcher in a
 * one-row table that names the rule with the arguments "value desc".
 */
#include "engine/validation/rules/ValueRules.h"

#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/rules/RuleAdapters.h"

namespace tn {

bool RuleV802(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    // A tilde anywhere fails, so "12~3" fails as well as a leading or trailing "~"; the
    // description goes in parentheses after the code.
    return ReportIf(value.find('~') != std::string_view::npos, addLineBreak,
                    "V802 - Value cannot be amended (" + std::string(description) + ")", target);
}

namespace {

// clang-format off
const TRuleRow kValueRows[] = {
    {"V802", "value desc", FromTexts<RuleV802>},
};
// clang-format on

}  // namespace

std::span<const TRuleRow> ValueRuleRows() {
    return kValueRows;
}

}  // namespace tn

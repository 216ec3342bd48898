// Checks on a value regardless of its field's kind: V802.
//
// Rule routines have the common form (ReportIf.h): true when the check fails, the message then
// appended to target (with "\r" when addLineBreak is set).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// V802: the value holds "~".
bool RuleV802(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);

// The family's rows.
std::span<const TRuleRow> ValueRuleRows();

}  // namespace tn

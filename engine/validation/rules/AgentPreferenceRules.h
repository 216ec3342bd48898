// Cross-field rules of agent preference requests: the request flags GRR and GRS (one pair of
// update and delete actions) and GRT and GRU (the other pair).
//
// Rule routines have the common form (see ReportIf.h): they return true when the check fails
// and then append the message to target (with "\r" when addLineBreak is set).
#pragma once

#include <span>
#include <string>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// The rows of this family for the dispatch table.
std::span<const TRuleRow> AgentPreferenceRuleRows();

// V1621: at least one of the four flags is "Y".
bool RuleV1621(const std::string& grr, const std::string& grs, const std::string& grt,
               const std::string& gru, std::string& target, bool addLineBreak);
// V1622A: GRR and GRS are not both "Y".
bool RuleV1622A(const std::string& grr, const std::string& grs, std::string& target,
                bool addLineBreak);
// V1622B: GRT and GRU are not both "Y".
bool RuleV1622B(const std::string& grt, const std::string& gru, std::string& target,
                bool addLineBreak);

}  // namespace tn

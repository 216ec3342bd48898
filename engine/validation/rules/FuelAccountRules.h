// Cross-field rules of fuel claims that identify the claimant: the ABN (EBN), the client
// account number (ECY) and the excise identification number (GLS).
//
// Rule routines have the common form (see ReportIf.h): they return true when the check fails
// and then append the message to target (with "\r" when addLineBreak is set). Present means
// not empty (see FieldPresence.h).
#pragma once

#include <span>
#include <string>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// The rows of this family for the dispatch table.
std::span<const TRuleRow> FuelAccountRuleRows();

// V1128C: a client account number needs the ABN.
bool RuleV1128C(const std::string& ecy, const std::string& ebn, std::string& target,
                bool addLineBreak);
// V1565B: the ABN or the EIN is given.
bool RuleV1565B(const std::string& ebn, const std::string& gls, std::string& target,
                bool addLineBreak);
// V1565C: not both the ABN and the EIN.
bool RuleV1565C(const std::string& ebn, const std::string& gls, std::string& target,
                bool addLineBreak);
// V1931: exactly one of the EIN and the client account number is given.
bool RuleV1931(const std::string& gls, const std::string& ecy, std::string& target,
               bool addLineBreak);
// V1935: the ABN and the client account number are given together or not at all.
bool RuleV1935(const std::string& ebn, const std::string& ecy, std::string& target,
               bool addLineBreak);

}  // namespace tn

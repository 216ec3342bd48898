// Cross-field rules over the claim lines of a fuel claim, a repeating group: the activity
// (GLU) and fuel type (GLV) of each line, and the category code (IJL). Each routine takes the
// group's value columns (one entry per claim line, empty for a line without the tag) and
// compares codes in upper case.
//
// The rules read only the current group, so a specification lists them only on group fields,
// and their rows carry the group-wide flag: one result serves every line of a group.
//
// Rule routines have the common form (see ReportIf.h): they return true when the check fails
// and then append the message to target (with "\r" when addLineBreak is set).
#pragma once

#include <span>
#include <string>

#include "engine/validation/rules/FieldPresence.h"
#include "engine/validation/rules/RuleRow.h"

namespace tn {

// The rows of this family for the dispatch table.
std::span<const TRuleRow> FuelClaimLineRuleRows();

// V1929: no two lines have the same activity and fuel type.
bool RuleV1929(TFieldValues activities, TFieldValues fuelTypes, std::string& target,
               bool addLineBreak);

// V1934A-V1934H: the activities each fuel type may be claimed for.
// A: not "LIKE" with "ROAD" or "BURN"; B: not "DSL" with "BURN"; C, D, E, F, H: "ETL", "LPG",
// "LNG", "BIOD", "CNG" only with "ROAD"; G: "SPDI" only with "BURN".
bool RuleV1934A(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);
bool RuleV1934B(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);
bool RuleV1934C(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);
bool RuleV1934D(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);
bool RuleV1934E(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);
bool RuleV1934F(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);
bool RuleV1934G(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);
bool RuleV1934H(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak);

// V1938: each of the categories "ZON1", "ZON2" and "PREM" is claimed on one line only.
bool RuleV1938(TFieldValues categories, std::string& target, bool addLineBreak);

}  // namespace tn

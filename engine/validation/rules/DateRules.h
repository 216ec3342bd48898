// Rules on dates of other ATO forms: dates of birth not in the future (V222A, V237, V312), the
// date an ABN/TFN is required (V416A/B) and the dates that may not precede it (V498, V499A),
// the earliest input tax credit and PAYG withholding dates (V499B, V1627), and fuel purchase
// periods (V1509).
//
// Dates are DDMMCCYY texts read with ParseDate8 (FieldFormat.h), which reads an unreadable
// date as day 0 (30 December 1899); "today" is the day number of the current local date
// (TodayDayNumber). So an unreadable date counts as long ago: it passes the limits on future
// dates and fails the limits of 1 July 2000.
//
// Rule routines have the common form (ReportIf.h): true when the check fails, the message then
// appended to target (with "\r" when addLineBreak is set). "Present" means a non-empty value.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// V222A: the item's date present and after today.
bool RuleV222A(std::string_view date, std::string_view description, int today, std::string& target,
               bool addLineBreak);
// V237: the date of birth (FEN) present and after today.
bool RuleV237(std::string_view dateOfBirth, std::string_view description, int today,
              std::string& target, bool addLineBreak);
// V312: the date of birth (BNG) after today. Reported with the code put in front.
bool RuleV312(std::string_view dateOfBirth, std::string_view description, int today,
              std::string& target, bool addLineBreak);
// V416A: the date ABN/TFN required (FFJ) present and before 1 January 1800.
bool RuleV416A(std::string_view requiredDate, std::string_view description, std::string& target,
               bool addLineBreak);
// V416B: the date ABN/TFN required (FFJ) more than 180 days after today.
bool RuleV416B(std::string_view requiredDate, std::string_view description, int today,
               std::string& target, bool addLineBreak);
// V498: the expected date of cessation (FIC) and the date ABN/TFN required (FFJ) both present,
// and cessation before it.
bool RuleV498(std::string_view cessationDate, std::string_view requiredDate,
              std::string_view description, std::string& target, bool addLineBreak);
// V499A: the input tax credit date (FFK) and the date ABN/TFN required (FFJ) both present, and
// the credit date before it.
bool RuleV499A(std::string_view creditDate, std::string_view requiredDate,
               std::string_view description, std::string& target, bool addLineBreak);
// V499B: the input tax credit date (FFK) present and before 1 July 2000.
bool RuleV499B(std::string_view creditDate, std::string_view description, std::string& target,
               bool addLineBreak);
// V1509: the fuel purchase period's start (FQF) after its end (FQG).
bool RuleV1509(std::string_view fromDate, std::string_view toDate, std::string& target,
               bool addLineBreak);
// V1627: the date registered for PAYG withholding (GSB) present and before 1 July 2000.
bool RuleV1627(std::string_view registeredDate, std::string_view description, std::string& target,
               bool addLineBreak);

// The family's rows.
std::span<const TRuleRow> DateRuleRows();

}  // namespace tn

// The rules of the DJ form (Product Stewardship (Oil) claim) that are not identifier or
// format checks, and the rules that only the ATO's lodgment system can decide. Each is a rule
// routine: it appends its message to target when the check fails (with a carriage return when
// addLineBreak is set) and returns whether it failed.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// V77: the text's first three tags must be AWR, ABB and AAE, in that order. A text of fewer
// than three items passes three empty tags, which fail.
bool RuleV77(std::string_view firstTag, std::string_view secondTag, std::string_view thirdTag,
             std::string& target, bool addLineBreak);

// V145: the valid-returns table must accept the year for the form type (the version
// identifier when the year is empty); an empty form type fails.
bool RuleV145(const std::string& formType, const std::string& year, const std::string& version,
              std::string& target, bool addLineBreak);

// V35: a non-empty value must be one of the valid values of its tag (a tag without an entry
// accepts nothing). The message names the field's description.
bool RuleV35(const std::string& tag, const std::string& value, const std::string& description,
             std::string& target, bool addLineBreak);

// V1930: the claim period may not end before it starts (DDMMCCYY dates; an unreadable date
// counts as day 0, so an empty to-date after a valid from-date fails).
bool RuleV1930(const std::string& fromDate, const std::string& toDate, std::string& target,
               bool addLineBreak);

// V1936: each of the categories CAT1-CAT6 and CAT8 (letter case ignored) may be claimed on
// one claim line only; other codes may repeat.
bool RuleV1936(const std::vector<std::string>& categories, std::string& target, bool addLineBreak);

// V253: the declaration date (DDMMCCYY) may not be later than today (a day number counted
// like ParseDate8's). An empty or unreadable date passes.
bool RuleV253(const std::string& declarationDate, int today, std::string& target,
              bool addLineBreak);

// Today's local date as a day number counted from 30 December 1899 (day 0).
int TodayDayNumber();

// Checks only the ATO's lodgment system can make. The routines carry their messages but
// never fail, so the codes are known to the engine.
bool RuleV39(std::string& target, bool addLineBreak);
bool RuleV112A(std::string& target, bool addLineBreak);
bool RuleV112B(std::string& target, bool addLineBreak);
bool RuleV113(std::string& target, bool addLineBreak);

// The dispatch rows of the DJ rules above and of the codes that never fail (V85, V133 and
// V964 check nothing; V39, V112A, V112B, V113, V450, V454, V455, V459, V463, V468, V469 and
// V1632 are left to the lodgment system).
std::span<const TRuleRow> DJRuleRows();
// The note that never fails: M517.
std::span<const TRuleRow> NeverFailingNoteRows();

}  // namespace tn

/*
 * Implements the DJ form's own V rules as plain functions. Each decides a failure from the
 * arguments it is given and hands that verdict, its message and the line-break choice to ReportIf,
 * which writes into the caller's target text. None of them reads the controller; the dispatcher's
 * adapters pick the values out of the form. The V39, V112A, V112B and V113 routines always give
 * ReportIf a false verdict.
 */
#include "engine/validation/DJRules.h"

#include <array>
#include <ctime>

#include "engine/text/StrProc.h"
#include "engine/validation/AtoTables.h"
#include "engine/validation/FieldFormat.h"
#include "engine/validation/ReportIf.h"

namespace tn {

bool RuleV77(std::string_view firstTag, std::string_view secondTag, std::string_view thirdTag,
             std::string& target, bool addLineBreak) {
    // The comparison is exact and case-sensitive. When the file has fewer than three tags, the
    // adapter passes three empty tags, so the rule fails.
    const bool failed = firstTag != "AWR" || secondTag != "ABB" || thirdTag != "AAE";
    return ReportIf(failed, addLineBreak,
                    "V77 - Return type, year of return, and tax agent number are not in the "
                    "required sequence",
                    target);
}

bool RuleV145(const std::string& formType, const std::string& year, const std::string& version,
              std::string& target, bool addLineBreak) {
    bool failed = formType.empty();
    // The year of return is the second lookup key, and the version identifier is used only when
    // the year is empty. For example, year "" and version "V2" look up (formType, "V2").
    if (!failed) failed = !F06Table().IsValid(formType, year.empty() ? version : year);
    return ReportIf(failed, addLineBreak,
                    "V145 - Check form type and year of return or version identifier", target);
}

bool RuleV35(const std::string& tag, const std::string& value, const std::string& description,
             std::string& target, bool addLineBreak) {
    // A blank code passes. The description only feeds the message.
    const bool failed = !value.empty() && !F05Table().IsValid(tag, value);
    return ReportIf(failed, addLineBreak, "V35 - Invalid code provided (" + description + ")",
                    target);
}

bool RuleV1930(const std::string& fromDate, const std::string& toDate, std::string& target,
               bool addLineBreak) {
    // Equal dates pass; only a to-date earlier than the from-date fails.
    const bool failed = ParseDate8(toDate) < ParseDate8(fromDate);
    return ReportIf(failed, addLineBreak, "V1930 - Fuel Purchase dates incorrect", target);
}

bool RuleV1936(const std::vector<std::string>& categories, std::string& target, bool addLineBreak) {
    // Categories outside this list, such as CAT7, may appear any number of times.
    static constexpr std::array<std::string_view, 7> kOncePerClaim = {
        "CAT1", "CAT2", "CAT3", "CAT4", "CAT5", "CAT6", "CAT8"};
    std::array<int, kOncePerClaim.size()> counts{};
    bool failed = false;
    for (const std::string& category : categories) {
        // Folding case first makes "cat2" and "CAT2" the same category. Both raise counts[1], and
        // the second raises it to 2, which fails.
        const std::string upper = UpperAscii(category);
        for (size_t i = 0; i < kOncePerClaim.size(); ++i) {
            if (upper == kOncePerClaim[i] && ++counts[i] > 1) failed = true;
        }
    }
    return ReportIf(failed, addLineBreak, "V1936 - Similar category details not permitted", target);
}

bool RuleV253(const std::string& declarationDate, int today, std::string& target,
              bool addLineBreak) {
    // A declaration dated today passes; only a later day fails.
    const bool failed = ParseDate8(declarationDate) > today;
    return ReportIf(failed, addLineBreak,
                    "Date declaration made cannot be greater than today's date", target);
}

int TodayDayNumber() {
    const std::time_t now = std::time(nullptr);
    // localtime returns shared static storage, so its fields are read at once. tm_year counts from
    // 1900 and tm_mon from 0, hence the offsets, and the day follows the machine's local time
    // zone.
    const std::tm* local = std::localtime(&now);
    return CalendarDayNumber(local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

bool RuleV39(std::string& target, bool addLineBreak) {
    return ReportIf(false, addLineBreak, "V39 - Duplicate file number", target);
}

bool RuleV112A(std::string& target, bool addLineBreak) {
    return ReportIf(false, addLineBreak,
                    "V112A - Tax agent registration number mismatch or account locked for a "
                    "preparer",
                    target);
}

bool RuleV112B(std::string& target, bool addLineBreak) {
    return ReportIf(false, addLineBreak,
                    "V112B - Tax agent registration number not registered as a preparer", target);
}

bool RuleV113(std::string& target, bool addLineBreak) {
    return ReportIf(false, addLineBreak,
                    "V113 - All returns in a transmission must have the same tax agent or the "
                    "same tax agent number",
                    target);
}

}  // namespace tn

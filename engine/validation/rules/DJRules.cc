/*
 * Implements the DJ form's rule routines and the dispatch rows that expose them. Each routine
 * works out a failed flag and passes it, with its message, to ReportIf. The Edit adapters take the
 * routine's arguments from a TRuleArgs: texts by position, a list, or the controller's item tags.
 * The rows pair each code with its input names and adapter. Dates go through ParseDate8, so an
 * unreadable date counts as day 0. Rows for codes that cannot be checked here point at routines
 * that always return false.
 */
#include "engine/validation/rules/DJRules.h"

#include <array>
#include <ctime>

#include "engine/formdata/TagItemList.h"
#include "engine/text/StrProc.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/FieldFormat.h"
#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/tables/AtoTables.h"

namespace tn {

bool RuleV77(std::string_view firstTag, std::string_view secondTag, std::string_view thirdTag,
             std::string& target, bool addLineBreak) {
    // All three tags must match in place, so a reordered AWR, ABB, AAE fails just as a missing tag
    // does.
    const bool failed = firstTag != "AWR" || secondTag != "ABB" || thirdTag != "AAE";
    return ReportIf(failed, addLineBreak,
                    "V77 - Return type, year of return, and tax agent number are not in the "
                    "required sequence",
                    target);
}

bool RuleV145(const std::string& formType, const std::string& year, const std::string& version,
              std::string& target, bool addLineBreak) {
    bool failed = formType.empty();
    // The table lookup runs only for a non-empty form type. The year is used whenever it is
    // present, so the version identifier is consulted only when the year is empty.
    if (!failed) failed = !F06Table().IsValid(formType, year.empty() ? version : year);
    return ReportIf(failed, addLineBreak,
                    "V145 - Check form type and year of return or version identifier", target);
}

bool RuleV35(const std::string& tag, const std::string& value, const std::string& description,
             std::string& target, bool addLineBreak) {
    // The message is built only for a failure: the rule runs on every coded field.
    if (value.empty() || F05Table().IsValid(tag, value)) return false;
    return ReportIf(true, addLineBreak, "V35 - Invalid code provided (" + description + ")",
                    target);
}

bool RuleV1930(const std::string& fromDate, const std::string& toDate, std::string& target,
               bool addLineBreak) {
    // Both dates go through ParseDate8, so an unreadable date is day 0. A from-date of "01072020"
    // with an empty to-date compares 0 against a positive day and fails. An unreadable from-date
    // with a readable to-date passes.
    const bool failed = ParseDate8(toDate) < ParseDate8(fromDate);
    return ReportIf(failed, addLineBreak, "V1930 - Fuel Purchase dates incorrect", target);
}

bool RuleV1936(const std::vector<std::string>& categories, std::string& target, bool addLineBreak) {
    static constexpr std::array<std::string_view, 7> kOncePerClaim = {
        "CAT1", "CAT2", "CAT3", "CAT4", "CAT5", "CAT6", "CAT8"};
    // One counter per category, in kOncePerClaim's order, value-initialised to zero.
    std::array<int, kOncePerClaim.size()> counts{};
    bool failed = false;
    for (const std::string& category : categories) {
        // Upper-casing first makes "cat1" and "CAT1" count as the same category.
        const std::string upper = UpperAscii(category);
        for (size_t i = 0; i < kOncePerClaim.size(); ++i) {
            // The increment runs on every match, so a second CAT3 sets failed. Codes outside the
            // list, such as CAT7, are never counted.
            if (upper == kOncePerClaim[i] && ++counts[i] > 1) failed = true;
        }
    }
    return ReportIf(failed, addLineBreak, "V1936 - Similar category details not permitted", target);
}

bool RuleV253(const std::string& declarationDate, int today, std::string& target,
              bool addLineBreak) {
    // An empty or unreadable date parses to day 0, never later than today's positive day number,
    // so it passes.
    const bool failed = ParseDate8(declarationDate) > today;
    return ReportIf(failed, addLineBreak,
                    "Date declaration made cannot be greater than today's date", target);
}

int TodayDayNumber() {
    const std::time_t now = std::time(nullptr);
    // The re-entrant form: std::localtime re-reads the time zone on every call.
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets: tm_mon 0 becomes month 1.
    return CalendarDayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool RuleV39(std::string& target, bool addLineBreak) {
    // ReportIf gets false, so nothing is appended and false is returned; the message is only
    // carried with the code.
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

namespace {

// --- Adapters from the dispatch inputs to the routines' own parameters.

bool EditV35(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV35(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV77(const TRuleArgs& a, std::string& t, bool lb) {
    const TValidationControl& control = a.Control;
    // With fewer than three items the routine gets three empty tags, which cannot equal AWR. So
    // V77 fails instead of reading past the item list.
    if (control.ItemCount() < 3) return RuleV77("", "", "", t, lb);
    return RuleV77(control.ItemTag(0), control.ItemTag(1), control.ItemTag(2), t, lb);
}
bool EditV145(const TRuleArgs& a, std::string& t, bool lb) {
    // The three texts follow the row's inputs AWR, ABB and BGF: form type, year and version.
    return RuleV145(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV253(const TRuleArgs& a, std::string& t, bool lb) {
    // Today is read on each call, so the comparison uses the local date at the moment the row
    // runs.
    return RuleV253(a.Text(0), TodayDayNumber(), t, lb);
}
bool EditV1930(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1930(a.Text(0), a.Text(1), t, lb);
}
bool EditV1936(const TRuleArgs& a, std::string& t, bool lb) {
    // List(0) is the row's only input, #IJK, taken as a list. The duplicate count therefore spans
    // every value passed in one call.
    return RuleV1936(a.List(0), t, lb);
}

bool EditV39(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV39(t, lb);
}
bool EditV112A(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV112A(t, lb);
}
bool EditV112B(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV112B(t, lb);
}
bool EditV113(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV113(t, lb);
}

// Codes listed for completeness that check nothing.
bool NoCheck(const TRuleArgs&, std::string&, bool) {
    return false;
}
// Checks that only the ATO's lodgment system can make; they always pass here.
bool CheckedByLodgmentSystem(const TRuleArgs&, std::string&, bool) {
    return false;
}

// clang-format off
const TRuleRow kDJRows[] = {
    {"V35", "tag value desc", EditV35},
    {"V77", "", EditV77},  // reads the first three items of the text
    {"V145", "AWR ABB BGF", EditV145},
    {"V253", "value", EditV253},
    {"V1930", "IJM IJN", EditV1930},
    {"V1936", "#IJK", EditV1936, kRuleGroupWide},

    {"V85", "", NoCheck},
    {"V133", "", NoCheck},
    {"V964", "", NoCheck},
    {"V39", "", EditV39},
    {"V112A", "", EditV112A},
    {"V112B", "", EditV112B},
    {"V113", "", EditV113},
    {"V450", "", CheckedByLodgmentSystem},
    {"V454", "", CheckedByLodgmentSystem},
    {"V455", "", CheckedByLodgmentSystem},
    {"V459", "", CheckedByLodgmentSystem},
    {"V463", "", CheckedByLodgmentSystem},
    {"V468", "", CheckedByLodgmentSystem},
    {"V469", "", CheckedByLodgmentSystem},
    {"V1632", "", CheckedByLodgmentSystem},
};

const TRuleRow kNeverFailingNoteRows[] = {
    {"M517", "", NoCheck},
};
// clang-format on

}  // namespace

std::span<const TRuleRow> DJRuleRows() {
    // The array has static storage duration, so the returned span stays valid for the whole
    // program.
    return kDJRows;
}

std::span<const TRuleRow> NeverFailingNoteRows() {
    return kNeverFailingNoteRows;
}

}  // namespace tn

/*
 * Implements the date rules on top of ParseDate8, which reads an unreadable date as day 0, plus
 * small predicates that decide when a value counts as present. Each routine builds its failed flag
 * from those predicates. It hands that flag to ReportIf with the message, which ends in the
 * description in parentheses. The rows wire each code to its inputs. Rules compared with today go
 * through AgainstToday, which reads TodayDayNumber when the row runs; the rest go through
 * FromTexts.
 */
#include "engine/validation/rules/DateRules.h"

#include "engine/validation/rules/DJRules.h"
#include "engine/validation/rules/FieldFormat.h"
#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/rules/RuleAdapters.h"

namespace tn {
namespace {

// The limits, read as the rules have always read them.
int EarliestRequiredDate() {
    // Parsed once on first use. 1 January 1800 is day -36522, so an unreadable required date (day
    // 0) is not before it and passes V416A.
    static const int day = ParseDate8("01011800");
    return day;
}
int GstStartDate() {
    // 1 July 2000 is day 36708. Any present but unreadable date (day 0) falls before it, so it
    // fails V499B and V1627.
    static const int day = ParseDate8("01072000");
    return day;
}

// V416B fails only when the date is beyond today plus this. With today at day 45000, day 45180
// passes and 45181 fails.
constexpr int kRequiredDateLeadDays = 180;

bool Present(std::string_view value) {
    return !value.empty();
}

bool PresentAndAfter(std::string_view date, int day) {
    // An empty date is skipped. A non-empty unreadable one reads as day 0, so it is never after
    // today.
    return Present(date) && ParseDate8(date) > day;
}

bool PresentAndBefore(std::string_view date, int day) {
    return Present(date) && ParseDate8(date) < day;
}

bool BothPresentAndEarlier(std::string_view date, std::string_view limit) {
    // An unreadable date reads as 0, which is earlier than any readable limit, so the rule fails.
    // An unreadable limit reads as 0 and lets any readable date pass.
    return Present(date) && Present(limit) && ParseDate8(date) < ParseDate8(limit);
}

std::string InParentheses(std::string_view description) {
    return "(" + std::string(description) + ")";
}

}  // namespace

bool RuleV222A(std::string_view date, std::string_view description, int today, std::string& target,
               bool addLineBreak) {
    return ReportIf(PresentAndAfter(date, today), addLineBreak,
                    "V222A - Date of birth must be less than or equal to today's date " +
                        InParentheses(description),
                    target);
}

bool RuleV237(std::string_view dateOfBirth, std::string_view description, int today,
              std::string& target, bool addLineBreak) {
    return ReportIf(
        PresentAndAfter(dateOfBirth, today), addLineBreak,
        "V237 - Date of birth cannot be greater than today's date " + InParentheses(description),
        target);
}

bool RuleV312(std::string_view dateOfBirth, std::string_view description, int today,
              std::string& target, bool addLineBreak) {
    // There is no presence test, but an empty date reads as day 0 and so passes, just as an
    // unreadable one does.
    return ReportIf(
        ParseDate8(dateOfBirth) > today, addLineBreak,
        "Date of birth must be less than or equal to today's date " + InParentheses(description),
        target);
}

bool RuleV416A(std::string_view requiredDate, std::string_view description, std::string& target,
               bool addLineBreak) {
    return ReportIf(
        PresentAndBefore(requiredDate, EarliestRequiredDate()), addLineBreak,
        "V416A - Date ABN/TFN required must be later than 1799 " + InParentheses(description),
        target);
}

bool RuleV416B(std::string_view requiredDate, std::string_view description, int today,
               std::string& target, bool addLineBreak) {
    // There is no presence test. An empty or unreadable date reads as day 0, which never exceeds
    // today plus 180 days.
    return ReportIf(ParseDate8(requiredDate) > today + kRequiredDateLeadDays, addLineBreak,
                    "V416B - Date ABN/TFN required cannot be greater than today's date plus 180 "
                    "days " +
                        InParentheses(description),
                    target);
}

bool RuleV498(std::string_view cessationDate, std::string_view requiredDate,
              std::string_view description, std::string& target, bool addLineBreak) {
    return ReportIf(BothPresentAndEarlier(cessationDate, requiredDate), addLineBreak,
                    "V498 - Short term business activities less than 3 months - expected date of "
                    "cessation cannot be earlier than the ABN/TFN required date " +
                        InParentheses(description),
                    target);
}

bool RuleV499A(std::string_view creditDate, std::string_view requiredDate,
               std::string_view description, std::string& target, bool addLineBreak) {
    return ReportIf(BothPresentAndEarlier(creditDate, requiredDate), addLineBreak,
                    "V499A - The date on which you became or will become eligible to claim input "
                    "tax credits cannot be earlier than the ABN/TFN required date " +
                        InParentheses(description),
                    target);
}

bool RuleV499B(std::string_view creditDate, std::string_view description, std::string& target,
               bool addLineBreak) {
    return ReportIf(PresentAndBefore(creditDate, GstStartDate()), addLineBreak,
                    "V499B -The date on which you became or will become eligible to claim input "
                    "tax credits cannot be earlier than 1 July 2000 " +
                        InParentheses(description),
                    target);
}

bool RuleV1509(std::string_view fromDate, std::string_view toDate, std::string& target,
               bool addLineBreak) {
    // An empty to-date with a readable from-date fails, because the from-date's positive day
    // number is greater than 0.
    return ReportIf(ParseDate8(fromDate) > ParseDate8(toDate), addLineBreak,
                    "V1509 - Fuel Purchase dates incorrect", target);
}

bool RuleV1627(std::string_view registeredDate, std::string_view description, std::string& target,
               bool addLineBreak) {
    return ReportIf(
        PresentAndBefore(registeredDate, GstStartDate()), addLineBreak,
        "V1627 - Date registered for PAYG withholding incorrect " + InParentheses(description),
        target);
}

namespace {

// The rules against today read the current local date when they run.
template <bool (*Rule)(std::string_view, std::string_view, int, std::string&, bool)>
bool AgainstToday(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    // Text(0) and Text(1) are the row's first two inputs, the date and its description. Today is
    // read each time a row runs rather than once per pass.
    return Rule(args.Text(0), args.Text(1), TodayDayNumber(), target, addLineBreak);
}

// clang-format off
const TRuleRow kDateRows[] = {
    {"V222A", "value desc",   AgainstToday<RuleV222A>},
    {"V237",  "FEN desc",     AgainstToday<RuleV237>},
    {"V312",  "BNG desc",     AgainstToday<RuleV312>},
    {"V416A", "FFJ desc",     FromTexts<RuleV416A>},
    {"V416B", "FFJ desc",     AgainstToday<RuleV416B>},
    {"V498",  "FIC FFJ desc", FromTexts<RuleV498>},
    {"V499A", "FFK FFJ desc", FromTexts<RuleV499A>},
    {"V499B", "FFK desc",     FromTexts<RuleV499B>},
    {"V1509", "FQF FQG",      FromTexts<RuleV1509>},
    {"V1627", "GSB desc",     FromTexts<RuleV1627>},
};
// clang-format on

}  // namespace

std::span<const TRuleRow> DateRuleRows() {
    return kDateRows;
}

}  // namespace tn

/*
 * Checks contact details: phone area code and number pairs, mobile number length, the form of an
 * email address, and when an email address is required or not allowed. Each routine computes one
 * failure condition and hands it to ReportIf with its message; most messages end with the row's
 * description in parentheses. The rows map field names to routines through FromTexts, except V344,
 * whose adapter also asks the control for its current group. No state is shared between the
 * routines.
 */
#include "engine/validation/rules/ContactRules.h"

#include <algorithm>

#include "engine/formdata/AssociatedGroupList.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/rules/RuleAdapters.h"

namespace tn {
namespace {

// Presence means non-empty only, so a value made of spaces counts as present.
bool Present(std::string_view value) {
    return !value.empty();
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// True when one value of the pair is given and the other is not; both empty or both given is
// false.
bool ExactlyOnePresent(std::string_view a, std::string_view b) {
    return Present(a) != Present(b);
}

// Wraps the row's description for the end of a message; an empty description gives "()".
std::string InParentheses(std::string_view description) {
    return "(" + std::string(description) + ")";
}

}  // namespace

bool RuleV173A(std::string_view areaCode, std::string_view number, std::string& target,
               bool addLineBreak) {
    // Fails only when the area code is given without the number, so both empty passes; V173B is
    // the mirror case.
    return ReportIf(Present(areaCode) && !Present(number), addLineBreak,
                    "Daytime phone number required", target);
}

bool RuleV173B(std::string_view number, std::string_view areaCode, std::string& target,
               bool addLineBreak) {
    return ReportIf(Present(number) && !Present(areaCode), addLineBreak,
                    "Daytime phone area code required", target);
}

bool RuleV238(std::string_view areaCode, std::string_view number, std::string_view description,
              std::string& target, bool addLineBreak) {
    // Only a half-filled pair fails, e.g. area code "02" with an empty number; both empty passes.
    return ReportIf(
        ExactlyOnePresent(areaCode, number), addLineBreak,
        "V238 - Business hours phone number is incomplete " + InParentheses(description), target);
}

bool RuleV239(std::string_view areaCode, std::string_view number, std::string_view description,
              std::string& target, bool addLineBreak) {
    return ReportIf(
        ExactlyOnePresent(areaCode, number), addLineBreak,
        "V239 - After hours phone number mustbe incomplete " + InParentheses(description), target);
}

bool RuleV344(bool groupHasOccurrence, std::string_view businessAreaCode,
              std::string_view businessNumber, std::string_view afterHoursAreaCode,
              std::string_view afterHoursNumber, std::string_view mobileNumber,
              std::string_view description, std::string& target, bool addLineBreak) {
    // Without an occurrence the rule passes at once and target is left untouched.
    if (!groupHasOccurrence) return false;
    // Any single non-empty part of any of the three numbers satisfies the rule, even an area code
    // without its number.
    const bool noNumber = !Present(businessAreaCode) && !Present(businessNumber) &&
                          !Present(afterHoursAreaCode) && !Present(afterHoursNumber) &&
                          !Present(mobileNumber);
    return ReportIf(noNumber, addLineBreak,
                    "V344 - Phone number required " + InParentheses(description), target);
}

bool RuleV571A(std::string_view areaCode, std::string_view number, std::string_view description,
               std::string& target, bool addLineBreak) {
    return ReportIf(Present(areaCode) && !Present(number), addLineBreak,
                    "V571A - Contact person's fax number required " + InParentheses(description),
                    target);
}

bool RuleV571B(std::string_view number, std::string_view areaCode, std::string_view description,
               std::string& target, bool addLineBreak) {
    return ReportIf(Present(number) && !Present(areaCode), addLineBreak,
                    "V571B - Contact person's fax area code required " + InParentheses(description),
                    target);
}

bool RuleV1956(std::string_view mobileNumber, std::string_view description, std::string& target,
               bool addLineBreak) {
    // size counts the characters of the view, spaces included: "0412" (4) fails, "04123" (5)
    // passes, and an empty number passes.
    return ReportIf(Present(mobileNumber) && mobileNumber.size() < 5, addLineBreak,
                    "V1956 - Mobile phone number incomplete " + InParentheses(description), target);
}

bool RuleV1572A(std::string_view email, std::string& target, bool addLineBreak) {
    // Presence is tested first because front() and back() on an empty view are undefined. E.g.
    // "a@b@c" fails on the count and "@ab" on its first character.
    const bool failed = Present(email) && (email.front() == '@' || email.back() == '@' ||
                                           std::count(email.begin(), email.end(), '@') > 1);
    return ReportIf(failed, addLineBreak, "V1572A - Invalid @ symbol in email address", target);
}

bool RuleV1572B(std::string_view email, std::string& target, bool addLineBreak) {
    // Uses the same guard as V1572A; "a..b@c" and "ab@c." both fail.
    const bool failed =
        Present(email) && (email.front() == '.' || email.back() == '.' || Holds(email, ".."));
    return ReportIf(failed, addLineBreak, "V1572B - Invalid dot in email address", target);
}

bool RuleV1572C(std::string_view email, std::string& target, bool addLineBreak) {
    // Only a dot directly beside an @ fails, e.g. "ab.@c"; an empty address holds neither pair and
    // passes.
    return ReportIf(Holds(email, ".@") || Holds(email, "@."), addLineBreak,
                    "V1572C - Invalid dot and @ symbol in email address", target);
}

bool RuleV1572D(std::string_view email, std::string& target, bool addLineBreak) {
    // Fails if any of the listed characters appears anywhere in the address.
    return ReportIf(email.find_first_of("\"(),:;<>[\\]") != std::string_view::npos, addLineBreak,
                    "V1572D - Invalid characters in email address", target);
}

bool RuleV1572E(std::string_view email, std::string& target, bool addLineBreak) {
    // An empty address passes here.
    return ReportIf(Present(email) && !Holds(email, "@"), addLineBreak,
                    "V1572E - Email address does not include an @ symbol", target);
}

bool RuleV1572F(std::string_view email, std::string& target, bool addLineBreak) {
    // Only the space character counts, so an address containing a tab passes this rule.
    return ReportIf(Holds(email, " "), addLineBreak, "V1572F - Email address contains spaces",
                    target);
}

bool RuleV1572G(std::string_view email, std::string& target, bool addLineBreak) {
    return ReportIf(Present(email) && !Holds(email, "."), addLineBreak,
                    "V1572G - Email address does not include a dot", target);
}

bool RuleV489A(std::string_view fhz, std::string_view dzz, std::string_view email,
               std::string_view description, std::string& target, bool addLineBreak) {
    // FHZ "Y" or DZZ "5" on its own makes the address required; e.g. FHZ "N", DZZ "5" and an empty
    // address fails.
    const bool failed = !Present(email) && (fhz == "Y" || dzz == "5");
    return ReportIf(failed, addLineBreak,
                    "V489A - Email address of applicant required " + InParentheses(description),
                    target);
}

bool RuleV489B(std::string_view fhz, std::string_view dzz, std::string_view email,
               std::string_view description, std::string& target, bool addLineBreak) {
    // Only FHZ exactly "N" with DZZ other than "5" rules out an address, so an FHZ that is empty
    // or holds any other value never fails here.
    const bool failed = fhz == "N" && dzz != "5" && Present(email);
    return ReportIf(failed, addLineBreak,
                    "V489B - Email address not required " + InParentheses(description), target);
}

namespace {

// V344 applies to a contact group that occurs at least once in the text.
bool EditV344(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    // A null group is treated like a group with no occurrences.
    const TAssociatedGroupList* group = args.Control.Group();
    const bool hasOccurrence = group != nullptr && group->Count() > 0;
    return RuleV344(hasOccurrence, args.Text(0), args.Text(1), args.Text(2), args.Text(3),
                    args.Text(4), args.Text(5), target, addLineBreak);
}

// clang-format off
const TRuleRow kContactRows[] = {
    {"V173A", "BOC BOD",         FromTexts<RuleV173A>},
    {"V173B", "BOD BOC",         FromTexts<RuleV173B>},
    {"V238",  "DYX DYY desc",    FromTexts<RuleV238>},
    {"V239",  "DYZ DZA desc",    FromTexts<RuleV239>},
    {"V344",  "DYX DYY DYZ DZA DZC desc", EditV344},  // only in a group with an occurrence
    {"V571A", "DJB DJC desc",    FromTexts<RuleV571A>},
    {"V571B", "DJC DJB desc",    FromTexts<RuleV571B>},
    {"V1956", "DZC desc",        FromTexts<RuleV1956>},
    {"V1572A", "value",          FromTexts<RuleV1572A>},
    {"V1572B", "value",          FromTexts<RuleV1572B>},
    {"V1572C", "value",          FromTexts<RuleV1572C>},
    {"V1572D", "value",          FromTexts<RuleV1572D>},
    {"V1572E", "value",          FromTexts<RuleV1572E>},
    {"V1572F", "value",          FromTexts<RuleV1572F>},
    {"V1572G", "value",          FromTexts<RuleV1572G>},
    {"V489A", "FHZ DZZ DYW desc", FromTexts<RuleV489A>},
    {"V489B", "FHZ DZZ DYW desc", FromTexts<RuleV489B>},
};
// clang-format on

}  // namespace

// Returns a view of the static table, so the span stays valid for the whole run.
std::span<const TRuleRow> ContactRuleRows() {
    return kContactRows;
}

}  // namespace tn

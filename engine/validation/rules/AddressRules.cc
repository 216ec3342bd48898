/*
 * Implements the address validation rules. The group checks V210A-V210K live in a letter-sorted
 * table, and a binary search on the code's fifth character finds the predicate and its message
 * text. Each rule routine computes a failure flag and passes it, with its message, to ReportIf,
 * which appends to target. The Edit adapters read tag values, address-group tags and descriptions
 * from args.Control and then call the rules. The row tables pair each code and its argument spec
 * with an adapter, and AddressRuleRows and AddressNoteRows expose them.
 */
#include "engine/validation/rules/AddressRules.h"

#include <algorithm>
#include <array>

#include "engine/text/StrProc.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/rules/RuleAdapters.h"

namespace tn {
namespace {

// IsStateCode compares whole words exactly against this list, so "SA" matches but "SAM" does not.
constexpr std::array<std::string_view, 8> kStateCodes = {"NSW", "VIC", "ACT", "QLD",
                                                         "TAS", "SA",  "WA",  "NT"};

// State codes written with spaces inside, as they turn up in suburb fields.
constexpr std::array<std::string_view, 18> kSpacedStateCodes = {
    "N S W", "NS W", "N SW", "Q L D", "QL D", "Q LD", "V I C", "VI C", "V IC",
    "T A S", "TA S", "T AS", "A C T", "AC T", "A CT", "S A",   "N T",  "W A"};

// The codes V375A allows once only in the list of business states.
constexpr std::array<std::string_view, 9> kBusinessStateCodes = {"ALL", "QLD", "NSW", "VIC", "SA",
                                                                 "WA",  "NT",  "ACT", "TAS"};

bool Present(std::string_view value) {
    return !value.empty();
}

bool StartsWith(std::string_view text, std::string_view start) {
    // substr from 0 never throws and clamps to the text, so a text shorter than start simply
    // compares unequal: "CO" against "CO " is false.
    return text.substr(0, start.size()) == start;
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// text holds code with a space right before or right after it, or is code.
bool HoldsSpacedCode(std::string_view text, std::string_view code) {
    // An exact match has no neighbouring space, so it is accepted before the scan.
    if (text == code) return true;
    // Each search restarts one past the previous hit, so every occurrence is tried, overlapping
    // ones included.
    for (size_t at = text.find(code); at != std::string_view::npos; at = text.find(code, at + 1)) {
        const size_t end = at + code.size();
        // Only one side needs a space. "N S W ST" matches at 0 because a space follows. In "ROSS
        // A", "S A" sits at 3 with 'S' before it and nothing after, so it does not count.
        if ((at > 0 && text[at - 1] == ' ') || (end < text.size() && text[end] == ' ')) {
            return true;
        }
    }
    return false;
}

// --- The address-group checks, one per code letter.

struct TAddressCheck {
    char Letter;  // the code is "V210" + Letter
    // Returns true when the check fails for the given values.
    bool (*Fails)(const TAddressValues& a);
    std::string_view Text;  // the message after the code
};

bool NoState(const TAddressValues& a) {
    return !Present(a.State);
}
bool NoPostcode(const TAddressValues& a) {
    return !Present(a.Postcode);
}
bool NoCountry(const TAddressValues& a) {
    return !Present(a.Country);
}

// clang-format off
constexpr TAddressCheck kAddressChecks[] = {  // sorted by letter
    {'A', [](const TAddressValues& a) {
         // The suburb is only checked when there is no country. Only the ASCII digits '0'-'9'
         // count.
         return NoCountry(a) && std::any_of(a.Suburb.begin(), a.Suburb.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
     }, " - Suburb/town contains numerics ("},
    {'B', [](const TAddressValues& a) { return NoCountry(a) && SuburbHasStateCode(a.Suburb); },
     " - Suburb/town has State code present ("},
    {'C', [](const TAddressValues& a) {
         const bool complete = Present(a.Line1) && Present(a.Suburb) && Present(a.State) &&
                               Present(a.Postcode);
         return !(NoState(a) && NoPostcode(a)) && !complete;
     }, " - Australian address details incomplete ("},
    {'D', [](const TAddressValues& a) {
         return Present(a.Country) && !(Present(a.Line1) && Present(a.Suburb));
     }, " - Overseas address details incomplete ("},
    {'E', [](const TAddressValues& a) {
         return (Present(a.State) || Present(a.Postcode)) && Present(a.Country);
     }, " - State, postcode, or country requires checking ("},
    {'F', [](const TAddressValues& a) {
         return (Present(a.Line1) || Present(a.Suburb)) && NoState(a) && NoPostcode(a) &&
                NoCountry(a);
     }, " - State, postcode, or country requires checking ("},
    {'G', [](const TAddressValues& a) { return Present(a.State) && NoPostcode(a); },
     " - Postcode must be present ("},
    {'H', [](const TAddressValues& a) { return Present(a.Postcode) && NoState(a); },
     " - State must be present ("},
    {'I', [](const TAddressValues& a) { return NoState(a) && NoPostcode(a) && NoCountry(a); },
     " - State, postcode, or country requires checking ("},
    {'K', [](const TAddressValues& a) { return UpperAscii(Trim(a.Country)) == "AUSTRALIA"; },
     " - Country cannot be Australia ("},
};
// clang-format on

const TAddressCheck* FindAddressCheck(std::string_view code) {
    // Only five-character codes "V210" plus a letter are looked up, so "V210" and "V210AA" give
    // nullptr.
    if (code.size() != 5 || !StartsWith(code, "V210")) return nullptr;
    const char letter = code[4];
    // lower_bound needs kAddressChecks kept sorted by Letter. A new check must be inserted in
    // order.
    const auto found = std::lower_bound(
        std::begin(kAddressChecks), std::end(kAddressChecks), letter,
        [](const TAddressCheck& check, char wanted) { return check.Letter < wanted; });
    // No row has 'J', so lower_bound for 'J' lands on 'K'. The Letter comparison turns that into
    // nullptr.
    return found != std::end(kAddressChecks) && found->Letter == letter ? found : nullptr;
}

// A care-of reference in an address line: "CARE OF" anywhere, or a line beginning "CO ".
bool HoldsCareOf(std::string_view upper) {
    // Callers pass upper-cased text. "CO " only counts at the start, so "TACO ST" does not match.
    return Holds(upper, "CARE OF") || StartsWith(upper, "CO ");
}

}  // namespace

bool IsStateCode(std::string_view word) {
    // Trimming and upper-casing let " nsw " match "NSW".
    const std::string upper = UpperAscii(Trim(word));
    return std::find(kStateCodes.begin(), kStateCodes.end(), upper) != kStateCodes.end();
}

bool SuburbHasStateCode(std::string_view suburb) {
    const std::string upper = UpperAscii(Trim(suburb));
    // The spaced forms are tried first, then each space-separated word is tested with IsStateCode.
    if (std::any_of(kSpacedStateCodes.begin(), kSpacedStateCodes.end(),
                    [&upper](std::string_view code) { return HoldsSpacedCode(upper, code); })) {
        return true;
    }
    const std::string_view text = upper;
    size_t at = 0;
    while (at < text.size()) {
        // When find returns npos, min clamps end to the size, so the last word is still tested.
        const size_t end = std::min(text.find(' ', at), text.size());
        // end == at happens for an empty word between two spaces, which is skipped. "NORTH SYDNEY
        // NSW" succeeds on its third word.
        if (end > at && IsStateCode(text.substr(at, end - at))) return true;
        // at may become size + 1 after the last word, and that ends the loop.
        at = end + 1;
    }
    return false;
}

std::string_view AddressCheckText(std::string_view code) {
    const TAddressCheck* check = FindAddressCheck(code);
    // An unknown code yields an empty view.
    return check != nullptr ? check->Text : std::string_view();
}

bool RuleV210(std::string_view code, const TAddressValues& address, std::string_view description,
              std::string& target, bool addLineBreak) {
    const TAddressCheck* check = FindAddressCheck(code);
    if (check == nullptr) {
        // An unknown code always counts as a failure, so a bad row or code shows up in the report.
        return ReportIf(true, addLineBreak, "Unknown address edit " + std::string(code), target);
    }
    // For code "V210G" and description "Postal", the message is "V210G - Postcode must be present
    // (Postal)".
    return ReportIf(check->Fails(address), addLineBreak,
                    std::string(code) + std::string(check->Text) + std::string(description) + ")",
                    target);
}

bool RuleV210M(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // Upper-casing makes "Unknown" and "unknown" fail too. Only this rule trims the description.
    return ReportIf(Holds(UpperAscii(value), "UNKNOWN"), addLineBreak,
                    "V210M - \"UNKNOWN\" is not a vaild Address (" + Trim(description) + ")",
                    target);
}

bool RuleV342(std::string_view value, std::string& target, bool addLineBreak) {
    static constexpr std::array<std::string_view, 4> kPostalWords = {" PO BOX", " GPO BOX",
                                                                     " LOCKED BAG", " PRIVATE BAG"};
    // The leading space lets a value that starts with "PO BOX" match " PO BOX". "TAPO BOX" does
    // not match, because no space precedes "PO".
    const std::string text = " " + UpperAscii(value);
    const bool failed = std::any_of(kPostalWords.begin(), kPostalWords.end(),
                                    [&text](std::string_view word) { return Holds(text, word); });
    return ReportIf(failed, addLineBreak,
                    "V342 - Business street address must be a physical location", target);
}

bool RuleV1212(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak) {
    // The value is not upper-cased, so "as above" passes.
    return ReportIf(Holds(value, "AS ABOVE"), addLineBreak,
                    "V1212 - 'AS ABOVE' is invalid (" + std::string(description) + ")", target);
}

bool RuleV1213(const std::vector<std::string>& values, std::string_view description,
               std::string& target, bool addLineBreak) {
    // With no values, target is left untouched and the rule passes.
    if (values.empty()) return false;
    const std::string line1 = UpperAscii(values[0]);
    // Only a leading "C/-" is accepted. "C/- SMITH" passes, while "C/O SMITH" and "SMITH C/ JONES"
    // fail.
    const bool failed =
        HoldsCareOf(line1) || line1 == "CO" || (Holds(line1, "C/") && !StartsWith(line1, "C/-"));
    return ReportIf(failed, addLineBreak,
                    "V1213 - Address field contains incorrect care of reference (" +
                        std::string(description) + ")",
                    target);
}

bool RuleV1214(const std::vector<std::string>& values, std::string_view description,
               std::string& target, bool addLineBreak) {
    if (values.size() < 2) return false;
    const std::string line2 = UpperAscii(values[1]);
    // Unlike V1213, any "C/" fails here, "C/-" included.
    const bool failed = HoldsCareOf(line2) || Holds(line2, "C/");
    return ReportIf(failed, addLineBreak,
                    "V1214 - Address line 2 field contains care of reference  (" +
                        std::string(description) + ")",
                    target);
}

bool RuleV375A(const std::vector<std::string>& states, std::string_view description,
               std::string& target, bool addLineBreak) {
    // counts[i] tallies kBusinessStateCodes[i].
    std::array<int, kBusinessStateCodes.size()> counts{};
    bool failed = false;
    for (const std::string& state : states) {
        // Matching is exact, with no trimming or case change. Values not in the list, such as
        // blanks, may repeat freely.
        const auto found = std::find(kBusinessStateCodes.begin(), kBusinessStateCodes.end(), state);
        if (found == kBusinessStateCodes.end()) continue;
        // The loop stops at the first repeat. For {"QLD", "VIC", "QLD"}, the QLD counter reaches 2
        // on the third value.
        if (++counts[static_cast<size_t>(found - kBusinessStateCodes.begin())] > 1) {
            failed = true;
            break;
        }
    }
    return ReportIf(failed, addLineBreak,
                    "V375A - There is more than one occurrence of the same state code (" +
                        std::string(description) + ")",
                    target);
}

bool RuleV375B(const std::vector<std::string>& states, std::string_view description,
               std::string& target, bool addLineBreak) {
    const bool hasAll = std::find(states.begin(), states.end(), "ALL") != states.end();
    // The count includes "ALL" itself, so more than one means "ALL" plus another value. {"ALL",
    // "", ""} passes, while {"ALL", "NSW"} and {"ALL", "ALL"} fail.
    const auto nonEmpty = std::count_if(states.begin(), states.end(),
                                        [](const std::string& state) { return !state.empty(); });
    return ReportIf(hasAll && nonEmpty > 1, addLineBreak,
                    "V375B - Other state codes not required with ALL state code (" +
                        std::string(description) + ")",
                    target);
}

bool RuleM570(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak) {
    // Only the presence of each character is tested, not their order, so "a.b@c" passes.
    return ReportIf(!Holds(value, "@") || !Holds(value, "."), addLineBreak,
                    "M570 - Address does not contain @ or does not contain a full stop (" +
                        std::string(description) + ")",
                    target);
}

namespace {

// V210A-V210K: the six fields of the item's address group, which only the validator knows.
// The description is the one the form's field specification gives the item's tag.
bool CheckAddressGroup(std::string_view code, const TRuleArgs& args, std::string& target,
                       bool addLineBreak) {
    const std::string& tag = args.Text(0);
    const TAddressTags tags = args.Control.GetAddressTags(tag);
    // An empty Line1 tag is treated as the tag belonging to no address group.
    if (tags.Line1.empty()) {
        return ReportIf(true, addLineBreak, "Unknown address group tag " + tag, target);
    }
    auto valueOf = [&args](const std::string& roleTag) {
        // A role with no tag reads as an empty value, which counts as not present in every check.
        return roleTag.empty() ? std::string() : args.Control.GetTagValue(roleTag);
    };
    const TAddressValues address{valueOf(tags.Line1),    valueOf(tags.Line2),
                                 valueOf(tags.Suburb),   valueOf(tags.State),
                                 valueOf(tags.Postcode), valueOf(tags.Country)};
    return RuleV210(code, address, args.Control.GetTagDescription(tag), target, addLineBreak);
}

template <char Letter>
bool EditV210(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    // The array has no terminator, so the view is exactly five characters and passes
    // FindAddressCheck's length test.
    static constexpr char kCode[] = {'V', '2', '1', '0', Letter};
    return CheckAddressGroup(std::string_view(kCode, sizeof kCode), args, target, addLineBreak);
}

// V1213/V1214 read every value of the item's own tag (the address lines 1 and 2).
bool EditV1213(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    // Text(0) is the tag and Text(1) the description, in the "tag desc" order of the row spec.
    return RuleV1213(args.Control.GetTagValues(args.Text(0)), args.Text(1), target, addLineBreak);
}
bool EditV1214(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    return RuleV1214(args.Control.GetTagValues(args.Text(0)), args.Text(1), target, addLineBreak);
}

bool EditV375A(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    return RuleV375A(args.List(0), args.Text(0), target, addLineBreak);
}
bool EditV375B(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    return RuleV375B(args.List(0), args.Text(0), target, addLineBreak);
}

// clang-format off
const TRuleRow kAddressRows[] = {
    {"V210A", "tag", EditV210<'A'>},
    {"V210B", "tag", EditV210<'B'>},
    {"V210C", "tag", EditV210<'C'>},
    {"V210D", "tag", EditV210<'D'>},
    {"V210E", "tag", EditV210<'E'>},
    {"V210F", "tag", EditV210<'F'>},
    {"V210G", "tag", EditV210<'G'>},
    {"V210H", "tag", EditV210<'H'>},
    {"V210I", "tag", EditV210<'I'>},
    {"V210K", "tag", EditV210<'K'>},
    {"V210M", "value desc", FromTexts<RuleV210M>},
    {"V342",  "value",      FromTexts<RuleV342>},
    {"V1212", "value desc", FromTexts<RuleV1212>},
    {"V1213", "tag desc",   EditV1213},  // GetTagValues(tag)
    {"V1214", "tag desc",   EditV1214},  // GetTagValues(tag)
    {"V375A", "*DZQ desc",  EditV375A},
    {"V375B", "*DZQ desc",  EditV375B},
};

// The notes are kept apart from the V edits so each has its own table.
const TRuleRow kAddressNoteRows[] = {
    {"M570", "value desc", FromTexts<RuleM570>},
};
// clang-format on

}  // namespace

// The span views a static array and stays valid for the program's lifetime.
std::span<const TRuleRow> AddressRuleRows() {
    return kAddressRows;
}

std::span<const TRuleRow> AddressNoteRows() {
    return kAddressNoteRows;
}

}  // namespace tn

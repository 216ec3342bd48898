// Rules on addresses: the address-group edits V210A-V210K, which read the six fields of the
// address group the checked field belongs to (TValidationControl::GetAddressTags), and the
// rules on single address fields (V210M, V342, V1212-V1214, the state-code list V375A/V375B
// and the e-mail note M570).
//
// Rule routines have the common form (ReportIf.h): true when the check fails, the message then
// appended to target (with "\r" when addLineBreak is set). "Present" means a non-empty value.
// The V210 messages carry the field's description in parentheses; the controller cuts a
// description that itself contains " - " when it reports them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// The values of an address group's six fields.
struct TAddressValues {
    std::string Line1, Line2, Suburb, State, Postcode, Country;
};

// "NSW", "VIC", "ACT", "QLD", "TAS", "SA", "WA" or "NT", once trimmed and in upper case.
bool IsStateCode(std::string_view word);
// The suburb/town, trimmed and in upper case, holds a spaced state code ("N S W", "QL D",
// "S A" ...) as a word start or end or as the whole text, or a space-separated word that is a
// state code.
bool SuburbHasStateCode(std::string_view suburb);

// The address-group edit code (one of V210A-V210I, V210K) on the group's values:
//   A  no country and the suburb/town holds a digit
//   B  no country and SuburbHasStateCode
//   C  state or postcode present, yet not all of line 1, suburb/town, state, postcode
//   D  country present without both line 1 and suburb/town
//   E  state or postcode present together with a country
//   F  line 1 or suburb/town present without state, postcode and country
//   G  state without postcode             H  postcode without state
//   I  no state, postcode or country      K  country "AUSTRALIA" (trimmed, any case)
// The message is the code followed by the text of the check and the description in
// parentheses. Any other code fails with "Unknown address edit " + code.
bool RuleV210(std::string_view code, const TAddressValues& address, std::string_view description,
              std::string& target, bool addLineBreak);
// The text of an address-group check that follows its code in the message (" - Postcode must
// be present ("), or empty for a code that is not one of V210A-V210K. For the help pages.
std::string_view AddressCheckText(std::string_view code);


// V210M: the value holds "UNKNOWN" (any case); the message ends with the trimmed description.
bool RuleV210M(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V342: a street address that is a postal one: " " + the value in upper case holds " PO BOX",
// " GPO BOX", " LOCKED BAG" or " PRIVATE BAG".
bool RuleV342(std::string_view value, std::string& target, bool addLineBreak);
// V1212: the value holds "AS ABOVE" (upper case only).
bool RuleV1212(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V1213: the first of the field's values, in upper case, holds "CARE OF", begins "CO ", is
// "CO", or holds "C/" without beginning "C/-". No values pass.
bool RuleV1213(const std::vector<std::string>& values, std::string_view description,
               std::string& target, bool addLineBreak);
// V1214: the second of the field's values, in upper case, holds "CARE OF", begins "CO " or
// holds "C/". Fewer than two values pass.
bool RuleV1214(const std::vector<std::string>& values, std::string_view description,
               std::string& target, bool addLineBreak);
// V375A: one of "ALL", "QLD", "NSW", "VIC", "SA", "WA", "NT", "ACT", "TAS" occurs more than
// once among the state values (exact comparison).
bool RuleV375A(const std::vector<std::string>& states, std::string_view description,
               std::string& target, bool addLineBreak);
// V375B: "ALL" occurs among the state values and more than one value is non-empty.
bool RuleV375B(const std::vector<std::string>& states, std::string_view description,
               std::string& target, bool addLineBreak);

// M570 (note): the value lacks "@" or lacks "." (an empty value lacks both).
bool RuleM570(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);

// The family's rows: the address V edits, and the address note.
std::span<const TRuleRow> AddressRuleRows();
std::span<const TRuleRow> AddressNoteRows();

}  // namespace tn

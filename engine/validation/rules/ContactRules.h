// Rules on telephone and fax numbers and e-mail addresses: number and area code given together
// (V173A/B, V238, V239, V571A/B), a phone number in every occurrence of a contact group (V344),
// the mobile number's length (V1956), the form of an e-mail address (V1572A-V1572G) and when
// the applicant's e-mail address is needed (V489A/B).
//
// Rule routines have the common form (ReportIf.h): true when the check fails, the message then
// appended to target (with "\r" when addLineBreak is set). "Present" means a non-empty value.
// Messages that do not begin with their code get it in front when the controller reports them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// V173A: daytime area code (BOC) present, number (BOD) empty: "Daytime phone number required".
bool RuleV173A(std::string_view areaCode, std::string_view number, std::string& target,
               bool addLineBreak);
// V173B: daytime number (BOD) present, area code (BOC) empty: "Daytime phone area code
// required".
bool RuleV173B(std::string_view number, std::string_view areaCode, std::string& target,
               bool addLineBreak);
// V238: exactly one of the business-hours area code (DYX) and number (DYY) present.
bool RuleV238(std::string_view areaCode, std::string_view number, std::string_view description,
              std::string& target, bool addLineBreak);
// V239: exactly one of the after-hours area code (DYZ) and number (DZA) present.
bool RuleV239(std::string_view areaCode, std::string_view number, std::string_view description,
              std::string& target, bool addLineBreak);
// V344: the current repeating group has an occurrence, and its business-hours and after-hours
// area codes and numbers (DYX, DYY, DYZ, DZA) and the mobile number (DZC) are all empty.
bool RuleV344(bool groupHasOccurrence, std::string_view businessAreaCode,
              std::string_view businessNumber, std::string_view afterHoursAreaCode,
              std::string_view afterHoursNumber, std::string_view mobileNumber,
              std::string_view description, std::string& target, bool addLineBreak);
// V571A: fax area code (DJB) present, fax number (DJC) empty.
bool RuleV571A(std::string_view areaCode, std::string_view number, std::string_view description,
               std::string& target, bool addLineBreak);
// V571B: fax number (DJC) present, fax area code (DJB) empty.
bool RuleV571B(std::string_view number, std::string_view areaCode, std::string_view description,
               std::string& target, bool addLineBreak);
// V1956: a mobile number (DZC) present and shorter than 5 characters.
bool RuleV1956(std::string_view mobileNumber, std::string_view description, std::string& target,
               bool addLineBreak);

// E-mail address form (value):
// V1572A: "@" first, last or more than once.
bool RuleV1572A(std::string_view email, std::string& target, bool addLineBreak);
// V1572B: "." first or last, or "..".
bool RuleV1572B(std::string_view email, std::string& target, bool addLineBreak);
// V1572C: ".@" or "@.".
bool RuleV1572C(std::string_view email, std::string& target, bool addLineBreak);
// V1572D: a double quote or any of ( ) , : ; < > [ \ ].
bool RuleV1572D(std::string_view email, std::string& target, bool addLineBreak);
// V1572E: not empty and without "@".
bool RuleV1572E(std::string_view email, std::string& target, bool addLineBreak);
// V1572F: a space.
bool RuleV1572F(std::string_view email, std::string& target, bool addLineBreak);
// V1572G: not empty and without ".".
bool RuleV1572G(std::string_view email, std::string& target, bool addLineBreak);

// V489A: no applicant e-mail address (DYW) although FHZ is "Y" or DZZ is "5".
bool RuleV489A(std::string_view fhz, std::string_view dzz, std::string_view email,
               std::string_view description, std::string& target, bool addLineBreak);
// V489B: an applicant e-mail address (DYW) although FHZ is "N" and DZZ is not "5".
bool RuleV489B(std::string_view fhz, std::string_view dzz, std::string_view email,
               std::string_view description, std::string& target, bool addLineBreak);

// The family's rows.
std::span<const TRuleRow> ContactRuleRows();

}  // namespace tn

// Help context numbers and the names of the help file's numbered topics. Plain C++: the help
// page generator (tools/helpgen) names its pages with these functions, and the topic map finds
// them with the same ones, so a page's name and its context number always agree.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// The help contexts of the program's windows and screens.
inline constexpr int kHelpContextGeneral = 0;             // "Front_page.htm"
inline constexpr int kHelpContextValidation = 116;        // "Validation.htm"
inline constexpr int kHelpContextPrintToFile = 1049;      // "PDF_options.htm"
inline constexpr int kHelpContextClaimDetails = 14001;    // "How_to_complete_Form_DJ.htm"
inline constexpr int kHelpContextFinalisation = 14002;    // "Finalise_form.htm"

// The bases of the numbered topics: V-edit topics and W pages.
inline constexpr int kVEditHelpBase = 99000000;
inline constexpr int kWarningHelpBase = 98000000;
inline constexpr int kOtherCodeHelpBase = 97000000;

// The help number of a validation message's code, as the error list computes it: 0 for an
// empty code; otherwise the base (kVEditHelpBase for a code beginning "V", kWarningHelpBase
// for "M", kOtherCodeHelpBase for anything else) + 100 * n + the letter number of the suffix,
// where n joins the digits after the first character and the suffix the other characters
// upper-cased (its first character's code minus 64 counts). "V1211" gives 99121100 and
// "V41A" gives 99004101. The digits saturate at 9999999, so the result always fits an int;
// such a number names no topic, since topic numbers have four digits.
int HelpNumberOfCode(std::string_view code);

// The topic name the numbering gives a context: "V", four digits, the letter ("A" for 1 ...
// "Z" for 26, none for 0) and ".htm" for a V-edit number; "W", four digits and ".htm" for a
// W page. Empty for any other number. Whether the help file holds the topic is the topic
// map's question.
std::string NumberedTopicName(int context);

}  // namespace tn

// What the help pages say beyond what the rule tables and specifications hold: where each DJ
// field is entered, what to check for the codes form DJ can report, and the numbered topics
// the help file carries besides the codes of the validation engine.
#pragma once

#include <span>
#include <string_view>

namespace tn::helpgen {

// Where a DJ field's value comes from and where to correct it.
struct TFieldHelp {
    std::string_view Tag;
    std::string_view Screen;  // the screen that shows it; empty when the program writes it
    std::string_view Place;   // HTML: the control or the source of the value
    std::string_view Anchor;  // the section of "How_to_complete_Form_DJ.htm"
};

// One row per DJ tag, AWR to FCT.
std::span<const TFieldHelp> DJFieldHelp();
// The row of a DJ tag, or null.
const TFieldHelp* FindDJFieldHelp(std::string_view tag);

// HTML advice ("what to check") for a code, or empty when there is none beyond the general
// text of its kind.
std::string_view CodeAdvice(std::string_view code);

// V-edit topics the help file holds for codes the validation engine does not report, with
// the sentence each page gives.
struct TExtraTopic {
    std::string_view Code;
    std::string_view Text;  // HTML
};
std::span<const TExtraTopic> ExtraVEditTopics();

// The numbers of the W pages, in ascending order.
std::span<const int> WarningPageNumbers();

}  // namespace tn::helpgen

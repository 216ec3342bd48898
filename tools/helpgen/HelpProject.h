// The numbered topics of the help file, gathered from the validation engine: every code its
// rule tables and controller can report, with the messages the sources give them and the
// specification rows that concern them, plus the extra V-edit topics and the W pages.
#pragma once

#include <string>
#include <vector>

#include "tools/helpgen/MessageExtractor.h"

namespace tn::helpgen {

// A specification row that a code concerns, and why.
struct TFieldUse {
    std::string Spec;  // "Form DJ", "Schedule L (agent intermediary preferences)", ...
    bool IsDJ = false;
    std::string Tag;
    std::string Description;
    std::string Group;
    int Length = 0;
    std::string Reason;  // "V edit of the field", "data type INTEGER", "mandatory field", ...
};

struct TCodeTopic {
    std::string Code;  // "V1200"; "M501" for the W page W0501.htm, whether or not the engine
                       // reports the note
    int Context = 0;   // its help context number
    std::string Page;  // "V1200.htm", "W0501.htm"
    // The engine can report the code: a rule of its tables or a check of its controller.
    bool Known = false;
    // The code is one of the controller's own checks of the text's structure and fields.
    bool ControllerCheck = false;
    std::vector<TReportedMessage> Messages;
    std::vector<TFieldUse> Uses;
    std::string ExtraText;  // HTML for an extra V-edit topic

    // Form DJ can report the code (or lists it): a DJ row concerns it, or it is a check of
    // the text's structure that concerns no row.
    bool ConcernsDJ() const;
};

// Every numbered topic, in ascending order of context number, one per page name. A note
// (M501) and its W page (W0501.htm) share one topic.
std::vector<TCodeTopic> CollectTopics(const TMessageExtractor& sources);

// The message as the error list shows it: the code, " - " and the text unless the text
// already begins with the code (as the controller reports it).
TMessageTemplate AsReported(const std::string& code, const TMessageTemplate& text);

}  // namespace tn::helpgen

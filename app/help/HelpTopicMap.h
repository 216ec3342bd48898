// Topic maps: which page of the help file belongs to a help context number. Each tax form
// program supplies its own map; THelpTopicMap is the entry point that picks this program's.
#pragma once

#include <string>

namespace tn {

class THTMLHelpTopicMap_Base {
  public:
    virtual ~THTMLHelpTopicMap_Base() = default;
    // The topic file name of context ("V1200.htm"), or empty when the form has none.
    virtual std::string GetTopic(int context) const = 0;
};

// The DJ form's map: the pages of its screens (0 "Front_page.htm", 116 "Validation.htm",
// 1049 "PDF_options.htm", 14001 "How_to_complete_Form_DJ.htm", 14002 "Finalise_form.htm")
// and the numbered V-edit and W topics the help file holds (NumberedTopics.h). A number
// whose page the file does not hold has no topic, even when the numbering would name one.
class THelpTopicMap_DJ : public THTMLHelpTopicMap_Base {
  public:
    std::string GetTopic(int context) const override;
};

class THelpTopicMap {
  public:
    // The topic of context for the help file helpFile: creates the form's map (always
    // THelpTopicMap_DJ here), asks it and frees it. Empty when there is none.
    static std::string GetTopic(const std::string& helpFile, int context);
};

}  // namespace tn

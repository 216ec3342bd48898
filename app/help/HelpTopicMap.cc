/*
 * Maps context numbers to page names: fixed screen contexts by a switch, all others through the
 * numbered topic list.
 */
#include "app/help/HelpTopicMap.h"

#include <algorithm>
#include <memory>

#include "app/help/NumberedTopics.h"
#include "app/help/TopicNames.h"

namespace tn {

std::string THelpTopicMap_DJ::GetTopic(int context) const {
    switch (context) {
        case kHelpContextGeneral: return "Front_page.htm";
        case kHelpContextValidation: return "Validation.htm";
        case kHelpContextPrintToFile: return "PDF_options.htm";
        case kHelpContextClaimDetails: return "How_to_complete_Form_DJ.htm";
        case kHelpContextFinalisation: return "Finalise_form.htm";
        default: break;
    }
    const std::span<const int> topics = NumberedHelpTopics();
    // binary_search needs NumberedHelpTopics in ascending order; a number absent from it gets no
    // topic even though NumberedTopicName could build a name for it.
    if (!std::binary_search(topics.begin(), topics.end(), context)) return {};
    return NumberedTopicName(context);
}

std::string THelpTopicMap::GetTopic(const std::string& /*helpFile*/, int context) {
    // helpFile is ignored, and a fresh map is made and freed on each call.
    const std::unique_ptr<THTMLHelpTopicMap_Base> map = std::make_unique<THelpTopicMap_DJ>();
    return map->GetTopic(context);
}

}  // namespace tn

/*
 * Collects each recorded message's text, in the order shown.
 */
#include "QtHelpers.h"

namespace tn::test {

std::vector<std::string> MessageTexts(const RecordingDialogs& dialogs) {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.messages) texts.push_back(shown.text);
    return texts;
}

}  // namespace tn::test

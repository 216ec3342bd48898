/*
 * Forms the title, help file name and about text from the form year and code, along with the
 * start-up failure message and the shortened client name.
 */
#include "app/shell/ShellTexts.h"

namespace tn {

std::string ApplicationTitle() {
    return "Tax Norvik " + std::to_string(kFormYear) + " (" + kFormCode + ")";
}

std::string HelpFileName() {
    return "tax" + std::to_string(kFormYear) + kFormCode + ".chm";
}

std::string AboutProductName() {
    return "Tax Norvik " + std::to_string(kFormYear) + " " + kFormCode;
}

std::string StartupFailureMessage(const std::string& step, const std::string& error) {
    // Lines are broken with CR; the Qt message box turns each CR into a line feed for display.
    return "Tax Norvik has failed to load correctly.\rThe startup action being performed was: " +
           step + "\rThe error raised is: " + error;
}

std::string ClientSummaryText(const std::string& clientName) {
    constexpr std::size_t kMax = 50;
    // Counts bytes, not characters: a name of 51 bytes keeps its first 50 and gains "...", 53 in
    // all.
    if (clientName.size() <= kMax) return clientName;
    return clientName.substr(0, kMax) + "...";
}

}  // namespace tn

/*
 * Decides whether a tracer is attached by reading the text of /proc/self/status and handing it to
 * TracerInStatus. TracerInStatus looks for the first line that starts with "TracerPid:", skips
 * blanks and tabs after it, and reads only the first digit.
 */
#include "platform/DebuggerAttached.h"

#include <fstream>
#include <sstream>
#include <string>

namespace tn::platform {

bool TracerInStatus(std::string_view status) {
    constexpr std::string_view kField = "TracerPid:";
    // Walks the text one line at a time. The last line needs no newline, because a missing one
    // makes end the size of the text.
    for (std::size_t start = 0; start < status.size();) {
        std::size_t end = status.find('\n', start);
        if (end == std::string_view::npos) end = status.size();
        std::string_view line = status.substr(start, end - start);
        // Only the first TracerPid line decides. For example, "TracerPid:\t812" gives true, while
        // "TracerPid:\t0" and "TracerPid:" with nothing after it give false.
        if (line.substr(0, kField.size()) == kField) {
            line.remove_prefix(kField.size());
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            // A pid has no leading zeros: "0" is the only number that means none.
            return !line.empty() && line.front() >= '1' && line.front() <= '9';
        }
        start = end + 1;
    }
    return false;
}

// When the file cannot be opened, the text is empty and the result is false.
bool DebuggerAttached() {
    std::ifstream in("/proc/self/status");
    std::ostringstream text;
    text << in.rdbuf();
    return TracerInStatus(text.str());
}

}  // namespace tn::platform

/*
 * Finds the display name of the running Linux system and the kernel's release text for the about
 * box. SystemPrettyName reads each os-release file in turn and hands its text to
 * PrettyNameFromOsRelease, which picks out the PRETTY_NAME line and removes its shell quoting. The
 * parser works on any text, so it can be tested without touching the system's files. KernelRelease
 * asks uname directly and shares nothing with the other two.
 */
#include "platform/SystemName.h"

#include <sys/utsname.h>

#include <fstream>
#include <sstream>

namespace tn::platform {

// Scans line by line and returns at the first line starting with the key, even when its value
// turns out empty. The key must begin in the first column, so an indented "PRETTY_NAME=" is
// skipped.
std::string PrettyNameFromOsRelease(std::string_view text) {
    constexpr std::string_view kKey = "PRETTY_NAME=";
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Steps past the newline; for a last line without one, pos becomes size() + 1 and the loop
        // ends.
        pos = end + 1;
        if (line.substr(0, kKey.size()) != kKey) continue;
        // Trailing '\r' and blanks are cut before unquoting, so a file with CRLF line ends still
        // yields a clean value.
        line.remove_prefix(kKey.size());
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        // A value is shell-quoted: in double quotes a backslash escapes the next character;
        // single quotes are taken literally.
        std::string value;
        // The quote character currently open, or 0 outside quotes; the other kind of quote inside
        // an open one is kept as a plain character.
        char quote = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (quote == 0 && (c == '"' || c == '\'')) {
                quote = c;
            } else if (quote != 0 && c == quote) {
                quote = 0;
            } else if (c == '\\' && quote != '\'' && i + 1 < line.size()) {
                value += line[++i];
            } else {
                value += c;
            }
        }
        return value;
    }
    return {};
}

std::string SystemPrettyName() {
    // /etc/os-release is tried first; a missing file, or one without a usable name, falls through
    // to /usr/lib/os-release.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream file(path);
        if (!file) continue;
        std::ostringstream text;
        text << file.rdbuf();
        const std::string name = PrettyNameFromOsRelease(text.str());
        if (!name.empty()) return name;
    }
    return "Linux";
}

std::string KernelRelease() {
    utsname info{};
    // On failure the release is unknown and the result is empty.
    if (uname(&info) != 0) return {};
    return info.release;
}

}  // namespace tn::platform

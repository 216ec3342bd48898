#include "platform/FileVersion.h"

#include <charconv>

namespace tn::platform {

std::string FileVersion::ToText() const {
    // The upper half of each word comes first, then the lower half, giving
    // major.minor.release.build.
    return std::to_string(High >> 16) + "." + std::to_string(High & 0xFFFF) + "." +
           std::to_string(Low >> 16) + "." + std::to_string(Low & 0xFFFF);
}

std::optional<FileVersion> ParseVersionText(const std::string& text) {
    uint32_t parts[4] = {};
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 4; ++i) {
        if (i > 0) {
            if (p == end || (*p != '.' && *p != ',')) return std::nullopt;
            ++p;
        }
        auto [next, ec] = std::from_chars(p, end, parts[i]);
        // A part above 65535 is refused here, and a part too big even for 32 bits fails inside
        // from_chars with out-of-range.
        if (ec != std::errc() || parts[i] > 0xFFFF) return std::nullopt;
        p = next;
    }
    // Trailing blanks and line ends are allowed, nothing else.
    for (; p != end; ++p)
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') return std::nullopt;
    // Every part is at most 0xFFFF, so shifting by 16 cannot lose bits.
    return FileVersion{(parts[0] << 16) | parts[1], (parts[2] << 16) | parts[3]};
}

}  // namespace tn::platform

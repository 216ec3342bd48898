// Keys of the hashed lookups of the tag and table containers: a transparent hash, so maps
// keyed by std::string are searched with a std::string_view without a copy, and ASCII-only
// case folding for the lookups that ignore letter case. Bytes outside 'a'..'z' are kept as
// they are (no locale).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tn {

struct TKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

// The key with 'a'..'z' turned into 'A'..'Z'.
inline std::string AsciiUpperKey(std::string_view key) {
    std::string out(key);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

// True when both texts are equal once 'a'..'z' are taken as 'A'..'Z'.
inline bool SameKeyIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

}  // namespace tn

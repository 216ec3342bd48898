// Keys of the hashed lookups of the tag and table containers: a transparent hash, so maps
// keyed by std::string are searched with a std::string_view without a copy, and ASCII-only
// case folding for the lookups that ignore letter case. Bytes outside 'a'..'z' are kept as
// they are (no locale).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/text/StrProc.h"

namespace tn {

struct TKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
        return std::hash<std::string_view>{}(key);
    }
};

// The key with 'a'..'z' turned into 'A'..'Z' (the shared ASCII folding of StrProc).
inline std::string AsciiUpperKey(std::string_view key) {
    return UpperAscii(key);
}

// True when both texts are equal once 'a'..'z' are taken as 'A'..'Z'.
inline bool SameKeyIgnoringCase(std::string_view a, std::string_view b) {
    return SameTextAscii(a, b);
}

}  // namespace tn

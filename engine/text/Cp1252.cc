/*
 * Converts between the code page and Unicode one character at a time, through a 32-entry table for
 * the bytes 0x80..0x9F. Bytes and code points outside that span map to themselves in both
 * directions.
 */
#include "engine/text/Cp1252.h"

#include <array>

namespace tn {
namespace {

// The bytes 0x80..0x9F; every other byte is the Latin-1 character of its value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

}  // namespace

bool IsDefinedCp1252(unsigned char byte) {
    // A byte is undefined when its table slot holds its own value, which is how the table passes
    // such bytes through as C1 controls.
    return byte < 0x80 || byte > 0x9F || kHigh[byte - 0x80] != byte;
}

char16_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : static_cast<char16_t>(byte);
}

int UnicodeToCp1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (size_t i = 0; i < kHigh.size(); ++i) {
        // The search over the 32 slots also finds the pass-through slots. Any other code point
        // from 0x80 to 0x9F falls through to -1.
        if (kHigh[i] == code) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::u16string Cp1252ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text) out.push_back(Cp1252ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace tn

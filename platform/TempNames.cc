/*
 * Builds the fixed-length prefix that temporary files beside a target share, from hashes of the
 * target's and the machine's names.
 */
#include "platform/TempNames.h"

#include <cstdint>
#include <cstdio>

namespace tn::platform {
namespace {

// 32-bit FNV-1a: each byte, taken as unsigned so high characters do not sign-extend, is XORed in
// and then multiplied by the FNV prime.
uint32_t Fnv1a(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

std::string Hex(uint32_t value, int digits) {
    // Nine bytes hold eight hex digits and the terminating NUL, enough for any 32-bit value.
    char text[9];
    std::snprintf(text, sizeof text, "%0*x", digits, static_cast<unsigned>(value));
    return text;
}

}  // namespace

std::string TempNamePrefix(std::string_view targetName, std::string_view machineName) {
    // The machine hash is masked to 16 bits so it fits its 4 digits; the prefix is always 4 + 8 +
    // 4 + 1 = 17 characters.
    return ".~TN" + Hex(Fnv1a(targetName), 8) + Hex(Fnv1a(machineName) & 0xFFFFu, 4) + "-";
}

}  // namespace tn::platform

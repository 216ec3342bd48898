// The records of a form file as bytes, for tests that write files by hand: a little-endian
// word, a value record (length word and text) and a page record.
#pragma once

#include <cstdint>
#include <string>

namespace tn::test {

inline std::string Word(std::uint16_t w) {
    return {static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)};
}

inline std::string ValueRecord(const std::string& text) {
    return Word(static_cast<std::uint16_t>(text.size())) + text;
}

inline std::string PageRecord(std::uint8_t worksheet, std::uint16_t page) {
    return Word(0xFFFF) + Word(0xFFFF) + std::string(1, static_cast<char>(worksheet)) +
           Word(page) + Word(0);
}

}  // namespace tn::test

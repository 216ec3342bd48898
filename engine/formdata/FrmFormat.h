// Constants of the form file (.FRM) format. The grammar is written down in docs/frm-format.md.
//
//   file        := header main-record* (page-record | main-record)*
//   main-record := value-record | list-record
//   value       := u16 length, length bytes              (text ends at its first NUL on reading)
//   list        := u16 0xEEEE, u16 0xEEEE, u16 count, count x (value | list)
//   page        := u16 0xFFFF, u16 0xFFFF, u8 worksheet, u16 page, u16 count, count x (value |
//   list)
//
// All numbers little-endian and unsigned; there is no record count and no end marker.
#pragma once

#include <cstdint>

namespace tn::frm {

inline constexpr uint16_t kListMarker = 0xEEEE;
inline constexpr uint16_t kPageMarker = 0xFFFF;

inline constexpr uint32_t kMaxTextLength = 0xFFFF;
inline constexpr uint32_t kMaxItems = 0xFFFF;
inline constexpr uint32_t kMaxWorksheet = 0xFF;
inline constexpr uint32_t kMaxPage = 0xFFFF;

// Lists nest in the format; reading stops at this depth so that a crafted file cannot
// exhaust the stack. Forms use one level (the claim lines); the bound leaves ample room.
inline constexpr int kMaxListDepth = 32;

}  // namespace tn::frm

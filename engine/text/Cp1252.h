// Windows-1252, the code page of every text the engine keeps, and Unicode: the one table of
// the code page, for the Qt boundary and for writers of Unicode formats (JSON, HTML, BIFF8).
#pragma once

#include <string>
#include <string_view>

namespace tn {

// False for the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool IsDefinedCp1252(unsigned char byte);

// The Unicode character of a byte. An undefined byte maps to the C1 control of the same
// value, so every byte string survives a round trip through Unicode.
char16_t Cp1252ToUnicode(unsigned char byte);

// The byte of a Unicode character, or -1 when the code page has none (the C1 controls of the
// five undefined bytes map back to them).
int UnicodeToCp1252(char32_t code);

// The text as UTF-16 code units (Cp1252ToUnicode of each byte).
std::u16string Cp1252ToUtf16(std::string_view text);

}  // namespace tn

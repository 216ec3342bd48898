// Windows-1252, the code page of the form's text, to Unicode, for writers of Unicode formats
// that run without Qt (the Qt side converts with ToQString of app/shell).
#pragma once

#include <string>

namespace tn::report {

// The Unicode code point of a Windows-1252 byte. The five bytes the code page leaves
// undefined map to the C1 control of the same value.
char16_t Cp1252ToUnicode(unsigned char byte);

// The text as UTF-16 code units.
std::u16string Cp1252ToUtf16(const std::string& text);

}  // namespace tn::report

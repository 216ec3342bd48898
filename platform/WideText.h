// Windows only: text of the system code page (what the library's hosts pass and get back) to
// and from the UTF-16 of the wide system calls, and the text of a system error code.
#pragma once

#include <cstdint>
#include <string>

namespace tn::platform {

// System code page (CP_ACP) bytes to UTF-16.
std::wstring ToWide(const std::string& text);
// UTF-16 to system code page bytes; characters the code page lacks become its default
// character.
std::string FromWide(const std::wstring& text);
// The system's message for an error code (GetLastError), without the trailing line break.
std::string SystemErrorText(uint32_t error);

}  // namespace tn::platform

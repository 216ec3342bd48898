/*
 * Converts between system code page text and UTF-16 with the Windows conversion calls, and turns
 * error codes into message text. Both conversions use the same two-call pattern: a first call
 * without a buffer measures the result, and a second call fills a string of exactly that size.
 * Lengths are passed explicitly, so embedded NULs are converted and no terminator is counted.
 * SystemErrorText lets the system allocate the message and frees it itself.
 */
#include <windows.h>

#include "platform/WideText.h"

namespace tn::platform {

std::wstring ToWide(const std::string& text) {
    // Empty input returns at once, so the conversion call is never made with a length of zero.
    if (text.empty()) return std::wstring();
    const int size = static_cast<int>(text.size());
    // With a null buffer the call only reports how many UTF-16 units the result needs.
    const int length = ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

std::string FromWide(const std::wstring& text) {
    if (text.empty()) return std::string();
    const int size = static_cast<int>(text.size());
    const int length =
        ::WideCharToMultiByte(CP_ACP, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::string SystemErrorText(uint32_t error) {
    char* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its pointer
    // through the argument, hence the address of buffer cast to char*; inserts are ignored, so
    // "%1" in a message stays as written.
    const DWORD length = ::FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
    std::string text = length && buffer ? std::string(buffer, length) : std::string();
    // The buffer came from the system's allocator and must go back through LocalFree.
    if (buffer) ::LocalFree(buffer);
    // Strips trailing line breaks, blanks and the final period, so "…specified.\r\n" becomes
    // "…specified".
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                             text.back() == '.'))
        text.pop_back();
    // A code without a system message gives, e.g., "system error 1234".
    return text.empty() ? "system error " + std::to_string(error) : text;
}

}  // namespace tn::platform

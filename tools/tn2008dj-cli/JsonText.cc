/*
 * Writes JSON string literals and escapes ASCII the same way for both entry points. Windows-1252
 * text is widened character by character to UTF-8. A file name that passes the UTF-8 check is
 * copied byte for byte, and it falls back to the Windows-1252 path only when it does not pass.
 */
#include "tools/tn2008dj-cli/JsonText.h"

#include <cstdint>

#include "engine/text/Cp1252.h"

namespace tn::cli {
namespace {

// Writes one, two or three bytes; there is no four-byte branch, so codes must stay below 0x10000.
// Example: 0xE9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// ASCII with JSON's escapes; true when c was ASCII and has been written.
bool AppendAscii(std::string& out, unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    if (c >= 0x80) return false;
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20 || c == 0x7F) {
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
    }
    return true;
}

// The length of the UTF-8 sequence at text[i], 0 when none starts there (overlong forms,
// surrogates and values beyond U+10FFFF are not valid).
size_t Utf8SequenceLength(std::string_view text, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    std::uint32_t code = 0;
    // 0xC0 and 0xC1 are left out because they only start overlong two-byte forms; 0xF5 and above
    // would go beyond U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of text counts as invalid, and nothing is read past the end.
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = code << 6 | (byte(i + k) & 0x3F);
    }
    // E0 80 80 decodes to 0, which is below 0x800, so it is rejected as overlong; ED A0 80 decodes
    // to 0xD800, a surrogate.
    if ((length == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    return length;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = Utf8SequenceLength(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

}  // namespace

void AppendJsonFromCp1252(std::string& out, std::string_view text) {
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (AppendAscii(out, c)) continue;
        AppendUtf8(out, Cp1252ToUnicode(c));
    }
    out += '"';
}

void AppendJsonFileName(std::string& out, std::string_view name) {
    if (!IsValidUtf8(name)) {
        AppendJsonFromCp1252(out, name);
        return;
    }
    out += '"';
    for (const char ch : name) {
        // The name has passed IsValidUtf8, so non-ASCII bytes are copied as they are and the
        // output stays valid UTF-8.
        if (!AppendAscii(out, static_cast<unsigned char>(ch))) out += ch;
    }
    out += '"';
}

}  // namespace tn::cli

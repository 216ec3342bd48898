/*
 * Splits C++ source text into tokens in a single left-to-right pass. ScanCpp skips blanks,
 * comments and preprocessor lines, then chooses a token kind from the first character: literal,
 * identifier, number or punctuation. String and character literals go through ReadQuoted, which
 * passes each backslash to DecodeEscape, so token text holds the decoded bytes. The only state
 * carried between iterations is whether the current line holds nothing but blanks so far, and that
 * decides whether a '#' starts a directive.
 */
#include "tools/helpgen/CppScanner.h"

namespace tn::helpgen {
namespace {

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c);
}

// Decodes the escape after a backslash at s[i] (i at the character after the backslash);
// returns the position after the escape.
size_t DecodeEscape(std::string_view s, size_t i, std::string& out) {
    // An escape cut off by the end of the text adds nothing and leaves the position unchanged.
    if (i >= s.size()) return i;
    const char c = s[i];
    switch (c) {
        case 'n': out.push_back('\n'); return i + 1;
        case 'r': out.push_back('\r'); return i + 1;
        case 't': out.push_back('\t'); return i + 1;
        // Only a bare \0 is decoded here; any digits after it are read back as ordinary
        // characters, so \012 gives a NUL byte followed by '1' and '2'.
        case '0': out.push_back('\0'); return i + 1;
        case 'x': {
            int value = 0;
            size_t j = i + 1;
            // At most two hex digits are taken, so \x4142 gives the byte 0x41 followed by the
            // characters '4' and '2'.
            for (; j < s.size() && j < i + 3; ++j) {
                const char h = s[j];
                int digit;
                if (IsDigit(h)) digit = h - '0';
                else if (h >= 'a' && h <= 'f') digit = h - 'a' + 10;
                else if (h >= 'A' && h <= 'F') digit = h - 'A' + 10;
                else break;
                value = value * 16 + digit;
            }
            // With no hex digit after the x, value stays 0 and a NUL byte is added.
            out.push_back(static_cast<char>(value));
            return j;
        }
        default: out.push_back(c); return i + 1;  // \" \' \\ \? and anything else as itself
    }
}

// Reads a quoted literal starting at the opening quote s[i]; returns the position after it.
size_t ReadQuoted(std::string_view s, size_t i, char quote, std::string& out) {
    ++i;
    // A line break ends the literal even without a closing quote, so an unterminated literal
    // cannot swallow the rest of the text.
    while (i < s.size() && s[i] != quote && s[i] != '\n') {
        if (s[i] == '\\') {
            i = DecodeEscape(s, i + 1, out);
        } else {
            out.push_back(s[i++]);
        }
    }
    // The closing quote is consumed only when it is present; at a line break the position stays on
    // it, so ScanCpp sees the newline and sets lineStart again.
    return i < s.size() && s[i] == quote ? i + 1 : i;
}

}  // namespace

std::vector<TToken> ScanCpp(std::string_view s) {
    std::vector<TToken> tokens;
    size_t i = 0;
    bool lineStart = true;  // only blanks since the last line break
    while (i < s.size()) {
        const char c = s[i];
        if (c == '\n') {
            lineStart = true;
            ++i;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
            ++i;
            continue;
        }
        // lineStart is true only when blanks alone precede the '#', so a '#' anywhere else on a
        // line becomes a Punct token.
        if (c == '#' && lineStart) {  // a preprocessor line, with its continuations
            while (i < s.size() && s[i] != '\n') {
                if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
                ++i;
            }
            continue;
        }
        // Any other character, a comment included, means a later '#' on this line is not a
        // directive.
        lineStart = false;
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
            while (i < s.size() && s[i] != '\n') ++i;
            continue;
        }
        if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const size_t end = s.find("*/", i + 2);
            // An unterminated block comment consumes the rest of the text.
            i = end == std::string_view::npos ? s.size() : end + 2;
            continue;
        }
        TToken token;
        if (c == '"') {
            token.Type = TToken::Kind::String;
            i = ReadQuoted(s, i, '"', token.Text);
        } else if (c == '\'') {
            token.Type = TToken::Kind::Char;
            i = ReadQuoted(s, i, '\'', token.Text);
        } else if (IsIdentStart(c)) {
            const size_t start = i;
            while (i < s.size() && IsIdentChar(s[i])) ++i;
            // An encoding prefix belongs to the literal that follows it (u8"...", L"...").
            if (i < s.size() && s[i] == '"') continue;
            token.Type = TToken::Kind::Identifier;
            token.Text.assign(s.substr(start, i - start));
        } else if (IsDigit(c)) {
            const size_t start = i;
            while (i < s.size() && (IsIdentChar(s[i]) || s[i] == '.' || s[i] == '\'')) ++i;
            token.Type = TToken::Kind::Number;
            token.Text.assign(s.substr(start, i - start));
        } else {
            token.Type = TToken::Kind::Punct;
            // Only "::" and "->" are joined; every other punctuation is one character, so "<<"
            // gives two tokens.
            if ((c == ':' || c == '-') && i + 1 < s.size() && s[i + 1] == (c == ':' ? ':' : '>')) {
                token.Text.assign(s.substr(i, 2));
                i += 2;
            } else {
                token.Text.assign(1, c);
                ++i;
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace tn::helpgen

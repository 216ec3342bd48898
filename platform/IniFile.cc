/*
 * Reads and edits INI profile text and the profile file that holds it. LineScanner splits the text
 * into LF or CRLF lines and classifies each one as a section header, a key or other. Locate walks
 * those lines to find a key inside the first section of the wanted name, and where a new key of
 * that section would go. IniLookup, IniHasSection and IniUpdate are built on Locate. IniFile reads
 * the whole file on each call and falls back to defaults when it cannot. A write replaces the
 * whole file with IniUpdate's result.
 */
#include "platform/IniFile.h"

#include <charconv>

#include "engine/text/Errors.h"
#include "platform/SafeFile.h"

namespace tn::platform {
namespace {

bool IsBlank(char c) {
    // '\r' counts as a blank, so a stray carriage return inside a line is trimmed with the spaces.
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

char FoldAscii(char c) {
    // Only ASCII letters fold; bytes of 0x80 and above must match exactly.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    return true;
}

// One line of the content: [begin, end) without its line end; next is where the next starts.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t next = 0;
};

enum class LineKind { Other, Section, Key };

// What a line is, with the section's name or the key, and where a key's value starts and ends.
struct ParsedLine {
    LineKind kind = LineKind::Other;
    std::string_view name;
    std::size_t valueBegin = 0;  // offsets into the content
    std::size_t valueEnd = 0;
    bool hasEquals = false;
};

// Walks the lines of a profile text. A UTF-8 byte order mark at the start is skipped (and kept).
class LineScanner {
  public:
    explicit LineScanner(std::string_view content) : content_(content) {
        // Only the scan start skips the mark. Offsets stay relative to the full content, so
        // IniUpdate copies the mark through.
        if (content_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
    }

    bool Next(Line& line) {
        // Empty content yields no lines, and a final '\n' does not yield an extra empty line.
        if (pos_ >= content_.size()) return false;
        const std::size_t nl = content_.find('\n', pos_);
        line.begin = pos_;
        if (nl == std::string_view::npos) {
            // For a last line without a line end, end equals next. Locate relies on this to detect
            // an unterminated last line.
            line.end = line.next = content_.size();
        } else {
            // For "a=1\r\nb", the first line is begin 0, end 3 and next 5.
            line.end = (nl > pos_ && content_[nl - 1] == '\r') ? nl - 1 : nl;
            line.next = nl + 1;
        }
        pos_ = line.next;
        return true;
    }

    ParsedLine Parse(const Line& line) const {
        ParsedLine parsed;
        const std::string_view text = content_.substr(line.begin, line.end - line.begin);
        const std::string_view trimmed = TrimBlanks(text);
        // Blank lines and lines starting with ';' are comments of kind Other.
        if (trimmed.empty() || trimmed.front() == ';') return parsed;
        if (trimmed.front() == '[') {
            std::string_view name = trimmed.substr(1);
            // Ends the name at the last ']' and drops anything after it, so "[Main] ; x" gives
            // "Main". Without a ']', the rest of the line is the name.
            const std::size_t close = name.rfind(']');
            if (close != std::string_view::npos) name = name.substr(0, close);
            parsed.kind = LineKind::Section;
            parsed.name = TrimBlanks(name);
            return parsed;
        }
        parsed.kind = LineKind::Key;
        // Any line that is not blank, a comment or a header is a key, even without '='. Such a
        // key's value is empty and sits at the line end.
        const std::size_t eq = text.find('=');
        if (eq == std::string_view::npos) {
            parsed.name = trimmed;
            parsed.valueBegin = parsed.valueEnd = line.end;
            return parsed;
        }
        parsed.hasEquals = true;
        parsed.name = TrimBlanks(text.substr(0, eq));
        // Value offsets are absolute in the content. For "  k = v \r\n" at offset 0, eq is 4 and
        // the value spans [6, 7), which is "v".
        std::size_t vb = line.begin + eq + 1;
        std::size_t ve = line.end;
        while (vb < ve && IsBlank(content_[vb])) ++vb;
        while (ve > vb && IsBlank(content_[ve - 1])) --ve;
        parsed.valueBegin = vb;
        parsed.valueEnd = ve;
        return parsed;
    }

  private:
    std::string_view content_;
    std::size_t pos_ = 0;
};

// Where a key sits in the content, and where a new key of its section would go.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    ParsedLine key;                        // when keyFound
    std::size_t keyLineEnd = 0;            // end of the key's line, without line end
    std::size_t insertAt = 0;              // after the last key line of the section (or its header)
    bool insertAtUnterminatedEnd = false;  // that line is the last and has no line end
};

// Only the first section of the name is searched, and the first matching key in it wins. insertAt
// moves past key lines only, so a new key goes before any comments or blank lines that end the
// section.
KeyPlace Locate(std::string_view content, std::string_view section, std::string_view key) {
    KeyPlace place;
    LineScanner scanner(content);
    Line line;
    enum { Before, Inside, After } state = Before;
    while (scanner.Next(line)) {
        const ParsedLine parsed = scanner.Parse(line);
        if (parsed.kind == LineKind::Section) {
            if (state == Inside) {
                // The next header ends the section, so later sections of the same name are never
                // searched.
                state = After;
                break;
            }
            if (SameName(parsed.name, section)) {
                state = Inside;
                place.sectionFound = true;
                place.insertAt = line.next;
                // The header may itself be the unterminated last line of the content.
                place.insertAtUnterminatedEnd = line.next == line.end;
            }
            continue;
        }
        if (state != Inside || parsed.kind != LineKind::Key) continue;
        if (SameName(parsed.name, key)) {
            place.keyFound = true;
            place.key = parsed;
            place.keyLineEnd = line.end;
            return place;
        }
        place.insertAt = line.next;
        place.insertAtUnterminatedEnd = line.next == line.end;
    }
    return place;
}

std::string_view LineEndOf(std::string_view content) {
    const std::size_t nl = content.find('\n');
    // Content without any line end gets CRLF.
    if (nl == std::string_view::npos) return "\r\n";  // a new file: as Windows writes them
    return (nl > 0 && content[nl - 1] == '\r') ? "\r\n" : "\n";
}

void CheckNames(std::string_view section, std::string_view key, std::string_view value) {
    auto hasBreak = [](std::string_view s) {
        // The explicit length of 3 makes the NUL byte part of the set.
        return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
    };
    // A section name needs no ']', line break or surrounding blanks, so Parse reads it back
    // exactly as written.
    if (section.empty() || hasBreak(section) || section.find(']') != std::string_view::npos ||
        TrimBlanks(section).size() != section.size())
        throw IniFileError("Invalid profile section name \"" + std::string(section) + "\"");
    // A key must not start with '[' or ';', which would read back as a header or a comment, and
    // must not contain '='.
    if (key.empty() || hasBreak(key) || key.find('=') != std::string_view::npos ||
        key.front() == '[' || key.front() == ';' || TrimBlanks(key).size() != key.size())
        throw IniFileError("Invalid profile key name \"" + std::string(key) + "\"");
    if (hasBreak(value)) throw IniFileError("A profile value cannot hold a line break");
}

// The file's bytes; none when it is missing, not a regular file, too large or unreadable, as
// the profile functions then read defaults.
std::optional<std::string> ReadProfileBytes(const std::string& fileName) {
    try {
        // A missing file and any I/O failure both read as no file, so readers use their defaults.
        if (ExaminePath(fileName) == PathKind::Missing) return std::nullopt;
        return ReadRegularFile(fileName, kMaxIniFileSize);
    } catch (const EInOutError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<int32_t> ParseIniInteger(std::string_view text) {
    text = TrimBlanks(text);
    // from_chars takes '-' but not '+', so one leading '+' is stripped here and a sign after it is
    // rejected.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text ("12ab") and values outside int32_t both give none. " +42 " gives 42.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> IniLookup(std::string_view content, std::string_view section,
                                     std::string_view key) {
    const KeyPlace place = Locate(content, section, key);
    if (!place.keyFound) return std::nullopt;
    return std::string(
        content.substr(place.key.valueBegin, place.key.valueEnd - place.key.valueBegin));
}

bool IniHasSection(std::string_view content, std::string_view section) {
    // Only sectionFound is read, so the empty key only serves the search.
    return Locate(content, section, std::string_view()).sectionFound;
}

std::string IniUpdate(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value) {
    CheckNames(section, key, value);
    const KeyPlace place = Locate(content, section, key);
    const std::string_view eol = LineEndOf(content);
    std::string out;
    out.reserve(content.size() + section.size() + key.size() + value.size() + 8);
    if (place.keyFound) {
        // Keep the line up to its value (the key as written, blanks around "=").
        std::size_t from = place.key.valueBegin;
        out.append(content.substr(0, from));
        if (!place.key.hasEquals) out += '=';
        out.append(value);
        out.append(content.substr(place.keyLineEnd));
        return out;
    }
    if (place.sectionFound) {
        out.append(content.substr(0, place.insertAt));
        // If the section's last key line was the unterminated end of the content, it gets a line
        // end before the new key.
        if (place.insertAtUnterminatedEnd) out.append(eol);
        out.append(key).append("=").append(value).append(eol);
        out.append(content.substr(place.insertAt));
        return out;
    }
    out.append(content);
    if (!content.empty()) {
        if (content.back() != '\n') out.append(eol);
        // A blank line between the last section and the new one.
        std::string_view body = content;
        // Dropping the final '\n' lets rfind find the start of the last line. With CRLF, its '\r'
        // is then trimmed as a blank.
        if (body.back() == '\n') body.remove_suffix(1);
        const std::size_t lastLineStart = body.rfind('\n');
        const std::string_view lastLine =
            lastLineStart == std::string_view::npos ? body : body.substr(lastLineStart + 1);
        // A separating blank line is added only when the last line is not already blank.
        if (!TrimBlanks(lastLine).empty()) out.append(eol);
    }
    out.append("[").append(section).append("]").append(eol);
    out.append(key).append("=").append(value).append(eol);
    return out;
}

std::optional<std::string> IniFile::ReadValue(std::string_view section,
                                              std::string_view key) const {
    // No caching: each read opens and parses the file again.
    const auto bytes = ReadProfileBytes(fileName_);
    if (!bytes) return std::nullopt;
    return IniLookup(*bytes, section, key);
}

bool IniFile::SectionExists(std::string_view section) const {
    const auto bytes = ReadProfileBytes(fileName_);
    return bytes && IniHasSection(*bytes, section);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view defaultValue) const {
    auto value = ReadValue(section, key);
    return value ? std::move(*value) : std::string(defaultValue);
}

int32_t IniFile::ReadInteger(std::string_view section, std::string_view key,
                             int32_t defaultValue) const {
    const auto value = ReadValue(section, key);
    if (!value) return defaultValue;
    // A value that is not an integer reads as the default.
    return ParseIniInteger(*value).value_or(defaultValue);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Any nonzero integer is true. A non-numeric value such as "yes" gives the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    CheckNames(section, key, value);
    try {
        // A file that is there but cannot be read is never replaced by a new one.
        const bool exists = ExaminePath(fileName_) == PathKind::Regular;
        // A read failure throws here, so an existing file is never overwritten by one built from
        // empty content.
        const std::string content = exists ? ReadRegularFile(fileName_, kMaxIniFileSize) : "";
        if (exists) {
            const auto current = IniLookup(content, section, key);
            // Stored values read back trimmed, so the value is compared trimmed. Writing " 5 "
            // over "5" leaves the file untouched.
            if (current && *current == TrimBlanks(value)) return;  // nothing would change
        }
        ReplaceFile(fileName_, IniUpdate(content, section, key, value));
    } catch (const EInOutError& e) {
        // Callers see every I/O failure as IniFileError.
        throw IniFileError(e.what());
    }
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    // Decimal digits, which ParseIniInteger reads back.
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
    // ReadBool reads any nonzero integer as true, so "1" and "0" round-trip.
    WriteString(section, key, value ? "1" : "0");
}

}  // namespace tn::platform

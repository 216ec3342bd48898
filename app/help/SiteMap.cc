/*
 * Parses the HTML sitemaps of the help file with a small scanner rather than a full HTML parser.
 * ParseSiteMap walks the tags in order and tracks the open <UL> levels. For each sitemap <OBJECT>
 * it reads the <PARAM> tags through Attribute and DecodeEntities. SiteMapLocals flattens the
 * resulting tree back into a list of pages.
 */
#include "app/help/SiteMap.h"

#include <cstdint>

namespace tn {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Only the text is lowered, so word must be written in lower case, as every caller here does; a
// word that would run past the end never matches.
bool StartsWithNoCase(std::string_view text, size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (size_t i = 0; i < word.size(); ++i) {
        if (LowerAscii(text[at + i]) != word[i]) return false;
    }
    return true;
}

// The value of attribute name (lower case) in the tag text, quoted or not; empty if absent.
std::string Attribute(std::string_view tag, std::string_view name) {
    // A match counts only at the start of the tag text or after whitespace, and only when '='
    // follows, so "datatype=" is not read as "type". A quoted value runs to the matching quote, or
    // to the end of the tag text when the quote is unclosed; an unquoted value stops at a space,
    // tab or '>'.
    for (size_t at = 0; at < tag.size(); ++at) {
        if (!StartsWithNoCase(tag, at, name)) continue;
        if (at > 0 && tag[at - 1] != ' ' && tag[at - 1] != '\t' && tag[at - 1] != '\n' &&
            tag[at - 1] != '\r') {
            continue;
        }
        size_t i = at + name.size();
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t')) ++i;
        if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
            const char quote = tag[i];
            const size_t end = tag.find(quote, i + 1);
            return std::string(tag.substr(i + 1, end == std::string_view::npos ? std::string_view::npos
                                                                               : end - i - 1));
        }
        size_t end = i;
        while (end < tag.size() && tag[end] != ' ' && tag[end] != '>' && tag[end] != '\t') ++end;
        return std::string(tag.substr(i, end - i));
    }
    return {};
}

// Pre-order: an entry's own Local comes before those of its children, and folders with an empty
// Local add nothing.
void CollectLocals(const std::vector<TSiteMapEntry>& entries, std::vector<std::string>& out) {
    for (const TSiteMapEntry& entry : entries) {
        if (!entry.Local.empty()) out.push_back(entry.Local);
        CollectLocals(entry.Children, out);
    }
}

}  // namespace

std::string DecodeEntities(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out.push_back(text[i]);
            continue;
        }
        const size_t end = text.find(';', i);
        // An '&' with no ';' within ten characters is kept as a literal character.
        if (end == std::string_view::npos || end - i > 10) {
            out.push_back('&');
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name == "amp") out.push_back('&');
        else if (name == "lt") out.push_back('<');
        else if (name == "gt") out.push_back('>');
        else if (name == "quot") out.push_back('"');
        else if (name == "apos") out.push_back('\'');
        else if (!name.empty() && name[0] == '#') {
            std::uint32_t code = 0;
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            // At least one digit must follow "#" or "#x".
            bool ok = name.size() > (hex ? 2u : 1u);
            for (size_t k = hex ? 2 : 1; k < name.size() && ok; ++k) {
                const char c = name[k];
                int digit;
                if (c >= '0' && c <= '9') digit = c - '0';
                else if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
                else if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
                else ok = false, digit = 0;
                code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
                // Stopping above the highest code point also keeps code from overflowing.
                if (code > 0x10FFFF) ok = false;
            }
            if (!ok) {
                out.append(text.substr(i, end - i + 1));
            } else {
                // A code up to 255 is stored as that single byte, which is later read as
                // Windows-1252. Example: "&#65;" and "&#x41;" both give 'A'.
                out.push_back(code <= 255 ? static_cast<char>(code) : '?');
            }
        } else {
            out.append(text.substr(i, end - i + 1));
        }
        // The loop's increment then steps past the ';'.
        i = end;
    }
    return out;
}

std::vector<TSiteMapEntry> ParseSiteMap(std::string_view text) {
    std::vector<TSiteMapEntry> root;
    // The lists being filled, outermost first. Pointers stay valid: a list is only appended
    // to while it is the innermost one, and the lists above it are not touched meanwhile.
    std::vector<std::vector<TSiteMapEntry>*> open{&root};
    // For each <UL> not yet closed: whether it opened a level (or was read into its parent:
    // a list before any entry, or beyond the depth limit).
    std::vector<bool> lists;
    size_t at = 0;
    while ((at = text.find('<', at)) != std::string_view::npos) {
        if (StartsWithNoCase(text, at, "<!--")) {
            const size_t end = text.find("-->", at + 4);
            // An unclosed comment ends the parse with the entries read so far.
            if (end == std::string_view::npos) break;
            at = end + 3;
            continue;
        }
        const size_t close = text.find('>', at);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(at, close - at + 1);
        if (StartsWithNoCase(tag, 0, "<ul")) {
            std::vector<TSiteMapEntry>& current = *open.back();
            // A nested list belongs to the last entry of the current list. With no entry yet, or
            // with open already holding kMaxSiteMapDepth lists, its entries go into the current
            // list instead.
            const bool opens = static_cast<int>(open.size()) <= kMaxSiteMapDepth && !current.empty();
            if (opens) open.push_back(&current.back().Children);
            lists.push_back(opens);
        } else if (StartsWithNoCase(tag, 0, "</ul")) {
            // A stray </UL> with nothing open is ignored, so the root is never popped.
            if (!lists.empty()) {
                if (lists.back()) open.pop_back();
                lists.pop_back();
            }
        } else if (StartsWithNoCase(tag, 0, "<object") &&
                   DecodeEntities(Attribute(tag, "type")) == "text/sitemap") {
            const size_t end = [&] {
                for (size_t i = close; i < text.size(); ++i) {
                    if (text[i] == '<' && StartsWithNoCase(text, i, "</object")) return i;
                }
                return text.size();
            }();
            if (end == text.size()) break;  // cut off inside the entry
            TSiteMapEntry entry;
            // Only <PARAM> tags between the object's start and its closing tag are read; parameter
            // names compare case-insensitively, and the first Name and the first Local win.
            for (size_t p = text.find('<', close); p < end; p = text.find('<', p + 1)) {
                if (!StartsWithNoCase(text, p, "<param")) continue;
                const size_t pclose = text.find('>', p);
                if (pclose == std::string_view::npos) break;
                const std::string_view param = text.substr(p, pclose - p + 1);
                const std::string name = Attribute(param, "name");
                std::string lowered;
                for (const char c : name) lowered.push_back(LowerAscii(c));
                if (lowered == "name" && entry.Name.empty()) {
                    entry.Name = DecodeEntities(Attribute(param, "value"));
                } else if (lowered == "local" && entry.Local.empty()) {
                    entry.Local = DecodeEntities(Attribute(param, "value"));
                }
            }
            open.back()->push_back(std::move(entry));
            // Scanning resumes at the </OBJECT> tag, which is then skipped as unknown markup.
            at = end;
            continue;
        }
        at = close + 1;
    }
    return root;
}

std::vector<std::string> SiteMapLocals(const std::vector<TSiteMapEntry>& entries) {
    std::vector<std::string> locals;
    CollectLocals(entries, locals);
    return locals;
}

}  // namespace tn

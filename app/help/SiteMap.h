// The contents (.hhc) and index (.hhk) of a help file: HTML lists of <OBJECT type=
// "text/sitemap"> entries with "Name" and "Local" parameters, nested by <UL>.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn {

struct TSiteMapEntry {
    std::string Name;   // as written, entities decoded (Windows-1252 text)
    std::string Local;  // the page, possibly with "#anchor"; empty for a folder
    std::vector<TSiteMapEntry> Children;
};

// The entries of a sitemap text. Lenient: unknown markup is skipped, a list nested deeper
// than kMaxSiteMapDepth is flattened into its parent, and a broken text gives what was read
// before the break.
inline constexpr int kMaxSiteMapDepth = 32;
std::vector<TSiteMapEntry> ParseSiteMap(std::string_view text);

// Every Local of the entries and their children, in order.
std::vector<std::string> SiteMapLocals(const std::vector<TSiteMapEntry>& entries);

// Decodes the character references of HTML text that the sitemaps use: &amp; &lt; &gt;
// &quot; &apos; and numeric ones (code points above 255 become '?').
std::string DecodeEntities(std::string_view text);

}  // namespace tn

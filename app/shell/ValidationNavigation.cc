/*
 * Keeps a form's table mapping validation codes, optionally narrowed by field tag, to the screen
 * that corrects them, and turns a code into a help topic number. Subclasses fill the table through
 * Fill, using Clear and Add, and Find then sorts and searches it.
 */
#include "app/shell/ValidationNavigation.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/StrProc.h"

namespace tn {

void TValidationNavigationList::Add(int screenIndex, const std::string& tag,
                                    const std::string& code) {
    entries_.push_back({screenIndex, tag, code});
}

std::optional<TValidationNavigationDetail> TValidationNavigationList::Find(
    const std::string& code, const std::string& tag) {
    // Sorts on every call, which reorders the list that Entries() returns. The sort is stable, so
    // entries with the same code and tag (ignoring case) keep the order they were added, and an
    // empty tag sorts ahead of any other.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const TValidationNavigationDetail& a, const TValidationNavigationDetail& b) {
                         const std::string ca = UpperAscii(a.Code), cb = UpperAscii(b.Code);
                         if (ca != cb) return ca < cb;
                         return UpperAscii(a.Tag) < UpperAscii(b.Tag);
                     });
    std::optional<TValidationNavigationDetail> anyTag;
    for (const TValidationNavigationDetail& entry : entries_) {
        // The match itself is case-sensitive; the case-blind sort only decides which of several
        // matches comes first.
        if (entry.Code != code) continue;
        if (entry.Tag == tag) return entry;
        if (entry.Tag.empty() && !anyTag) anyTag = entry;
    }
    return anyTag;
}

void TDJValidationNavigation::Fill() {
    Clear();
    for (const char* code :
         {"V7", "V17", "V21", "V35", "V1200", "V1211", "V1204", "V1930", "V1936", "V253"})
        Add(0, "", code);
}

int HelpNumberOfCode(const std::string& code) {
    if (code.empty()) return 0;
    int64_t base = 97000000;
    if (code[0] == 'V') base = 99000000;
    if (code[0] == 'M') base = 98000000;
    int64_t n = 0;
    std::string suffix;
    for (std::size_t i = 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c >= '0' && c <= '9') {
            // A run of digits too long for a topic number stops growing; no real code has one.
            if (n < 1000000) n = n * 10 + (c - '0');
        } else {
            suffix += c;
        }
    }
    // Example: for "M7b" the base is 98000000, n is 7, and the suffix "b" upper-cases to 'B' (66 -
    // 64 = 2), giving 98000702.
    int64_t result = base + n * 100;
    if (!suffix.empty()) result += static_cast<unsigned char>(UpperAscii(suffix)[0]) - 64;
    return static_cast<int>(result);
}

}  // namespace tn

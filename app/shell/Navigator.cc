/*
 * Turns the screen list into the navigator's tree nodes and View menu entries, and turns a
 * selected caption and tag into a print or switch request; level-1 entries set the parents that
 * later level-2 entries attach to.
 */
#include "app/shell/Navigator.h"

#include <cstdint>

#include "engine/text/NumText.h"

namespace tn {

std::optional<int> TagNumber(const std::string& tag) {
    const auto value = TextToInt64(tag);
    // Values outside 32 bits give none rather than wrapping, so "3000000000" reads as no number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

TNavigatorLayout BuildNavigator(const TScreenList& screens) {
    TNavigatorLayout layout;
    // Both stay -1 until the first level-1 entry, so earlier level-2 entries land at the top
    // level.
    int parentNode = -1;
    int parentMenu = -1;
    for (const TScreenEntry& entry : screens.Entries()) {
        if (!entry.Visible) continue;
        if (entry.Level == 1) {
            parentNode = static_cast<int>(layout.Nodes.size());
            layout.Nodes.push_back({entry.Caption, entry.Tag, entry.SecondText, -1});
            // A non-numeric level-1 tag leaves parentMenu unchanged, so its level-2 children join
            // the previous menu parent.
            if (const auto number = TagNumber(entry.Tag)) {
                parentMenu = static_cast<int>(layout.ViewMenu.size());
                layout.ViewMenu.push_back({entry.Caption, *number, -1});
            }
        } else if (entry.Level == 2) {
            layout.Nodes.push_back({entry.Caption, entry.Tag, entry.SecondText, parentNode});
            layout.ViewMenu.push_back({entry.Caption, TagNumber(entry.Tag).value_or(-1), parentMenu});
        }
    }
    return layout;
}

std::string RemoveFirstAmpersand(const std::string& caption) {
    std::string result = caption;
    const std::size_t amp = result.find('&');
    if (amp != std::string::npos) result.erase(amp, 1);
    return result;
}

TSelectRequest Select(const std::string& caption, const std::string& tag) {
    const std::string plain = RemoveFirstAmpersand(caption);
    // The print tag is tested before the caption, so even an empty caption prints.
    if (tag == kPrintTag) return {TSelectRequest::TKind::Print, -1};
    if (plain.empty()) return {};
    const auto number = TagNumber(tag);
    // A tag of "-1" asks for nothing.
    if (!number || *number < 0) return {};
    return {TSelectRequest::TKind::Switch, *number};
}

}  // namespace tn

// What the navigator shows, built from the screen list: the tree's nodes and the View menu's
// entries, and what selecting a node or an entry asks for. Plain data, so the rules are tested
// without widgets; the main window turns it into a tree and a menu.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/ScreenList.h"

namespace tn {

struct TNavigatorNode {
    std::string Caption;
    std::string Tag;
    std::string SecondText;
    int Parent = -1;  // position of the parent node; -1 at the top level
};

struct TViewMenuEntry {
    std::string Caption;
    int Tag = -1;     // the screen index
    int Parent = -1;  // position of the parent entry; -1 at the top of the View menu
};

struct TNavigatorLayout {
    std::vector<TNavigatorNode> Nodes;
    std::vector<TViewMenuEntry> ViewMenu;
};

// For each visible entry in order: level 1 adds a top-level node and, when its tag reads as an
// integer, a View menu entry, both remembered as the parents of what follows; level 2 adds a
// node and a menu entry under the remembered ones (the menu entry's tag -1 when the tag is not
// a number). So "Print" is in the tree but not in the View menu.
TNavigatorLayout BuildNavigator(const TScreenList& screens);

// The tag as an integer (strict decimal, 32 bits); none otherwise.
std::optional<int> TagNumber(const std::string& tag);

// What a selection in the tree or the View menu asks for.
struct TSelectRequest {
    enum class TKind { Nothing, Print, Switch } Kind = TKind::Nothing;
    int Index = -1;  // the requested screen index for Switch
};
// The first "&" of the caption is removed; the tag "print" prints; otherwise a non-empty
// caption with a tag reading as an integer of 0 or more asks for that screen.
TSelectRequest Select(const std::string& caption, const std::string& tag);

// The caption without its first "&".
std::string RemoveFirstAmpersand(const std::string& caption);

}  // namespace tn

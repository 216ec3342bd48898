// Where the main window opens: centred, or where it was when it last closed (when the host's
// "OpenInLastSavedPosition" says so), and never off a monitor that is gone. The rules work on
// the desktop given as data, so tests can describe any set of monitors.
//
// The placement file is "WindowStateAndPosition.ini" in the user settings folder, one section
// per program: "IsMaximized" (0/1), "Left", "Top", "Width", "Height" (pixels).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tn {

struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    // left <= x < left + width and top <= y < top + height
    bool Contains(int x, int y) const;
};

struct TMonitorInfo {
    TScreenRect Bounds;
    TScreenRect WorkArea;  // without task bars and docks
};

struct TDisplay {
    std::vector<TMonitorInfo> Monitors;  // the primary monitor first
    int SizingFrameWidth = 0;            // the border of a resizable window
    int SizingFrameHeight = 0;
};

// What the placement file holds for a window; missing keys read as false and 0.
struct TWindowPlacement {
    bool IsMaximized = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The window being placed: its designed size and minimum size (0: no minimum).
struct TPlacementWindow {
    int DesignedWidth = 0;
    int DesignedHeight = 0;
    int MinWidth = 0;
    int MinHeight = 0;
};

// Where to put the window: its (normal) geometry, and whether to maximise it there.
struct TPlacementResult {
    bool Centred = true;  // centred on the primary monitor at its designed size
    bool Maximized = false;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// The restore rules. `saved` is the section's values, read only when
// openInLastSavedPosition (pass what ReadWindowPlacement gives).
TPlacementResult PlanWindowPlacement(bool openInLastSavedPosition, const TWindowPlacement& saved,
                                     const TPlacementWindow& window, const TDisplay& display);

// The placement file and the program's default section (the program file's name without
// its extension: "TN2008DJ").
std::string PlacementFileName();
std::string DefaultPlacementSection();

TWindowPlacement ReadWindowPlacement(const std::string& section);
// Writes the five values. IniFileError when the file cannot be written.
void WriteWindowPlacement(const std::string& section, const TWindowPlacement& placement);

}  // namespace tn

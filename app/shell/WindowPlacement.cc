/*
 * Decides where the main window opens from the saved placement, the window's designed and minimum
 * sizes, and a description of the monitors. It also reads and writes the saved values in a
 * per-program section of an INI file. PlanWindowPlacement starts from a centred result and
 * overrides it only when the saved corner lands on a monitor. Finally it moves any window that is
 * not maximised to the top-left of a short work area.
 */
#include "app/shell/WindowPlacement.h"

#include <algorithm>

#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/ProcessInfo.h"

namespace tn {
namespace {

constexpr int kLowWorkAreaHeight = 600;

TPlacementResult CentredOn(const TMonitorInfo* monitor, int width, int height) {
    TPlacementResult result;
    result.Width = width;
    result.Height = height;
    if (monitor != nullptr) {
        // Uses integer halves: an 800x600 window on a 1920x1080 monitor at (0,0) gets (560, 240).
        // A window larger than the monitor gets a negative offset, and with no monitor the corner
        // stays at (0,0).
        result.Left = monitor->Bounds.Left + (monitor->Bounds.Width - width) / 2;
        result.Top = monitor->Bounds.Top + (monitor->Bounds.Height - height) / 2;
    }
    return result;
}

// The last monitor whose rectangle holds the point.
const TMonitorInfo* MonitorAt(const TDisplay& display, int x, int y) {
    const TMonitorInfo* found = nullptr;
    for (const auto& monitor : display.Monitors)
        if (monitor.Bounds.Contains(x, y)) found = &monitor;
    return found;
}

}  // namespace

bool TScreenRect::Contains(int x, int y) const {
    return Left <= x && x < Left + Width && Top <= y && y < Top + Height;
}

TPlacementResult PlanWindowPlacement(bool openInLastSavedPosition, const TWindowPlacement& saved,
                                     const TPlacementWindow& window, const TDisplay& display) {
    const TMonitorInfo* primary = display.Monitors.empty() ? nullptr : &display.Monitors.front();
    TPlacementResult result = CentredOn(primary, window.DesignedWidth, window.DesignedHeight);
    const TMonitorInfo* monitor = primary;

    if (openInLastSavedPosition) {
        // Never placed before: centred, whatever the work area.
        if (saved.Width == 0 && saved.Height == 0) return result;
        // A size that cannot be (a damaged file) gives way to the designed one.
        int width = saved.Width > 0 ? saved.Width : window.DesignedWidth;
        int height = saved.Height > 0 ? saved.Height : window.DesignedHeight;
        if (window.MinWidth > 0) width = std::max(width, window.MinWidth);
        if (window.MinHeight > 0) height = std::max(height, window.MinHeight);
        // A maximised window's corner is moved inward by the sizing frame before the lookup: saved
        // (-8, -8) with an 8-pixel frame tests (0, 0).
        const int x = saved.Left + (saved.IsMaximized ? display.SizingFrameWidth : 0);
        const int y = saved.Top + (saved.IsMaximized ? display.SizingFrameHeight : 0);
        // When no monitor holds the point, the centred designed-size result stands and the saved
        // size is ignored.
        if (const TMonitorInfo* found = MonitorAt(display, x, y)) {
            monitor = found;
            result.Centred = false;
            result.Width = width;
            result.Height = height;
            if (saved.IsMaximized) {
                result.Maximized = true;
                // A maximised window takes the corner of the found monitor's work area and keeps
                // the saved, minimum-clamped size as its normal geometry.
                result.Left = found->WorkArea.Left;
                result.Top = found->WorkArea.Top;
            } else {
                result.Left = saved.Left;
                result.Top = saved.Top;
            }
        }
    }

    // A small screen: the window goes to the work area's top-left corner.
    if (!result.Maximized && monitor != nullptr && monitor->WorkArea.Height <= kLowWorkAreaHeight) {
        // Applies to the found monitor, or to the primary when none was found. At 600 pixels or
        // less, the work-area corner replaces both the centring and the saved position, and the
        // size is left unchanged.
        result.Centred = false;
        result.Left = monitor->WorkArea.Left;
        result.Top = monitor->WorkArea.Top;
    }
    return result;
}

std::string PlacementFileName() {
    return platform::UserSettingsFolder() + platform::kPathDelimiter + "WindowStateAndPosition.ini";
}

std::string DefaultPlacementSection() {
    std::string name = platform::ExecutablePath();
    const std::size_t slash = name.find_last_of('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // Drops the extension only when the dot is not the first character: "/opt/tn/TN2008DJ.bin"
    // gives "TN2008DJ", while ".tn" stays whole.
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name.empty() ? "TN2008DJ" : name;
}

TWindowPlacement ReadWindowPlacement(const std::string& section) {
    const platform::IniFile ini(PlacementFileName());
    TWindowPlacement placement;
    // A missing section reads as all zeros, which PlanWindowPlacement treats as a window never
    // placed.
    placement.IsMaximized = ini.ReadBool(section, "IsMaximized", false);
    placement.Left = ini.ReadInteger(section, "Left", 0);
    placement.Top = ini.ReadInteger(section, "Top", 0);
    placement.Width = ini.ReadInteger(section, "Width", 0);
    placement.Height = ini.ReadInteger(section, "Height", 0);
    return placement;
}

void WriteWindowPlacement(const std::string& section, const TWindowPlacement& placement) {
    platform::IniFile ini(PlacementFileName());
    ini.WriteBool(section, "IsMaximized", placement.IsMaximized);
    ini.WriteInteger(section, "Left", placement.Left);
    ini.WriteInteger(section, "Top", placement.Top);
    ini.WriteInteger(section, "Width", placement.Width);
    ini.WriteInteger(section, "Height", placement.Height);
}

}  // namespace tn

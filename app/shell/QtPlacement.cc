/*
 * Connects the placement planner to Qt. It describes the desktop from QScreen, and on restore it
 * passes the saved placement (when the setting allows), the window's current and minimum size and
 * that desktop to PlanWindowPlacement, then applies the plan to the widget. Saving reads the
 * widget's geometry and writes it, turning a file error into false. Both restore and save fall
 * back to the default section when given an empty one.
 */
#include "app/shell/QtPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/shell/Settings.h"
#include "platform/IniFile.h"

namespace tn {
namespace {

TScreenRect ToRect(const QRect& r) {
    return TScreenRect{r.x(), r.y(), r.width(), r.height()};
}

// The border of a resizable window; window managers draw their own, so take a typical one.
constexpr int kSizingFrame = 4;

}  // namespace

TDisplay DisplayFromScreens() {
    TDisplay display;
    QScreen* primary = QGuiApplication::primaryScreen();
    // The primary screen is pushed first and skipped in the loop below, so it appears once and at
    // index 0; with no primary screen the list holds only the others.
    if (primary)
        display.Monitors.push_back(
            {ToRect(primary->geometry()), ToRect(primary->availableGeometry())});
    for (QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            display.Monitors.push_back(
                {ToRect(screen->geometry()), ToRect(screen->availableGeometry())});
    display.SizingFrameWidth = kSizingFrame;
    display.SizingFrameHeight = kSizingFrame;
    return display;
}

void RestoreWindowPlacement(QWidget* window, const std::string& section) {
    const bool useSaved = GetOpenInLastSavedPosition();
    // With saved positions off, an empty placement is passed and useSaved false tells the planner
    // not to use it.
    const TWindowPlacement saved =
        useSaved ? ReadWindowPlacement(section.empty() ? DefaultPlacementSection() : section)
                 : TWindowPlacement{};
    const TPlacementWindow facts{window->width(), window->height(), window->minimumWidth(),
                                 window->minimumHeight()};
    const TPlacementResult plan = PlanWindowPlacement(useSaved, saved, facts, DisplayFromScreens());
    window->resize(plan.Width, plan.Height);
    window->move(plan.Left, plan.Top);
    // Only the maximized bit is changed; any other window state bits are kept as they were.
    window->setWindowState(plan.Maximized ? (window->windowState() | Qt::WindowMaximized)
                                          : (window->windowState() & ~Qt::WindowMaximized));
}

bool SaveWindowPlacement(QWidget* window, const std::string& section) {
    TWindowPlacement placement;
    placement.IsMaximized = window->isMaximized();
    placement.Left = window->x();
    placement.Top = window->y();
    placement.Width = window->width();
    placement.Height = window->height();
    try {
        WriteWindowPlacement(section.empty() ? DefaultPlacementSection() : section, placement);
        return true;
    } catch (const platform::IniFileError&) {
        return false;
    }
}

}  // namespace tn

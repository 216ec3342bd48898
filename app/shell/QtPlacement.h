// Window placement for Qt windows: the desktop from QScreen, the window's geometry in and out.
#pragma once

#include <string>

#include "app/shell/WindowPlacement.h"

class QWidget;

namespace tn {

// The monitors of the desktop, the primary first.
TDisplay DisplayFromScreens();

// Places a window that is about to be shown, from the placement file's section (the
// program's default section when empty) when GetOpenInLastSavedPosition says so.
void RestoreWindowPlacement(QWidget* window, const std::string& section = std::string());
// Writes the window's placement; false (and nothing else) when the file cannot be written,
// so closing never fails on it.
bool SaveWindowPlacement(QWidget* window, const std::string& section = std::string());

}  // namespace tn

// The colour scheme applied to Qt widgets (see Colours.h for the colours and the rules).
#pragma once

#include <QColor>

#include "app/shell/Colours.h"

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QWidget;

namespace tn {

QColor ToQColor(TColour colour);

// Reads the display's colour depth and the system's window colour (program start).
void InitEditColoursFromScreen();

void ColourTitleBar(QLabel* label);
void ColourSectionHeader(QLabel* label);
void ColourGroupBox(QGroupBox* box);
void ColourDatePicker(QCalendarWidget* calendar);

// Colours every component of a screen by ColourRoleOf: labels by their object names, group
// boxes, and date pickers (calendar widgets, and date edits with a pop-up calendar).
void ColourScreen(QWidget* screen);

}  // namespace tn

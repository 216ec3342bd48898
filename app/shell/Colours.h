// The fixed colour scheme of the program's windows, and the colour of edits by the display's
// colour depth. Which control takes which colour is decided here as well (ColourRoleOf);
// Colouring.h applies the colours to Qt widgets.
#pragma once

#include <cstdint>
#include <string_view>

namespace tn {

struct TColour {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    friend bool operator==(const TColour&, const TColour&) = default;
};

inline constexpr TColour kWhite{255, 255, 255};

struct TColourScheme {
    TColour NavigatorBackground{101, 120, 157};
    TColour NavigatorText = kWhite;
    TColour TitleBarBackground{101, 120, 157};
    TColour TitleBarText = kWhite;
    TColour SectionHeaderBackground{51, 102, 153};
    TColour SectionHeaderText = kWhite;
    TColour PanelBackground = kWhite;          // panels and group boxes
    TColour CalendarDays{0, 0, 128};           // navy
    TColour CalendarWeekendDays{0, 128, 128};  // teal
    TColour GradientEnd{242, 237, 230};        // the navigator's strip runs to this colour
};

// The one scheme of the process.
const TColourScheme& ColourScheme();

// An enabled edit takes the system's window colour; a disabled one a light blue, paler on
// displays of more than 15 bits per pixel.
TColour EditColourFor(bool enabled, int colourDepth, TColour systemWindowColour);
// Fixes the display's colour depth and window colour at program start (before: 24 bits, white).
void InitEditColours(int colourDepth, TColour systemWindowColour);
TColour EditColour(bool enabled);

// The colours a screen's component takes, by its kind and name: a date picker its calendar
// colours; a label named "lblTitle" the title bar's; a label named "lbl...Header" a section
// header's (names in any case); a group box the panel background.
enum class TComponentKind { Label, GroupBox, DatePicker, Other };
enum class TColourRole { None, TitleBar, SectionHeader, GroupBox, DatePicker };
TColourRole ColourRoleOf(TComponentKind kind, std::string_view name);

}  // namespace tn

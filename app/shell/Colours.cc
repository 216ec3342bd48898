/*
 * Keeps the display's colour depth and window colour in process-wide atomics, the colour packed
 * into one integer so it is stored and read as a single value; EditColour reads both and passes
 * them to the pure EditColourFor. ColourRoleOf maps a component's kind and name to the role that
 * picks its colours from the fixed scheme.
 */
#include "app/shell/Colours.h"

#include <atomic>

#include "engine/text/StrProc.h"

namespace tn {
namespace {

std::atomic<int> gColourDepth{24};
std::atomic<uint32_t> gWindowColour{0xFFFFFF};

// Red goes in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so {101, 120, 157} packs to
// 0x65789D. Unpack reverses this by shifting and truncating to 8 bits, so the default 0xFFFFFF
// reads back as white.
uint32_t Pack(TColour c) {
    return (uint32_t{c.Red} << 16) | (uint32_t{c.Green} << 8) | c.Blue;
}
TColour Unpack(uint32_t v) {
    return TColour{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                   static_cast<uint8_t>(v)};
}

}  // namespace

const TColourScheme& ColourScheme() {
    static const TColourScheme kScheme;
    return kScheme;
}

TColour EditColourFor(bool enabled, int colourDepth, TColour systemWindowColour) {
    if (enabled) return systemWindowColour;
    // A depth of 16 or more gives {216, 228, 248}; a depth of 15 or less gives {166, 202, 240}.
    return colourDepth > 15 ? TColour{216, 228, 248} : TColour{166, 202, 240};
}

void InitEditColours(int colourDepth, TColour systemWindowColour) {
    gColourDepth = colourDepth;
    gWindowColour = Pack(systemWindowColour);
}

TColour EditColour(bool enabled) {
    return EditColourFor(enabled, gColourDepth, Unpack(gWindowColour));
}

TColourRole ColourRoleOf(TComponentKind kind, std::string_view name) {
    switch (kind) {
        case TComponentKind::DatePicker:
            return TColourRole::DatePicker;
        case TComponentKind::GroupBox:
            return TColourRole::GroupBox;
        case TComponentKind::Label: {
            const std::string upper = UpperAscii(name);
            if (upper == "LBLTITLE") return TColourRole::TitleBar;
            // At least 9 characters, so the "LBL" prefix and the "HEADER" suffix cannot overlap:
            // "LBLHEADER" qualifies, but "LBLHEADE" does not.
            if (upper.size() >= 9 && upper.compare(0, 3, "LBL") == 0 &&
                upper.compare(upper.size() - 6, 6, "HEADER") == 0)
                return TColourRole::SectionHeader;
            return TColourRole::None;
        }
        case TComponentKind::Other:
            return TColourRole::None;
    }
    return TColourRole::None;
}

}  // namespace tn

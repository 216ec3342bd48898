/*
 * Tests the shell colouring helpers: how an edit field's colour is picked from its read-only flag
 * and the screen's colour depth, how a widget kind and object name map to a colour role, and how
 * the whole scheme lands on a small widget tree. InitEditColours stores shared state that
 * EditColour reads later, so the depth test puts back a known setting before it ends.
 */
#include "app/shell/Colours.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QTextCharFormat>
#include <QWidget>
#include <vector>

#include "app/shell/Colouring.h"

namespace tn {
namespace {

TEST(ColoursTest, EditColourByDepth) {
    const TColour window{250, 250, 250};
    // A read-only edit takes the window colour whatever the depth, even at 8 bits.
    EXPECT_EQ(EditColourFor(true, 8, window), window);
    // Depths of 16 and above give the lighter blue; 15 and below give the darker one, so 16 is the
    // boundary.
    EXPECT_EQ(EditColourFor(false, 32, window), (TColour{216, 228, 248}));
    EXPECT_EQ(EditColourFor(false, 16, window), (TColour{216, 228, 248}));
    EXPECT_EQ(EditColourFor(false, 15, window), (TColour{166, 202, 240}));
    EXPECT_EQ(EditColourFor(false, 8, window), (TColour{166, 202, 240}));
    // After this call EditColour(false) answers from the 8-bit choice, and EditColour(true)
    // answers from the window colour passed here.
    InitEditColours(8, window);
    EXPECT_EQ(EditColour(false), (TColour{166, 202, 240}));
    EXPECT_EQ(EditColour(true), window);
    // Restores a 24-bit, white-window setting so later tests do not inherit the 8-bit colours.
    InitEditColours(24, kWhite);
}

TEST(ColoursTest, RolesByKindAndName) {
    struct Case {
        TComponentKind kind;
        const char* name;
        TColourRole role;
    };
    // Names match without regard to case but must match whole: "lblTitle2" and "lblHeaderText" get
    // no role. A section header needs both the "lbl" start and the "Header" end, so "ClaimHeader"
    // fails. Kind Other gets no role even with a matching name.
    const std::vector<Case> cases = {
        {TComponentKind::Label, "lblTitle", TColourRole::TitleBar},
        {TComponentKind::Label, "LBLTITLE", TColourRole::TitleBar},
        {TComponentKind::Label, "lblTitle2", TColourRole::None},
        {TComponentKind::Label, "lblClaimHeader", TColourRole::SectionHeader},
        {TComponentKind::Label, "LblDeclarationHEADER", TColourRole::SectionHeader},
        {TComponentKind::Label, "lblHeader", TColourRole::SectionHeader},
        {TComponentKind::Label, "lblHeaderText", TColourRole::None},
        {TComponentKind::Label, "ClaimHeader", TColourRole::None},
        {TComponentKind::Label, "", TColourRole::None},
        {TComponentKind::Other, "lblTitle", TColourRole::None},
        {TComponentKind::GroupBox, "grpbxAnything", TColourRole::GroupBox},
        {TComponentKind::DatePicker, "ebDate", TColourRole::DatePicker},
    };
    // The name is streamed so a failing row can be identified.
    for (const auto& c : cases) EXPECT_EQ(ColourRoleOf(c.kind, c.name), c.role) << c.name;
}

TEST(ColoursTest, SchemeAppliedToAScreen) {
    QWidget screen;
    auto* title = new QLabel("Claim Details", &screen);
    title->setObjectName("lblTitle");
    auto* header = new QLabel("Claim", &screen);
    header->setObjectName("lblClaimHeader");
    auto* plain = new QLabel("ABN", &screen);
    plain->setObjectName("lblABN");
    auto* box = new QGroupBox("Period", &screen);
    auto* date = new QDateEdit(box);
    // With the popup on, the date edit owns a calendar widget whose weekday formats can be
    // coloured.
    date->setCalendarPopup(true);
    // The date edit sits inside the group box, so this shows ColourScreen reaching grandchildren
    // as well as direct children.
    ColourScreen(&screen);

    const auto colourOf = [](QWidget* w, QPalette::ColorRole role) {
        return w->palette().color(role);
    };
    EXPECT_EQ(colourOf(title, QPalette::Window), QColor(101, 120, 157));
    EXPECT_EQ(colourOf(title, QPalette::WindowText), QColor(Qt::white));
    // Auto-fill must be on, or the label would not paint its Window colour. The plain label below
    // stays unfilled because it has no role.
    EXPECT_TRUE(title->autoFillBackground());
    EXPECT_EQ(colourOf(header, QPalette::Window), QColor(51, 102, 153));
    EXPECT_EQ(colourOf(header, QPalette::WindowText), QColor(Qt::white));
    EXPECT_FALSE(plain->autoFillBackground());
    EXPECT_EQ(colourOf(box, QPalette::Window), QColor(Qt::white));
    ASSERT_NE(date->calendarWidget(), nullptr);
    // Weekdays and Sunday get different text colours, navy here against teal below.
    EXPECT_EQ(date->calendarWidget()->weekdayTextFormat(Qt::Wednesday).foreground().color(),
              QColor(0, 0, 128));
    EXPECT_EQ(date->calendarWidget()->weekdayTextFormat(Qt::Sunday).foreground().color(),
              QColor(0, 128, 128));
}

}  // namespace
}  // namespace tn

/*
 * Applies the colour scheme from Colours.h to Qt widgets through their palettes. ColourScreen
 * sorts every descendant into a kind by its Qt type and asks ColourRoleOf, given that kind and the
 * object name, what role the widget plays. Title bars, section headers, group boxes and date
 * pickers are recoloured, and all other widgets are left as they are. InitEditColoursFromScreen
 * passes the primary screen's colour depth and the palette's Base colour to InitEditColours.
 */
#include "app/shell/Colouring.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTextCharFormat>
#include <optional>

namespace tn {
namespace {

// Works on a copy of the palette and sets it back. Auto-fill is needed for the Window colour to be
// painted behind widgets such as labels.
void SetColours(QWidget* widget, TColour background, std::optional<TColour> text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(background));
    if (text) palette.setColor(QPalette::WindowText, ToQColor(*text));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

TComponentKind KindOf(QObject* object) {
    if (qobject_cast<QLabel*>(object)) return TComponentKind::Label;
    if (qobject_cast<QGroupBox*>(object)) return TComponentKind::GroupBox;
    if (qobject_cast<QCalendarWidget*>(object)) return TComponentKind::DatePicker;
    // A date edit counts as a date picker only when it has a pop-up calendar; otherwise it is
    // Other.
    if (auto* edit = qobject_cast<QDateEdit*>(object); edit && edit->calendarPopup())
        return TComponentKind::DatePicker;
    return TComponentKind::Other;
}

}  // namespace

QColor ToQColor(TColour colour) {
    return QColor(colour.Red, colour.Green, colour.Blue);
}

void InitEditColoursFromScreen() {
    // Without a primary screen, a depth of 24 is assumed. Base is the active background colour of
    // edit fields, not of windows.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QColor window = QApplication::palette().color(QPalette::Active, QPalette::Base);
    InitEditColours(screen ? screen->depth() : 24, TColour{static_cast<uint8_t>(window.red()),
                                                           static_cast<uint8_t>(window.green()),
                                                           static_cast<uint8_t>(window.blue())});
}

void ColourTitleBar(QLabel* label) {
    SetColours(label, ColourScheme().TitleBarBackground, ColourScheme().TitleBarText);
}

void ColourSectionHeader(QLabel* label) {
    SetColours(label, ColourScheme().SectionHeaderBackground, ColourScheme().SectionHeaderText);
}

void ColourGroupBox(QGroupBox* box) {
    SetColours(box, ColourScheme().PanelBackground, std::nullopt);
}

// Only the text colour of the day names changes: Monday to Friday use CalendarDays, and Saturday
// and Sunday use CalendarWeekendDays.
void ColourDatePicker(QCalendarWidget* calendar) {
    QTextCharFormat days;
    days.setForeground(ToQColor(ColourScheme().CalendarDays));
    QTextCharFormat weekend;
    weekend.setForeground(ToQColor(ColourScheme().CalendarWeekendDays));
    for (const Qt::DayOfWeek day :
         {Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday})
        calendar->setWeekdayTextFormat(day, days);
    calendar->setWeekdayTextFormat(Qt::Saturday, weekend);
    calendar->setWeekdayTextFormat(Qt::Sunday, weekend);
}

void ColourScreen(QWidget* screen) {
    // findChildren searches recursively, so widgets nested inside group boxes and other containers
    // are coloured as well.
    for (QWidget* child : screen->findChildren<QWidget*>()) {
        switch (ColourRoleOf(KindOf(child), child->objectName().toStdString())) {
            case TColourRole::TitleBar:
                ColourTitleBar(static_cast<QLabel*>(child));
                break;
            case TColourRole::SectionHeader:
                ColourSectionHeader(static_cast<QLabel*>(child));
                break;
            case TColourRole::GroupBox:
                ColourGroupBox(static_cast<QGroupBox*>(child));
                break;
            case TColourRole::DatePicker:
                // A date edit is coloured through its calendar widget, and only when it has one.
                if (auto* calendar = qobject_cast<QCalendarWidget*>(child))
                    ColourDatePicker(calendar);
                else if (auto* edit = qobject_cast<QDateEdit*>(child);
                         edit && edit->calendarWidget())
                    ColourDatePicker(edit->calendarWidget());
                break;
            case TColourRole::None:
                break;
        }
    }
}

}  // namespace tn

/*
 * Implements the date edit: a numeric entry control switched to the atDate8 kind, with a flat
 * arrow button inside its right edge that drops down a calendar. The calendar and its popup window
 * are built on first use and kept. A pick writes the date text and hands the focus back to the
 * control. The model's date is set when the exit check reads the text through ExitDate. Dates pass
 * between the model's std::chrono dates and Qt's QDate through two local converters.
 */
#include "app/input/DateEdit.h"

#include <QCalendarWidget>
#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shell/Colouring.h"

namespace tn {
namespace {

QDate ToQDate(const TDate& date) {
    return QDate(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                 static_cast<int>(unsigned(date.day())));
}

TDate FromQDate(const QDate& date) {
    return TDate{std::chrono::year{date.year()}, std::chrono::month{unsigned(date.month())},
                 std::chrono::day{unsigned(date.day())}};
}

}  // namespace

// Assigning atDate8 applies its kind row: left-aligned, at most ten characters, digits and the
// date separator. The button takes no focus, so clicking it leaves the focus where it was until
// ShowCalendar moves it.
TDateEdit::TDateEdit(QWidget* parent) : TCustomNumEdit(parent), button_(new QToolButton(this)) {
    Model().SetATODataType(edit::TATODataType::atDate8);
    button_->setObjectName(QStringLiteral("btnCalendar"));
    button_->setAccessibleName(QStringLiteral("Calendar"));
    button_->setArrowType(Qt::DownArrow);
    button_->setCursor(Qt::ArrowCursor);
    button_->setFocusPolicy(Qt::NoFocus);
    button_->setAutoRaise(true);
    connect(button_, &QToolButton::clicked, this, &TDateEdit::ShowCalendar);
}

TDateEdit::~TDateEdit() = default;

void TDateEdit::SetDate(std::optional<TDate> date) {
    Model().SetEnteredDate(date);
    SetText(date ? DateText(*date) : std::string());
}

bool TDateEdit::ExitCheck() {
    // The base check runs first, and ExitDate, which reads and rewrites the date, runs only when
    // the base check accepts the exit.
    return TCustomNumEdit::ExitCheck() && Model().ExitDate();
}

void TDateEdit::keyPressEvent(QKeyEvent* event) {
    // F4 or Alt+Down open the calendar; on a read-only control they fall through to the base
    // handler.
    const bool openKey = event->key() == Qt::Key_F4 ||
                         (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (openKey && !isReadOnly()) {
        ShowCalendar();
        event->accept();
        return;
    }
    // "/" into an empty control (or over all of its text) is today.
    if (!isReadOnly() && event->text() == QStringLiteral("/") &&
        selectedText().size() == text().size()) {
        // Today by the local clock, written as dd/mm/yyyy.
        SetText(DateText(FromQDate(QDate::currentDate())));
        event->accept();
        return;
    }
    TCustomNumEdit::keyPressEvent(event);
}

void TDateEdit::resizeEvent(QResizeEvent* event) {
    TCustomNumEdit::resizeEvent(event);
    // The button is a square as tall as the inside of the frame, set against the right edge: with
    // height 24 and frame 2 it is 20 by 20 at x = width - 22.
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int side = height() - 2 * frame;
    button_->setGeometry(width() - frame - side, frame, side, side);
    // The right text margin keeps typed text from running under the button.
    setTextMargins(0, 0, side, 0);
}

QCalendarWidget* TDateEdit::Calendar() {
    // Built once, and later calls return the same calendar. The popup is a Qt::Popup child of the
    // control, so Qt closes it on a click outside and deletes it with the control.
    if (calendar_) return calendar_;
    popup_ = new QWidget(this, Qt::Popup);
    popup_->setObjectName(QStringLiteral("calendarPopup"));
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(0, 0, 0, 0);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setObjectName(QStringLiteral("calendar"));
    calendar_->setAccessibleName(QStringLiteral("Calendar"));
    // Month and day names do not follow the user's locale any more than the dates do.
    calendar_->setLocale(QLocale(QLocale::English, QLocale::Australia));
    calendar_->setFirstDayOfWeek(Qt::Monday);
    calendar_->setGridVisible(true);
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    layout->addWidget(calendar_);
    // The filter lets Escape close the popup while the calendar has the keyboard (see
    // eventFilter).
    calendar_->installEventFilter(this);
    // clicked covers a mouse pick and activated a pick by Enter or double click; both end in
    // PickDate.
    connect(calendar_, &QCalendarWidget::clicked, this, &TDateEdit::PickDate);
    connect(calendar_, &QCalendarWidget::activated, this, &TDateEdit::PickDate);
    ColourDatePicker(calendar_);
    return calendar_;
}

bool TDateEdit::IsCalendarShown() const {
    return popup_ && popup_->isVisible();
}

void TDateEdit::ShowCalendar() {
    if (isReadOnly() || !isEnabled()) return;
    if (!hasFocus()) {
        setFocus(Qt::MouseFocusReason);
        // The control the user was in refused to be left.
        if (!hasFocus()) return;
    }
    QCalendarWidget* calendar = Calendar();
    // The text goes through ExpandDigitDate first, so eight typed digits such as 01022008 open on
    // 1 February 2008; a text that reads as no date opens on today.
    const auto shown = ReadDateText(ExpandDigitDate(Text()));
    const QDate date = shown ? ToQDate(*shown) : QDate::currentDate();
    calendar->setSelectedDate(date);
    calendar->setCurrentPage(date.year(), date.month());
    popup_->adjustSize();
    // Below the control, kept on its screen.
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        const QSize size = popup_->sizeHint();
        // A popup that would pass the bottom of the screen's free area opens above the control
        // instead.
        if (at.y() + size.height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - size.height());
        // The popup's right edge is kept on screen; the max keeps the upper bound no lower than
        // the lower one, as std::clamp needs, so a popup wider than the area starts at the area's
        // left edge.
        at.setX(
            std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    }
    popup_->move(at);
    popup_->show();
    // The calendar takes the keyboard so the arrows and Enter move through and pick dates.
    calendar->setFocus(Qt::PopupFocusReason);
}

bool TDateEdit::eventFilter(QObject* watched, QEvent* event) {
    // Only Escape on the calendar is taken: it closes the popup and is consumed so it goes no
    // further.
    if (watched == calendar_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        CloseCalendar();
        return true;
    }
    return TCustomNumEdit::eventFilter(watched, event);
}

void TDateEdit::CloseCalendar() {
    if (popup_) popup_->hide();
    // The focus returns to the edit whether or not the popup exists.
    setFocus(Qt::PopupFocusReason);
}

void TDateEdit::PickDate(const QDate& date) {
    SetText(DateText(FromQDate(date)));
    CloseCalendar();
    // Selecting all means a typed character or "/" replaces the picked date.
    selectAll();
}

}  // namespace tn

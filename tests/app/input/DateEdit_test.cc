// The date edit, offscreen: typing, today's shortcut, the exit check and the calendar.
#include "app/input/DateEdit.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDate>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <vector>

#include "QtHelpers.h"
#include "support/RecordingDialogs.h"

namespace tn {
namespace {

using Strings = std::vector<std::string>;

// Formats the current date through the same DateText the control uses, so the expectation matches
// its display whatever day the test runs.
std::string Today() {
    const QDate today = QDate::currentDate();
    return DateText(TDate{std::chrono::year{today.year()},
                          std::chrono::month{unsigned(today.month())},
                          std::chrono::day{unsigned(today.day())}});
}

// The fixture builds a window holding the date edit followed by a QLineEdit. Tab from the date
// therefore moves focus to `after`, which is what makes the control exit.
class DateEditTest : public testing::Test {
  protected:
    void SetUp() override {
        test::EnsureQtApp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        date = new TDateEdit(window.get());
        date->setObjectName("ebClaimPeriodFrom");
        after = new QLineEdit(window.get());
        layout->addWidget(date);
        layout->addWidget(after);
        window->resize(240, 80);
        window->show();
        window->activateWindow();
        // Focus changes and exits only happen in an active window, so the test stops here if
        // activation fails.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The spy watches the base-class TCustomNumEdit::Exited signal, which fires each time the
        // control is left with its value accepted.
        exits = std::make_unique<QSignalSpy>(date, &TCustomNumEdit::Exited);
        date->setFocus(Qt::TabFocusReason);
    }
    void TearDown() override {
        // The spy is destroyed before the window, because it is attached to the date edit, a child
        // that the window deletes.
        exits.reset();
        window.reset();
    }

    // Records the messages the control would show, so tests can check refusals without a dialog
    // blocking.
    test::RecordingDialogs dialogs;
    std::unique_ptr<QWidget> window;
    TDateEdit* date = nullptr;
    QLineEdit* after = nullptr;
    std::unique_ptr<QSignalSpy> exits;
};

TEST_F(DateEditTest, IsAnEightCharacterDateControl) {
    EXPECT_EQ(date->Model().ATODataType(), edit::TATODataType::atDate8);
    EXPECT_EQ(date->maxLength(), 10);
    // The '-', '.' and 'x' are dropped. Only digits and '/' get in, within a maximum length of 10
    // that fits dd/mm/yyyy.
    QTest::keyClicks(date, "01-07.2008x");
    EXPECT_EQ(date->Text(), "01072008");
}

TEST_F(DateEditTest, TypedDatesOnExit) {
    struct Case {
        const char* typed;
        const char* shown;  // nullptr: refused
    };
    const Case cases[] = {
        {"010708", "01/07/2008"},
        {"01072008", "01/07/2008"},
        {"1/7/08", "01/07/2008"},
        {"29/2/2008", "29/02/2008"},
        {"31022008", nullptr},
        {"1/7", nullptr},
        {"", ""},
    };
    // The fixture is shared by every case, so messages, exits and text are reset before each one
    // is typed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.messages.clear();
        exits->clear();
        date->setFocus(Qt::TabFocusReason);
        date->selectAll();
        QTest::keyClick(date, Qt::Key_Delete);
        QTest::keyClicks(date, c.typed);
        QTest::keyClick(date, Qt::Key_Tab);
        // An accepted date moves focus on, is rewritten as dd/mm/yyyy and exits once. Empty text
        // is also accepted, but yields no date.
        if (c.shown) {
            EXPECT_TRUE(after->hasFocus());
            EXPECT_EQ(date->Text(), c.shown);
            EXPECT_EQ(exits->count(), 1);
            EXPECT_EQ(date->Date().has_value(), *c.shown != '\0');
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            // A refused date keeps the focus, shows exactly one message, does not exit, and leaves
            // the whole text selected for retyping.
            EXPECT_TRUE(date->hasFocus());
            EXPECT_EQ(test::MessageTexts(dialogs),
                      Strings{"The date must be in dd/mm/yyyy format !"});
            EXPECT_EQ(exits->count(), 0);
            EXPECT_EQ(date->selectedText(), date->text());
        }
    }
}

// '/' gives today's date only when the control is empty or all of its text is selected; anywhere
// else it is typed as the separator.
TEST_F(DateEditTest, SlashIntoAnEmptyControlIsToday) {
    QTest::keyClicks(date, "/");
    EXPECT_EQ(date->Text(), Today());
    // Elsewhere "/" is the separator.
    date->selectAll();
    QTest::keyClick(date, Qt::Key_Delete);
    QTest::keyClicks(date, "1/7/08");
    EXPECT_EQ(date->Text(), "1/7/08");
    // Over the whole selected text, it is today again.
    date->selectAll();
    QTest::keyClicks(date, "/");
    EXPECT_EQ(date->Text(), Today());
}

TEST_F(DateEditTest, CalendarPicksADateWithoutLeavingTheControl) {
    QTest::keyClicks(date, "15/03/2008");
    // F4 opens the calendar on the date already typed. Its pop-up taking the focus must neither
    // count as an exit nor trigger the format check.
    QTest::keyClick(date, Qt::Key_F4);
    ASSERT_TRUE(date->IsCalendarShown());
    QCalendarWidget* calendar = date->Calendar();
    EXPECT_EQ(calendar->selectedDate(), QDate(2008, 3, 15));
    EXPECT_EQ(exits->count(), 0) << "the pop-up taking the focus is no exit";
    EXPECT_TRUE(dialogs.messages.empty());

    // Emitting clicked directly stands in for a pick without aiming at a calendar cell. The pick
    // closes the calendar, writes the text and leaves the control still in editing, so the exit
    // comes only with the Tab.
    emit calendar->clicked(QDate(2008, 4, 2));
    EXPECT_FALSE(date->IsCalendarShown());
    EXPECT_EQ(date->Text(), "02/04/2008");
    EXPECT_TRUE(date->hasFocus());
    EXPECT_TRUE(date->IsEditing());
    QTest::keyClick(date, Qt::Key_Tab);
    EXPECT_EQ(exits->count(), 1);
    ASSERT_TRUE(date->Date());
    EXPECT_EQ(DateText(*date->Date()), "02/04/2008");
}

TEST_F(DateEditTest, CalendarOpensOnTodayWhenEmptyAndEscapeClosesIt) {
    // Alt+Down also opens the calendar, on today's date when the control is empty. Escape closes
    // it without writing text or exiting.
    QTest::keyClick(date, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(date->IsCalendarShown());
    EXPECT_EQ(date->Calendar()->selectedDate(), QDate::currentDate());
    QTest::keyClick(date->Calendar(), Qt::Key_Escape);
    EXPECT_FALSE(date->IsCalendarShown());
    EXPECT_EQ(date->Text(), "");
    EXPECT_TRUE(date->hasFocus());
    EXPECT_EQ(exits->count(), 0);
}

TEST_F(DateEditTest, CalendarButtonEntersTheControlFirst) {
    // Leaving first gives one exit. The button must then put the control back into editing before
    // the calendar opens, so that leaving after the pick gives a second exit carrying the new
    // date.
    after->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(exits->count(), 1);
    auto* button = date->findChild<QToolButton*>("btnCalendar");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(date->IsCalendarShown());
    EXPECT_TRUE(date->IsEditing());
    emit date->Calendar()->clicked(QDate(2008, 6, 30));
    after->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(exits->count(), 2) << "the screen hears of the picked date";
    EXPECT_EQ(date->Text(), "30/06/2008");
}

TEST_F(DateEditTest, CalendarColours) {
    QCalendarWidget* calendar = date->Calendar();
    // The weekday and Sunday text colours are fixed values on the calendar's formats.
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Wednesday).foreground().color(), QColor(0, 0, 128));
    EXPECT_EQ(calendar->weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(0, 128, 128));
}

TEST_F(DateEditTest, SetDateShowsIt) {
    date->SetDate(TDate{std::chrono::year{2008}, std::chrono::June, std::chrono::day{30}});
    EXPECT_EQ(date->Text(), "30/06/2008");
    // Passing nullopt clears both the shown text and Date().
    date->SetDate(std::nullopt);
    EXPECT_EQ(date->Text(), "");
    EXPECT_FALSE(date->Date());
}

}  // namespace
}  // namespace tn

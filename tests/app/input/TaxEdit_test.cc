// The entry control as a widget, offscreen: typing, pasting, entering and leaving it.
#include "app/input/TaxEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtHelpers.h"
#include "app/shell/QtUserDialogs.h"
#include "support/RecordingDialogs.h"

namespace tn {
namespace {

using Strings = std::vector<std::string>;

using test::MessageTexts;

// A window with the control under test, a second entry control and a plain edit, in tab
// order; the window is shown and active.
class TaxEditTest : public testing::Test {
  protected:
    // The window must be active before the tests start, since only an active window's controls
    // receive focus-in and focus-out. Focus starts in the plain edit, so the control under test is
    // not being edited when a test begins.
    void SetUp() override {
        test::EnsureQtApp();
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        // The controls and the layout are owned by the window through their parent, so resetting
        // the window frees them all.
        edit = new TTaxEdit(window.get());
        edit->setObjectName("ebUnderTest");
        neighbour = new TTaxEdit(window.get());
        neighbour->setObjectName("ebNeighbour");
        plain = new QLineEdit(window.get());
        layout->addWidget(edit);
        layout->addWidget(neighbour);
        layout->addWidget(plain);
        window->resize(300, 120);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        plain->setFocus(Qt::OtherFocusReason);
        // The spies count Exited signals; the tests expect one per accepted exit and none for a
        // refused one.
        exits = std::make_unique<QSignalSpy>(edit, &TCustomNumEdit::Exited);
        neighbourExits = std::make_unique<QSignalSpy>(neighbour, &TCustomNumEdit::Exited);
    }
    void TearDown() override {
        // The spies are dropped before the window, so they never outlive the controls they watch.
        exits.reset();
        neighbourExits.reset();
        window.reset();
    }

    // Puts the focus into the control under test as a Tab would.
    void EnterEdit() {
        // Moving to the plain edit first makes the Tab-reason setFocus a real entry, even when the
        // control already had focus.
        plain->setFocus(Qt::OtherFocusReason);
        edit->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(edit->hasFocus());
    }

    // Messages the controls show are recorded here; the real-box test swaps in QtUserDialogs and
    // then puts this one back.
    test::RecordingDialogs dialogs;
    std::unique_ptr<QWidget> window;
    TTaxEdit* edit = nullptr;
    TTaxEdit* neighbour = nullptr;
    QLineEdit* plain = nullptr;
    std::unique_ptr<QSignalSpy> exits;
    std::unique_ptr<QSignalSpy> neighbourExits;
};

TEST_F(TaxEditTest, TypingGoesThroughTheKeyFilter) {
    // keyClicks goes through the key filter. With MaxLength 8, 'a' is refused and the whole part
    // stops at five digits. The third decimal is cut, Backspace edits normally, and a '-' typed at
    // Home lands in front.
    edit->Model().SetNumericType(TNumericType::ntCurrencyCnt);
    edit->Model().SetMaxLength(8);
    EnterEdit();
    QTest::keyClicks(edit, "12a3456");
    EXPECT_EQ(edit->Text(), "12345");
    QTest::keyClicks(edit, ".678");
    EXPECT_EQ(edit->Text(), "12345.67");
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "12345.6");
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClicks(edit, "-");
    EXPECT_EQ(edit->Text(), "-12345.6");
}

TEST_F(TaxEditTest, WordStartsAreCapitalised) {
    edit->Model().SetATODataType(edit::TATODataType::atText);
    EnterEdit();
    // The text data type raises each word start as it is typed.
    QTest::keyClicks(edit, "norvik central");
    EXPECT_EQ(edit->Text(), "Norvik Central");
}

TEST_F(TaxEditTest, AcceptedExitShowsTheDisplayForm) {
    edit->Model().SetNumericType(TNumericType::ntABN);
    EnterEdit();
    QTest::keyClicks(edit, "51824753281");
    // Tab with a valid ABN is an accepted exit: focus moves on, the grouped form shows, and Exited
    // fires once with no message.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_TRUE(neighbour->hasFocus());
    EXPECT_EQ(edit->Text(), "51 824 753 281");
    EXPECT_EQ(exits->count(), 1);
    EXPECT_TRUE(dialogs.messages.empty());

    // Backtab re-enters the control: the spaces are stripped and the whole text is selected.
    QTest::keyClick(neighbour, Qt::Key_Backtab);
    ASSERT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->Text(), "51824753281");
    EXPECT_EQ(edit->selectedText(), edit->text()) << "AutoSelect";
}

// Each way of leaving the control with an invalid ABN is refused the same way.
TEST_F(TaxEditTest, RefusedExitKeepsTheFocus) {
    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"Tab", [this] { QTest::keyClick(edit, Qt::Key_Tab); }},
        {"Backtab", [this] { QTest::keyClick(edit, Qt::Key_Backtab); }},
        {"click", [this] { QTest::mouseClick(plain, Qt::LeftButton); }},
        {"program", [this] { neighbour->setFocus(Qt::OtherFocusReason); }},
    };
    edit->Model().SetNumericType(TNumericType::ntABN);
    // Each way of leaving runs on the same control, after the messages and the exit count are
    // cleared. A refused exit must show one Error box with only OK, keep focus, text and
    // selection, and neither emit Exited nor start editing the neighbour.
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        dialogs.messages.clear();
        exits->clear();
        EnterEdit();
        edit->selectAll();
        QTest::keyClicks(edit, "51824753282");
        leave();
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(MessageTexts(dialogs), Strings{"Invalid Australian Business Number (ABN)"});
        EXPECT_EQ(dialogs.messages.at(0).kind, TMessageKind::Error);
        EXPECT_EQ(dialogs.messages.at(0).buttons, TMessageButtons::Ok);
        EXPECT_EQ(edit->Text(), "51824753282");
        EXPECT_EQ(edit->selectedText(), edit->text());
        EXPECT_EQ(exits->count(), 0);
        EXPECT_TRUE(edit->IsEditing());
        EXPECT_FALSE(neighbour->IsEditing());
        EXPECT_EQ(neighbourExits->count(), 0) << "the neighbour was never entered and left";
        // Clearing and moving to the plain edit gives the next way a fresh start.
        edit->clear();
        plain->setFocus(Qt::OtherFocusReason);
    }
}

TEST_F(TaxEditTest, FocusColoursWhileEditing) {
    // While editing, the base becomes FocusColour with white text, and leaving restores the saved
    // colour. With ChangeFocusColor off, entering leaves the palette alone.
    const QColor normal = edit->palette().color(QPalette::Base);
    EnterEdit();
    EXPECT_EQ(edit->palette().color(QPalette::Base), TCustomNumEdit::FocusColour());
    EXPECT_EQ(edit->palette().color(QPalette::Text), QColor(Qt::white));
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->palette().color(QPalette::Base), normal);

    edit->Model().SetChangeFocusColor(false);
    EnterEdit();
    EXPECT_EQ(edit->palette().color(QPalette::Base), normal);
}

TEST_F(TaxEditTest, AnotherWindowTakingTheFocusIsNoExit) {
    edit->Model().SetNumericType(TNumericType::ntABN);
    EnterEdit();
    QTest::keyClicks(edit, "123");
    // Activating another window takes focus without running the exit check. Coming back gives
    // focus again without a new entry, so "123" is neither checked nor reformatted.
    QWidget other;
    other.resize(100, 50);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(exits->count(), 0);
    EXPECT_TRUE(edit->IsEditing());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->Text(), "123") << "not entered a second time";
}

TEST_F(TaxEditTest, RealErrorBoxDoesNotTriggerTheCheckAgain) {
    // The program's message boxes: each one is closed as soon as it shows.
    QtUserDialogs real(window.get());
    TUserDialogs* recorder = SetUserDialogs(&real);
    int boxes = 0;
    // Every 20 ms the timer closes any modal box that is up and counts it. Because the real box
    // runs its own modal loop, the timer still fires while it waits.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxes;
            box->close();
        }
    });
    closer.start(20);
    edit->Model().SetNumericType(TNumericType::ntABN);
    EnterEdit();
    QTest::keyClicks(edit, "123");
    // Tab with an invalid ABN raises exactly one real box, closed by the timer.
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(boxes, 1);
    // The platform gives the focus back to the window (offscreen, the test does): the control
    // is still being edited and is not checked again.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::qWait(50);
    closer.stop();
    // The recording dialogs are put back before the checks, so later messages are recorded again.
    SetUserDialogs(recorder);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(exits->count(), 0);
    EXPECT_TRUE(edit->IsEditing());
    EXPECT_EQ(edit->Text(), "123");
}

TEST_F(TaxEditTest, HiddenControlIsNotChecked) {
    // A screen being freed hides its controls: the one being edited is dropped, not left.
    edit->Model().SetNumericType(TNumericType::ntCurrency);
    EnterEdit();
    QTest::keyClicks(edit, "12%");
    // Hiding ends the editing state without the exit check: "12%" raises no message and no Exited,
    // and alignment returns to right.
    edit->hide();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(exits->count(), 0);
    EXPECT_FALSE(edit->IsEditing());
    EXPECT_EQ(edit->Model().Alignment(), TAlignment::Right);
}

TEST_F(TaxEditTest, PasteIsChecked) {
    edit->Model().SetNumericType(TNumericType::ntTFN);
    EnterEdit();
    // A hyphenated clipboard text is refused through Ctrl+V with a message, and nothing is
    // inserted.
    QGuiApplication::clipboard()->setText("142-857");
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(MessageTexts(dialogs),
              Strings{"Cannot perform paste, text contains invalid characters"});

    dialogs.messages.clear();
    QGuiApplication::clipboard()->setText("142 857 006");
    // Shift+Insert goes through the same check. The grouped TFN is pasted with its spaces, passes
    // at exit, and stays grouped.
    QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->Text(), "142 857 006") << "pasted as it is";
    EXPECT_TRUE(dialogs.messages.empty());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(edit->Text(), "142 857 006");
    EXPECT_EQ(exits->count(), 1);
}

TEST_F(TaxEditTest, ContextMenuPasteIsTheCheckedOne) {
    edit->Model().SetNumericType(TNumericType::ntABN);
    EnterEdit();
    QGuiApplication::clipboard()->setText("x");
    bool found = false;
    // Picks "Paste" in the menu as soon as it shows.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        if (QAction* paste = StandardPasteAction(menu)) {
            found = true;
            paste->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                            edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    EXPECT_TRUE(found);
    EXPECT_EQ(MessageTexts(dialogs),
              Strings{"Cannot perform paste, text contains invalid characters"});
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(TaxEditTest, CommitEntryRunsTheExitWhileKeepingTheFocus) {
    edit->Model().SetNumericType(TNumericType::ntABN);
    EnterEdit();
    QTest::keyClicks(edit, "51824753282");
    // CommitEntry runs the exit check without moving focus. Refused, it shows the message and
    // emits nothing; accepted, it emits Exited and stays in editing form.
    EXPECT_FALSE(edit->CommitEntry());
    EXPECT_EQ(MessageTexts(dialogs), Strings{"Invalid Australian Business Number (ABN)"});
    EXPECT_EQ(exits->count(), 0);

    edit->selectAll();
    QTest::keyClicks(edit, "51824753281");
    EXPECT_TRUE(edit->CommitEntry());
    EXPECT_EQ(exits->count(), 1);
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_TRUE(edit->IsEditing());
    EXPECT_EQ(edit->Text(), "51824753281") << "editing form again";

    // The move to the plain edit is itself an accepted exit, making the count two. CommitEntry
    // then has nothing to do and returns true.
    plain->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(edit->CommitEntry()) << "nothing to do outside the control";
    EXPECT_EQ(exits->count(), 2);
}

TEST_F(TaxEditTest, CommitEntryLeavesAnUntouchedControlAlone) {
    // A value that came in with the form is not checked again until the user changes it.
    edit->Model().SetNumericType(TNumericType::ntABN);
    // Text set from outside counts as untouched, so committing the invalid ABN passes silently and
    // only strips the spaces.
    edit->SetText("51 824 753 282");
    EnterEdit();
    EXPECT_TRUE(edit->CommitEntry());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(exits->count(), 0);
    EXPECT_EQ(edit->Text(), "51824753282");

    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Backspace);
    // Deleting and retyping the same digit leaves the text as it came, still untouched. Changing
    // it to 1 is a real edit that passes and emits Exited. Once stored, the text is untouched
    // again, so the count stays at one.
    QTest::keyClick(edit, '2');  // the same text again, typed
    EXPECT_TRUE(edit->CommitEntry());
    EXPECT_TRUE(dialogs.messages.empty());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, '1');
    EXPECT_TRUE(edit->CommitEntry());
    EXPECT_EQ(exits->count(), 1);
    EXPECT_TRUE(edit->CommitEntry()) << "stored: untouched again";
    EXPECT_EQ(exits->count(), 1);
    // Leaving is always checked, touched or not.
    edit->SetText("51824753282");
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_EQ(MessageTexts(dialogs), Strings{"Invalid Australian Business Number (ABN)"});
}

TEST_F(TaxEditTest, CommitEntryStoresTheFocusControlOfAWindowNeverActive) {
    // A second window gets its focus control while the first stays active: that control is
    // never entered, yet its text (set from outside) is what a save must store.
    QWidget other;
    auto* layout = new QVBoxLayout(&other);
    auto* abn = new TTaxEdit(&other);
    auto* second = new TTaxEdit(&other);
    layout->addWidget(abn);
    layout->addWidget(second);
    abn->Model().SetNumericType(TNumericType::ntABN);
    other.show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // In an inactive window setFocus only sets that window's focus widget and does not enter it.
    abn->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(other.focusWidget(), abn);
    ASSERT_FALSE(abn->IsEditing());
    QSignalSpy abnExits(abn, &TCustomNumEdit::Exited);

    // CommitEntry still checks and stores the text of this focus control. Since it was never
    // entered, an accepted value stays in display form, while a control that is not the focus has
    // nothing to store.
    abn->SetText("51824753282");
    EXPECT_FALSE(abn->CommitEntry());
    EXPECT_EQ(MessageTexts(dialogs), Strings{"Invalid Australian Business Number (ABN)"});
    EXPECT_EQ(abnExits.count(), 0);

    abn->SetText("51824753281");
    EXPECT_TRUE(abn->CommitEntry());
    EXPECT_EQ(abnExits.count(), 1);
    EXPECT_EQ(abn->Text(), "51 824 753 281") << "display form: the window is still inactive";
    EXPECT_TRUE(second->CommitEntry()) << "not the focus control: nothing to store";
}

// The leftmost column holding a dark pixel of the text.
int FirstInkColumn(QWidget* widget) {
    // Scans columns left to right inside a four-pixel margin that skips the frame. It returns the
    // first column holding a pixel with gray below 100, or -1 when there is none.
    const QImage image = widget->grab().toImage();
    for (int x = 4; x < image.width() - 4; ++x) {
        for (int y = 4; y < image.height() - 4; ++y) {
            if (qGray(image.pixel(x, y)) < 100) return x;
        }
    }
    return -1;
}

TEST_F(TaxEditTest, AlignmentIsDrawnWhileNotEditing) {
    plain->setFocus();
    edit->SetText("123");
    const int left = FirstInkColumn(edit);
    // The same "123" is drawn more than 50 pixels further right for centre than for left, and
    // again for right than for centre. This happens only while the control is not being edited.
    edit->Model().SetAlignment(TAlignment::Right);
    const int right = FirstInkColumn(edit);
    edit->Model().SetAlignment(TAlignment::Centre);
    const int centre = FirstInkColumn(edit);
    ASSERT_GT(left, 0);
    EXPECT_GT(centre, left + 50);
    EXPECT_GT(right, centre + 50);
    // Focus colours are switched off and the selection removed, so the dark-pixel scan still finds
    // the text. Once entered, it is drawn from the left again.
    edit->Model().SetChangeFocusColor(false);
    EnterEdit();
    edit->deselect();
    EXPECT_EQ(FirstInkColumn(edit), left) << "edited on the left";
}

TEST(AlignedTextLeftTest, EdgesAndCentre) {
    // Judging by the numbers, the arguments are alignment, area left, area width and text width.
    // Right gives 3 + 100 - 40 = 63, and centre gives 3 + (100 - 40) / 2 = 33. A 140-wide text
    // falls back to the area's left edge.
    EXPECT_EQ(AlignedTextLeft(TAlignment::Left, 3, 100, 40), 3);
    EXPECT_EQ(AlignedTextLeft(TAlignment::Right, 3, 100, 40), 63);
    EXPECT_EQ(AlignedTextLeft(TAlignment::Centre, 3, 100, 40), 33);
    EXPECT_EQ(AlignedTextLeft(TAlignment::Centre, 3, 100, 140), 3) << "never left of the area";
}

TEST_F(TaxEditTest, BadValidCharsIsReported) {
    // A bad ValidChars raises a message box at once, and the plain control then takes any key as
    // typed.
    edit->Model().SetValidChars("0..9,abc");
    EXPECT_EQ(MessageTexts(dialogs), Strings{"Bad ValidChars property 0..9,abc !"});
    EnterEdit();
    QTest::keyClicks(edit, "x~");
    EXPECT_EQ(edit->Text(), "x~") << "a plain control is left unrestricted";
}

TEST_F(TaxEditTest, MaxLengthLimitsTheEdit) {
    edit->Model().SetATODataType(edit::TATODataType::atInteger);
    // MaxLength 3 stops typing after three digits. Setting it to 0 while editing lifts the limit,
    // so later digits are appended.
    edit->Model().SetMaxLength(3);
    EnterEdit();
    QTest::keyClicks(edit, "12345");
    EXPECT_EQ(edit->Text(), "123");
    edit->Model().SetMaxLength(0);
    QTest::keyClicks(edit, "45");
    EXPECT_EQ(edit->Text(), "12345");
}

}  // namespace
}  // namespace tn

// The main window driven offscreen on a job folder: start-up, the navigator, switching
// screens through the posted messages, saving and closing with what the host is told.
#include "app/shell/Main.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>

#include "ScreenTestHelpers.h"
#include "app/help/HTMLHelp.h"
#include "app/shell/ChildForm.h"
#include "app/shell/Cp1252.h"
#include "app/shell/HostProtocol.h"
#include "app/shell/ScreenMessages.h"
#include "app/shell/ScreenSwitcher.h"
#include "app/shell/ShellTexts.h"
#include "engine/formdata/DJFormFileObject.h"

namespace tn {
namespace {

using test::Child;
using test::HandlePosted;

// Name of the message whose posts are read as the reports to the host: ClosingWords collects the
// wParam of each one, in the order they were posted.
constexpr const char* kMessaging = "NorvikCentralMessaging";
// Name of the message the window posts to the host at start-up;
// StartsOnClaimDetailsAndTellsTheHost expects exactly one.
constexpr const char* kStart = "NorvikModuleStartMessage";

// Main(), Start(), main_, link_, dialogs_, log_ and settings_ come from test::MainWindowFixture;
// dialogs_.answers queues the replies to message boxes, and dialogs_.messages records each box
// that was shown.
class MainWindowTest : public ::testing::Test, public test::MainWindowFixture {
  protected:
    // Reads the status-bar label sbStatus Panel<panel>; panel 0 holds "Screen = " plus 100 + the
    // screen index, so index 0 shows 100 and index 7 shows 107, and panel 1 holds the client.
    QString Status(int panel) {
        return Child<QLabel>(&Main(), qPrintable(QStringLiteral("sbStatusPanel%1").arg(panel)))
            ->text();
    }
    // Looks the button up in the screen shown now, so the name must exist on that screen; the
    // ASSERT only leaves this helper, and the test then goes on.
    void ClickButtonOfScreen(const char* name) {
        QAbstractButton* button = Child<QAbstractButton>(Main().ShownScreen(), name);
        ASSERT_NE(button, nullptr);
        button->click();
        // Screen switches travel as posted messages, so they are handled before the caller checks
        // the shown index.
        HandlePosted();
    }
    QTreeWidget* Tree() { return Child<QTreeWidget>(&Main(), "tvSelection"); }
    // Clicks the centre of the item's rectangle in the viewport the way a mouse would, so the
    // selection goes through the tree's own click handling and not through setCurrentItem.
    void ClickNode(int index) {
        QTreeWidget* tree = Tree();
        const QRect rect = tree->visualItemRect(tree->topLevelItem(index));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        HandlePosted();
    }
    // Keeps the posting order, so a save followed by a close gives two words, each built by
    // MakeWParam(kind, 1).
    std::vector<uint64_t> ClosingWords() {
        std::vector<uint64_t> words;
        for (const auto& post : link_.PostsOf(kMessaging)) words.push_back(post.wParam);
        return words;
    }
    // Loads the job file afresh from disk, so the check sees what was written and not the form the
    // session holds in memory.
    std::string SavedValue(int field) {
        TDJFormFileObject form;
        form.FileName = JobFile();
        form.Load();
        return form.GetValue(field);
    }
};

TEST_F(MainWindowTest, StartsOnClaimDetailsAndTellsTheHost) {
    TfmMain& main = Start();
    // The title is a fixed prefix followed by the full path of the job file.
    EXPECT_EQ(main.windowTitle(),
              QStringLiteral("Tax Norvik 2008 (DJ) - ") + QString::fromStdString(JobFile()));
    EXPECT_EQ(main.ShownIndex(), 0);
    ASSERT_NE(main.ShownScreen(), nullptr);
    EXPECT_EQ(main.ShownScreen()->objectName(), "fmDetails");
    EXPECT_EQ(Status(0), "Screen = 100");
    EXPECT_EQ(Status(1), "Client = NOR-1234");
    EXPECT_EQ(Child<QPushButton>(&main, "btnVErrors")->text(), "No V-Errors");
    EXPECT_TRUE(dialogs_.messages.empty());

    // One start message, sent to the host's window; wParam is the main window's own handle and
    // lParam is the job number 1234, which also names the job file 1234.FRM.
    const auto starts = link_.PostsOf(kStart);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].window, test::kHostHandle);
    EXPECT_EQ(starts[0].wParam, main.HostHandle());
    EXPECT_EQ(starts[0].lParam, 1234);
    EXPECT_EQ(link_.windows.size(), 1u);
    // The preview is recorded once, with the job number as text.
    EXPECT_EQ(log_.previews, std::vector<std::string>{"1234"});

    // The first control of the screen has the focus.
    EXPECT_EQ(main.ShownScreen()->focusWidget()->objectName(), "ebClientABN");
}

TEST_F(MainWindowTest, NavigatorHoldsFourNodesAndTheViewMenuThree) {
    TfmMain& main = Start();
    QTreeWidget* tree = Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 4);
    EXPECT_EQ(tree->topLevelItem(3)->text(0), "Print");
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    QMenu* view = Child<QMenu>(&main, "mnuView");
    ASSERT_EQ(view->actions().size(), 3);
    EXPECT_EQ(view->actions()[2]->text(), "Finalise Form");
    // The third View entry names the third screen, index 2; once the posted message is handled,
    // the navigator's current item follows the switch.
    view->actions()[2]->trigger();
    HandlePosted();
    EXPECT_EQ(main.ShownIndex(), 2);
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(2));
}

TEST_F(MainWindowTest, NextAndPrevWalkTheScreensRoundInACircle) {
    TfmMain& main = Start();
    struct Step {
        const char* button;
        int screen;
        const char* status;
    };
    // Next from the last screen (2) wraps to the first (0), and the status panel follows each
    // step.
    const Step steps[] = {
        {"btnNext", 1, "Screen = 101"}, {"btnNext", 2, "Screen = 102"},
        {"btnNext", 0, "Screen = 100"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        ClickButtonOfScreen(step.button);
        EXPECT_EQ(main.ShownIndex(), step.screen);
        EXPECT_EQ(Status(0), step.status);
    }
    // Claim Details has no Prev button; the message goes round to the last screen.
    PostScreenMessage(&main, kMsgPrevScreen);
    // Prev from index 0 wraps to the last screen, 2.
    HandlePosted();
    EXPECT_EQ(main.ShownIndex(), 2);
    ClickButtonOfScreen("btnPrev");
    EXPECT_EQ(main.ShownIndex(), 1);
    // wParam 1 goes to the screen in lParam.
    PostScreenMessage(&main, kMsgNextScreen, 1, 0);
    // Without wParam 1 this message would mean "next" and go from 1 to 2; with it the window goes
    // straight to index 0.
    HandlePosted();
    EXPECT_EQ(main.ShownIndex(), 0);
}

TEST_F(MainWindowTest, AskingForTheShownScreenLeavesItAsItIs) {
    TfmMain& main = Start();
    TChildForm* details = main.ShownScreen();
    // Node 0 is the screen already shown, so the same form object must stay: it is neither closed
    // nor created again.
    ClickNode(0);
    EXPECT_EQ(main.ShownScreen(), details);
    Child<QPushButton>(&main, "btnVErrors")->click();
    HandlePosted();
    TChildForm* validation = main.ShownScreen();
    EXPECT_EQ(main.ShownIndex(), 1);
    Child<QPushButton>(&main, "btnVErrors")->click();
    HandlePosted();
    EXPECT_EQ(main.ShownScreen(), validation);
    // Only one child form exists after the switches, so each screen that was left was freed.
    EXPECT_EQ(main.findChildren<TChildForm*>().size(), 1);
}

TEST_F(MainWindowTest, ScreenIndexOutOfBoundsShowsNoScreen) {
    TfmMain& main = Start();
    // Valid indices are 0 to 2, so 7 gives an error box and no screen; the status panel still
    // moves, to 100 + 7 = 107.
    PostScreenMessage(&main, kMsgNextScreen, 1, 7);
    HandlePosted();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, "Screen index (7) out of bounds");
    EXPECT_EQ(dialogs_.messages[0].kind, TMessageKind::Error);
    EXPECT_EQ(main.ShownScreen(), nullptr);
    EXPECT_EQ(Status(0), "Screen = 107");
}

// The Print node does not switch screens: it prints once with the validation result (true for the
// sample form) and puts the selection back on the node of the screen shown.
TEST_F(MainWindowTest, PrintNodePrintsWithTheValidationResult) {
    TfmMain& main = Start();
    ClickNode(3);
    EXPECT_EQ(log_.prints, std::vector<bool>{true});
    EXPECT_EQ(main.ShownIndex(), 0);
    EXPECT_EQ(Tree()->currentItem(), Tree()->topLevelItem(0));
}

TEST_F(MainWindowTest, HelpCommandsOpenTheirContexts) {
    TfmMain& main = Start();
    Child<QPushButton>(&main, "btnSpecificHelp")->click();
    Child<QAction>(&main, "mnuHelpGeneral")->trigger();
    ClickButtonOfScreen("btnHelp");
    Child<QAction>(&main, "mnuHelpScreen")->trigger();
    // In call order: the window's specific help and the screen help menu open context 14001 for
    // Claim Details, while general help and the screen's own Help button open context 0.
    EXPECT_EQ(log_.help, (std::vector<int>{14001, 0, 0, 14001}));
}

TEST_F(MainWindowTest, AMissingHelpFileIsToldInAMessageBox) {
    // A help file path that does not exist in the settings folder.
    const std::string missing = settings_.File("missing.chm");
    std::vector<std::string> shown;
    // The display hook records any URL that would be shown, so the test can check that nothing was
    // opened.
    SetHelpDisplay([&](const std::string& url) { shown.push_back(url); }, [] {});
    // The error must come through the program's dialogs_ and not through the help module's own
    // box, so reaching this hook fails the test.
    SetHelpErrorBox([](const std::string& message) {
        ADD_FAILURE() << "the help error went around the program's dialogs: " << message;
    });
    TProgramServices services = Services();
    // The argument is ignored; help is always started on the missing file.
    services.InitHelp = [&](const std::string&) { InitContextHelp(missing); };
    services.DoneHelp = DoneContextHelp;
    services.ShowHelp = ShowContextHelp;
    main_ = std::make_unique<TfmMain>(std::vector<std::string>{"RETURN=1234", "DIR=" + DataDir()},
                                      services);
    main_->show();
    HandlePosted();
    Child<QAction>(main_.get(), "mnuHelpGeneral")->trigger();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].kind, TMessageKind::Error);
    EXPECT_EQ(dialogs_.messages[0].text,
              "The selected help file \"" + missing + "\" does not exist.");
    EXPECT_TRUE(shown.empty());
    // A writable window asks "Save changes?" when it closes, so an answer is queued before the
    // window is destroyed.
    dialogs_.answers = {TMessageAnswer::No};
    main_.reset();
    DoneContextHelp();
    // Empty hooks so that no later test calls the lambda, which holds a reference to this test's
    // local vector.
    SetHelpDisplay({}, {});
}

TEST_F(MainWindowTest, NavigatorCommandsWorkFromTheKeyboard) {
    std::vector<std::string> started;
    TProgramServices services = Services();
    // With a document manager configured, the window shows btnDocManager; the test asserts that it
    // is visible before pressing it.
    services.DocumentManagerConfigured = [] { return true; };
    services.StartDocumentManager = [&](const std::string& job) {
        started.push_back(job);
        return std::string();
    };
    main_ = std::make_unique<TfmMain>(std::vector<std::string>{"RETURN=1234", "DIR=" + DataDir()},
                                      services);
    main_->show();
    main_->activateWindow();
    // Keyboard events and Tab order only reach a window that is active, so the test waits for
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    HandlePosted();
    TfmMain& main = *main_;
    auto* docManager = Child<QToolButton>(&main, "btnDocManager");
    ASSERT_TRUE(docManager->isVisible());

    struct Case {
        const char* keys;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"Tab to the button, then Space",
         [&] {
             // At most 40 Tabs, so a button that is never reached fails the ASSERT below instead
             // of looping forever.
             for (int i = 0; i < 40 && QApplication::focusWidget() != docManager; ++i)
                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             ASSERT_EQ(QApplication::focusWidget(), docManager);
             QTest::keyClick(docManager, Qt::Key_Space);
         }},
        {"Enter on the focused button",
         [&] {
             docManager->setFocus(Qt::TabFocusReason);
             QTest::keyClick(docManager, Qt::Key_Return);
         }},
        {"Alt+D anywhere",
         [&] {
             Child<QWidget>(main.ShownScreen(), "ebClientCAN")->setFocus(Qt::TabFocusReason);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        // Cleared for each case, so each way of pressing must start the manager once, with job
        // "1234".
        started.clear();
        c.press();
        // A shortcut presses its button the way a click looks: after a short moment.
        for (int i = 0; i < 50 && started.empty(); ++i) QTest::qWait(10);
        EXPECT_EQ(started, std::vector<std::string>{"1234"});
    }

    // Save and print have their menu entries and the usual shortcuts.
    Child<QWidget>(main.ShownScreen(), "ebClientCAN")->setFocus(Qt::TabFocusReason);
    // Ctrl+S saves and reports one kMessagingSaved word right away, with no wait for posted
    // messages.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ClosingWords(), std::vector<uint64_t>{MakeWParam(kMessagingSaved, 1)});
    // Ctrl+P prints once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(log_.prints.size(), 1u);
    // The V-Errors and help buttons take the focus and Enter too.
    auto* vErrors = Child<QPushButton>(&main, "btnVErrors");
    // The button must accept Tab focus, otherwise it could not take the focus from the keyboard.
    EXPECT_TRUE(vErrors->focusPolicy() & Qt::TabFocus);
    vErrors->setFocus(Qt::TabFocusReason);
    QTest::keyClick(vErrors, Qt::Key_Return);
    HandlePosted();
    // Enter on V-Errors switches to Validation, index 1.
    EXPECT_EQ(main.ShownIndex(), 1);
    // Queued for the "Save changes?" question that closing this writable window asks.
    dialogs_.answers = {TMessageAnswer::No};
}

TEST_F(MainWindowTest, ChangingAFieldRevalidates) {
    TfmMain& main = Start();
    auto* abn = Child<QLineEdit>(main.ShownScreen(), "ebClientABN");
    ASSERT_TRUE(abn->hasFocus());
    // Delete clears the text, which was selected as a whole when the field took the focus; Tab
    // then leaves the field, and that stores the empty value.
    QTest::keyClick(abn, Qt::Key_Delete);  // the whole text is selected on entering
    QTest::keyClick(abn, Qt::Key_Tab);
    EXPECT_EQ(main.Session().Form()->GetValue(djfield::kAbn), "");
    // Revalidation runs on leaving the field: the caption changes from "No V-Errors" to
    // "V-Errors", and LastValid becomes false.
    EXPECT_EQ(Child<QPushButton>(&main, "btnVErrors")->text(), "V-Errors");
    EXPECT_FALSE(main.Session().LastValid());
}

TEST_F(MainWindowTest, SaveStoresTheFocusedControlWhileTheWindowIsInactive) {
    struct Case {
        const char* control;
        const char* typed;
        int field;
        const char* saved;
    };
    // Each typed text is stored in the form's format, for example "53004085616" becomes "53 004
    // 085 616" and "010708" becomes "01/07/2008".
    const Case cases[] = {
        {"ebClientABN", "53004085616", djfield::kAbn, "53 004 085 616"},
        {"ebClaimPeriodFrom", "010708", djfield::kPeriodFrom, "01/07/2008"},
        {"ebTimeTakenToComplete", "45", djfield::kMinutes, "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        link_.posts.clear();
        // A fresh copy of the sample for each case, so an earlier save cannot change the starting
        // value.
        std::filesystem::copy_file(std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM",
                                   JobFile(), std::filesystem::copy_options::overwrite_existing);
        TfmMain& main = Start();
        auto* edit = Child<QLineEdit>(main.ShownScreen(), c.control);
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, c.typed);
        // A message box or another program took the activation: no focus event reaches the
        // control, and Save must still store what it holds.
        QWidget other;
        // A separate top-level widget takes the activation from the main window.
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        // Called directly, so no click moves the focus away from the edit first.
        main.btnSaveClick();
        EXPECT_EQ(SavedValue(c.field), c.saved);
        EXPECT_EQ(ClosingWords(), std::vector<uint64_t>{MakeWParam(kMessagingSaved, 1)});
        // Save leaves the focus on the edit it stored.
        EXPECT_EQ(main.ShownScreen()->focusWidget(), edit);
        EXPECT_TRUE(dialogs_.messages.empty());
        // Destroys the window before the next case starts its own.
        main_.reset();
    }
    // link_.posts was cleared at the start of each case, so these are the posts of the last case;
    // each carries the job number in lParam.
    ASSERT_FALSE(link_.PostsOf(kMessaging).empty());
    EXPECT_EQ(link_.PostsOf(kMessaging)[0].lParam, 1234);
}

TEST_F(MainWindowTest, AnUntouchedBadValueOfTheFormHoldsNothingUp) {
    // The form comes with an ABN that fails its check; the focus lands on it at start.
    {
        // Writes an ABN that fails its check straight into the job file before the window starts.
        TDJFormFileObject form;
        form.FileName = JobFile();
        form.Load();
        form.SetValue(djfield::kAbn, "12 345 678 901");
        form.Save();
    }
    TfmMain& main = Start();
    ASSERT_EQ(main.ShownScreen()->focusWidget()->objectName(), "ebClientABN");
    // An untouched bad value does not stop Save: the save is reported, switching to Validation
    // works, no box is shown, and the file keeps the value.
    main.btnSaveClick();
    EXPECT_EQ(ClosingWords(), std::vector<uint64_t>{MakeWParam(kMessagingSaved, 1)});
    Child<QPushButton>(&main, "btnVErrors")->click();
    HandlePosted();
    EXPECT_EQ(main.ShownIndex(), 1);
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(SavedValue(djfield::kAbn), "12 345 678 901");
    dialogs_.answers = {TMessageAnswer::No};
}

// A value typed into the field that fails its check blocks every command that would store it,
// including Yes at "Save changes?".
TEST_F(MainWindowTest, ARefusedEntryStopsTheCommandThatStoresIt) {
    struct Case {
        const char* command;
        std::function<void(TfmMain&)> run;
    };
    const Case cases[] = {
        {"Save", [](TfmMain& main) { main.btnSaveClick(); }},
        {"File > Print", [](TfmMain& main) { Child<QAction>(&main, "mnuFilePrint")->trigger(); }},
        {"switching to Validation",
         [](TfmMain& main) { Child<QPushButton>(&main, "btnVErrors")->click(); }},
        {"Yes at Save changes?", [this](TfmMain& main) {
             // Yes would save, but the refused entry stops the save, so the close is stopped too.
             dialogs_.answers = {TMessageAnswer::Yes};
             main.close();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        link_.posts.clear();
        dialogs_.messages.clear();
        TfmMain& main = Start();
        auto* abn = Child<QLineEdit>(main.ShownScreen(), "ebClientABN");
        ASSERT_TRUE(abn->hasFocus());
        // Typed over the selected text; the sample's stored value is "51 824 753 556".
        QTest::keyClicks(abn, "51824753557");
        c.run(main);
        HandlePosted();
        ASSERT_FALSE(dialogs_.messages.empty());
        // The last box, which after Yes at "Save changes?" is the second one, names the refused
        // entry.
        EXPECT_EQ(dialogs_.messages.back().text, "Invalid Australian Business Number (ABN)");
        EXPECT_TRUE(main.isVisible());
        EXPECT_EQ(main.ShownIndex(), 0);
        // Focus goes back to the field with the whole typed text selected, so the user can correct
        // it at once.
        EXPECT_EQ(main.ShownScreen()->focusWidget(), abn);
        EXPECT_EQ(abn->selectedText(), "51824753557");
        EXPECT_TRUE(ClosingWords().empty());
        EXPECT_TRUE(log_.prints.empty());
        // Neither the form in memory nor the file took the typed value.
        EXPECT_EQ(main.Session().Form()->GetValue(djfield::kAbn), "51 824 753 556");
        EXPECT_EQ(SavedValue(djfield::kAbn), "51 824 753 556");
        dialogs_.answers = {TMessageAnswer::No};
        main_.reset();
    }
}

TEST_F(MainWindowTest, ClosingAsksSaveChanges) {
    struct Case {
        const char* name;
        TMessageAnswer answer;
        bool closed;
        std::vector<uint64_t> words;
        const char* abnInFile;
    };
    // Yes saves and reports kMessagingClosedAfterSave, No reports kMessagingClosed and keeps the
    // file as it was, and Cancel keeps the window open and posts nothing.
    const Case cases[] = {
        {"Yes saves and reports it", TMessageAnswer::Yes, true,
         {MakeWParam(kMessagingClosedAfterSave, 1)}, "99 000 000 000"},
        {"No closes without saving", TMessageAnswer::No, true,
         {MakeWParam(kMessagingClosed, 1)}, "51 824 753 556"},
        {"Cancel keeps the window and sends nothing", TMessageAnswer::Cancel, false, {},
         "51 824 753 556"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link_.posts.clear();
        dialogs_.messages.clear();
        std::filesystem::copy_file(std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM",
                                   JobFile(), std::filesystem::copy_options::overwrite_existing);
        TfmMain& main = Start();
        auto* abn = Child<QLineEdit>(main.ShownScreen(), "ebClientABN");
        // setText sends no key events, so the value reaches the form only because Save stores the
        // focused control.
        abn->setFocus();
        abn->setText("99000000000");
        dialogs_.answers = {c.answer};
        main.close();
        HandlePosted();
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].text, "Save changes?");
        EXPECT_EQ(dialogs_.messages[0].buttons, TMessageButtons::YesNoCancel);
        EXPECT_EQ(dialogs_.messages[0].kind, TMessageKind::Confirmation);
        EXPECT_EQ(main.isVisible(), !c.closed);
        EXPECT_EQ(ClosingWords(), c.words);
        EXPECT_EQ(SavedValue(djfield::kAbn), c.abnInFile);
        main_.reset();
    }
}

// A save made earlier counts even when the close is answered No: the close is reported as
// kMessagingClosedAfterSave, after the earlier kMessagingSaved.
TEST_F(MainWindowTest, SavedEarlierThenClosedWithNoReportsTheSave) {
    TfmMain& main = Start();
    main.btnSaveClick();
    dialogs_.answers = {TMessageAnswer::No};
    main.close();
    EXPECT_EQ(ClosingWords(), (std::vector<uint64_t>{MakeWParam(kMessagingSaved, 1),
                                                     MakeWParam(kMessagingClosedAfterSave, 1)}));
}

TEST_F(MainWindowTest, AReadOnlyRunNeverAsksAndCannotSave) {
    // READONLY disables both save commands; a direct btnSaveClick does nothing, and closing
    // neither asks nor saves, so the only report is kMessagingClosed.
    TfmMain& main = Start({"RETURN=1234", "DIR=" + DataDir(), "READONLY"});
    EXPECT_FALSE(Child<QToolButton>(&main, "btnSave")->isEnabled());
    EXPECT_FALSE(Child<QAction>(&main, "mnuFileSave")->isEnabled());
    main.btnSaveClick();
    main.close();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(ClosingWords(), std::vector<uint64_t>{MakeWParam(kMessagingClosed, 1)});
}

TEST_F(MainWindowTest, AMissingFileIsAnEmptyForm) {
    // With no job file the form starts empty and no error box is shown; an empty form fails
    // validation, so the button reads "V-Errors".
    RemoveSample();
    TfmMain& main = Start();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(main.ShownIndex(), 0);
    EXPECT_EQ(Child<QPushButton>(&main, "btnVErrors")->text(), "V-Errors");
}

TEST_F(MainWindowTest, StartUpFailuresNameTheirStepAndCloseTheWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> parameters;
        const char* step;
        bool startSent;
    };
    const Case cases[] = {
        {"empty job number", {"RETURN=", "DIR=/x"}, startup::kReadingMessaging, false},
        {"job number not a number", {"RETURN=12a", "DIR=/x"}, startup::kReadingMessaging, false},
        {"form file cut short", {}, startup::kLoadingData, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs_.messages.clear();
        link_.posts.clear();
        // The file is cut by 3 bytes in every case; the two job-number cases fail before the file
        // is read.
        std::string bytes = test::ReadBytes(std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM");
        bytes.resize(bytes.size() - 3);
        test::WriteBytes(JobFile(), bytes);
        TfmMain& main = Start(c.parameters);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        const std::string& text = dialogs_.messages[0].text;
        // rfind(prefix, 0) == 0 checks that the text starts with the step's message; any detail
        // follows that prefix.
        EXPECT_EQ(text.rfind(StartupFailureMessage(c.step, ""), 0), 0u) << text;
        EXPECT_TRUE(main.Session().LoadFailed());
        // The window closes itself when shown, without asking and (no job number) silently.
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(main.ShownScreen(), nullptr);
        // A bad job number stops start-up before anything is sent to the host; a load failure
        // comes after the start message and is reported with one messaging post.
        EXPECT_EQ(link_.PostsOf(kStart).size(), c.startSent ? 1u : 0u);
        EXPECT_EQ(link_.PostsOf(kMessaging).size(), c.startSent ? 1u : 0u);
        // The damaged file is left byte for byte as it was: the failure writes nothing.
        EXPECT_EQ(test::ReadBytes(JobFile()), bytes);
        main_.reset();
    }
}

TEST_F(MainWindowTest, ScreenButtonsWithoutActionsAreHooked) {
    TfmMain& main = Start();
    // Validation's Next has its own handler; with no line selected, it moves on to the next
    // screen.
    ClickButtonOfScreen("btnNext");  // Validation: its Next has an action of its own
    EXPECT_EQ(main.ShownIndex(), 1);
    // The About button, which has no action of its own, gets the program's tooltip when it is
    // hooked.
    EXPECT_EQ(Child<QToolButton>(main.ShownScreen(), "btnAbout")->toolTip(),
              "About Tax Norvik DJ Form");
    ClickButtonOfScreen("btnNext");  // no line selected: the next screen
    EXPECT_EQ(main.ShownIndex(), 2);
}

}  // namespace
}  // namespace tn

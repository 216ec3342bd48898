// The three screens driven offscreen on their own, each with a form of the sample claim and a
// window standing in for the main window that receives what the screens post.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "ScreenTestHelpers.h"
#include "app/input/DateEdit.h"
#include "app/input/TaxEdit.h"
#include "app/shell/About.h"
#include "app/shell/Cp1252.h"
#include "app/shell/Details.h"
#include "app/shell/Finalisation.h"
#include "app/shell/FormSession.h"
#include "app/shell/QtUserDialogs.h"
#include "app/shell/ScreenMessages.h"
#include "app/shell/ScreenSwitcher.h"
#include "app/shell/ValidationScreen.h"
#include "engine/formdata/DJFormFileObject.h"
#include "engine/text/Errors.h"

namespace tn {
namespace {

using test::Child;
using test::HandlePosted;

// Stands in for the main window: records the messages the screens post to it.
class MessageSink : public QWidget {
  public:
    // One received screen message. The defaulted == lets tests compare the whole list against an
    // expected vector.
    struct Message {
        int message;
        quint64 wParam;
        qint64 lParam;
        QString tag;
        friend bool operator==(const Message&, const Message&) = default;
    };
    std::vector<Message> messages;

  protected:
    // Only screen message events are recorded and consumed. Every other event goes to QWidget, so
    // the sink still shows, resizes and activates like a normal window.
    bool event(QEvent* event) override {
        if (event->type() != TScreenMessageEvent::EventType()) return QWidget::event(event);
        const auto* m = static_cast<TScreenMessageEvent*>(event);
        messages.push_back({m->Message, m->WParam, m->LParam, m->Tag});
        return true;
    }
};

class ScreenTest : public ::testing::Test {
  protected:
    ScreenTest() {
        // Each test gets its own copy of the sample claim. Categories are created before the form
        // loads and validation after it, since the screens read all three from the session.
        const std::string file = dir_.File("1234.FRM");
        test::WriteBytes(file, test::ReadBytes(std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM"));
        session_.CreateCategories();
        session_.LoadForm(file);
        session_.CreateValidation();
        // The owner is shown so that screens opened inside it have a visible window that can be
        // activated.
        owner_.resize(700, 500);
        owner_.show();
    }
    TDJFormFileObject& Form() { return *session_.Form(); }
    // Shows a screen inside the owner as the main window does.
    template <class Screen>
    Screen* Open(Screen* screen) {
        // Wires a screen as the main window would: it shares the session's form, and each change
        // both bumps changes_ and revalidates. It does not show the screen; Show does that.
        screen->SetFormFileObject(session_.Form());
        screen->SetChangeCallback([this] {
            ++changes_;
            session_.Revalidate();
        });
        screen->resize(owner_.size());
        return screen;
    }
    void Show(TChildForm* screen) {
        screen->show();
        // Activating the owner and draining the queues lets focus-in and any screen messages land
        // before the test checks anything.
        owner_.activateWindow();
        HandlePosted();
    }

    test::TempDir dir_;
    test::RecordingDialogs dialogs_;
    TFormSession session_;
    MessageSink owner_;
    int changes_ = 0;
};

// --- Finalise Form

TEST_F(ScreenTest, FinalisationTicksOnlyForAnExactY) {
    // Only an exact "Y" ticks the box; "y", "N", "" and "YES" all leave it unticked. A fresh
    // screen is opened for each value because the field is read when the screen is set up and
    // shown.
    for (const char* value : {"Y", "y", "N", "", "YES"}) {
        SCOPED_TRACE(value);
        Form().SetValue(djfield::kSigned, value);
        auto* screen = Open(new TfmFinalisation(&owner_));
        screen->SetSignedField(djfield::kSigned);
        Show(screen);
        EXPECT_EQ(screen->SignedBox()->isChecked(), std::string(value) == "Y");
        // Screens are deleted by hand each time, while the fixture's owner lives on for the next
        // case.
        delete screen;
    }
}

TEST_F(ScreenTest, TickingTheSignedBoxStoresItAndRevalidates) {
    auto* screen = Open(new TfmFinalisation(&owner_));
    screen->SetSignedField(djfield::kSigned);
    screen->SetSummaryField(djfield::kClientName);
    Show(screen);
    QCheckBox* box = Child<QCheckBox>(screen, "chkbxSigned");
    EXPECT_EQ(box->accessibleName(), "User Has Signed The Form");
    EXPECT_TRUE(box->hasFocus() || screen->FirstControl() == box);
    // The sample claim is stored as signed, so the first click unticks and stores "N" and the
    // second stores "Y". Each click counts one change, giving 2.
    box->click();
    EXPECT_EQ(Form().GetValue(djfield::kSigned), "N");
    box->click();
    EXPECT_EQ(Form().GetValue(djfield::kSigned), "Y");
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(screen->ClientSummaryLabel()->text(), "Harbour Oil Recyclers Pty Ltd");
    delete screen;
}

TEST_F(ScreenTest, ClientSummaryIsCut) {
    // The name is 51 characters long. The label keeps the first 50 and adds "...".
    Form().SetValue(djfield::kClientName, std::string(50, 'x') + "y");
    auto* screen = Open(new TfmFinalisation(&owner_));
    screen->SetSummaryField(djfield::kClientName);
    Show(screen);
    EXPECT_EQ(screen->ClientSummaryLabel()->text(), QString(50, 'x') + "...");
    delete screen;
    // Without a summary field the label stays empty.
    screen = Open(new TfmFinalisation(&owner_));
    Show(screen);
    EXPECT_EQ(screen->ClientSummaryLabel()->text(), "");
    delete screen;
}

// --- Validation Errors

class ValidationScreenTest : public ScreenTest {
  protected:
    TfmValidation* OpenValidation() {
        auto* screen = Open(new TfmValidation(&owner_));
        screen->SetValidationControl(session_.Validation());
        screen->SetNavigationClass([] { return std::make_unique<TDJValidationNavigation>(); });
        // Help requests go into help_, so tests can check which context number was sent.
        screen->SetHelpFunction([this](int context) { help_.push_back(context); });
        Show(screen);
        return screen;
    }
    std::vector<int> help_;
};

TEST_F(ValidationScreenTest, AFormWithoutErrorsShowsAnEmptyList) {
    TfmValidation* screen = OpenValidation();
    EXPECT_EQ(screen->ErrorList()->topLevelItemCount(), 0);
    EXPECT_EQ(Child<QLabel>(screen, "lblValidateStatus")->text(), "");
    EXPECT_FALSE(Child<QPushButton>(screen, "btnVEditHelp")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(screen, "btnGoToError")->isEnabled());
    // With no errors, Next posts one next-screen message with wParam 0 and no tag.
    Child<QPushButton>(screen, "btnNext")->click();
    HandlePosted();
    EXPECT_EQ(owner_.messages, (std::vector<MessageSink::Message>{{kMsgNextScreen, 0, 0, {}}}));
    EXPECT_EQ(screen->HelpContext(), kValidationHelpContext);
    delete screen;
}

TEST_F(ValidationScreenTest, ErrorsAreListedAndTheFirstLeadsToItsField) {
    // Two bad values, a malformed ABN and minutes "999x", give at least two error lines.
    Form().SetValue(djfield::kAbn, "12 345 678 901");
    Form().SetValue(djfield::kMinutes, "999x");
    TfmValidation* screen = OpenValidation();
    QTreeWidget* list = screen->ErrorList();
    ASSERT_GE(list->topLevelItemCount(), 2);
    EXPECT_EQ(Child<QLabel>(screen, "lblValidateStatus")->text(), kErrorsExist);
    EXPECT_TRUE(Child<QPushButton>(screen, "btnGoToError")->isEnabled());
    // The first line is the current one, and its code's topic is the screen's help.
    EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
    const std::string code = FromQString(list->topLevelItem(0)->text(0));
    // The first line's code is expected to be V7; its help topic, 99000700, becomes both the
    // screen's context and what the help button sends.
    EXPECT_EQ(code, "V7");
    EXPECT_EQ(screen->HelpContext(), HelpNumberOfCode(code));
    Child<QPushButton>(screen, "btnVEditHelp")->click();
    EXPECT_EQ(help_, std::vector<int>{99000700});
    // Next goes to the screen of the selected line's code, then to its field.
    Child<QPushButton>(screen, "btnNext")->click();
    HandlePosted();
    EXPECT_EQ(owner_.messages, (std::vector<MessageSink::Message>{
                                   {kMsgNextScreen, 1, 0, {}}, {kMsgFocusField, 0, -1, "FCT"}}));
    // Every line's text is readable by its row.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        EXPECT_TRUE(list->topLevelItem(i)->text(1).startsWith(list->topLevelItem(i)->text(0)));
    delete screen;
}

TEST_F(ValidationScreenTest, ACodeOutsideTheTableGoesNowhere) {
    TfmValidation* screen = OpenValidation();
    // Three adds give two lines, so the repeated V9 entry is kept once. A code outside the table
    // keeps the general validation help, and GoToError posts nothing.
    screen->AddError("V9", "V9 - Invalid text characters (ABN)", "EBN");
    screen->AddError("V9", "V9 - Invalid text characters (ABN)", "EBN");
    screen->AddError("M416", "M416 - A note", "IJK");
    QTreeWidget* list = screen->ErrorList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    list->setCurrentItem(list->topLevelItem(0));
    screen->lstbxErrorsClick();
    EXPECT_EQ(screen->HelpContext(), kValidationHelpContext);
    screen->GoToError();
    HandlePosted();
    EXPECT_TRUE(owner_.messages.empty());
    delete screen;
}

TEST_F(ValidationScreenTest, AClaimLineErrorNamesItsLine) {
    // Two claim pairs. V35 is expected on the claim-lines tag IJK with occurrence 1, meaning the
    // second pair (CAT7) counting from zero.
    Form().SetList(djfield::kClaimLines, {"CAT1", "10", "CAT7", "20"});
    TfmValidation* screen = OpenValidation();
    const auto& errors = screen->Errors().Entries();
    const auto v35 = std::find_if(errors.begin(), errors.end(),
                                  [](const auto& e) { return e.Code == "V35"; });
    ASSERT_NE(v35, errors.end());
    EXPECT_EQ(v35->Tag, "IJK");
    EXPECT_EQ(v35->Occurrence, 1);
    delete screen;
}

// --- Claim Details

class DetailsScreenTest : public ScreenTest {
  protected:
    TfmDetails* OpenDetails() {
        auto* screen = Open(new TfmDetails(&owner_));
        // Categories must be set before showing, because they fill the category column and its
        // drop-down.
        screen->SetCategories(session_.Categories());
        Show(screen);
        return screen;
    }
    QLineEdit* Edit(TfmDetails* screen, const char* name) { return Child<QLineEdit>(screen, name); }
    QModelIndex Cell(TfmDetails* screen, int row, int column) {
        return screen->GridView()->model()->index(row, column);
    }
};

TEST_F(DetailsScreenTest, ShowsTheFormsFields) {
    TfmDetails* screen = OpenDetails();
    // The first control has the focus: it shows its editing form.
    EXPECT_EQ(Edit(screen, "ebClientABN")->text(), "51824753556");
    EXPECT_EQ(Edit(screen, "ebClientCAN")->text(), "001");
    EXPECT_EQ(Edit(screen, "ebTaxAgentNumber")->text(), "12345676");
    EXPECT_FALSE(Edit(screen, "ebTaxAgentNumber")->isEnabled());
    EXPECT_EQ(Edit(screen, "ebClaimPeriodFrom")->text(), "01/07/2007");
    EXPECT_EQ(Edit(screen, "ebTimeTakenToComplete")->text(), "30");
    EXPECT_EQ(Cell(screen, 0, 0).data().toString(), "CAT1 - Re-refined Base Oil");
    EXPECT_EQ(Cell(screen, 1, 1).data().toString(), "40000");
    // The sample holds two claim lines, yet the grid has 20 rows: short lists are padded with
    // empty rows.
    EXPECT_EQ(screen->GridView()->model()->rowCount(), 20);
    EXPECT_EQ(screen->GridView()->accessibleName(), "Claim lines");
    EXPECT_EQ(Edit(screen, "ebClaimPeriodFrom")->accessibleName(), "Claim period is from");
    delete screen;
}

TEST_F(DetailsScreenTest, LeavingAGroupWritesItsFieldsAndRevalidates) {
    TfmDetails* screen = OpenDetails();
    QLineEdit* abn = Edit(screen, "ebClientABN");
    abn->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(abn->text(), "51824753556") << "edited without its blanks";
    // Focusing selects the text, so the typed digits replace the whole ABN.
    QTest::keyClicks(abn, "53004085616");  // over the selected text
    QTest::keyClick(abn, Qt::Key_Tab);      // to the division part: still the client group
    // Tab moves to the division edit within the same client group. The ABN is still written in its
    // spaced form, and that counts as one change.
    EXPECT_EQ(abn->text(), "53 004 085 616");
    EXPECT_EQ(Form().GetValue(djfield::kAbn), "53 004 085 616");
    EXPECT_EQ(changes_, 1);
    // Leaving the division part without a change still writes both and revalidates.
    QTest::keyClick(Edit(screen, "ebClientCAN"), Qt::Key_Tab);
    EXPECT_EQ(changes_, 2);
    EXPECT_EQ(Form().GetValue(djfield::kAbnDivision), "001");
    // The tax agent number is never written.
    Edit(screen, "ebTaxAgentNumber")->setText("99999999");
    Edit(screen, "ebClaimPeriodFrom")->setFocus(Qt::TabFocusReason);
    Edit(screen, "ebDeclarationDate")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Form().GetValue(djfield::kTaxAgentNumber), "12345676");
    EXPECT_EQ(Form().GetValue(djfield::kClaimType), "CLM");
    delete screen;
}

TEST_F(DetailsScreenTest, EntryControlsHaveTheirFieldsKinds) {
    TfmDetails* screen = OpenDetails();
    struct Case {
        const char* control;
        TNumericType kind;
        edit::TATODataType dataType;
        int maxLength;
    };
    // For each control: the numeric kind, the ATO data type and the maximum length, where 0 means
    // no cap. For example, the division number is limited to 3 characters and dates to 10, as in
    // "01/07/2007".
    const Case cases[] = {
        {"ebClientABN", TNumericType::ntABN, edit::TATODataType::atInteger, 0},
        {"ebClientCAN", TNumericType::ntNone, edit::TATODataType::atInteger, 3},
        {"ebTaxAgentNumber", TNumericType::ntNone, edit::TATODataType::atInteger, 0},
        {"ebTimeTakenToComplete", TNumericType::ntNone, edit::TATODataType::atInteger, 3},
        {"ebClaimPeriodFrom", TNumericType::ntNone, edit::TATODataType::atDate8, 10},
        {"ebClaimPeriodTo", TNumericType::ntNone, edit::TATODataType::atDate8, 10},
        {"ebDeclarationDate", TNumericType::ntNone, edit::TATODataType::atDate8, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        auto* edit = Child<TCustomNumEdit>(screen, c.control);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->Model().NumericType(), c.kind);
        EXPECT_EQ(edit->Model().ATODataType(), c.dataType);
        EXPECT_EQ(edit->Model().MaxLength(), c.maxLength);
        EXPECT_EQ(edit->Model().Alignment(), TAlignment::Left);
        // Only the date controls are TDateEdit, and only they keep the focus colours.
        const bool date = c.dataType == edit::TATODataType::atDate8;
        EXPECT_EQ(qobject_cast<TDateEdit*>(edit) != nullptr, date);
        // Dates keep the focus colours of the control; the other edits show none.
        EXPECT_EQ(edit->Model().ChangeFocusColor(), date);
    }
    delete screen;
}

TEST_F(DetailsScreenTest, ARefusedExitKeepsTheFocusAndStoresNothing) {
    // The program's own message boxes, each closed as soon as it shows: the box taking the
    // focus and giving it back must not run the check again.
    QtUserDialogs real(&owner_);
    TUserDialogs* recorder = SetUserDialogs(&real);
    QStringList boxes;
    QTimer closer;
    // Every 20 ms, any modal message box is recorded and closed, standing in for the user
    // dismissing it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes << box->text();
            box->close();
        }
    });
    closer.start(20);
    struct Case {
        const char* control;
        const char* refused;  // set as a paste or an accessibility client would
        const char* message;
        const char* corrected;
        int field;
        const char* stored;
    };
    // Worked cases: "300608" is stored as "30/06/2008", "1/7/2008" is padded to "01/07/2008", the
    // corrected ABN is stored with blanks, and "4x" is refused for its letter.
    const Case cases[] = {
        {"ebClientABN", "51824753557", "Invalid Australian Business Number (ABN)",
         "51824753281", djfield::kAbn, "51 824 753 281"},
        {"ebClaimPeriodTo", "31022008", "The date must be in dd/mm/yyyy format !", "300608",
         djfield::kPeriodTo, "30/06/2008"},
        {"ebDeclarationDate", "1/13/2008", "The date must be in dd/mm/yyyy format !",
         "1/7/2008", djfield::kDeclarationDate, "01/07/2008"},
        {"ebTimeTakenToComplete", "4x", "Result contains invalid characters", "45",
         djfield::kMinutes, "45"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        TfmDetails* screen = OpenDetails();
        QLineEdit* edit = Edit(screen, c.control);
        const std::string before = Form().GetValue(c.field);
        edit->setFocus(Qt::TabFocusReason);
        // setText bypasses key filtering, the way a paste or an accessibility client could.
        edit->setText(c.refused);
        changes_ = 0;
        boxes.clear();
        // Tab runs the check and the box opens. Reactivating the owner and waiting 50 ms gives the
        // closer time to fire and lets the focus come back.
        QTest::keyClick(edit, Qt::Key_Tab);
        owner_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&owner_));
        QTest::qWait(50);
        // Exactly one box: the focus returning from the closed box must not trigger the check
        // again.
        EXPECT_EQ(boxes, QStringList{c.message});
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->selectedText(), edit->text()) << "selected for correcting";
        EXPECT_EQ(Form().GetValue(c.field), before);
        EXPECT_EQ(changes_, 0);

        // The corrected value passes: the focus moves on, the field is stored once and formatted,
        // and no second box appears.
        edit->setText(c.corrected);
        QTest::keyClick(edit, Qt::Key_Tab);
        EXPECT_FALSE(edit->hasFocus());
        EXPECT_EQ(Form().GetValue(c.field), c.stored);
        EXPECT_EQ(changes_, 1);
        EXPECT_EQ(boxes.size(), 1);
        delete screen;
    }
    closer.stop();
    SetUserDialogs(recorder);
}

TEST_F(DetailsScreenTest, AnotherWindowTakingTheFocusIsNotLeaving) {
    TfmDetails* screen = OpenDetails();
    QLineEdit* minutes = Edit(screen, "ebTimeTakenToComplete");
    minutes->setFocus();
    minutes->setText("45");
    changes_ = 0;
    // Activating a different top-level window takes the focus without leaving the edit, so nothing
    // is written and no change is counted.
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::setActiveWindow(&other);
    HandlePosted();
    EXPECT_EQ(changes_, 0);
    EXPECT_EQ(Form().GetValue(djfield::kMinutes), "30");
    // Saving reads the edit directly, active window or not.
    screen->CommitFocusedControl();
    EXPECT_EQ(Form().GetValue(djfield::kMinutes), "45");
    EXPECT_EQ(changes_, 1);
    delete screen;
}

TEST_F(DetailsScreenTest, DeletingALineMovesTheOthersUp) {
    // Three lines. Delete on row 0 removes the first CAT1 line and moves the CAT3 and second CAT1
    // lines up, leaving row 2 empty.
    Form().SetList(djfield::kClaimLines, {"CAT1", "1", "CAT3", "2", "CAT1", "3"});
    TfmDetails* screen = OpenDetails();
    QTableView* grid = screen->GridView();
    grid->setFocus();
    grid->setCurrentIndex(Cell(screen, 0, 1));
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(Cell(screen, 0, 0).data().toString(), "CAT3 - Diesel Fuels");
    EXPECT_EQ(Cell(screen, 1, 1).data().toString(), "3");
    EXPECT_EQ(Cell(screen, 2, 0).data().toString(), "");
    // The form learns it when the grid is left.
    EXPECT_EQ(Form().GetList(djfield::kClaimLines).Count(), 6);
    Edit(screen, "ebDeclarationDate")->setFocus();
    EXPECT_EQ(Form().GetList(djfield::kClaimLines).Texts(),
              (std::vector<std::string>{"CAT3", "2", "CAT1", "3"}));
    delete screen;
}

TEST_F(DetailsScreenTest, OnlyTheRowAfterTheLastLineCanBeEdited) {
    TfmDetails* screen = OpenDetails();
    auto* model = screen->GridView()->model();
    // Rows 0 and 1 hold the sample's lines. Row 2, the first empty one, is editable; row 3 becomes
    // editable only once row 2 gets a value.
    EXPECT_TRUE(model->flags(Cell(screen, 2, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(Cell(screen, 3, 0)) & Qt::ItemIsEditable);
    model->setData(Cell(screen, 2, 1), "5");
    EXPECT_TRUE(model->flags(Cell(screen, 3, 1)) & Qt::ItemIsEditable);
    delete screen;
}

TEST_F(DetailsScreenTest, CategoriesArePickedFromADropDownList) {
    TfmDetails* screen = OpenDetails();
    QTableView* grid = screen->GridView();
    grid->setFocus();
    grid->setCurrentIndex(Cell(screen, 2, 0));
    grid->edit(Cell(screen, 2, 0));
    auto* combo = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(combo, nullptr);
    // The drop-down lists 10 categories and shows all 10 at once. Index 6 is CAT8, because the
    // list skips CAT7.
    EXPECT_EQ(combo->count(), 10);
    EXPECT_EQ(combo->maxVisibleItems(), 10);
    EXPECT_EQ(combo->itemText(0), "CAT1 - Re-refined Base Oil");
    EXPECT_EQ(combo->itemText(4), "CAT5 - High Grade Industrial  Burner Oils");
    combo->setCurrentIndex(6);
    // Emitting activated stands in for the user picking an item, which commits the choice to the
    // cell.
    emit combo->activated(6);
    HandlePosted();
    EXPECT_EQ(Cell(screen, 2, 0).data().toString(), "CAT8 - Eligible Oil for a Specified Use");
    Edit(screen, "ebDeclarationDate")->setFocus();
    // The new line is stored with an empty quantity, after the sample's two lines.
    EXPECT_EQ(Form().GetList(djfield::kClaimLines).Texts(),
              (std::vector<std::string>{"CAT1", "125000", "CAT3", "40000", "CAT8", ""}));
    delete screen;
}

TEST_F(DetailsScreenTest, AnUnknownCategoryShowsEmptyAndIsStoredEmpty) {
    // CAT7 is not a known category, so it shows empty and is stored empty. Lower-case "cat2" is
    // matched and stored as "CAT2".
    Form().SetList(djfield::kClaimLines, {"CAT7", "12", "cat2", "3"});
    TfmDetails* screen = OpenDetails();
    EXPECT_EQ(Cell(screen, 0, 0).data().toString(), "");
    EXPECT_EQ(Cell(screen, 1, 0).data().toString(), "CAT2 - Other Re-refined Base Oils");
    screen->GridView()->setFocus();
    Edit(screen, "ebDeclarationDate")->setFocus();
    EXPECT_EQ(Form().GetList(djfield::kClaimLines).Texts(),
              (std::vector<std::string>{"", "12", "CAT2", "3"}));
    delete screen;
}

TEST_F(DetailsScreenTest, AQuantityOfTwelveCharactersIsRefused) {
    TfmDetails* screen = OpenDetails();
    QTableView* grid = screen->GridView();
    // The limit is 11 characters: the 12-character quantity gets exactly one message and leaves
    // the cell empty, while the 11-character one is stored.
    for (const char* quantity : {"123456789012", "12345678901"}) {
        SCOPED_TRACE(quantity);
        dialogs_.messages.clear();
        grid->setFocus();
        grid->setCurrentIndex(Cell(screen, 2, 1));
        grid->edit(Cell(screen, 2, 1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->objectName(), "sgDataQuantityEditor");
        editor->setText(quantity);
        QTest::keyClick(editor, Qt::Key_Return);
        HandlePosted();
        const bool refused = std::string(quantity).size() > 11;
        EXPECT_EQ(dialogs_.messages.size(), refused ? 1u : 0u);
        if (refused) {
            EXPECT_EQ(dialogs_.messages[0].text, "Quantity cannot exceed 11 characters");
            EXPECT_EQ(Cell(screen, 2, 1).data().toString(), "");
            // The editor stays open for the user to correct it.
            editor->setText("");
            QTest::keyClick(editor, Qt::Key_Escape);
            HandlePosted();
        } else {
            EXPECT_EQ(Cell(screen, 2, 1).data().toString(), quantity);
        }
    }
    delete screen;
}

TEST_F(DetailsScreenTest, GoToErrorFocusesTheFieldOfTheTag) {
    TfmDetails* screen = OpenDetails();
    struct Case {
        const char* tag;
        int occurrence;
        const char* control;
        int row, column;
    };
    // Each tag maps to its control. IJK is the category column and GLW the quantity column, and
    // occurrence -1 on a grid tag goes to row 0.
    const Case cases[] = {
        {"EBN", -1, "ebClientABN", -1, -1},      {"ECY", -1, "ebClientCAN", -1, -1},
        {"IJM", -1, "ebClaimPeriodFrom", -1, -1}, {"IJN", -1, "ebClaimPeriodTo", -1, -1},
        {"FGO", -1, "ebDeclarationDate", -1, -1}, {"FCT", -1, "ebTimeTakenToComplete", -1, -1},
        {"IJK", 1, "sgData", 1, 0},               {"GLW", 0, "sgData", 0, 1},
        {"GLW", -1, "sgData", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_TRUE(screen->FocusField(c.tag, c.occurrence));
        EXPECT_EQ(screen->focusWidget()->objectName(), c.control);
        if (c.row >= 0) {
            EXPECT_EQ(screen->GridView()->currentIndex(), Cell(screen, c.row, c.column));
        }
    }
    // An unknown tag, or an empty one, returns false.
    EXPECT_FALSE(screen->FocusField("AAE", -1));
    EXPECT_FALSE(screen->FocusField("", -1));
    delete screen;
}

TEST_F(DetailsScreenTest, MoreThanTwentyLinesAreAllShownAndKept) {
    std::vector<std::string> lines;
    // 23 lines, more than the 20-row padding. The grid shows 24 rows, one empty row after the last
    // line, and leaving the grid stores all 23 unchanged.
    for (int i = 0; i < 23; ++i) {
        lines.push_back("CAT1");
        lines.push_back(std::to_string(i + 1));
    }
    Form().SetList(djfield::kClaimLines, lines);
    TfmDetails* screen = OpenDetails();
    EXPECT_EQ(screen->GridView()->model()->rowCount(), 24);
    EXPECT_EQ(Cell(screen, 22, 1).data().toString(), "23");
    screen->GridView()->setFocus();
    Edit(screen, "ebDeclarationDate")->setFocus();
    EXPECT_EQ(Form().GetList(djfield::kClaimLines).Texts(), lines);
    delete screen;
}

// --- About box

TEST(AboutBoxTest, CaptionVersionAndMissingProperties) {
    test::TempDir dir;
    const std::string program = dir.File("TN2008DJ");
    // A one-byte program file, so that Prepare has a real file to read.
    test::WriteBytes(program, "x");
    TfmAbout about;
    // Prepare throws ETaxError until the product name, the program file and the view are all set.
    EXPECT_THROW(about.Prepare(), ETaxError);
    about.SetProductName("Tax Norvik 2008 DJ");
    about.SetProgramFile(program);
    EXPECT_THROW(about.Prepare(), ETaxError);  // no view yet
    about.SetActiveView(TfmAbout::TView::About);
    about.Prepare();
    EXPECT_EQ(about.windowTitle(), "About Tax Norvik 2008 DJ");
    const QString version = Child<QLabel>(&about, "lblVersion")->text();
    EXPECT_TRUE(version.startsWith("Version:   ")) << version.toStdString();
    // The version line is its prefix plus a date exactly as long as "dd/mm/yyyy".
    EXPECT_EQ(version.size(), QString("Version:   dd/mm/yyyy").size());
    EXPECT_TRUE(Child<QLabel>(&about, "lblOperatingSystem")->text().startsWith("Operating System: \n"));
    EXPECT_EQ(about.width(), TfmAbout::kSplashWidth);
}

}  // namespace
}  // namespace tn

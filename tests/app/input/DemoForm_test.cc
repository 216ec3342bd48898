// A small form of entry controls as a screen lays them out. With TN_INPUT_DEMO_DIR set, it
// saves pictures of the form and of the open calendar there (run it under xvfb-run with
// QT_QPA_PLATFORM=xcb to see the real platform's drawing).
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "QtHelpers.h"
#include "app/input/DateEdit.h"
#include "app/input/TaxEdit.h"

namespace tn {
namespace {

// The edit is created without a parent. addRow reparents it into the window, which then owns it.
// The label doubles as the row's text and the accessible name.
TTaxEdit* AddEdit(QFormLayout* form, const char* name, const char* label) {
    auto* edit = new TTaxEdit;
    edit->setObjectName(name);
    edit->setAccessibleName(label);
    form->addRow(label, edit);
    return edit;
}

TEST(DemoFormTest, ShowsTheDisplayFormsInTheirAlignment) {
    test::EnsureQtApp();
    test::RecordingDialogs dialogs;
    QWidget window;
    window.setWindowTitle("Entry controls");
    auto* form = new QFormLayout(&window);

    // The ABN and CAN sit on one row. The CAN is a narrow integer field limited to three
    // characters.
    auto* abnRow = new QHBoxLayout;
    auto* abn = new TTaxEdit;
    abn->setObjectName("ebClientABN");
    abn->setAccessibleName("ABN");
    abn->Model().SetNumericType(TNumericType::ntABN);
    auto* can = new TTaxEdit;
    can->setObjectName("ebClientCAN");
    can->Model().SetATODataType(edit::TATODataType::atInteger);
    can->Model().SetMaxLength(3);
    can->setMaximumWidth(50);
    abnRow->addWidget(abn);
    abnRow->addWidget(new QLabel("/"));
    abnRow->addWidget(can);
    form->addRow("ABN", abnRow);

    // The agent number is read-only and disabled, so its value is set with SetText rather than
    // typed. A disabled Base colour is set so the picture shows its fill.
    TTaxEdit* agent = AddEdit(form, "ebTaxAgentNumber", "Number");
    agent->Model().SetATODataType(edit::TATODataType::atInteger);
    agent->setReadOnly(true);
    agent->setEnabled(false);
    QPalette disabled = agent->palette();
    disabled.setColor(QPalette::Disabled, QPalette::Base, QColor(216, 228, 248));
    agent->setPalette(disabled);

    // The two date edits come straight from TDateEdit, with no kind set on their models.
    auto* from = new TDateEdit;
    from->setObjectName("ebClaimPeriodFrom");
    form->addRow("Claim period is from", from);
    auto* to = new TDateEdit;
    to->setObjectName("ebClaimPeriodTo");
    form->addRow("to", to);

    // Amount, share, time and name each show a different kind: cents currency, a centred
    // two-decimal percentage, a three-digit integer and name text.
    TTaxEdit* amount = AddEdit(form, "ebAmount", "Amount");
    amount->Model().SetNumericType(TNumericType::ntCurrencyCnt);
    TTaxEdit* share = AddEdit(form, "ebShare", "Share");
    share->Model().SetNumericType(TNumericType::ntPercentage);
    share->Model().SetDecimals(2);
    share->Model().SetAlignment(TAlignment::Centre);
    TTaxEdit* minutes =
        AddEdit(form, "ebTimeTakenToComplete", "Time taken to complete this form (minutes)");
    minutes->Model().SetATODataType(edit::TATODataType::atInteger);
    minutes->Model().SetMaxLength(3);
    TTaxEdit* name = AddEdit(form, "ebName", "Name");
    name->Model().SetATODataType(edit::TATODataType::atNameText);

    window.resize(460, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // Typed as a user would, leaving each control with Tab.
    abn->setFocus(Qt::TabFocusReason);
    // Each control is left with Tab, because the display forms checked below are applied on exit.
    QTest::keyClicks(abn, "51824753281");
    QTest::keyClick(abn, Qt::Key_Tab);
    QTest::keyClicks(can, "001");
    QTest::keyClick(can, Qt::Key_Tab);
    agent->SetText("12345678");
    QTest::keyClicks(from, "010707");
    QTest::keyClick(from, Qt::Key_Tab);
    QTest::keyClicks(to, "30/6/08");
    QTest::keyClick(to, Qt::Key_Tab);
    QTest::keyClicks(amount, "1234.5");
    QTest::keyClick(amount, Qt::Key_Tab);
    QTest::keyClicks(share, "12.5");
    QTest::keyClick(share, Qt::Key_Tab);
    QTest::keyClicks(minutes, "45");
    QTest::keyClick(minutes, Qt::Key_Tab);
    // The name is not left with Tab, so the focus stays on it.
    QTest::keyClicks(name, "tax norvik");

    // No value typed here is refused, so no message is recorded.
    EXPECT_TRUE(dialogs.messages.empty());
    // The ABN is grouped into 2-3-3-3 digits, and the CAN keeps its leading zeros.
    EXPECT_EQ(abn->Text(), "51 824 753 281");
    EXPECT_EQ(can->Text(), "001");
    // "010707" expands to 01/07/2007 and "30/6/08" to 30/06/2008.
    EXPECT_EQ(from->Text(), "01/07/2007");
    EXPECT_EQ(to->Text(), "30/06/2008");
    // The amount is padded to two decimals. The share gets two decimals and a percent sign.
    EXPECT_EQ(amount->Text(), "1234.50");
    EXPECT_EQ(share->Text(), "12.50%");
    EXPECT_EQ(minutes->Text(), "45");
    // The name text has each word capitalised.
    EXPECT_EQ(name->Text(), "Tax Norvik");
    EXPECT_TRUE(name->hasFocus());

    // Pictures are only saved when the environment variable names a folder. The short waits let
    // the window paint before it is grabbed.
    if (const char* dir = std::getenv("TN_INPUT_DEMO_DIR")) {
        const QString folder = QString::fromLocal8Bit(dir);
        QTest::qWait(100);
        EXPECT_TRUE(window.grab().save(folder + "/input-form.png"));
        // The calendar is grabbed through window() because it opens as its own pop-up window
        // rather than inside the form.
        from->ShowCalendar();
        QTest::qWait(200);
        EXPECT_TRUE(from->Calendar()->window()->grab().save(folder + "/input-calendar.png"));
    }
}

}  // namespace
}  // namespace tn

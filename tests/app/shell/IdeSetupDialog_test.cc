/*
 * Tests TOK_IDEsetup, the dialog where a run's job number, data directory and read-only flag are
 * entered. It covers the control names and labels, the digit-only key filter on the job number,
 * the order of OK's checks, the folder picker, and saving the choice into the startup parameters
 * and an ini file that the next dialog reads. SetUp clears the startup parameters first, and
 * TN_USER_APPDATA points at the temporary directory, so the remembered file is written there.
 */
#include "app/shell/IdeSetupDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "app/shell/IdeSetup.h"
#include "app/shell/StartupParameters.h"
#include "support/RecordingDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn {
namespace {

// \r separates the lines of these messages.
const char* const kJobMessage = "Please set the job number\ror press Cancel to exit";
const char* const kDirMessage = "Please set a valid data directory\ror press Cancel to exit";

class IdeSetupDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetStartupParameters("", "", false);
        dialog_.show();
    }
    template <class W>
    W* Find(const char* name) {
        // Uses EXPECT rather than ASSERT so the helper can return; callers that need the widget
        // assert on it themselves.
        W* widget = dialog_.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void ClickOK() { Find<QPushButton>("btnOK")->click(); }

    test::TempDir dir_;
    // Declared after dir_ and before dialog_, so the variable is already set when the dialog is
    // constructed.
    test::ScopedEnv env_{"TN_USER_APPDATA", dir_.Path().string()};
    test::RecordingDialogs dialogs_;
    TOK_IDEsetup dialog_;
};

TEST_F(IdeSetupDialogTest, ControlsCarryTheirNamesAndLabels) {
    EXPECT_EQ(dialog_.windowTitle(), "Command line parameters");
    const std::vector<std::pair<const char*, const char*>> controls = {
        {"ebJobNo", "Job No"},          {"ebDataDir", "Data Dir"}, {"btnBrowseData", "Browse"},
        {"chkbxReadOnly", "Read only"}, {"btnOK", "OK"},           {"btnCancel", "Cancel"}};
    for (const auto& [name, label] : controls) {
        QWidget* w = Find<QWidget>(name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->accessibleName(), label) << name;
    }
    for (const char* label : {"Job No", "Data Dir", "Read only"}) {
        bool found = false;
        for (QLabel* l : dialog_.findChildren<QLabel*>()) found |= l->text() == label;
        EXPECT_TRUE(found) << label;
    }
    EXPECT_TRUE(Find<QPushButton>("btnOK")->isDefault());
    // Fixed border: the dialog cannot be resized.
    EXPECT_EQ(dialog_.minimumSize(), dialog_.maximumSize());
}

TEST_F(IdeSetupDialogTest, JobNumberTakesOnlyDigits) {
    QLineEdit* job = Find<QLineEdit>("ebJobNo");
    job->setFocus();
    // Every character that is not a digit is dropped, leaving "1234".
    QTest::keyClicks(job, "1a2-B 3.x!4");
    EXPECT_EQ(job->text(), "1234");
    QTest::keyClick(job, Qt::Key_Backspace);
    EXPECT_EQ(job->text(), "123");
    QTest::keyClick(job, Qt::Key_Home);
    QTest::keyClick(job, Qt::Key_Delete);
    EXPECT_EQ(job->text(), "23");
    // The copy and paste keys pass the filter.
    job->selectAll();
    // Copy and paste work, so the selected "23" is appended to give "2323".
    QTest::keyClick(job, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(job, Qt::Key_End);
    QTest::keyClick(job, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(job->text(), "2323");
}

TEST_F(IdeSetupDialogTest, OKChecksJobNumberFirstThenTheFolder) {
    // With the job number empty, only the job message is shown and the dialog stays open.
    ClickOK();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, kJobMessage);
    EXPECT_EQ(dialogs_.messages[0].kind, TMessageKind::Information);
    EXPECT_TRUE(dialog_.isVisible());

    Find<QLineEdit>("ebJobNo")->setText("77");
    // With a job number but no data directory, and then with a missing folder, the same folder
    // message appears each time. Neither attempt stores parameters or writes the file.
    ClickOK();
    Find<QLineEdit>("ebDataDir")->setText(QString::fromStdString(dir_.File("missing")));
    ClickOK();
    ASSERT_EQ(dialogs_.messages.size(), 3u);
    EXPECT_EQ(dialogs_.messages[1].text, kDirMessage);
    EXPECT_EQ(dialogs_.messages[2].text, kDirMessage);
    EXPECT_TRUE(dialog_.isVisible());
    EXPECT_NE(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(GetStartupParameters().JobNo, "");
    EXPECT_FALSE(std::filesystem::exists(IdeSetupFileName()));

    // Enter in the job number presses OK too (the key filter lets it through).
    QTest::keyClick(Find<QLineEdit>("ebJobNo"), Qt::Key_Return);
    // The folder is still missing, so pressing Return adds a fourth message.
    EXPECT_EQ(dialogs_.messages.size(), 4u);
}

TEST_F(IdeSetupDialogTest, BrowseThenOKSetsTheRunAndRemembersIt) {
    const std::string data = dir_.File("Client Data");
    std::filesystem::create_directory(data);
    // The queued choice answers the first picker. The second click finds the queue empty, which
    // acts as a cancel.
    dialogs_.choices.push_back(data);
    Find<QPushButton>("btnBrowseData")->click();
    ASSERT_EQ(dialogs_.pickerTitles, std::vector<std::string>{"Select Data Dir"});
    EXPECT_EQ(Find<QLineEdit>("ebDataDir")->text().toStdString(), data);
    // A cancelled picker leaves the folder as it is.
    Find<QPushButton>("btnBrowseData")->click();
    EXPECT_EQ(Find<QLineEdit>("ebDataDir")->text().toStdString(), data);

    QTest::keyClicks(Find<QLineEdit>("ebJobNo"), "4321");
    Find<QCheckBox>("chkbxReadOnly")->setChecked(true);
    ClickOK();
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    const TStartupParameters run = GetStartupParameters();
    EXPECT_EQ(run.JobNo, "4321");
    EXPECT_EQ(run.DataDir, data);
    EXPECT_TRUE(run.ReadOnly);
    // The file holds one PROJECT_DJ section with CR LF line ends, and the flag is written as 1.
    EXPECT_EQ(test::ReadBytes(IdeSetupFileName()),
              "[PROJECT_DJ]\r\nJobNo=4321\r\nDataDir=" + data + "\r\nReadOnly=1\r\n");

    // The next dialog starts from what was kept.
    TOK_IDEsetup again;
    EXPECT_EQ(again.findChild<QLineEdit*>("ebJobNo")->text(), "4321");
    EXPECT_EQ(again.findChild<QLineEdit*>("ebDataDir")->text().toStdString(), data);
    EXPECT_TRUE(again.findChild<QCheckBox*>("chkbxReadOnly")->isChecked());
}

TEST_F(IdeSetupDialogTest, CancelLeavesEverythingAlone) {
    Find<QLineEdit>("ebJobNo")->setText("9");
    Find<QPushButton>("btnCancel")->click();
    EXPECT_EQ(dialog_.result(), QDialog::Rejected);
    EXPECT_EQ(GetStartupParameters().JobNo, "");
    EXPECT_FALSE(std::filesystem::exists(IdeSetupFileName()));
}

TEST(IdeSetupTest, JobNumberCharacters) {
    for (char c = '0'; c <= '9'; ++c) EXPECT_TRUE(IsJobNoChar(c));
    // These are the Ctrl+C, Backspace, Ctrl+V and Ctrl+X control characters, which lets editing
    // keys through the filter.
    for (char c : {'\x03', '\x08', '\x16', '\x18'}) EXPECT_TRUE(IsJobNoChar(c)) << int(c);
    for (char c : {'a', 'Z', ' ', '-', '.', '\x01', '\x1a', '\r', '\x7f'})
        EXPECT_FALSE(IsJobNoChar(c)) << int(c);
}

}  // namespace
}  // namespace tn

// The help module: topics by context, the missing-file message, the one hook, and help
// requests raised on widgets (F1, the title-bar help button).
#include "app/help/HTMLHelp.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "HelpFiles.h"
#include "support/TempDir.h"
#include "app/help/HelpContext.h"
#include "app/help/HookHelpSystem.h"

namespace tn {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// SetUp routes help display, closing and error boxes into the fixture's lists, so no window or
// message box is shown. TearDown removes the hook and clears the callbacks, because they capture
// this and would outlive the fixture.
class HTMLHelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetHelpDisplay([this](const std::string& url) { shown_.push_back(url); },
                       [this] { ++closed_; });
        SetHelpErrorBox([this](const std::string& message) { errors_.push_back(message); });
        helpFile_ = testing::BuiltHelpFile();
    }
    void TearDown() override {
        DoneContextHelp();
        SetHelpDisplay({}, {});
        SetHelpErrorBox({});
    }

    // The URL form a shown topic takes, e.g. helpFile_ + "::/V1200.htm".
    std::string Url(const std::string& topic) const { return helpFile_ + "::/" + topic; }

    std::string helpFile_;
    std::vector<std::string> shown_;
    std::vector<std::string> errors_;
    int closed_ = 0;
};

TEST_F(HTMLHelpTest, ShowsTheTopicOfEachContext) {
    InitContextHelp(helpFile_);
    const struct {
        int context;
        const char* topic;
    } cases[] = {
        {0, "Front_page.htm"},
        {1049, "PDF_options.htm"},
        {116, "Validation.htm"},
        {99120000, "V1200.htm"},
        {99208900, "Unknown.htm"},  // V2089 has only lettered topics
        {99208901, "V2089A.htm"},
        {98050100, "W0501.htm"},
        {424242, "Unknown.htm"},
    };
    // ShowContextHelp and GetTopicURL must agree for each context, and a context without a topic
    // of its own falls back to Unknown.htm.
    for (const auto& c : cases) {
        shown_.clear();
        ShowContextHelp(c.context);
        EXPECT_THAT(shown_, ElementsAre(Url(c.topic))) << c.context;
        EXPECT_EQ(GetTopicURL(c.context), Url(c.topic));
    }
    EXPECT_THAT(errors_, IsEmpty());
}

TEST_F(HTMLHelpTest, AMissingHelpFileGivesItsMessageOnEveryRequest) {
    test::TempDir dir;
    // The copy keeps the file's name in a folder that the test can change under the help module.
    const std::string moved = (dir.Path() / "tax2008DJ.chm").string();
    std::filesystem::copy_file(helpFile_, moved);
    InitContextHelp(moved);
    ShowContextHelp(0);
    EXPECT_THAT(shown_, ElementsAre(moved + "::/Front_page.htm"));

    // Renaming the file away leaves the stored path pointing at nothing.
    std::filesystem::rename(moved, moved + ".away");
    shown_.clear();
    ShowContextHelp(0);
    ShowContextHelp(116);
    const std::string message = "The selected help file \"" + moved + "\" does not exist.";
    // Each request gives the message again instead of only the first.
    EXPECT_THAT(errors_, ElementsAre(message, message));
    EXPECT_THAT(shown_, IsEmpty());
    EXPECT_FALSE(CheckHelpFile());

    // A folder of that name is no help file either.
    std::filesystem::create_directory(moved);
    EXPECT_FALSE(CheckHelpFile());
    // Two messages came from the requests and one from each CheckHelpFile call, so checking also
    // shows the message.
    EXPECT_EQ(errors_.size(), 4u);
}

TEST_F(HTMLHelpTest, InitialisingTwiceLeavesOneHook) {
    EXPECT_EQ(THookHelpSystem::LiveCount(), 0);
    InitContextHelp(helpFile_);
    InitContextHelp(helpFile_);
    // A second InitContextHelp replaces the hook instead of adding one, and the live count stays
    // at one.
    EXPECT_EQ(THookHelpSystem::LiveCount(), 1);
    EXPECT_EQ(HelpFilePath(), helpFile_);
    DoneContextHelp();
    EXPECT_EQ(THookHelpSystem::LiveCount(), 0);
    // DoneContextHelp closes the help windows through the close callback.
    EXPECT_GE(closed_, 1);  // the help windows close with it

    // Asking for help again brings the hook back for the stored file.
    ShowContextHelp(0);
    EXPECT_EQ(THookHelpSystem::LiveCount(), 1);
    EXPECT_THAT(shown_, ElementsAre(Url("Front_page.htm")));
}

// plain has no context of its own and takes its parent's 14001; own uses 116; orphan has none and
// no parent and gets the front page of context 0.
TEST_F(HTMLHelpTest, F1OnAControlOpensItsContextOrItsParents) {
    InitContextHelp(helpFile_);
    QWidget window;
    SetHelpContext(&window, 14001);
    auto* plain = new QLineEdit(&window);
    auto* own = new QLineEdit(&window);
    SetHelpContext(own, 116);
    QWidget orphan;

    QTest::keyClick(plain, Qt::Key_F1);
    QTest::keyClick(own, Qt::Key_F1);
    QTest::keyClick(&orphan, Qt::Key_F1);
    EXPECT_THAT(shown_, ElementsAre(Url("How_to_complete_Form_DJ.htm"), Url("Validation.htm"),
                                    Url("Front_page.htm")));
    // F1 is taken by the help request; other keys reach the control.
    QTest::keyClick(plain, Qt::Key_A);
    EXPECT_EQ(plain->text(), "a");
    EXPECT_EQ(shown_.size(), 3u);
}

TEST_F(HTMLHelpTest, TitleBarHelpRequestOpensTheContextAtItsPosition) {
    InitContextHelp(helpFile_);
    QWidget window;
    SetHelpContext(&window, 1049);
    auto* button = new QWidget(&window);
    // The query must be accepted (sendEvent returns true) for the help request to follow; the
    // button has no context and takes the window's 1049.
    QHelpEvent query(QEvent::QueryWhatsThis, QPoint(1, 1), QPoint(10, 20));
    EXPECT_TRUE(QApplication::sendEvent(button, &query));
    QHelpEvent request(QEvent::WhatsThis, QPoint(1, 1), QPoint(10, 20));
    QApplication::sendEvent(button, &request);
    EXPECT_THAT(shown_, ElementsAre(Url("PDF_options.htm")));
}

// F1 shows nothing before any InitContextHelp and again after DoneContextHelp, so Done really
// removes the hook's key handling.
TEST_F(HTMLHelpTest, WithoutTheHookHelpKeysTakeTheirNormalPath) {
    QLineEdit edit;
    SetHelpContext(&edit, 116);
    QTest::keyClick(&edit, Qt::Key_F1);
    EXPECT_THAT(shown_, IsEmpty());
    InitContextHelp(helpFile_);
    DoneContextHelp();
    QTest::keyClick(&edit, Qt::Key_F1);
    EXPECT_THAT(shown_, IsEmpty());
}

}  // namespace
}  // namespace tn

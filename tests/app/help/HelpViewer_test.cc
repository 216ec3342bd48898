// The help viewer, driven offscreen: the pages of a context, links, back and forward, the
// contents, the index and the search box, all read from the built help file.
#include "app/help/HelpViewer.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HelpFiles.h"
#include "app/help/HTMLHelp.h"
#include "app/help/TopicNames.h"

namespace tn {
namespace {

using ::testing::HasSubstr;

class HelpViewerTest : public ::testing::Test {
  protected:
    // Each test starts with the hook installed for the built file and removes it afterwards, which
    // also closes the viewer.
    void SetUp() override { InitContextHelp(testing::BuiltHelpFile()); }
    void TearDown() override { DoneContextHelp(); }

    // The viewer after a help request for context.
    static THelpViewer* ShowContext(int context) {
        // The request creates or reuses the single viewer; a missing one is reported and returned
        // as null.
        ShowContextHelp(context);
        THelpViewer* viewer = THelpViewer::Instance();
        EXPECT_NE(viewer, nullptr);
        return viewer;
    }

    static QString Title(THelpViewer* viewer) { return viewer->Browser()->documentTitle(); }

    // Clicks the first link of the shown page whose target is href.
    static void ClickLink(THelpViewer* viewer, const QString& href) {
        THelpBrowser* browser = viewer->Browser();
        for (QTextBlock block = browser->document()->begin(); block.isValid();
             block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != href) continue;
                QTextCursor cursor(browser->document());
                // One past the fragment's start puts the cursor inside its first character, so the
                // centre of its rectangle lies on the link; cursorRect is in viewport coordinates,
                // which the click needs.
                cursor.setPosition(fragment.position() + 1);
                const QPoint at = browser->cursorRect(cursor).center();
                QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
                // Only the first matching link is clicked.
                return;
            }
        }
        ADD_FAILURE() << "no link to " << href.toStdString();
    }

    template <class T>
    static T* Child(THelpViewer* viewer, const char* name) {
        // Controls are found by object name, so renaming one in the viewer breaks these tests.
        T* child = viewer->findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
};

TEST_F(HelpViewerTest, ContextZeroShowsTheFrontPageInAWindowTitledWithTheHelpFile) {
    THelpViewer* viewer = ShowContext(0);
    EXPECT_TRUE(viewer->isVisible());
    // The window takes the help file's title and the browser the page's own title.
    EXPECT_EQ(viewer->windowTitle(), "Tax Norvik 2008 DJ Help");
    EXPECT_EQ(Title(viewer), "Tax Norvik 2008 DJ");
    EXPECT_EQ(viewer->CurrentURL(), testing::BuiltHelpFile() + "::/Front_page.htm");
    EXPECT_GE(Child<QTreeWidget>(viewer, "tvContents")->topLevelItemCount(), 6);
    EXPECT_GT(Child<QListWidget>(viewer, "lstbxIndex")->count(), 300);
}

TEST_F(HelpViewerTest, TheHelpNumberOfV1200ShowsItsPageWithStyleSheetAndImage) {
    THelpViewer* viewer = ShowContext(HelpNumberOfCode("V1200"));
    EXPECT_EQ(Title(viewer), "V1200 - Invalid ABN");
    EXPECT_THAT(viewer->Browser()->toPlainText().toStdString(), HasSubstr("V1200 - Invalid ABN"));
    THelpBrowser* browser = viewer->Browser();
    // Relative names resolve against the current page and are read from inside the help file.
    const QVariant image = browser->loadResource(QTextDocument::ImageResource, QUrl("red_light.png"));
    EXPECT_FALSE(image.value<QImage>().isNull());
    const QVariant css = browser->loadResource(QTextDocument::StyleSheetResource, QUrl("help.css"));
    EXPECT_TRUE(css.toString().contains("font-family"));
}

TEST_F(HelpViewerTest, FollowsALinkGoesBackForwardAndHome) {
    THelpViewer* viewer = ShowContext(HelpNumberOfCode("V1200"));
    ClickLink(viewer, "How_to_complete_Form_DJ.htm#ABN");
    EXPECT_EQ(Title(viewer), "How to complete Form DJ");
    // The current URL keeps the anchor of the followed link.
    EXPECT_EQ(viewer->CurrentURL(),
              testing::BuiltHelpFile() + "::/How_to_complete_Form_DJ.htm#ABN");

    Child<QAction>(viewer, "actBack")->trigger();
    EXPECT_EQ(Title(viewer), "V1200 - Invalid ABN");
    Child<QAction>(viewer, "actForward")->trigger();
    EXPECT_EQ(Title(viewer), "How to complete Form DJ");
    // Home goes to the file's default topic.
    Child<QAction>(viewer, "actHome")->trigger();
    EXPECT_EQ(Title(viewer), "Tax Norvik 2008 DJ");
}

TEST_F(HelpViewerTest, FindsAPageByAWordInTheSearchBox) {
    THelpViewer* viewer = ShowContext(0);
    QTest::keyClicks(Child<QLineEdit>(viewer, "ebSearch"), "litres");
    QTest::mouseClick(Child<QPushButton>(viewer, "btnSearch"), Qt::LeftButton);
    auto* results = Child<QListWidget>(viewer, "lstbxSearchResults");
    ASSERT_EQ(results->count(), 1);
    EXPECT_EQ(results->item(0)->text(), "How to complete Form DJ");
    results->setCurrentRow(0);
    // Return on the selected result opens its page.
    QTest::keyClick(results, Qt::Key_Return);
    EXPECT_EQ(Title(viewer), "How to complete Form DJ");

    // Search returns the number of hits and empties the list when there are none.
    EXPECT_EQ(viewer->Search("no-such-word-anywhere"), 0);
    EXPECT_EQ(results->count(), 0);
    EXPECT_GT(viewer->Search("claim period"), 1);  // every word, anywhere on the page
}

TEST_F(HelpViewerTest, TheIndexAndTheContentsOpenTheirPages) {
    THelpViewer* viewer = ShowContext(0);
    auto* keyword = Child<QLineEdit>(viewer, "ebIndex");
    // Typing into the index box selects the first matching entry, ignoring case.
    QTest::keyClicks(keyword, "invalid abn");
    EXPECT_EQ(Child<QListWidget>(viewer, "lstbxIndex")->currentItem()->text(),
              "Invalid ABN (V1200)");
    QTest::keyClick(keyword, Qt::Key_Return);
    EXPECT_EQ(Title(viewer), "V1200 - Invalid ABN");

    auto* contents = Child<QTreeWidget>(viewer, "tvContents");
    const QList<QTreeWidgetItem*> found =
        contents->findItems("Finalise form", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // The signal is emitted directly, standing for a click on the item.
    emit contents->itemClicked(found[0], 0);
    EXPECT_EQ(Title(viewer), "Finalise form");
}

TEST_F(HelpViewerTest, OneViewerServesEveryRequestAndClosesWithTheHelp) {
    THelpViewer* first = ShowContext(0);
    THelpViewer* second = ShowContext(116);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Title(second), "Validation errors");
    // DoneContextHelp destroys the viewer, and Instance no longer returns it.
    DoneContextHelp();
    EXPECT_EQ(THelpViewer::Instance(), nullptr);
}

TEST_F(HelpViewerTest, StaysInsideTheHelpFile) {
    THelpViewer* viewer = ShowContext(0);
    // An address outside the help file is ignored and the shown page stays.
    viewer->Browser()->setSource(QUrl("http://example.com/"));
    EXPECT_EQ(Title(viewer), "Tax Norvik 2008 DJ");
    viewer->Browser()->setSource(QUrl("NoSuchPage.htm"));
    EXPECT_THAT(viewer->Browser()->toPlainText().toStdString(), HasSubstr("Page not found"));
}

TEST_F(HelpViewerTest, AnUnreadableHelpFileIsSaidSo) {
    // A help file that cannot be read still opens the viewer with a message, a plain title and
    // empty contents.
    ShowHelpURL("/no/such/folder/tax2008DJ.chm::/Front_page.htm");
    THelpViewer* viewer = THelpViewer::Instance();
    ASSERT_NE(viewer, nullptr);
    EXPECT_THAT(viewer->Browser()->toPlainText().toStdString(),
                HasSubstr("Help is not available"));
    EXPECT_EQ(viewer->windowTitle(), "Help");
    EXPECT_EQ(Child<QTreeWidget>(viewer, "tvContents")->topLevelItemCount(), 0);
    // The next request with the good file works again.
    ShowContextHelp(0);
    // The same viewer recovers on the next request with a readable file.
    EXPECT_EQ(Title(viewer), "Tax Norvik 2008 DJ");
}

// The file ends at "::" and the slash after it is dropped from the topic; a URL without "::" is
// all file, and the single colon of a drive letter does not split.
TEST(SplitHelpURL, SplitsFileAndTopic) {
    const struct {
        const char* url;
        const char* file;
        const char* topic;
    } cases[] = {
        {"/a/tax2008DJ.chm::/V2089A.htm", "/a/tax2008DJ.chm", "V2089A.htm"},
        {"C:\\PROG\\tax2008DJ.chm::/V1200.htm#x", "C:\\PROG\\tax2008DJ.chm", "V1200.htm#x"},
        {"/a/tax2008DJ.chm", "/a/tax2008DJ.chm", ""},
        {"/a/b.chm::", "/a/b.chm", ""},
    };
    for (const auto& c : cases) {
        std::string file;
        std::string topic;
        SplitHelpURL(c.url, file, topic);
        EXPECT_EQ(file, c.file) << c.url;
        EXPECT_EQ(topic, c.topic) << c.url;
    }
}

}  // namespace
}  // namespace tn

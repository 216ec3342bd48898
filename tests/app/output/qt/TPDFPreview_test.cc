// The preview driven offscreen: its pages, the text search, and print to file writing a
// real file of each type into the document manager's folder or a folder of the user's.
#include "app/output/qt/TPDFPreview.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>

#include "QtAppHelpers.h"
#include "app/output/Dbf/TableBuilderHelpers.h"
#include "app/output/ReportHelpers.h"
#include "app/output/qt/TfmPrintToFile.h"
#include "app/shell/Cp1252.h"
#include "support/RecordingDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using namespace report;
namespace fs = std::filesystem;

// A preview whose print-to-file dialog is answered by a function of the test.
class DrivenPreview : public TPDFPreview {
  public:
    using TPDFPreview::TPDFPreview;
    // Called with the shown dialog before its result is read; left empty, the dialog's result is
    // returned as it stands.
    std::function<void(TfmPrintToFile&)> drive;

  protected:
    // Replaces the modal run with show() and no event loop, so the test's clicks act on the dialog
    // synchronously and the preview carries on with whatever result they leave.
    int RunPrintToFileDialog(TfmPrintToFile& dialog) override {
        dialog.show();
        if (drive) drive(dialog);
        return dialog.result();
    }
};

class Preview : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureQtApp();
        // User, common and home folders all point into the temporary folder, so settings and the
        // Documents folder come only from what the tests write.
        env_.Set("TN_USER_APPDATA", dir_.File("user"));
        env_.Set("TN_COMMON_APPDATA", dir_.File("common"));
        env_.Set("HOME", dir_.File("home"));
        fs::create_directories(dir_.File("home/Documents"));
        FillCompleteClaim(form_, 20);
        // The job reference is set through a static call, so it is cleared here to keep a
        // reference from one test out of the next.
        TPDFPreview::SetJobReference("");
    }
    TReportDocument Claim() { return PrintClaim(form_, false, &categories_); }
    // Writes the all-users settings file naming the document manager's data folder, with CR LF
    // line ends; the preview looks up its tables there.
    void SetClientDataDir(const std::string& folder) {
        fs::create_directories(dir_.File("common/Brantle Norvik"));
        WriteBytes(dir_.File("common/Brantle Norvik/NorvikCentral_AllUsers.ini"),
                   "[Directories]\r\nClientDataDir=" + folder + "\r\n");
    }

    TempDir dir_;
    ScopedEnv env_;
    RecordingDialogs dialogs_;
    TDJFormFileObject form_;
    ClaimCategories categories_;
};

TEST_F(Preview, ShowsEveryPageAndFindsTextPageByPage) {
    TPDFPreview preview(Claim());
    preview.show();
    EXPECT_EQ(preview.PreviewWidget()->pageCount(), 2);

    EXPECT_EQ(preview.findChild<QToolButton*>(QStringLiteral("btnPrintToFile"))->toolTip(), "Print to file");
    // The toolbar width and the button's x are fixed pixel values of the layout.
    EXPECT_EQ(preview.findChild<QWidget*>(QStringLiteral("pnlToolbar"))->width(), 600);
    EXPECT_EQ(preview.findChild<QWidget*>(QStringLiteral("btnPrintToFile"))->x(), 30);

    // The agent's declaration is on the second page; the search shows it and marks it.
    ASSERT_TRUE(preview.FindNext(QStringLiteral("tax agent's")));
    EXPECT_EQ(preview.CurrentPage(), 1);
    EXPECT_EQ(preview.MatchPage(), 1);
    // MatchText is an index into the matched page's Texts, so it is read against a fresh print of
    // the same claim.
    EXPECT_EQ(Claim().Pages[1].Texts[static_cast<size_t>(preview.MatchText())].Text, "Tax Agent's Declaration");
    // "THIS FORM CANNOT BE LODGED" is in the footer of both pages: found on each in turn, then
    // the search starts over.
    ASSERT_TRUE(preview.FindNext(QStringLiteral("cannot be lodged")));
    EXPECT_EQ(preview.MatchPage(), 1);
    ASSERT_TRUE(preview.FindNext(QStringLiteral("cannot be lodged")));
    EXPECT_EQ(preview.MatchPage(), 0);
    EXPECT_EQ(preview.CurrentPage(), 0);
    EXPECT_FALSE(preview.FindNext(QStringLiteral("no such text")));
    EXPECT_EQ(preview.MatchPage(), 0);  // the last match stays marked

    // Typing into the search box and pressing Find Next does the same.
    preview.findChild<QLineEdit*>(QStringLiteral("edSearch"))->setText(QStringLiteral("Contact Name"));
    preview.findChild<QToolButton*>(QStringLiteral("btnFindNext"))->click();
    EXPECT_EQ(preview.MatchPage(), 1);
    // Set TN_PREVIEW_SCREENSHOT to a file name to save an image of the preview for inspection.
    if (const char* shot = std::getenv("TN_PREVIEW_SCREENSHOT")) {
        preview.resize(1000, 800);
        preview.grab().save(QString::fromLocal8Bit(shot));
    }
}

TEST_F(Preview, PrintsThePagesFromTheSheetsCorner) {
    if (!HaveProgram("pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
    TPDFPreview preview(Claim());
    // The preview's own printer, sent to a PDF file instead of a printer.
    preview.Printer().setOutputFormat(QPrinter::PdfFormat);
    preview.Printer().setOutputFileName(QString::fromStdString(dir_.File("printed.pdf")));
    preview.PreviewWidget()->print();
    const CommandResult r = RunCommand("pdftotext -bbox " + ShellQuote(dir_.File("printed.pdf")) + " -");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Finds the "TAN:" word, then the nearest xMin attribute before it, which belongs to that same
    // word element.
    const size_t at = r.out.find(">TAN:<");
    ASSERT_NE(at, std::string::npos);
    const size_t x = r.out.rfind("xMin=\"", at);
    // Adding 6 skips the six characters of xMin=", and stod stops at the closing quote; in
    // millimetres the word must start at the 6.35 mm margin.
    EXPECT_NEAR(std::stod(r.out.substr(x + 6)) * 25.4 / 72, 6.35, 0.5);
    // The first and last "<page " differ only when at least two pages were printed.
    EXPECT_NE(r.out.find("<page "), r.out.rfind("<page "));  // two pages
}

// One export type: the radio button that selects it, the file name typed in, and the bytes the
// written file must start with.
struct ExportCase {
    const char* button;
    const char* name;
    std::string start;
};

// JOBS gives job 1234's product and SHARED_JOBS its client, 17; with the help context set, each
// dialog must open with 1049.
TEST_F(Preview, PrintToFileWritesEachTypeIntoTheJobsDocumentManagerFolder) {
    // The practice uses the document manager; job 1234 belongs to client 17.
    TableSpec jobs;
    jobs.Fields = {{"REF_KEY", 'C', 10}, {"PRODUCT_ID", 'C', 3}};
    jobs.Records = {{"1234", "TAX"}};
    jobs.Tags = {{"REF_KEY", "REF_KEY", "REF_KEY"}};
    TableSpec shared;
    shared.Fields = {{"REF_KEY", 'C', 10}, {"CLIENT_ID", 'C', 8}};
    shared.Records = {{"1234", "17"}};
    shared.Tags = jobs.Tags;
    fs::create_directories(dir_.File("data"));
    WriteTable(dir_.File("data"), "JOBS", jobs);
    WriteTable(dir_.File("data"), "SHARED_JOBS", shared);
    SetClientDataDir(dir_.File("data"));
    TPDFPreview::SetJobReference("1234");
    TPDFPreview::SetDialogHelpContext(1049);

    const ExportCase cases[] = {{"rbtnWordDocument", "claim.rtf", "{\\rtf1"},
                                {"rbtnExcelDocument", "claim.xls", std::string("\xD0\xCF\x11\xE0", 4)},
                                {"rbtnPDFDocument", "claim.pdf", "%PDF-"}};
    // The expected folder is built from the data folder, the client id from SHARED_JOBS and the
    // job reference: data/Documents/Clients/CLI_17/JOB_1234.
    const std::string jobFolder = dir_.File("data/Documents/Clients/CLI_17/JOB_1234") + "/";
    for (const ExportCase& c : cases) {
        // A new preview per type, so each dialog opens in its starting state with the job folder
        // chosen.
        DrivenPreview preview(Claim());
        int helpContext = 0;
        preview.drive = [&](TfmPrintToFile& dialog) {
            helpContext = dialog.HelpContext();
            EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("rbtnJobFolder"))->isChecked());
            dialog.findChild<QRadioButton*>(QString::fromLatin1(c.button))->click();
            dialog.findChild<QLineEdit*>(QStringLiteral("ebFileName"))->setText(QString::fromLatin1(c.name));
            dialog.findChild<QPushButton*>(QStringLiteral("btnPrintToFile"))->click();
        };
        preview.PrintToFileAction();
        EXPECT_EQ(helpContext, 1049);
        EXPECT_EQ(ReadBytes(jobFolder + c.name).substr(0, c.start.size()), c.start) << c.name;
    }
    // No message was shown for any of the three exports.
    EXPECT_TRUE(dialogs_.messages.empty());
}

// No job reference is set, so the dialog opens on the chosen directory; only the type is changed,
// and the default name Default with the PDF extension lands in home/Documents.
TEST_F(Preview, PrintToFileWithoutTheDocumentManagerUsesTheChosenDirectory) {
    fs::create_directories(dir_.File("user/Brantle Norvik"));
    WriteBytes(dir_.File("user/Brantle Norvik/registry.ini"), "[Software\\TaxNorvik]\r\nSoftwareProvider=1\r\n");
    DrivenPreview preview(Claim());
    preview.drive = [&](TfmPrintToFile& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("rbtnChosenDirectory"))->isChecked());
        dialog.findChild<QRadioButton*>(QStringLiteral("rbtnPDFDocument"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("btnPrintToFile"))->click();
    };
    preview.PrintToFileAction();
    EXPECT_EQ(ReadBytes(dir_.File("home/Documents/Default.pdf")).substr(0, 5), "%PDF-");
}

TEST_F(Preview, AMissingDocumentManagerTableEndsTheActionWithItsError) {
    // The data folder does not exist, so the JOBS table cannot be read; the action stops before
    // showing the dialog and shows a single message naming JOBS.DBF.
    SetClientDataDir(dir_.File("no-data"));
    TPDFPreview::SetJobReference("1234");
    DrivenPreview preview(Claim());
    bool shown = false;
    preview.drive = [&](TfmPrintToFile&) { shown = true; };
    preview.PrintToFileAction();
    EXPECT_FALSE(shown);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_NE(dialogs_.messages[0].text.find("JOBS.DBF"), std::string::npos) << dialogs_.messages[0].text;
}

}  // namespace
}  // namespace tn::test

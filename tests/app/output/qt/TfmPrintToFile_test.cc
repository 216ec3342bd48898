// The print-to-file dialog driven offscreen: its opening states, switching types and
// destinations, each refusing check, the overwrite question, and the remembered folder.
#include "app/output/qt/TfmPrintToFile.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "QtAppHelpers.h"
#include "app/shell/Cp1252.h"
#include "app/shell/Settings.h"
#include "support/RecordingDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using report::TfmPrintToFile;
namespace fs = std::filesystem;

// Each test gets the same temporary settings and home folders; documents_ holds the Documents
// folder with a trailing slash, as the file-name box shows it for the chosen directory.
class PrintToFile : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureQtApp();
        env_.Set("TN_USER_APPDATA", dir_.File("user"));
        env_.Set("TN_COMMON_APPDATA", dir_.File("common"));
        env_.Set("HOME", dir_.File("home"));
        fs::create_directories(dir_.File("home/Documents"));
        documents_ = dir_.File("home/Documents") + "/";
    }
    // A dialog with the given folders, shown (which runs its opening steps).
    std::unique_ptr<TfmPrintToFile> Open(const std::string& practice, const std::string& client,
                                         const std::string& job) {
        // Parent nullptr and help context 1049; a folder left empty is not set at all, which is
        // how the cases model a missing practice, client or job.
        auto dialog = std::make_unique<TfmPrintToFile>(nullptr, 1049);
        if (!practice.empty()) dialog->SetPracticeFolder(practice);
        if (!client.empty()) dialog->SetClientFolder(client);
        if (!job.empty()) dialog->SetJobFolder(job);
        dialog->show();
        return dialog;
    }
    template <class W>
    static W* Find(QWidget* dialog, const char* name) {
        W* widget = dialog->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QRadioButton* Radio(QWidget* d, const char* name) { return Find<QRadioButton>(d, name); }
    static std::string FileNameBox(QWidget* d) { return FromQString(Find<QLineEdit>(d, "ebFileName")->text()); }
    static void SetFileNameBox(QWidget* d, const std::string& text) {
        Find<QLineEdit>(d, "ebFileName")->setText(ToQString(text));
    }
    static void Accept(QWidget* d) { Find<QPushButton>(d, "btnPrintToFile")->click(); }

    TempDir dir_;
    ScopedEnv env_;
    RecordingDialogs dialogs_;
    std::string documents_;
};

// One opening state: which folders are given, the destination that must start selected, the
// choices hidden and at most one disabled, the dialog height and the destination box's y in
// pixels, and the expected file-name box.
struct OpeningCase {
    const char* name;
    bool practice, client, job;
    const char* selected;
    std::vector<const char*> hidden;
    const char* disabled;  // or ""
    int height;
    int destinationFolderY;
    bool bareName;  // the file-name box holds Default.rtf alone (else the documents folder too)
};

class PrintToFileOpening : public PrintToFile, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(PrintToFileOpening, StartsInItsStateOfTheFolders) {
    const OpeningCase& c = GetParam();
    auto d = Open(c.practice ? dir_.File("dm/Documents/Practice") : "",
                  c.client ? dir_.File("dm/Documents/Clients/CLI_17") : "",
                  c.job ? dir_.File("dm/Documents/Clients/CLI_17/JOB_1234") : "");
    EXPECT_EQ(d->windowTitle(), "Print to File");
    // The Word type is checked on every opening, so the box always starts with Default.rtf and the
    // type rtf.
    EXPECT_TRUE(Radio(d.get(), "rbtnWordDocument")->isChecked());
    EXPECT_TRUE(Radio(d.get(), c.selected)->isChecked());
    for (const char* hidden : c.hidden) EXPECT_TRUE(Radio(d.get(), hidden)->isHidden()) << hidden;
    // An empty string means no choice has to be disabled in this case.
    if (*c.disabled) {
        EXPECT_FALSE(Radio(d.get(), c.disabled)->isEnabled());
    }
    EXPECT_EQ(d->height(), c.height);
    EXPECT_EQ(Find<QLineEdit>(d.get(), "ebDestinationFolder")->y(), c.destinationFolderY);
    EXPECT_FALSE(Find<QLineEdit>(d.get(), "ebDestinationFolder")->isEnabled());
    EXPECT_EQ(FileNameBox(d.get()), c.bareName ? "Default.rtf" : documents_ + "Default.rtf");
    EXPECT_EQ(d->GetFileType(), "rtf");
    EXPECT_EQ(d->HelpContext(), 1049);
    if (const char* shot = std::getenv("TN_DIALOG_SCREENSHOT"))
        d->grab().save(QString::fromLocal8Bit(shot) + QString::fromLatin1(c.name) + ".png");
}

// Worked numbers: with one choice hidden the height is 329 - 19 = 310 and the box's y 153 - 19 =
// 134; with two hidden, 289 and 113.
INSTANTIATE_TEST_SUITE_P(
    Folders, PrintToFileOpening,
    ::testing::Values(
        // A job found in the document manager: its folder chosen, the practice choice hidden
        // and the job choice in its place; everything below moves up 19 pixels.
        OpeningCase{"Job", false, true, true, "rbtnJobFolder", {"rbtnPracticeFolder"}, "", 329 - 19,
                    153 - 19, true},
        OpeningCase{"Practice", true, false, false, "rbtnPracticeFolder",
                    {"rbtnJobFolder", "rbtnClientFolder"}, "", 329 - 40, 153 - 40, true},
        // No document manager: the chosen directory, the practice choice visible but disabled.
        OpeningCase{"None", false, false, false, "rbtnChosenDirectory",
                    {"rbtnJobFolder", "rbtnClientFolder"}, "rbtnPracticeFolder", 329 - 40, 153 - 40,
                    false},
        // A shared job: a job folder and no client folder, so the client choice is not offered.
        OpeningCase{"SharedJob", false, false, true, "rbtnJobFolder", {"rbtnPracticeFolder"},
                    "rbtnClientFolder", 329 - 19, 153 - 19, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// With no folders the chosen directory is selected, so the box keeps the Documents path while only
// the extension follows the type; the filter has the form "description (*.ext)|*.ext".
TEST_F(PrintToFile, DocumentTypeChangesTheExtensionAndTheFilter) {
    auto d = Open("", "", "");
    Radio(d.get(), "rbtnPDFDocument")->click();
    EXPECT_EQ(FileNameBox(d.get()), documents_ + "Default.pdf");
    EXPECT_EQ(d->SaveFilter(), "Adobe PDF document (*.pdf)|*.pdf");
    Radio(d.get(), "rbtnExcelDocument")->click();
    EXPECT_EQ(FileNameBox(d.get()), documents_ + "Default.xls");
    EXPECT_EQ(d->GetFileType(), "xls");
    EXPECT_EQ(d->SaveFilter(), "Excel document (*.xls)|*.xls");
}

TEST_F(PrintToFile, DestinationsGiveTheirFullFileNames) {
    // Both folders end in a slash, so the expected names are the folder followed directly by
    // Default.rtf.
    const std::string job = dir_.File("dm/JOB_1") + "/", client = dir_.File("dm/CLI_1") + "/";
    auto d = Open("", client, job);
    EXPECT_EQ(d->GetFileName(), job + "Default.rtf");
    Radio(d.get(), "rbtnChosenDirectory")->click();
    EXPECT_EQ(FileNameBox(d.get()), documents_ + "Default.rtf");
    EXPECT_EQ(d->GetFileName(), documents_ + "Default.rtf");
    // Back to the job's folder: only the bare file name stays in the box.
    Radio(d.get(), "rbtnJobFolder")->click();
    EXPECT_EQ(FileNameBox(d.get()), "Default.rtf");
    Radio(d.get(), "rbtnClientFolder")->click();
    EXPECT_EQ(d->GetFileName(), client + "Default.rtf");
    // The following directory enables the folder box; dir_.File("out") has no trailing slash, and
    // GetFileName still joins folder and name with one "/".
    Radio(d.get(), "rbtnFollowingDirectory")->click();
    EXPECT_TRUE(Find<QLineEdit>(d.get(), "ebDestinationFolder")->isEnabled());
    Find<QLineEdit>(d.get(), "ebDestinationFolder")->setText(ToQString(dir_.File("out")));
    EXPECT_EQ(d->GetFileName(), dir_.File("out") + "/Default.rtf");
}

TEST_F(PrintToFile, FileNameButtonTakesThePickedFile) {
    auto d = Open("", "", dir_.File("dm/JOB_1"));
    // Queues the file that the recording file dialog returns when the button opens it.
    dialogs_.choices.push_back(dir_.File("picked/Claim.rtf"));
    d->findChild<QAbstractButton*>(QStringLiteral("btnFileName"))->click();
    // The picked folder is kept as the chosen directory with a trailing slash, and appears in the
    // box once that destination is selected.
    EXPECT_EQ(FileNameBox(d.get()), "Claim.rtf");  // a document-manager folder: the name only
    EXPECT_EQ(d->ChosenDirectory(), dir_.File("picked") + "/");
    Radio(d.get(), "rbtnChosenDirectory")->click();
    EXPECT_EQ(FileNameBox(d.get()), dir_.File("picked") + "/Claim.rtf");
}

// One refused OK: a step that puts the opened dialog into a state it must refuse, and the error
// text it must show.
struct RefusalCase {
    const char* name;
    std::function<void(TfmPrintToFile*, const TempDir&)> prepare;
    const char* message;
};

class PrintToFileRefusal : public PrintToFile, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PrintToFileRefusal, ShowsItsErrorAndStaysOpen) {
    // The client and job folders lie under dm, which does not exist yet; each case must end with
    // exactly one error, the dialog still open and not accepted.
    auto d = Open("", dir_.File("dm/Documents/Clients/CLI_17"), dir_.File("dm/Documents/Clients/CLI_17/JOB_1"));
    GetParam().prepare(d.get(), dir_);
    Accept(d.get());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, GetParam().message);
    EXPECT_EQ(dialogs_.messages[0].kind, TMessageKind::Error);
    EXPECT_TRUE(d->isVisible());
    EXPECT_NE(d->result(), QDialog::Accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, PrintToFileRefusal,
    ::testing::Values(
        RefusalCase{"NoFileType",
                    [](TfmPrintToFile* d, const TempDir&) {
                        auto* word = d->findChild<QRadioButton*>(QStringLiteral("rbtnWordDocument"));
                        // An auto-exclusive radio button that is checked cannot be unchecked on
                        // its own in Qt, so exclusivity is turned off first to leave no type
                        // selected.
                        word->setAutoExclusive(false);
                        word->setChecked(false);
                    },
                    "Please select a file type."},
        // The file name is checked before the folder, which is then not created.
        RefusalCase{"EmptyFileName",
                    [](TfmPrintToFile* d, const TempDir&) {
                        // A name of blanks alone counts as empty.
                        d->findChild<QLineEdit*>(QStringLiteral("ebFileName"))->setText(QStringLiteral("  "));
                        d->findChild<QRadioButton*>(QStringLiteral("rbtnClientFolder"))->click();
                    },
                    "Please enter a file name."},
        RefusalCase{"ClientFolderCannotBeMade",
                    [](TfmPrintToFile* d, const TempDir& dir) {
                        // A file named dm makes creating any folder beneath it fail.
                        WriteBytes(dir.File("dm"), "a file where the folder should be");
                        d->findChild<QRadioButton*>(QStringLiteral("rbtnClientFolder"))->click();
                    },
                    "Client's Document Manager folder cannot be accessed."},
        RefusalCase{"JobFolderCannotBeMade",
                    [](TfmPrintToFile*, const TempDir& dir) {
                        // The job folder is already the selected destination when the dialog
                        // opens, so no click is needed.
                        WriteBytes(dir.File("dm"), "a file where the folder should be");
                    },
                    "Job's Document Manager folder cannot be accessed."},
        RefusalCase{"NoDestinationFolder",
                    [](TfmPrintToFile* d, const TempDir&) {
                        d->findChild<QRadioButton*>(QStringLiteral("rbtnFollowingDirectory"))->click();
                    },
                    "Please enter a destination folder."},
        RefusalCase{"DestinationFolderMissing",
                    [](TfmPrintToFile* d, const TempDir& dir) {
                        d->findChild<QRadioButton*>(QStringLiteral("rbtnFollowingDirectory"))->click();
                        d->findChild<QLineEdit*>(QStringLiteral("ebDestinationFolder"))
                            ->setText(ToQString(dir.File("nowhere")));
                    },
                    "Please enter a destination folder that exists."}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PrintToFile, EmptyFileNameLeavesTheMissingClientFolderUncreated) {
    // Nothing under dm exists, so the test can see whether the refused OK created the client
    // folder.
    auto d = Open("", dir_.File("dm/CLI_17"), dir_.File("dm/CLI_17/JOB_1"));
    Radio(d.get(), "rbtnClientFolder")->click();
    SetFileNameBox(d.get(), "");
    Accept(d.get());
    EXPECT_FALSE(fs::exists(dir_.File("dm")));
    SetFileNameBox(d.get(), "Claim.rtf");
    // The second OK creates both dm and dm/CLI_17.
    Accept(d.get());  // now the folder is made with its parents, and the dialog closes
    EXPECT_TRUE(fs::is_directory(dir_.File("dm/CLI_17")));
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(PrintToFile, AnExistingFileAsksBeforeOverwriting) {
    auto d = Open("", "", "");
    WriteBytes(documents_ + "Default.rtf", "old");
    // The recorded answers are used in order: the first OK gets No, the second Yes.
    dialogs_.answers = {TMessageAnswer::No, TMessageAnswer::Yes};
    Accept(d.get());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].kind, TMessageKind::Confirmation);
    EXPECT_EQ(dialogs_.messages[0].buttons, TMessageButtons::YesNo);
    // The question separates its sentences with two bare carriage returns.
    EXPECT_EQ(dialogs_.messages[0].text, "The file \"" + documents_ +
                                             "Default.rtf\" already exists at the selected "
                                             "destination.\r\rOverwrite?");
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(FileNameBox(d.get()), documents_ + "Default.rtf");  // entries kept
    Accept(d.get());
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
}

TEST_F(PrintToFile, TheDestinationFolderIsRememberedEvenOnCancel) {
    {
        auto d = Open("", "", "");
        Find<QLineEdit>(d.get(), "ebDestinationFolder")->setText(ToQString(dir_.File("exports")));
        Find<QPushButton>(d.get(), "btnCancel")->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    // The folder is stored as typed, without a trailing slash; the reopened dialog shows it with
    // one.
    EXPECT_EQ(UserSettingsFile().ReadString("Directories", "PrintToFileDefault", ""), dir_.File("exports"));
    auto again = Open("", "", "");
    EXPECT_EQ(FromQString(Find<QLineEdit>(again.get(), "ebDestinationFolder")->text()),
              dir_.File("exports") + "/");
}

TEST_F(PrintToFile, GettersRaiseWithoutAChoice) {
    // A dialog that was never shown has no type or destination checked, so both getters throw
    // ETaxError and there is no device class.
    TfmPrintToFile d;  // never shown: nothing checked
    EXPECT_THROW(d.GetFileType(), ETaxError);
    EXPECT_THROW(d.GetFileName(), ETaxError);
    EXPECT_EQ(d.GetDeviceClass(), nullptr);
    // With a type and a name but no destination, closing with OK says so and stays open.
    d.findChild<QRadioButton*>(QStringLiteral("rbtnPDFDocument"))->setChecked(true);
    SetFileNameBox(&d, "x.pdf");
    // Calling done directly runs the closing checks without a click; with no destination selected
    // the close is refused with its own message.
    d.done(QDialog::Accepted);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].text, "Destination folder not selected");
    EXPECT_NE(d.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace tn::test

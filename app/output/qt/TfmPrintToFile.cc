/*
 * Runs the print-to-file dialog: the user picks a document type, a file name and a destination,
 * and the caller reads back the type, the full path and the file device. The file-name box holds a
 * bare name for the practice, job, client and following destinations but a full path for the
 * chosen directory. Switching destinations therefore strips or prepends chosenDirectory_, and
 * setting a managed folder strips the old one. Folders must be set before the first show, since
 * FormShow lays out the destination choices once from them. Closing runs FormCloseQuery's checks
 * in done, and the destination folder is saved to the user settings on every close attempt.
 */
#include "app/output/qt/TfmPrintToFile.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <filesystem>

#include "app/output/qt/FileDevices.h"
#include "app/shell/Cp1252.h"
#include "app/shell/Settings.h"
#include "app/shell/UserDialogs.h"
#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"
#include "platform/Folders.h"

namespace tn::report {
namespace {

using platform::IncludeTrailingPathDelimiter;
using platform::kPathDelimiter;

// One hook shared by every dialog of this class, held in a function-local static so it exists
// before any dialog does. The Help button's enabled state is read from it in the constructor, so a
// hook set later does not enable dialogs already built.
std::function<void(int)>& HelpHook() {
    static std::function<void(int)> hook;
    return hook;
}

// The folder part of a path, with its trailing delimiter; empty when it has none.
std::string ExtractFilePath(const std::string& path) {
    const size_t at = path.rfind(kPathDelimiter);
    return at == std::string::npos ? std::string() : path.substr(0, at + 1);
}

// Takes the part after the last delimiter, or the whole path when there is none: "a/b.rtf" gives
// "b.rtf", and "b.rtf" stays "b.rtf".
std::string ExtractFileName(const std::string& path) {
    const size_t at = path.rfind(kPathDelimiter);
    return at == std::string::npos ? path : path.substr(at + 1);
}

// The path with its extension (from the last "." of the file name on) replaced.
std::string ChangeFileExt(const std::string& path, const std::string& extension) {
    // A dot counts only inside the file name. For "/a.b/file" the dot at 2 lies before the name
    // start at 5, so the result is "/a.b/file" plus the extension rather than "/a" plus it.
    const size_t nameAt = path.rfind(kPathDelimiter) == std::string::npos ? 0 : path.rfind(kPathDelimiter) + 1;
    const size_t dot = path.rfind('.');
    const std::string stem = dot != std::string::npos && dot >= nameAt ? path.substr(0, dot) : path;
    return stem + extension;
}

// The length check comes first, so the substring never runs short and a prefix longer than the
// text is simply no match.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && SameTextAscii(text.substr(0, prefix.size()), prefix);
}

// Radios, labels and push buttons are created as children of parent, which owns them; each gets a
// fixed size, callers give only the position, and the caption doubles as the accessible name.
QRadioButton* Radio(QWidget* parent, const char* name, const char* caption, int x, int y) {
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString::fromLatin1(caption));
    button->setGeometry(x, y, 270, 17);
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption, int x, int y) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(x, y, 56, 15);
    return label;
}

// An edit box with a "..." button inside its right end.
QLineEdit* EditWithButton(QWidget* parent, const char* name, const char* accessibleName,
                          const QRect& geometry, QToolButton*& button, const char* buttonName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(QString::fromLatin1(accessibleName));
    edit->setGeometry(geometry);
    // The button is a child of the edit, so it moves with it. With a 273 by 22 edit it sits at x
    // 251, y 1, 21 wide and 20 high, and the 22-pixel right text margin keeps typed text from
    // running under it.
    button = new QToolButton(edit);
    button->setObjectName(QString::fromLatin1(buttonName));
    button->setText(QStringLiteral("..."));
    button->setAccessibleName(QString::fromLatin1(accessibleName) + QStringLiteral(" ..."));
    button->setCursor(Qt::ArrowCursor);
    button->setGeometry(geometry.width() - 22, 1, 21, geometry.height() - 2);
    edit->setTextMargins(0, 0, 22, 0);
    return edit;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int x, int y) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(QString::fromLatin1(caption));
    button->setGeometry(x, y, 75, 25);
    // Only Print to File is the default button; turning auto-default off keeps Help and Cancel
    // from taking Enter when they have focus.
    button->setAutoDefault(false);
    return button;
}

constexpr int kClientWidth = 364;
constexpr int kClientHeight = 329;

}  // namespace

void TfmPrintToFile::SetContextHelpHook(std::function<void(int)> hook) { HelpHook() = std::move(hook); }

TfmPrintToFile::TfmPrintToFile(QWidget* parent, int helpContext)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      helpContext_(helpContext) {
    // Widgets sit at fixed pixel positions with an 11-pixel font, and the window is fixed at 364
    // by 329 until CloseGap shrinks it.
    setObjectName(QStringLiteral("fmPrintToFile"));
    setWindowTitle(QStringLiteral("Print to File"));
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    setFixedSize(kClientWidth, kClientHeight);

    grpbxDocumentType_ = new QGroupBox(QStringLiteral("Document Type"), this);
    grpbxDocumentType_->setObjectName(QStringLiteral("grpbxDocumentType"));
    grpbxDocumentType_->setGeometry(5, 4, 355, 93);
    Label(grpbxDocumentType_, "lblSaveAs", "Save as...", 10, 28);
    rbtnWord_ = Radio(grpbxDocumentType_, "rbtnWordDocument", "Word document", 68, 26);
    rbtnExcel_ = Radio(grpbxDocumentType_, "rbtnExcelDocument", "Excel document", 68, 47);
    rbtnPdf_ = Radio(grpbxDocumentType_, "rbtnPDFDocument", "Adobe PDF document", 68, 67);

    grpbxDocumentFilename_ = new QGroupBox(QStringLiteral("Document Filename"), this);
    grpbxDocumentFilename_->setObjectName(QStringLiteral("grpbxDocumentFilename"));
    grpbxDocumentFilename_->setGeometry(5, 104, 355, 185);
    Label(grpbxDocumentFilename_, "lblFilename", "Filename", 10, 24);
    ebFileName_ = EditWithButton(grpbxDocumentFilename_, "ebFileName", "Filename",
                                 QRect(68, 22, 273, 22), btnFileName_, "btnFileName");
    Label(grpbxDocumentFilename_, "lblSaveIn", "Save in...", 10, 56);
    rbtnPractice_ = Radio(grpbxDocumentFilename_, "rbtnPracticeFolder",
                          "The practice's Document Manager folder", 68, 55);
    rbtnJob_ = Radio(grpbxDocumentFilename_, "rbtnJobFolder", "This job's Document Manager folder", 68, 74);
    rbtnClient_ = Radio(grpbxDocumentFilename_, "rbtnClientFolder",
                        "This client's Document Manager folder", 68, 94);
    rbtnChosen_ = Radio(grpbxDocumentFilename_, "rbtnChosenDirectory", "The directory I have chosen", 68, 114);
    rbtnFollowing_ = Radio(grpbxDocumentFilename_, "rbtnFollowingDirectory", "The following directory", 68, 134);
    ebDestinationFolder_ = EditWithButton(grpbxDocumentFilename_, "ebDestinationFolder", "Destination folder",
                                          QRect(88, 153, 253, 22), btnDestinationFolder_,
                                          "btnDestinationFolder");

    btnHelp_ = Button(this, "btnHelp", "Help", 4, 299);
    btnPrintToFile_ = Button(this, "btnPrintToFile", "Print to File", 180, 299);
    btnPrintToFile_->setDefault(true);
    btnCancel_ = Button(this, "btnCancel", "Cancel", 280, 299);
    btnHelp_->setEnabled(static_cast<bool>(HelpHook()));

    // Connected to clicked, which fires only on user action; FormShow checks radios with
    // setChecked and so calls the handlers itself.
    for (QRadioButton* type : {rbtnWord_, rbtnExcel_, rbtnPdf_})
        connect(type, &QRadioButton::clicked, this, [this, type] { DocumentTypeChanged(type); });
    for (QRadioButton* destination : {rbtnPractice_, rbtnJob_, rbtnClient_, rbtnChosen_, rbtnFollowing_})
        connect(destination, &QRadioButton::clicked, this,
                [this, destination] { DestinationRadioClick(destination); });
    connect(btnFileName_, &QToolButton::clicked, this, [this] { ebFileNameBtnClick(); });
    connect(ebFileName_, &QLineEdit::editingFinished, this, [this] { ebFileNameExit(); });
    connect(btnDestinationFolder_, &QToolButton::clicked, this, [this] { ebDestinationFolderBtnClick(); });
    connect(btnHelp_, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    // Both buttons end in the overridden done, which checks before closing; Cancel passes a
    // rejected result, which FormCloseQuery always lets through.
    connect(btnPrintToFile_, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // FormCreate runs last so the destination edit exists when the saved folder is put in it.
    FormCreate();
}

std::string TfmPrintToFile::FileNameBox() const { return FromQString(ebFileName_->text()); }
void TfmPrintToFile::SetFileNameBox(const std::string& text) { ebFileName_->setText(ToQString(text)); }
std::string TfmPrintToFile::DestinationBox() const { return FromQString(ebDestinationFolder_->text()); }

void TfmPrintToFile::FormCreate() {
    const std::string folder = UserSettingsFile().ReadString(kDirectoriesSection, kPrintToFileDefaultKey, "");
    // An empty saved value leaves the destination box empty; otherwise the folder is shown with a
    // trailing delimiter.
    if (!folder.empty()) ebDestinationFolder_->setText(ToQString(IncludeTrailingPathDelimiter(folder)));
}

void TfmPrintToFile::showEvent(QShowEvent* event) {
    // FormShow runs only on the first show, so the folders set before it decide the layout;
    // showing again keeps the user's choices and the moved widgets.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QDialog::showEvent(event);
}

void TfmPrintToFile::FormShow() {
    // The chosen directory starts at the user's documents folder. DocumentTypeChanged then
    // replaces the extension of "Default.def", giving "Default.rtf" for the rtf type checked here.
    chosenDirectory_ = IncludeTrailingPathDelimiter(platform::DocumentsFolder());
    SetFileNameBox("Default.def");
    rbtnWord_->setChecked(true);
    DocumentTypeChanged(rbtnWord_);
    // With a job folder, the practice choice is hidden and the job choice takes its place. With
    // the practice at y 55 and the job at y 74, the job moves up by 19, and everything from the
    // client choice down follows by the same amount.
    if (!jobFolder_.empty()) {
        rbtnJob_->setChecked(true);
        DestinationRadioClick(rbtnJob_);
        rbtnPractice_->hide();
        const int distance = rbtnJob_->y() - rbtnPractice_->y();
        rbtnJob_->move(rbtnJob_->x(), rbtnPractice_->y());
        CloseGap(rbtnClient_->y(), distance);
        // A shared job has no client folder: its choice is shown but cannot be taken.
        rbtnClient_->setEnabled(!clientFolder_.empty());
    } else {
        // Without a job folder, both job and client choices are hidden. The practice folder is
        // selected unless it is empty; then it is disabled and the chosen directory is taken
        // instead. The chosen choice at y 114 moves up 40 pixels to where the job choice was at
        // 74, and the widgets below it follow.
        rbtnJob_->hide();
        rbtnClient_->hide();
        QRadioButton* selected = rbtnPractice_;
        if (practiceFolder_.empty()) {
            rbtnPractice_->setEnabled(false);
            selected = rbtnChosen_;
        }
        selected->setChecked(true);
        DestinationRadioClick(selected);
        const int distance = rbtnChosen_->y() - rbtnJob_->y();
        CloseGap(rbtnChosen_->y(), distance);
    }
}

void TfmPrintToFile::CloseGap(int fromY, int distance) {
    // Only direct children of the file-name group move, and hidden ones are skipped so a hidden
    // choice keeps its old place. The push buttons lie outside the group and are moved separately,
    // and the window shrinks by the same distance.
    for (QWidget* w : grpbxDocumentFilename_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->y() >= fromY && !w->isHidden()) w->move(w->x(), w->y() - distance);
    grpbxDocumentFilename_->resize(grpbxDocumentFilename_->width(), grpbxDocumentFilename_->height() - distance);
    for (QPushButton* b : {btnHelp_, btnPrintToFile_, btnCancel_}) b->move(b->x(), b->y() - distance);
    setFixedSize(width(), height() - distance);
}

void TfmPrintToFile::SetFolder(std::string& stored, QRadioButton* destination, const std::string& folder) {
    // The file-name box is trimmed by the old stored folder before that folder is replaced: with
    // stored "/docs/" and the box "/docs/a.rtf", the box becomes "a.rtf" and stored takes the new
    // folder.
    const std::string newFolder = folder.empty() ? std::string() : IncludeTrailingPathDelimiter(folder);
    if (destination->isChecked() && !stored.empty() && StartsWithNoCase(FileNameBox(), stored))
        SetFileNameBox(FileNameBox().substr(stored.size()));
    stored = newFolder;
}

void TfmPrintToFile::SetPracticeFolder(const std::string& folder) { SetFolder(practiceFolder_, rbtnPractice_, folder); }
void TfmPrintToFile::SetJobFolder(const std::string& folder) { SetFolder(jobFolder_, rbtnJob_, folder); }
void TfmPrintToFile::SetClientFolder(const std::string& folder) { SetFolder(clientFolder_, rbtnClient_, folder); }

std::string TfmPrintToFile::GetFileType() const {
    // DocumentTypeChanged relies on this reading the new check state, which both the clicked
    // signal and FormShow's setChecked have set by the time it is called.
    if (rbtnWord_->isChecked()) return "rtf";
    if (rbtnExcel_->isChecked()) return "xls";
    if (rbtnPdf_->isChecked()) return "pdf";
    throw ETaxError("No document type selected");
}

std::string TfmPrintToFile::GetFileName() const {
    const std::string name = FileNameBox();
    if (rbtnPractice_->isChecked()) return practiceFolder_ + name;
    if (rbtnJob_->isChecked()) return jobFolder_ + name;
    if (rbtnClient_->isChecked()) return clientFolder_ + name;
    // The chosen-directory destination keeps the whole path in the box, so its text is returned as
    // is; the managed folders already end with a delimiter from SetFolder.
    if (rbtnChosen_->isChecked()) return name;
    // The destination box may be typed without a trailing delimiter, so one is added: "/out" and
    // "a.rtf" give "/out/a.rtf".
    if (rbtnFollowing_->isChecked()) return IncludeTrailingPathDelimiter(DestinationBox()) + name;
    throw ETaxError("Destination folder not selected");
}

const TFileDevice* TfmPrintToFile::GetDeviceClass() const {
    // The radios are checked first so that no type selected gives null instead of GetFileType's
    // exception.
    if (!rbtnWord_->isChecked() && !rbtnExcel_->isChecked() && !rbtnPdf_->isChecked()) return nullptr;
    return FindFileDevice(GetFileType());
}

void TfmPrintToFile::DocumentTypeChanged(QRadioButton* button) {
    const std::string caption = FromQString(button->text());
    const std::string type = GetFileType();
    // The filter has the form caption (*.ext)|*.ext, and ebFileNameBtnClick passes only the part
    // before "|" to the save picker.
    saveFilter_ = caption + " (*." + type + ")|*." + type;
    // An empty box stays empty rather than becoming just the extension; otherwise "report.pdf"
    // becomes "report.xls" when the xls type is picked.
    if (!FileNameBox().empty()) SetFileNameBox(ChangeFileExt(FileNameBox(), "." + type));
}

void TfmPrintToFile::DestinationRadioClick(QRadioButton* button) {
    // Leaving the chosen directory strips its folder from the box, and entering it prepends the
    // folder, so the box holds a full path only for that destination. Because the strip runs
    // whenever the last destination was the chosen one, clicking it twice is stable. With
    // chosenDirectory_ "/home/u/Documents/", "Default.rtf" becomes "/home/u/Documents/Default.rtf"
    // and stays so.
    if (lastDestination_ == rbtnChosen_ && StartsWithNoCase(FileNameBox(), chosenDirectory_))
        SetFileNameBox(FileNameBox().substr(chosenDirectory_.size()));
    lastDestination_ = button;
    if (button == rbtnChosen_)
        SetFileNameBox(IncludeTrailingPathDelimiter(chosenDirectory_) + FileNameBox());
    // The destination edit is usable only for the following-directory choice; its "..." button is
    // its child and is disabled along with it.
    ebDestinationFolder_->setEnabled(rbtnFollowing_->isChecked());
}

void TfmPrintToFile::ebFileNameBtnClick() {
    const std::string type = GetFileType();
    const std::string qtFilter = saveFilter_.substr(0, saveFilter_.find('|'));
    const std::optional<std::string> picked =
        UserDialogs().SelectSaveFile("Save As", GetFileName(), qtFilter);
    if (!picked) return;
    // The picked folder becomes the chosen directory even when another destination is selected.
    // The managed and following destinations keep only the bare name in the box; the chosen
    // directory keeps the whole path.
    chosenDirectory_ = ExtractFilePath(*picked);
    const bool bareName = rbtnPractice_->isChecked() || rbtnJob_->isChecked() ||
                          rbtnClient_->isChecked() || rbtnFollowing_->isChecked();
    SetFileNameBox(bareName ? ExtractFileName(*picked) : *picked);
}

void TfmPrintToFile::ebFileNameExit() {
    const std::string folder = ExtractFilePath(FileNameBox());
    // When editing ends, a typed folder part becomes the chosen directory unless it matches,
    // ignoring ASCII case, the client folder or the destination box; a bare name changes nothing.
    if (!folder.empty() && !SameTextAscii(folder, clientFolder_) && !SameTextAscii(folder, DestinationBox()))
        chosenDirectory_ = folder;
}

void TfmPrintToFile::ebDestinationFolderBtnClick() {
    const std::optional<std::string> picked = UserDialogs().SelectFolder(
        "Select a folder\rPlease select the folder to which the file is copied to.", DestinationBox());
    // The picked folder is stored with a trailing delimiter; a cancelled picker keeps the box as
    // it was.
    if (picked) ebDestinationFolder_->setText(ToQString(IncludeTrailingPathDelimiter(*picked)));
}

void TfmPrintToFile::btnHelpClick() {
    // With no hook installed, the click does nothing.
    if (HelpHook()) HelpHook()(helpContext_);
}

bool TfmPrintToFile::FormCloseQuery(bool ok) {
    // Cancelling and closing always succeed; only OK is checked.
    if (!ok) return true;
    auto refuse = [](const std::string& text) {
        ShowMessage(TMessageKind::Error, text);
        return false;
    };
    // The checks run in a fixed order, and the first failure shows its message and keeps the
    // dialog open: type, non-blank name, the selected managed folder, the following folder, then
    // overwriting.
    if (!GetDeviceClass()) return refuse("Please select a file type.");
    if (Trim(FileNameBox()).empty()) return refuse("Please enter a file name.");
    const std::pair<QRadioButton*, std::pair<const std::string*, const char*>> managed[] = {
        {rbtnClient_, {&clientFolder_, "Client's Document Manager folder cannot be accessed."}},
        {rbtnPractice_, {&practiceFolder_, "Practice's Document Manager folder cannot be accessed."}},
        {rbtnJob_, {&jobFolder_, "Job's Document Manager folder cannot be accessed."}}};
    for (const auto& [button, folderAndText] : managed) {
        if (!button->isChecked()) continue;
        const std::string& folder = *folderAndText.first;
        std::error_code ec;
        // A missing managed folder is created, with errors caught in ec rather than thrown. The
        // second is_directory check turns a failed creation, or an empty folder, into the refusal.
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            std::filesystem::create_directories(folder, ec);
        if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return refuse(folderAndText.second);
    }
    if (rbtnFollowing_->isChecked()) {
        if (Trim(DestinationBox()).empty()) return refuse("Please enter a destination folder.");
        std::error_code ec;
        // The following folder is never created, only required to exist.
        if (!std::filesystem::is_directory(DestinationBox(), ec))
            return refuse("Please enter a destination folder that exists.");
    }
    std::error_code ec;
    // GetFileName can throw when no destination is selected, and done catches that. Only a Yes
    // answer lets an existing file be overwritten.
    if (std::filesystem::exists(GetFileName(), ec)) {
        const std::string text = "The file \"" + Trim(FileNameBox()) +
                                 "\" already exists at the selected destination.\r\rOverwrite?";
        if (UserDialogs().ShowMessageBox(TMessageKind::Confirmation, text, TMessageButtons::YesNo) !=
            TMessageAnswer::Yes)
            return false;
    }
    return true;
}

void TfmPrintToFile::done(int result) {
    // closes stays false when FormCloseQuery throws, so the exception's message is shown and the
    // dialog stays open.
    bool closes = false;
    try {
        closes = FormCloseQuery(result == QDialog::Accepted);
    } catch (const std::exception& e) {
        // No destination selected: said like the other refusals, and the dialog stays open.
        ShowMessage(TMessageKind::Error, e.what());
    }
    // Whatever the outcome, a destination folder typed or picked is remembered.
    if (!DestinationBox().empty()) {
        try {
            // A failing settings write is shown but does not keep the dialog open.
            UserSettingsFile().WriteString(kDirectoriesSection, kPrintToFileDefaultKey, DestinationBox());
        } catch (const std::exception& e) {
            ShowMessage(TMessageKind::Error, e.what());
        }
    }
    // Only here does Qt close the dialog and set its result.
    if (closes) QDialog::done(result);
}

}  // namespace tn::report

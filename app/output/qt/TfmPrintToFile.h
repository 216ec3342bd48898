// The print-to-file dialog: the document type (Rich Text, Excel, PDF), the file name and the
// destination folder, among them the document manager's practice, job and client folders.
// Laid out at fixed positions in pixels; message boxes and the file and folder pickers go
// through the program's dialog interface (app/shell/UserDialogs.h), so tests answer them.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace tn::report {

struct TFileDevice;

inline constexpr const char* kDirectoriesSection = "Directories";
inline constexpr const char* kPrintToFileDefaultKey = "PrintToFileDefault";

class TfmPrintToFile : public QDialog {
    Q_OBJECT
  public:
    // Runs FormCreate (reads "PrintToFileDefault").
    explicit TfmPrintToFile(QWidget* parent = nullptr, int helpContext = 0);

    // When that destination is selected, a leading old folder is taken off the file-name box
    // (which holds the bare file name for these destinations); then the folder is kept with a
    // trailing delimiter (an empty folder stays empty).
    void SetPracticeFolder(const std::string& folder);
    void SetJobFolder(const std::string& folder);
    void SetClientFolder(const std::string& folder);

    // "rtf", "xls" or "pdf"; none checked raises ETaxError "No document type selected".
    std::string GetFileType() const;
    // The full file name of the selected destination; none raises ETaxError "Destination
    // folder not selected".
    std::string GetFileName() const;
    // The file device for GetFileType(), or null.
    const TFileDevice* GetDeviceClass() const;

    // The save dialog's filter as the document type sets it ("Word document (*.rtf)|*.rtf").
    const std::string& SaveFilter() const { return saveFilter_; }
    const std::string& ChosenDirectory() const { return chosenDirectory_; }
    int HelpContext() const { return helpContext_; }

    // What the Help button does with the help context; until help is installed (it is null)
    // the button is disabled.
    static void SetContextHelpHook(std::function<void(int helpContext)> hook);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    // The checks of closing with OK; false keeps the dialog open.
    bool FormCloseQuery(bool ok);
    void DocumentTypeChanged(QRadioButton* button);
    void DestinationRadioClick(QRadioButton* button);
    void ebFileNameBtnClick();
    void ebFileNameExit();
    void ebDestinationFolderBtnClick();
    void btnHelpClick();
    void SetFolder(std::string& stored, QRadioButton* destination, const std::string& folder);
    // Moves the widgets at or below `fromY` of the file-name group up by `distance` pixels and
    // shrinks the group and the window by it.
    void CloseGap(int fromY, int distance);
    std::string FileNameBox() const;
    void SetFileNameBox(const std::string& text);
    std::string DestinationBox() const;

    int helpContext_;
    std::string practiceFolder_, jobFolder_, clientFolder_;
    std::string chosenDirectory_;
    std::string saveFilter_;
    QRadioButton* lastDestination_ = nullptr;
    bool shown_ = false;

    QGroupBox* grpbxDocumentType_;
    QRadioButton* rbtnWord_;
    QRadioButton* rbtnExcel_;
    QRadioButton* rbtnPdf_;
    QGroupBox* grpbxDocumentFilename_;
    QLineEdit* ebFileName_;
    QToolButton* btnFileName_;
    QRadioButton* rbtnPractice_;
    QRadioButton* rbtnJob_;
    QRadioButton* rbtnClient_;
    QRadioButton* rbtnChosen_;
    QRadioButton* rbtnFollowing_;
    QLineEdit* ebDestinationFolder_;
    QToolButton* btnDestinationFolder_;
    QPushButton* btnHelp_;
    QPushButton* btnPrintToFile_;
    QPushButton* btnCancel_;
};

}  // namespace tn::report

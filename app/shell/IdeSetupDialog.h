// TOK_IDEsetup: the development set-up dialog "Command line parameters", shown instead of the
// host's command line when the program runs under a debugger. It keeps its entries in
// "TaxUnderIDE.INI" (IdeSetup.h).
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tn {

class TOK_IDEsetup : public QDialog {
    Q_OBJECT

  public:
    // Loads the three entries from the set-up file.
    explicit TOK_IDEsetup(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void BrowseDataClick();
    void OKClick();

    QLineEdit* ebJobNo;
    QLineEdit* ebDataDir;
    QPushButton* btnBrowseData;
    QCheckBox* chkbxReadOnly;
    QPushButton* btnOK;
    QPushButton* btnCancel;
};

}  // namespace tn

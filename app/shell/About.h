// TfmAbout: the modal about box of the program: product name, version and date of the program
// file, the maker, the operating system, and a link to the maker's web site.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace tn {

class TfmAbout : public QDialog {
    Q_OBJECT

  public:
    enum class TView { None, About };

    explicit TfmAbout(QWidget* parent = nullptr);

    void SetProductName(const std::string& name) { productName_ = name; }
    const std::string& ProductName() const { return productName_; }
    void SetProgramFile(const std::string& path) { programFile_ = path; }
    // The view; a different view than before leaves only the system menu in the title bar.
    void SetActiveView(TView view);

    // Fills the labels (the dialog's showing). ETaxError "ProductName property has not been
    // set" or "ActiveView property has not been set" when the caller left them out.
    void Prepare();
    // Prepare, then the modal dialog; its result.
    int Execute();

    static constexpr int kSplashWidth = 450;
    static constexpr int kSplashHeight = 321;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::string productName_;
    std::string programFile_;
    TView view_ = TView::None;

    QLabel* lblProductName;
    QLabel* lblVersion;
    QLabel* lblMaker;
    QLabel* lblOperatingSystem;
    QLabel* lblWebSite;
    QPushButton* btnClose;
};

}  // namespace tn

// TfmValidation ("Validation Errors"): lists every error and warning a full validation of the
// form finds, with a red light for an ATO V edit and a green one for a warning, opens the help
// topic of the selected code and leads to the screen (and the field) where the error is
// corrected. The list is rebuilt from a fresh validation each time the screen is shown.
#pragma once

#include <functional>
#include <memory>

#include "app/shell/ChildForm.h"
#include "app/shell/ValidationNavigation.h"
#include "app/shell/ValidationScreenErrorList.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace tn {

class TDJFormValidation;

inline constexpr int kValidationHelpContext = 116;
inline constexpr const char* kErrorsExist = "Errors exist - this form cannot be lodged";

class TfmValidation : public TChildForm {
    Q_OBJECT

  public:
    using TNavigationClass = std::function<std::unique_ptr<TValidationNavigationList>()>;

    explicit TfmValidation(QWidget* owner);
    ~TfmValidation() override;

    void SetValidationControl(TDJFormValidation* validation) { validation_ = validation; }
    void SetNavigationClass(TNavigationClass navigationClass) {
        navigationClass_ = std::move(navigationClass);
    }
    // Opens help at a context (the program's help; the screen's "V Edit Help").
    void SetHelpFunction(std::function<void(int)> showHelp) { showHelp_ = std::move(showHelp); }

    const TValidationScreenErrorList& Errors() const { return errors_; }
    QTreeWidget* ErrorList() const { return lstbxErrors; }

    // The validation's report of a finding (code, whole message, tag).
    void AddError(const std::string& code, const std::string& text, const std::string& tag);
    // A click on a line: the screen's help context becomes the topic of the line's code when
    // the navigation table knows the code.
    void lstbxErrorsClick();
    // Posts the switch to the screen of the selected line's code, then the focus on its field.
    void GoToError();

  protected:
    void ChildFormShow() override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show();
    void btnNextClick();
    void LayoutColumns();
    const TValidationScreenErrorDetail* SelectedEntry() const;

    TDJFormValidation* validation_ = nullptr;
    TNavigationClass navigationClass_;
    std::unique_ptr<TValidationNavigationList> navigation_;
    std::function<void(int)> showHelp_;
    TValidationScreenErrorList errors_;

    QTreeWidget* lstbxErrors;
    QPushButton* btnVEditHelp;
    QPushButton* btnGoToError;
    QLabel* lblValidateStatus;
};

}  // namespace tn

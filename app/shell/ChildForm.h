// TChildForm: the base of every screen the main window shows in its client area. It carries
// the shared layout (the title bar with the product label, the client summary and the small
// help and about buttons; the body; the Prev / Next / Close buttons at the bottom right), the
// screen's help context, and what the main window gives a screen: the form file object and
// the change callback.
//
// A screen never switches screens or closes the program itself: its buttons post messages to
// the main window (ScreenMessages.h), which hooks the buttons that have no action of their own.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QAbstractButton;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace tn {

class TDJFormFileObject;

class TChildForm : public QWidget {
    Q_OBJECT

  public:
    // A screen titled `title`, with the main window as its owner (and first parent).
    TChildForm(QWidget* owner, const QString& title);
    ~TChildForm() override;

    QWidget* Owner() const { return owner_; }

    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int context);

    void SetProductLabel(const QString& text);
    // Shows the client name in the header, cut to 50 characters and "..." when longer.
    void SetClientSummary(const std::string& clientName);

    void SetFormFileObject(TDJFormFileObject* form) { form_ = form; }
    TDJFormFileObject* FormFileObject() const { return form_; }
    void SetChangeCallback(std::function<void()> callback) { onChange_ = std::move(callback); }

    // Whether the screen may close. A screen stores the value of the control that has the
    // focus before it agrees, so a switch loses nothing typed; it refuses while that value
    // does not pass its control's checks.
    virtual bool CloseQuery();
    // Runs the leaving of the control that has the focus as if the user left it: its value
    // goes into the form file object and the change callback runs. Needed before saving or
    // printing, and when focus events cannot be relied on (the window is not active). False
    // when the control refused the value (its message shown, the focus kept there): nothing
    // was stored.
    virtual bool CommitFocusedControl() { return true; }
    // Puts the focus on the control that shows an ELS tag (occurrence: the claim line for a
    // tag of the claim grid, 0 the first). False when the screen shows no such control.
    virtual bool FocusField(const std::string& tag, int occurrence);

    // The control a new screen focuses: the first visible, enabled control in tab order.
    QWidget* FirstControl() const;

    QLabel* TitleLabel() const { return lblTitle; }
    QLabel* ProductLabel() const { return lblTaxNorvik; }
    QLabel* ClientSummaryLabel() const { return lblClientDetailSummary; }

  protected:
    // The screen's showing (each time it is shown).
    virtual void ChildFormShow() {}
    void showEvent(QShowEvent* event) override;

    // Calls the change callback (the main window revalidates).
    void NotifyChange();

    // The area between the title bar and the buttons, for the screen's own controls.
    QVBoxLayout* Body() const { return body_; }
    // A group box of the screen (white) with a section header label across its top; returns
    // the box and its inner layout under the header.
    struct TSection {
        QGroupBox* Box;
        QLabel* Header;
        QVBoxLayout* Inner;
    };
    TSection AddSection(QWidget* parent, const char* boxName, const char* headerName,
                        const QString& caption);
    // Adds the bottom-right buttons the screen has, after its own controls (tab order).
    void AddButtons(bool prev, bool next, bool close);
    QPushButton* PrevButton() const { return btnPrev; }
    QPushButton* NextButton() const { return btnNext; }
    QPushButton* CloseButton() const { return btnClose; }

  private:
    QWidget* owner_;
    int helpContext_ = 0;
    TDJFormFileObject* form_ = nullptr;
    std::function<void()> onChange_;

    QLabel* lblTitle;
    QLabel* lblTaxNorvik;
    QLabel* lblClientDetailSummary;
    QToolButton* btnHelp;
    QToolButton* btnAbout;
    QVBoxLayout* body_;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnNext = nullptr;
    QPushButton* btnClose = nullptr;
};

// A screen's button with a click action of its own: the main window does not hook it.
void SetOwnClick(QAbstractButton* button);
bool HasOwnClick(const QAbstractButton* button);

// Sets a control's object name (the screen's designed control name, which tests and help
// contexts look up) and its accessible name (its visible label without "&").
void NameControl(QWidget* control, const char* objectName, const QString& accessibleName);

}  // namespace tn

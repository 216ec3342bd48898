// The validating entry control of the screens: TCustomNumEdit on QLineEdit, with its
// behaviour in TNumEditModel (NumEditModel.h), and TTaxEdit, the control the screens place.
//
// While the user edits, the control shows the editing form left-aligned (optionally in the
// focus colours); otherwise the display form, drawn with its Alignment. Its exit checks run
// when the user leaves it (Tab, a click elsewhere, a shortcut, a programmatic focus move), not
// when a dialog, a pop-up or another window takes the focus. A refused exit shows its error
// message, selects the text and keeps the focus; an accepted one emits Exited, the screen's
// exit handler. Error messages go through UserDialogs() (app/shell/UserDialogs.h).
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "app/input/NumEditModel.h"

class QAction;
class QMenu;

namespace tn {

class TCustomNumEdit : public QLineEdit, private TNumEditHost {
    Q_OBJECT

  public:
    explicit TCustomNumEdit(QWidget* parent = nullptr);
    ~TCustomNumEdit() override;

    // Every setting (NumericType, ATODataType, ValidChars, Decimals, MaxLength, Alignment,
    // Mandatory, ...) as the model holds it; the control follows changes at once.
    TNumEditModel& Model() { return *model_; }
    const TNumEditModel& Model() const { return *model_; }

    // The text as Windows-1252 bytes; assigning it does not format it.
    std::string Text() const;
    void SetText(const std::string& text);
    // Reading parses the amount kinds' text (EConvertError when it is no number); assigning
    // shows the value in display form.
    double NumValue() { return model_->NumValue(); }
    void SetNumValue(double value) { model_->SetNumValue(value); }

    // Whether the user is in the control (entered and not yet left).
    bool IsEditing() const { return editing_; }
    // Runs the exit handling as if the user had left the control and come back: the checks,
    // the display form and Exited, then the editing form again while the control keeps the
    // focus. For saving while the focus is in the control, whether or not its window is
    // active (the focus control of a window that was never active is entered first). False:
    // refused (message shown, text selected). True, doing nothing, when the control is not
    // its window's focus control or its text is as it was when the user entered it.
    bool CommitEntry();

    // The colours while focused (with ChangeFocusColor): red behind white text.
    static QColor FocusColour() { return QColor(255, 0, 0); }

  signals:
    // The user left the control and the exit was accepted.
    void Exited();

  public slots:
    // Pastes the clipboard's text when the control may hold all of it.
    void PasteChecked();

  protected:
    // The exit checks of the control's kind; a subclass adds its own after them.
    virtual bool ExitCheck();

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // TNumEditHost
    std::string EditText() const override;
    void SetEditText(const std::string& text) override;
    void ShowError(const std::string& message) override;
    void Beep() override;
    void SettingsChanged() override;

    void Enter(Qt::FocusReason reason);
    // The exit handling of an editing control: checks, then Exited or the refusal.
    bool Leave();
    void ApplyFocusColours();
    void RestoreColours();
    void ShowPendingMessages();
    bool AllowedToType(const QString& text) const;

    std::unique_ptr<TNumEditModel> model_;
    bool editing_ = false;
    bool leaving_ = false;        // the exit handling runs
    bool deferMessages_ = false;  // messages wait until the focus is back
    std::vector<std::string> pendingMessages_;
    std::string enteredText_;  // the editing form the control was entered with
    QPalette normalPalette_;
    bool focusColoured_ = false;
};

// The control the screens place; all its behaviour is TCustomNumEdit's.
class TTaxEdit : public TCustomNumEdit {
    Q_OBJECT

  public:
    using TCustomNumEdit::TCustomNumEdit;
};

// The paste entry of a line edit's standard context menu; null when it has none.
QAction* StandardPasteAction(QMenu* menu);

// Where the text of a control starts when drawn with `alignment` in an area beginning at
// areaLeft and areaWidth wide: left edge, right edge, or centred but never before areaLeft.
int AlignedTextLeft(TAlignment alignment, int areaLeft, int areaWidth, int textWidth);

}  // namespace tn

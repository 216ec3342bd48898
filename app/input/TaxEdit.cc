#include "app/input/TaxEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "app/shell/Cp1252.h"
#include "app/shell/UserDialogs.h"

namespace tn {
namespace {

// QLineEdit's own space between its contents rectangle and the text, so the display form
// starts where the edited text does.
constexpr int kTextMargin = 2;

// Focus moves that mean the user left the control. A window, dialog or pop-up taking the
// focus (and the menu bar) do not: the user comes back to the control as it was.
bool IsUserExit(Qt::FocusReason reason) {
    switch (reason) {
        case Qt::MouseFocusReason:
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
        case Qt::ShortcutFocusReason:
        case Qt::OtherFocusReason:
            return true;
        default:
            return false;
    }
}

// The Windows-1252 byte of a character; none for characters the code page lacks.
std::optional<char> ByteOf(QChar ch) {
    const std::string bytes = FromQString(QString(ch));
    if (bytes.size() != 1 || ToQString(bytes) != QString(ch)) return std::nullopt;
    return bytes[0];
}

}  // namespace

int AlignedTextLeft(TAlignment alignment, int areaLeft, int areaWidth, int textWidth) {
    switch (alignment) {
        case TAlignment::Right:
            return areaLeft + areaWidth - textWidth;
        case TAlignment::Centre:
            return areaLeft + std::max(0, (areaWidth - textWidth) / 2);
        case TAlignment::Left:
            break;
    }
    return areaLeft;
}

TCustomNumEdit::TCustomNumEdit(QWidget* parent)
    : QLineEdit(parent),
      model_(std::make_unique<TNumEditModel>(static_cast<TNumEditHost&>(*this))) {
    setFont(QFont(QStringLiteral("Arial"), 10));
}

TCustomNumEdit::~TCustomNumEdit() = default;

std::string TCustomNumEdit::Text() const {
    return FromQString(text());
}

void TCustomNumEdit::SetText(const std::string& text) {
    setText(ToQString(text));
}

std::string TCustomNumEdit::EditText() const {
    return Text();
}

void TCustomNumEdit::SetEditText(const std::string& text) {
    if (text != Text()) setText(ToQString(text));
}

void TCustomNumEdit::ShowError(const std::string& message) {
    if (deferMessages_) {
        pendingMessages_.push_back(message);
        return;
    }
    ShowMessage(TMessageKind::Error, message);
}

void TCustomNumEdit::ShowPendingMessages() {
    std::vector<std::string> messages;
    messages.swap(pendingMessages_);
    for (const auto& message : messages) ShowMessage(TMessageKind::Error, message);
}

void TCustomNumEdit::Beep() {
    QApplication::beep();
}

void TCustomNumEdit::SettingsChanged() {
    const int maxLength = model_->MaxLength();
    setMaxLength(maxLength > 0 ? maxLength : 32767);  // QLineEdit's "no limit"
    update();
}

bool TCustomNumEdit::AllowedToType(const QString& text) const {
    const TCharSet& allowed = model_->AllowedChars();
    if (model_->NumericType() == TNumericType::ntNone && allowed.none()) return true;
    return std::all_of(text.begin(), text.end(), [&](QChar ch) {
        const auto byte = ByteOf(ch);
        return byte && allowed.test(static_cast<unsigned char>(*byte));
    });
}

void TCustomNumEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        if (!isReadOnly()) PasteChecked();
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Control keys (codes below 27, Escape, Delete) and navigation reach the edit unchanged.
    if (isReadOnly() || typed.isEmpty() ||
        !std::all_of(typed.begin(), typed.end(), [](QChar ch) { return ch.isPrint(); })) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const QChar ch : typed) {
        const std::optional<char> byte = ByteOf(ch);
        if (!byte) {
            if (AllowedToType(QString(ch)))
                insert(QString(ch));
            else
                Beep();
            continue;
        }
        const TEditState state{Text(), cursorPosition(), selectionStart(),
                               static_cast<int>(selectedText().size())};
        const TKeyResult result = model_->KeyPress(*byte, state);
        switch (result.Action) {
            case TKeyResult::TAction::Pass:
                QLineEdit::keyPressEvent(event);
                return;
            case TKeyResult::TAction::Discard:
                break;
            case TKeyResult::TAction::Insert:
                insert(ToQString(std::string(1, result.Key)));
                break;
            case TKeyResult::TAction::Replace:
                setText(ToQString(result.Text));
                setCursorPosition(result.Cursor);
                break;
        }
    }
}

void TCustomNumEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() && !AllowedToType(event->commitString())) {
        Beep();
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TCustomNumEdit::PasteChecked() {
    if (isReadOnly()) return;
    const QString clip = QGuiApplication::clipboard()->text();
    if (model_->PasteAllowed(FromQString(clip))) paste();
}

QAction* StandardPasteAction(QMenu* menu) {
    // The standard menu names its entries only by their (translated) texts.
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text() == paste || action->text().startsWith(paste + QLatin1Char('\t'))) {
            return action;
        }
    }
    return nullptr;
}

void TCustomNumEdit::contextMenuEvent(QContextMenuEvent* event) {
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    if (QAction* action = StandardPasteAction(menu.get())) {
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &TCustomNumEdit::PasteChecked);
    }
    menu->exec(event->globalPos());
}

void TCustomNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The X11 selection pasted with the middle button passes the same check.
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection() &&
        !model_->PasteAllowed(
            FromQString(QGuiApplication::clipboard()->text(QClipboard::Selection)))) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TCustomNumEdit::dropEvent(QDropEvent* event) {
    if (!isReadOnly() && event->mimeData()->hasText() &&
        !model_->PasteAllowed(FromQString(event->mimeData()->text()))) {
        event->ignore();
        return;
    }
    QLineEdit::dropEvent(event);
}

void TCustomNumEdit::ApplyFocusColours() {
    if (!model_->ChangeFocusColor() || focusColoured_) return;
    normalPalette_ = palette();
    QPalette focused = normalPalette_;
    focused.setColor(QPalette::Base, FocusColour());
    focused.setColor(QPalette::Text, Qt::white);
    setPalette(focused);
    focusColoured_ = true;
}

void TCustomNumEdit::RestoreColours() {
    if (!focusColoured_) return;
    setPalette(normalPalette_);
    focusColoured_ = false;
}

void TCustomNumEdit::Enter(Qt::FocusReason reason) {
    editing_ = true;
    ApplyFocusColours();
    model_->FocusEnter();
    enteredText_ = Text();
    if (!model_->AutoSelect()) {
        deselect();
        setCursorPosition(0);
    } else if (reason != Qt::MouseFocusReason) {
        // A click places the caret where it lands.
        selectAll();
    }
    update();
}

void TCustomNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!editing_) Enter(event->reason());
}

void TCustomNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // A control that is being hidden or destroyed with its screen is not checked: the screen
    // commits its controls (CommitEntry) before it goes.
    if (!editing_ || leaving_ || !IsUserExit(event->reason())) return;
    if (!isVisible()) {
        editing_ = false;
        model_->FocusDropped();
        RestoreColours();
        return;
    }
    Leave();
}

bool TCustomNumEdit::ExitCheck() {
    return model_->FocusExit();
}

bool TCustomNumEdit::Leave() {
    leaving_ = true;
    deferMessages_ = true;
    const bool accepted = ExitCheck();
    deferMessages_ = false;
    if (accepted) {
        editing_ = false;
        RestoreColours();
        leaving_ = false;
        update();
        emit Exited();
        return true;
    }
    // Refused: the focus comes back (the control stays in editing), the text is selected,
    // and only then the message shows, so no other control sees itself entered and left.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    selectAll();
    leaving_ = false;
    ShowPendingMessages();
    return false;
}

bool TCustomNumEdit::CommitEntry() {
    if (!editing_) {
        // The focus was put here while the window was not active, so the control was never
        // entered; its text (set from outside, such as by an accessibility client) is still
        // what the user sees in it and is stored like an entry.
        if (window()->focusWidget() != this || !isVisible() || isReadOnly()) return true;
        Enter(Qt::OtherFocusReason);
    } else if (Text() == enteredText_) {
        // Untouched since the user entered it: nothing new to store, and a value that came
        // in with the form is not checked again (it would hold up saving and switching).
        return true;
    }
    if (!Leave()) return false;
    if (hasFocus()) Enter(Qt::OtherFocusReason);
    return true;
}

void TCustomNumEdit::paintEvent(QPaintEvent* event) {
    if (editing_) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Not being edited: the display form in the control's Alignment (QLineEdit itself would
    // draw it on the left).
    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    area = area.marginsRemoved(textMargins());
    area.adjust(kTextMargin, 0, -kTextMargin, 0);
    painter.setClipRect(area);
    const QFontMetrics metrics(font());
    const QString shown = displayText();
    const int left = AlignedTextLeft(model_->Alignment(), area.left(), area.width(),
                                     metrics.horizontalAdvance(shown));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    painter.drawText(QRect(left, area.top(), area.right() - left + 1, area.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace tn

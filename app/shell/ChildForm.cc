/*
 * Builds the frame every screen shares: a fixed-height title label that also serves as the
 * container for a right-aligned stack of the product and client labels and a column of two small
 * buttons, then a body layout that takes the remaining height. A screen adds its own controls to
 * Body() and then calls AddButtons, which appends the Prev / Next / Close row to the outer layout
 * after them. The form starts hidden, and each show the program itself requests runs
 * ChildFormShow. The free helpers mark buttons with the "tnOwnClick" dynamic property and give
 * controls their object and accessible names.
 */
#include "app/shell/ChildForm.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/help/HelpContext.h"
#include "app/shell/Cp1252.h"
#include "app/shell/ShellTexts.h"

namespace tn {
namespace {

// Height in pixels; the title row's margins of 2 above and below leave 36, which the two 18-pixel
// buttons, stacked with no spacing, fill exactly.
constexpr int kTitleBarHeight = 40;

// Drops each "&" and keeps the character after it as it is, so "&Prev" gives "Prev", "A && B"
// gives "A & B", and a trailing lone "&" is removed.
QString WithoutAccelerator(const QString& label) {
    QString plain;
    for (int i = 0; i < label.size(); ++i) {
        if (label[i] == QLatin1Char('&')) {
            if (i + 1 < label.size()) plain += label[++i];
            continue;
        }
        plain += label[i];
    }
    return plain;
}

// NoFocus keeps these buttons out of the tab chain, so FirstControl never returns one; the border
// shows only on hover.
QToolButton* SmallButton(QWidget* parent, const char* name, const QString& text,
                         const QString& accessibleName, const QString& hint) {
    auto* button = new QToolButton(parent);
    NameControl(button, name, accessibleName);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(18, 18);
    button->setStyleSheet(QStringLiteral(
        "QToolButton { color: white; font-weight: bold; border: 1px solid transparent; }"
        "QToolButton:hover { border: 1px solid white; }"));
    return button;
}

}  // namespace

void SetOwnClick(QAbstractButton* button) {
    // An unset property reads back as an invalid QVariant, so HasOwnClick returns false for any
    // button that was never marked.
    button->setProperty("tnOwnClick", true);
}

bool HasOwnClick(const QAbstractButton* button) {
    return button->property("tnOwnClick").toBool();
}

void NameControl(QWidget* control, const char* objectName, const QString& accessibleName) {
    control->setObjectName(QString::fromLatin1(objectName));
    control->setAccessibleName(WithoutAccelerator(accessibleName));
}

// hide() keeps the new child of the owner from appearing over the main window until the main
// window shows it.
TChildForm::TChildForm(QWidget* owner, const QString& title) : QWidget(owner), owner_(owner) {
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    setAccessibleName(title);
    hide();

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    lblTitle = new QLabel(title, this);
    NameControl(lblTitle, "lblTitle", title);
    lblTitle->setFixedHeight(kTitleBarHeight);
    lblTitle->setIndent(10);
    lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.35);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblTitle->setAutoFillBackground(true);

    // The layout sits on the label itself, so its child widgets are drawn over the label; the
    // leading stretch pushes them to the right and leaves the title text visible at the left,
    // behind the 10-pixel indent.
    auto* titleRow = new QHBoxLayout(lblTitle);
    titleRow->setContentsMargins(10, 2, 4, 2);
    titleRow->setSpacing(6);
    titleRow->addStretch(1);
    auto* names = new QVBoxLayout;
    names->setSpacing(0);
    lblTaxNorvik = new QLabel(lblTitle);
    // Starts with empty text and an empty accessible name; SetProductLabel later sets both
    // together.
    NameControl(lblTaxNorvik, "lblTaxNorvik", QString());
    lblTaxNorvik->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont productFont = font();
    productFont.setPointSizeF(productFont.pointSizeF() * 1.1);
    productFont.setBold(true);
    lblTaxNorvik->setFont(productFont);
    lblClientDetailSummary = new QLabel(lblTitle);
    NameControl(lblClientDetailSummary, "lblClientDetailSummary", QStringLiteral("Client"));
    lblClientDetailSummary->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont smallFont = font();
    smallFont.setPointSizeF(smallFont.pointSizeF() * 0.85);
    lblClientDetailSummary->setFont(smallFont);
    // White text for both labels, to stand on the title bar's background.
    for (QLabel* label : {lblTaxNorvik, lblClientDetailSummary}) {
        QPalette white = label->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(white);
    }
    names->addWidget(lblTaxNorvik);
    names->addWidget(lblClientDetailSummary);
    titleRow->addLayout(names);
    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(0);
    btnHelp = SmallButton(lblTitle, "btnHelp", QStringLiteral("?"), QStringLiteral("Help"),
                          QStringLiteral("Help"));
    btnAbout = SmallButton(lblTitle, "btnAbout", QStringLiteral("i"), QStringLiteral("About"),
                           QStringLiteral("About"));
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnAbout);
    titleRow->addLayout(buttons);
    outer->addWidget(lblTitle);

    // Stretch factor 1 lets the body take all spare height, because the title bar has a fixed
    // height.
    body_ = new QVBoxLayout;
    body_->setContentsMargins(8, 8, 8, 4);
    body_->setSpacing(6);
    outer->addLayout(body_, 1);
}

TChildForm::~TChildForm() = default;

void TChildForm::SetHelpContext(int context) {
    helpContext_ = context;
    // Keeps the value for HelpContext() and also registers it on this widget with the help system.
    tn::SetHelpContext(this, context);
}

void TChildForm::SetProductLabel(const QString& text) {
    lblTaxNorvik->setText(text);
    lblTaxNorvik->setAccessibleName(text);
}

void TChildForm::SetClientSummary(const std::string& clientName) {
    lblClientDetailSummary->setText(ToQString(ClientSummaryText(clientName)));
}

bool TChildForm::CloseQuery() {
    // By default a screen refuses to close only when committing its focused control fails; the
    // base commit always succeeds.
    return CommitFocusedControl();
}

bool TChildForm::FocusField(const std::string&, int) {
    return false;
}

// The focus chain runs through the whole window, so the walk starts after this form, stops when it
// comes back round to it, and skips widgets outside the form. It also skips widgets without Tab
// focus, disabled or hidden ones, and those with a focus proxy. Returns nullptr when nothing
// qualifies.
QWidget* TChildForm::FirstControl() const {
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (!isAncestorOf(w)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (!w->isEnabled() || !w->isVisibleTo(this)) continue;
        if (w->focusProxy()) continue;
        return w;
    }
    return nullptr;
}

void TChildForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when the window is
    // restored; only shows the program requests run the screen's own showing.
    if (!event->spontaneous()) ChildFormShow();
}

void TChildForm::NotifyChange() {
    if (onChange_) onChange_();
}

TChildForm::TSection TChildForm::AddSection(QWidget* parent, const char* boxName,
                                            const char* headerName, const QString& caption) {
    // The box is created under the given parent but not added to any layout; the caller places it.
    auto* box = new QGroupBox(parent);
    NameControl(box, boxName, caption);
    box->setFlat(false);
    auto* layout = new QVBoxLayout(box);
    // One-pixel side margins let the header label span almost the full width of the box.
    layout->setContentsMargins(1, 1, 1, 6);
    layout->setSpacing(4);
    auto* header = new QLabel(caption, box);
    NameControl(header, headerName, caption);
    header->setIndent(6);
    header->setFixedHeight(20);
    header->setAutoFillBackground(true);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(8, 2, 8, 2);
    inner->setSpacing(4);
    layout->addLayout(inner, 1);
    return {box, header, inner};
}

void TChildForm::AddButtons(bool prev, bool next, bool close) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    row->addStretch(1);
    // Buttons that are not requested stay nullptr. autoDefault is off so that Enter in a field
    // does not click a button.
    auto make = [&](const char* name, const QString& caption, const QString& hint) {
        auto* button = new QPushButton(caption, this);
        NameControl(button, name, caption);
        button->setToolTip(hint);
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    if (prev)
        btnPrev = make("btnPrev", QStringLiteral("&Prev"),
                       QStringLiteral("Go to the previous screen in the series"));
    if (next)
        btnNext = make("btnNext", QStringLiteral("&Next"),
                       QStringLiteral("Go to the next screen in the series"));
    if (close) btnClose = make("btnClose", QStringLiteral("&Close"), QString());
    // Safe to cast, because the constructor installed a QVBoxLayout as this widget's layout.
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

}  // namespace tn

/*
 * Builds the Validation Errors screen: a legend with red and green lights, a two-column list of
 * findings, help and go-to buttons, and a status line. Each Show rebuilds the navigation table
 * from its factory, clears the list and runs a full validation whose error callback feeds
 * AddError. List rows and errors_ entries are therefore appended together and share indices.
 * Selecting a row sets the screen's help context from its code. GoToError and the Next button look
 * the selection up in the navigation table and post the screen switch and field focus to the
 * owner.
 */
#include "app/shell/ValidationScreen.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/shell/Colouring.h"
#include "app/shell/Cp1252.h"
#include "app/shell/ErrorListDelegate.h"
#include "app/shell/ScreenMessages.h"
#include "app/shell/ScreenSwitcher.h"
#include "app/shell/UserDialogs.h"
#include "engine/formdata/AssociatedGroupList.h"
#include "engine/formdata/DJFormFileObject.h"
#include "engine/validation/DJFormValidation.h"
#include "engine/validation/FormValidation.h"

namespace tn {
namespace {

constexpr int kCodeColumnWidth = 90;
constexpr int kDescriptionColumnWidth = 516;

QLabel* LightLabel(QWidget* parent, const char* name, bool error) {
    const int size = TErrorListDelegate::kLightSize;
    // Two pixels larger than the light, so the light drawn at (1,1) has a one-pixel transparent
    // margin on every side; the painter is ended before the label takes the pixmap.
    QPixmap pixmap(size + 2, size + 2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    TErrorListDelegate::PaintLight(&painter, QRect(1, 1, size, size), error);
    painter.end();
    auto* label = new QLabel(parent);
    NameControl(label, name, error ? QStringLiteral("Red light") : QStringLiteral("Green light"));
    label->setPixmap(pixmap);
    label->setFixedSize(pixmap.size());
    return label;
}

QHBoxLayout* LegendLine(QWidget* parent, const char* imageName, const char* labelName, bool error,
                        const QString& text) {
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(LightLabel(parent, imageName, error));
    auto* label = new QLabel(text, parent);
    NameControl(label, labelName, text);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    return row;
}

}  // namespace

TfmValidation::TfmValidation(QWidget* owner)
    : TChildForm(owner, QStringLiteral("Validation Errors")) {
    setObjectName(QStringLiteral("fmValidation"));
    // The screen's own topic until a row with a known code is chosen. lstbxErrorsClick only ever
    // replaces it, so a later unknown code leaves the last context in place.
    SetHelpContext(kValidationHelpContext);
    const TSection section = AddSection(this, "grpbxErrors", "lblErrorsHeader",
                                        QStringLiteral("Errors and Warnings"));
    QWidget* box = section.Box;
    const QString legend =
        QStringLiteral("The following errors and/or warnings have been found on this form");
    auto* lblLegend = new QLabel(legend, box);
    NameControl(lblLegend, "lblLegend", legend);
    lblLegend->setWordWrap(true);
    section.Inner->addWidget(lblLegend);
    section.Inner->addLayout(LegendLine(
        box, "imgRedLight", "lblRedLight", true,
        QStringLiteral("red lights signify ATO V Edits that MUST be corrected before lodgement.")));
    section.Inner->addLayout(LegendLine(
        box, "imgGreenLight", "lblGreenLight", false,
        QStringLiteral("green lights signify warnings and informational messages that do not "
                       "affect lodgement.")));

    lstbxErrors = new QTreeWidget(box);
    NameControl(lstbxErrors, "lstbxErrors", QStringLiteral("Errors and warnings"));
    lstbxErrors->setColumnCount(2);
    lstbxErrors->setHeaderLabels({QStringLiteral("Error No"), QStringLiteral("Description")});
    lstbxErrors->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    lstbxErrors->header()->setSectionsClickable(false);
    lstbxErrors->header()->setSectionsMovable(false);
    // Columns are fixed and do not stretch; LayoutColumns sizes the description column itself
    // whenever the viewport resizes.
    lstbxErrors->header()->setStretchLastSection(false);
    lstbxErrors->header()->setSectionResizeMode(QHeaderView::Fixed);
    lstbxErrors->setColumnWidth(0, kCodeColumnWidth);
    lstbxErrors->setColumnWidth(1, kDescriptionColumnWidth);
    lstbxErrors->setRootIsDecorated(false);
    lstbxErrors->setUniformRowHeights(false);
    lstbxErrors->setWordWrap(true);
    lstbxErrors->setSelectionMode(QAbstractItemView::SingleSelection);
    lstbxErrors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstbxErrors->setItemDelegate(new TErrorListDelegate(lstbxErrors));
    // The viewport can resize without the form resizing, for example when a vertical scroll bar
    // appears, so eventFilter relays those resizes to LayoutColumns as well.
    lstbxErrors->viewport()->installEventFilter(this);
    connect(lstbxErrors, &QTreeWidget::itemClicked, this, [this] { lstbxErrorsClick(); });
    // Keeps the help context following keyboard moves as well as clicks. A null current item, as
    // after clear, is ignored.
    connect(lstbxErrors, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) {
                if (current) lstbxErrorsClick();
            });
    connect(lstbxErrors, &QTreeWidget::itemDoubleClicked, this, [this] { GoToError(); });
    connect(lstbxErrors, &QTreeWidget::itemActivated, this, [this] { GoToError(); });
    section.Inner->addWidget(lstbxErrors, 1);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(6);
    btnVEditHelp = new QPushButton(QStringLiteral("V &Edit Help"), box);
    NameControl(btnVEditHelp, "btnVEditHelp", QStringLiteral("V &Edit Help"));
    btnVEditHelp->setAutoDefault(false);
    connect(btnVEditHelp, &QPushButton::clicked, this, [this] {
        // Opens whatever context the screen holds, which lstbxErrorsClick sets from the selected
        // code. Nothing happens when no help function is set.
        if (showHelp_) showHelp_(HelpContext());
    });
    auto* lblVEditHelp = new QLabel(QStringLiteral("View details about this error."), box);
    lblVEditHelp->setObjectName(QStringLiteral("lblVEditHelp"));
    lblVEditHelp->setBuddy(btnVEditHelp);
    btnGoToError = new QPushButton(QStringLiteral("&Go To Error"), box);
    NameControl(btnGoToError, "btnGoToError", QStringLiteral("&Go To Error"));
    btnGoToError->setAutoDefault(false);
    connect(btnGoToError, &QPushButton::clicked, this, [this] { GoToError(); });
    auto* lblGoToError = new QLabel(QStringLiteral("Navigate to the source of the error."), box);
    lblGoToError->setObjectName(QStringLiteral("lblGoToError"));
    lblGoToError->setBuddy(btnGoToError);
    actions->addWidget(btnVEditHelp);
    actions->addWidget(lblVEditHelp);
    actions->addSpacing(16);
    actions->addWidget(btnGoToError);
    actions->addWidget(lblGoToError);
    actions->addStretch(1);
    section.Inner->addLayout(actions);
    Body()->addWidget(section.Box, 1);

    lblValidateStatus = new QLabel(this);
    NameControl(lblValidateStatus, "lblValidateStatus", QStringLiteral("Validation status"));
    lblValidateStatus->setAlignment(Qt::AlignCenter);
    QFont large = lblValidateStatus->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    large.setBold(true);
    lblValidateStatus->setFont(large);
    // Reserves one line of the enlarged bold font plus 4 pixels, so the status line keeps its
    // height whether its text is shown or cleared.
    lblValidateStatus->setMinimumHeight(QFontMetrics(large).height() + 4);
    Body()->addWidget(lblValidateStatus);

    AddButtons(true, true, true);
    connect(NextButton(), &QPushButton::clicked, this, &TfmValidation::btnNextClick);
    SetOwnClick(NextButton());
    ColourScreen(this);
}

TfmValidation::~TfmValidation() = default;

void TfmValidation::ChildFormShow() {
    Show();
}

void TfmValidation::Show() {
    // Builds a fresh table each time. Without a factory, the previous table (or none) stays, and
    // with no table lstbxErrorsClick and GoToError do nothing.
    if (navigationClass_) navigation_ = navigationClass_();
    // Both lists are emptied together because SelectedEntry maps a tree row to errors_ by index.
    errors_.Clear();
    lstbxErrors->clear();
    TDJFormFileObject* form = FormFileObject();
    SetClientSummary(form ? form->GetValue(djfield::kClientName) : std::string());
    bool valid = true;
    // Without a form or a validation, the form counts as valid: the status is cleared and both
    // buttons are disabled.
    if (form && validation_) {
        TDJFormValidation* validation = validation_;
        // Installed before each run so that every finding of this validation reaches AddError.
        validation->SetOnError(
            [this](const std::string& code, const std::string& text, const std::string& tag) {
                AddError(code, text, tag);
            });
        // The validation result, not the number of listed rows, decides the status, so warnings
        // may be listed while the status stays empty.
        valid = ValidateDJForm(*form, false, *validation).Valid;
    }
    QPalette status = lblValidateStatus->palette();
    if (valid) {
        lblValidateStatus->clear();
        status.setColor(QPalette::WindowText, QColor(0, 128, 0));
        btnVEditHelp->setEnabled(false);
        btnGoToError->setEnabled(false);
    } else {
        lblValidateStatus->setText(QString::fromLatin1(kErrorsExist));
        status.setColor(QPalette::WindowText, Qt::red);
        btnVEditHelp->setEnabled(true);
        btnGoToError->setEnabled(true);
    }
    lblValidateStatus->setPalette(status);
    lblValidateStatus->setAccessibleDescription(lblValidateStatus->text());
    // Selects the first row and applies its help context, so V Edit Help and Go To Error act on it
    // straight away.
    if (!valid && lstbxErrors->topLevelItemCount() > 0) {
        lstbxErrors->setFocus(Qt::OtherFocusReason);
        lstbxErrors->setCurrentItem(lstbxErrors->topLevelItem(0));
        lstbxErrorsClick();
    }
}

void TfmValidation::AddError(const std::string& code, const std::string& text,
                             const std::string& tag) {
    int occurrence = -1;
    // Records the repeating group's current occurrence at the moment of the report, or -1 without
    // a group; GoToError passes it on to focus the right line.
    if (validation_ && validation_->Group()) occurrence = validation_->Group()->CurrentOccurrence;
    // A repeated message text is dropped here and gets no row, which keeps rows and errors_
    // aligned.
    if (!errors_.Add(code, text, tag, occurrence)) return;
    auto* item = new QTreeWidgetItem(lstbxErrors);
    item->setText(0, ToQString(code));
    item->setText(1, ToQString(text));
    item->setToolTip(1, ToQString(text));
}

const TValidationScreenErrorDetail* TfmValidation::SelectedEntry() const {
    QTreeWidgetItem* item = lstbxErrors->currentItem();
    if (!item) return nullptr;
    const int row = lstbxErrors->indexOfTopLevelItem(item);
    if (row < 0 || row >= errors_.Count()) return nullptr;
    return &errors_[row];
}

void TfmValidation::lstbxErrorsClick() {
    const TValidationScreenErrorDetail* entry = SelectedEntry();
    if (!entry || !navigation_) return;
    // Example: a row with code "V1211" that the table knows sets help context 99121100.
    if (navigation_->Find(entry->Code, entry->Tag)) SetHelpContext(HelpNumberOfCode(entry->Code));
}

void TfmValidation::GoToError() {
    const TValidationScreenErrorDetail* entry = SelectedEntry();
    if (!entry || !navigation_) return;
    const auto target = navigation_->Find(entry->Code, entry->Tag);
    if (!target) return;
    // Switches to the target's screen. The field focus is posted after it, only for a finding with
    // a tag, using the occurrence recorded in AddError.
    PostScreenMessage(Owner(), kMsgNextScreen, 1, target->ScreenIndex);
    if (!entry->Tag.empty())
        PostFocusField(Owner(), ToQString(entry->Tag), entry->Occurrence);
}

void TfmValidation::btnNextClick() {
    // With no row selected, Next posts the ordinary next-screen message (0, 0). With a row
    // selected it acts as Go To Error, which posts nothing when the code is unknown.
    if (!lstbxErrors->currentItem()) {
        PostScreenMessage(Owner(), kMsgNextScreen, 0, 0);
        return;
    }
    GoToError();
}

void TfmValidation::LayoutColumns() {
    const int width = lstbxErrors->viewport()->width();
    // The description column takes the rest of the viewport, at least 50 pixels: a 700-pixel
    // viewport with the 90-pixel code column gives 607. doItemsLayout then recomputes the heights
    // of wrapped rows.
    lstbxErrors->setColumnWidth(1, qMax(50, width - lstbxErrors->columnWidth(0) - 3));
    lstbxErrors->doItemsLayout();
}

void TfmValidation::resizeEvent(QResizeEvent* event) {
    TChildForm::resizeEvent(event);
    LayoutColumns();
}

bool TfmValidation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstbxErrors->viewport() && event->type() == QEvent::Resize) LayoutColumns();
    return TChildForm::eventFilter(watched, event);
}

}  // namespace tn

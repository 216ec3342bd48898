/*
 * Builds the Claim Details screen in code. Four sections (client, tax agent, claim and
 * declaration) go into the body, then the buttons, then the exit connections, and colouring comes
 * last. On each show, Load copies the form file object's values into the controls. Values flow
 * back group by group when an edit emits Exited, or when the exit watcher sees the focus leave the
 * grid. The grid's lines live in grid_, which the table model and delegate are both built on, and
 * every change to grid_ is followed by gridModel_->Reload(). closing_ and the watcher's enabled
 * flag stop writes once closing is agreed or the screen is being destroyed.
 */
#include "app/shell/Details.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

#include "app/input/DateEdit.h"
#include "app/input/TaxEdit.h"
#include "app/shell/ClaimGridView.h"
#include "app/shell/Colouring.h"
#include "app/shell/Colours.h"
#include "app/shell/Cp1252.h"
#include "app/shell/ExitWatcher.h"
#include "engine/choices/CategoryItemList.h"
#include "engine/formdata/DJFormFileObject.h"

namespace tn {
namespace {

// Widths in pixels of the grid's two columns and of the edits, and the grid's fixed row height.
constexpr int kCategoryWidth = 537;
constexpr int kQuantityWidth = 86;
constexpr int kGridRowHeight = 21;
constexpr int kAbnWidth = 120;
constexpr int kAgentWidth = 100;
constexpr int kDateWidth = 110;
constexpr int kShortWidth = 44;
// A category shows as its code, " - " and its description.
constexpr const char* kCategoryTextFormat = "%s - %s";

// The entry controls of the screen take digits only and show them as typed, left-aligned and
// without the focus colours; the ABN's kind adds its check digits and grouped display form.
// The settings go in the order a screen definition applies them: the kind, the characters,
// the ATO data kind, then the rest.
TTaxEdit* MakeEdit(QWidget* parent, const char* name, const QString& label, int width,
                   TNumericType kind = TNumericType::ntNone, int maxLength = 0) {
    auto* edit = new TTaxEdit(parent);
    NameControl(edit, name, label);
    edit->setFixedWidth(width);
    TNumEditModel& model = edit->Model();
    model.SetNumericType(kind);
    model.SetValidChars("0..9");
    model.SetATODataType(edit::TATODataType::atInteger);
    model.SetDecimals(0);
    model.SetUseRounding(true);
    model.SetValidate(false);
    model.SetValidateDate(false);
    model.SetChangeFocusColor(false);
    model.SetCapitaliseWords(true);
    model.SetAlignment(TAlignment::Left);
    // A maxLength of 0 leaves the model's own limit in place; the ABN division part and the
    // minutes edit pass 3.
    if (maxLength > 0) model.SetMaxLength(maxLength);
    return edit;
}

TDateEdit* MakeDateEdit(QWidget* parent, const char* name, const QString& label, int width) {
    auto* edit = new TDateEdit(parent);
    NameControl(edit, name, label);
    edit->setFixedWidth(width);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    // Every caller here passes the control that the label describes.
    if (buddy) label->setBuddy(buddy);
    return label;
}

}  // namespace

TfmDetails::TfmDetails(QWidget* owner) : TChildForm(owner, QStringLiteral("Claim Details")) {
    setObjectName(QStringLiteral("fmDetails"));
    SetHelpContext(kDetailsHelpContext);
    // Parented to the screen, so it is deleted with it. It is created before the grid is
    // registered with it further down.
    gridExit_ = new TExitWatcher(this);

    // Client and tax agent, side by side.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    // The header labels are named lbl...Header, which is the pattern ColourRoleOf maps to the
    // section-header role. The group box names fall under the group-box role by their kind.
    const TSection client =
        AddSection(this, "grpbxClient", "lblClientHeader", QStringLiteral("Client"));
    auto* clientRow = new QHBoxLayout;
    ebClientABN = MakeEdit(client.Box, "ebClientABN", QStringLiteral("ABN"), kAbnWidth,
                           TNumericType::ntABN);
    ebClientCAN = MakeEdit(client.Box, "ebClientCAN", QStringLiteral("ABN division part"),
                           kShortWidth, TNumericType::ntNone, 3);
    clientRow->addWidget(MakeLabel(client.Box, QStringLiteral("ABN"), ebClientABN));
    clientRow->addWidget(ebClientABN);
    clientRow->addWidget(MakeLabel(client.Box, QStringLiteral("/"), ebClientCAN));
    clientRow->addWidget(ebClientCAN);
    clientRow->addStretch(1);
    client.Inner->addLayout(clientRow);
    // Stretch factors 3 and 2 split the row's spare width roughly three fifths to the client and
    // two fifths to the tax agent.
    top->addWidget(client.Box, 3);

    const TSection agent =
        AddSection(this, "grpbxTaxAgent", "lblTaxAgentHeader", QStringLiteral("Tax Agent"));
    auto* agentRow = new QHBoxLayout;
    ebTaxAgentNumber =
        MakeEdit(agent.Box, "ebTaxAgentNumber", QStringLiteral("Number"), kAgentWidth);
    // Read-only and disabled, with no Exited connection, so only Load ever sets this value.
    ebTaxAgentNumber->setReadOnly(true);
    ebTaxAgentNumber->setEnabled(false);
    agentRow->addWidget(MakeLabel(agent.Box, QStringLiteral("Number"), ebTaxAgentNumber));
    agentRow->addWidget(ebTaxAgentNumber);
    agentRow->addStretch(1);
    agent.Inner->addLayout(agentRow);
    top->addWidget(agent.Box, 2);
    Body()->addLayout(top);

    // The claim: its period and its lines.
    const TSection claim = AddSection(this, "grpbxClaim", "lblClaimHeader", QStringLiteral("Claim"));
    auto* periodRow = new QHBoxLayout;
    ebClaimPeriodFrom = MakeDateEdit(claim.Box, "ebClaimPeriodFrom",
                                     QStringLiteral("Claim period is from"), kDateWidth);
    ebClaimPeriodTo =
        MakeDateEdit(claim.Box, "ebClaimPeriodTo", QStringLiteral("to"), kDateWidth);
    periodRow->addWidget(
        MakeLabel(claim.Box, QStringLiteral("Claim period is from"), ebClaimPeriodFrom));
    periodRow->addWidget(ebClaimPeriodFrom);
    periodRow->addWidget(MakeLabel(claim.Box, QStringLiteral("to"), ebClaimPeriodTo));
    periodRow->addWidget(ebClaimPeriodTo);
    periodRow->addStretch(1);
    claim.Inner->addLayout(periodRow);

    sgData = new QTableView(claim.Box);
    NameControl(sgData, "sgData", QStringLiteral("Claim lines"));
    // The model and the delegate are both given grid_ and are parented to sgData.
    gridModel_ = new TClaimGridTableModel(grid_, sgData);
    gridDelegate_ = new TClaimGridDelegate(grid_, sgData);
    sgData->setModel(gridModel_);
    sgData->setItemDelegate(gridDelegate_);
    sgData->setSelectionMode(QAbstractItemView::SingleSelection);
    sgData->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Single selection of items makes the current cell, not the row, the target of editing and of
    // Delete. AnyKeyPressed lets typing start an edit.
    sgData->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab moves focus out of the grid instead of from cell to cell, so tabbing away reaches the
    // next control and lets the exit watcher see the grid left.
    sgData->setTabKeyNavigation(false);
    sgData->verticalHeader()->hide();
    sgData->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    sgData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* columns = sgData->horizontalHeader();
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    // The category column takes the width left over, while quantity stays fixed at 86 px.
    columns->setSectionResizeMode(TClaimGridModel::kColumnCategory, QHeaderView::Stretch);
    columns->setSectionResizeMode(TClaimGridModel::kColumnQuantity, QHeaderView::Fixed);
    columns->resizeSection(TClaimGridModel::kColumnCategory, kCategoryWidth);
    columns->resizeSection(TClaimGridModel::kColumnQuantity, kQuantityWidth);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The minimum height is 4 × 21 = 84 px.
    sgData->setMinimumHeight(4 * kGridRowHeight);
    // The screen sees the grid's key presses first, so Delete can remove a line (see eventFilter).
    sgData->installEventFilter(this);
    claim.Inner->addWidget(sgData, 1);
    Body()->addWidget(claim.Box, 1);

    // The declaration.
    const TSection declaration = AddSection(this, "grpbxDeclaration", "lblDeclarationHeader",
                                            QStringLiteral("Declaration"));
    auto* declarationRow = new QHBoxLayout;
    ebDeclarationDate = MakeDateEdit(declaration.Box, "ebDeclarationDate",
                                     QStringLiteral("Date declaration made"), kDateWidth);
    ebTimeTakenToComplete =
        MakeEdit(declaration.Box, "ebTimeTakenToComplete",
                 QStringLiteral("Time taken to complete this form (minutes)"), kShortWidth,
                 TNumericType::ntNone, 3);
    declarationRow->addWidget(
        MakeLabel(declaration.Box, QStringLiteral("Date declaration made"), ebDeclarationDate));
    declarationRow->addWidget(ebDeclarationDate);
    declarationRow->addSpacing(16);
    declarationRow->addWidget(MakeLabel(declaration.Box,
                                        QStringLiteral("Time taken to complete this form (minutes)"),
                                        ebTimeTakenToComplete));
    declarationRow->addWidget(ebTimeTakenToComplete);
    declarationRow->addStretch(1);
    declaration.Inner->addLayout(declarationRow);
    Body()->addWidget(declaration.Box);

    AddButtons(false, true, true);

    // Each entry control reports its accepted exits; the grid is watched for its leaving.
    auto onExit = [this](TCustomNumEdit* edit, void (TfmDetails::*exit)()) {
        connect(edit, &TCustomNumEdit::Exited, this, exit);
    };
    onExit(ebClientABN, &TfmDetails::ClientExit);
    onExit(ebClientCAN, &TfmDetails::ClientExit);
    onExit(ebClaimPeriodFrom, &TfmDetails::ClaimExit);
    onExit(ebClaimPeriodTo, &TfmDetails::ClaimExit);
    gridExit_->Watch(sgData, [this] { ClaimExit(); });
    onExit(ebDeclarationDate, &TfmDetails::DeclarationExit);
    onExit(ebTimeTakenToComplete, &TfmDetails::DeclarationExit);
    // Colouring runs last, once every named control exists.
    ColourScreen(this);
}

TfmDetails::~TfmDetails() {
    // The controls go after this part of the screen: nothing they report may reach it.
    closing_ = true;
    gridExit_->SetEnabled(false);
    for (TCustomNumEdit* edit : findChildren<TCustomNumEdit*>())
        disconnect(edit, nullptr, this, nullptr);
}

void TfmDetails::SetCategories(const TCategoryItemList* categories) {
    // A null list leaves the grid's current choices unchanged.
    if (!categories) return;
    TCategoryChoices choices;
    // Texts holds one display text per item, in list order. TextOf and CodeOf convert in both
    // directions with the same "%s - %s" format, so a text chosen from the list maps back to its
    // code.
    for (int i = 0; i < categories->Count(); ++i)
        choices.Texts.push_back(
            categories->DisplayText(categories->Items(i).Code, kCategoryTextFormat));
    choices.TextOf = [categories](const std::string& code) {
        return categories->DisplayText(code, kCategoryTextFormat);
    };
    choices.CodeOf = [categories](const std::string& text) {
        return categories->CodeOf(text, kCategoryTextFormat);
    };
    SetCategoryChoices(std::move(choices));
}

void TfmDetails::SetCategoryChoices(TCategoryChoices choices) {
    grid_.SetCategories(std::move(choices));
    // The model re-reads grid_ only when reloaded, so the view shows the new choices only after
    // this call.
    gridModel_->Reload();
}

void TfmDetails::ChildFormShow() {
    Load();
    TDJFormFileObject* form = FormFileObject();
    // Without a form file object, the client summary is empty.
    SetClientSummary(form ? form->GetValue(djfield::kClientName) : std::string());
    // Reapplied on every show. The disabled agent number's base colour is set to the disabled edit
    // colour, which depends on the depth and window colour given to InitEditColours.
    QPalette p = ebTaxAgentNumber->palette();
    p.setColor(QPalette::Base, ToQColor(EditColour(false)));
    ebTaxAgentNumber->setPalette(p);
}

void TfmDetails::Load() {
    TDJFormFileObject* form = FormFileObject();
    if (!form) return;
    // The stored texts as they stand: the controls format them when the user leaves them.
    ebClientABN->SetText(form->GetValue(djfield::kAbn));
    ebClientCAN->SetText(form->GetValue(djfield::kAbnDivision));
    ebTaxAgentNumber->SetText(form->GetValue(djfield::kTaxAgentNumber));
    ebClaimPeriodFrom->SetText(form->GetValue(djfield::kPeriodFrom));
    ebClaimPeriodTo->SetText(form->GetValue(djfield::kPeriodTo));
    // grid_ takes the stored list's texts, and the model reloads at once so the view matches them.
    grid_.Load(form->GetList(djfield::kClaimLines).Texts());
    gridModel_->Reload();
    ebDeclarationDate->SetText(form->GetValue(djfield::kDeclarationDate));
    ebTimeTakenToComplete->SetText(form->GetValue(djfield::kMinutes));
}

void TfmDetails::ClientExit() {
    TDJFormFileObject* form = FormFileObject();
    // Nothing is written without a form file object, or once closing_ is set.
    if (!form || closing_) return;
    form->SetValue(djfield::kAbn, ebClientABN->Text());
    form->SetValue(djfield::kAbnDivision, ebClientCAN->Text());
    // The summary is refreshed after the ABN is stored, from the form's client-name value.
    SetClientSummary(form->GetValue(djfield::kClientName));
    NotifyChange();
}

void TfmDetails::ClaimExit() {
    TDJFormFileObject* form = FormFileObject();
    if (!form || closing_) return;
    // Every claim exit stores the claim type "CLM" along with the period and the lines.
    form->SetValue(djfield::kClaimType, "CLM");
    form->SetValue(djfield::kPeriodFrom, ebClaimPeriodFrom->Text());
    form->SetValue(djfield::kPeriodTo, ebClaimPeriodTo->Text());
    StoreGrid();
    NotifyChange();
}

void TfmDetails::DeclarationExit() {
    TDJFormFileObject* form = FormFileObject();
    if (!form || closing_) return;
    form->SetValue(djfield::kDeclarationDate, ebDeclarationDate->Text());
    form->SetValue(djfield::kMinutes, ebTimeTakenToComplete->Text());
    NotifyChange();
}

void TfmDetails::StoreGrid() {
    // There is no null check here: the only caller is ClaimExit, after it has checked the form.
    FormFileObject()->SetList(djfield::kClaimLines, grid_.Store());
}

bool TfmDetails::CommitFocusedControl() {
    // The focus of the screen's window, whether or not that window is active.
    QWidget* focused = window()->focusWidget();
    // If the focus is nowhere, or outside this screen (for example in another part of the same
    // window), it counts as committed.
    if (!focused || !isAncestorOf(focused)) return true;
    // A numeric or date edit commits itself, and its answer decides whether the screen may be
    // left.
    if (auto* edit = qobject_cast<TCustomNumEdit*>(focused)) return edit->CommitEntry();
    // Otherwise an open cell editor that refuses its value blocks the commit. Then the grid's exit
    // runs as if focus had left it, which stores the claim. If the focus holder is not watched,
    // this does nothing.
    if (!gridDelegate_->CommitOpenEditor()) return false;
    gridExit_->ExitFocused();
    return true;
}

bool TfmDetails::CloseQuery() {
    if (!CommitFocusedControl()) return false;
    // Nothing more is reported while the screen's controls go away.
    closing_ = true;
    gridExit_->SetEnabled(false);
    return true;
}

bool TfmDetails::FocusField(const std::string& tag, int occurrence) {
    QWidget* control = nullptr;
    // Each three-letter tag names one single-value control. The tax agent number has no tag in
    // this list.
    if (tag == "EBN") control = ebClientABN;
    else if (tag == "ECY") control = ebClientCAN;
    else if (tag == "IJM") control = ebClaimPeriodFrom;
    else if (tag == "IJN") control = ebClaimPeriodTo;
    else if (tag == "FGO") control = ebDeclarationDate;
    else if (tag == "FCT") control = ebTimeTakenToComplete;
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (tag != "IJK" && tag != "GLW") return false;
    // occurrence is clamped to the grid's rows: with 5 rows, occurrence 9 picks row 4 and
    // occurrence -1 picks row 0.
    const int row = qBound(0, occurrence, gridModel_->rowCount() - 1);
    // IJK selects the category column; GLW selects the quantity column.
    const int column =
        tag == "IJK" ? TClaimGridModel::kColumnCategory : TClaimGridModel::kColumnQuantity;
    sgData->setFocus(Qt::OtherFocusReason);
    sgData->setCurrentIndex(gridModel_->index(row, column));
    return true;
}

void TfmDetails::DeleteLine() {
    const QModelIndex current = sgData->currentIndex();
    if (!current.isValid()) return;
    // grid_ numbers lines from 1, while the view numbers rows from 0.
    grid_.DeleteLine(current.row() + 1);
    gridModel_->Reload();
    // After the reload, the cursor goes back to the same row and column position.
    sgData->setCurrentIndex(gridModel_->index(current.row(), current.column()));
}

bool TfmDetails::eventFilter(QObject* watched, QEvent* event) {
    // Delete removes the current line only when no cell editor is open. Every other event goes on
    // to the base filter.
    if (watched == sgData && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        !gridDelegate_->OpenEditor()) {
        DeleteLine();
        return true;
    }
    return TChildForm::eventFilter(watched, event);
}

}  // namespace tn

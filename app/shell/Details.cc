#include "app/shell/Details.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "app/shell/ClaimGridView.h"
#include "app/shell/Colouring.h"
#include "app/shell/Colours.h"
#include "app/shell/Cp1252.h"
#include "app/shell/ExitWatcher.h"
#include "engine/choices/CategoryItemList.h"
#include "engine/formdata/DJFormFileObject.h"

namespace tn {
namespace {

constexpr int kCategoryWidth = 537;
constexpr int kQuantityWidth = 86;
constexpr int kGridRowHeight = 21;
// A category shows as its code, " - " and its description.
constexpr const char* kCategoryTextFormat = "%s - %s";

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& label, int width,
                    int maxLength = 0) {
    auto* edit = new QLineEdit(parent);
    NameControl(edit, name, label);
    edit->setFixedWidth(width);
    if (maxLength > 0) edit->setMaxLength(maxLength);
    return edit;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    if (buddy) label->setBuddy(buddy);
    return label;
}

}  // namespace

TfmDetails::TfmDetails(QWidget* owner) : TChildForm(owner, QStringLiteral("Claim Details")) {
    setObjectName(QStringLiteral("fmDetails"));
    SetHelpContext(kDetailsHelpContext);
    exits_ = new TExitWatcher(this);

    // Client and tax agent, side by side.
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    const TSection client =
        AddSection(this, "grpbxClient", "lblClientHeader", QStringLiteral("Client"));
    auto* clientRow = new QHBoxLayout;
    ebClientABN = MakeEdit(client.Box, "ebClientABN", QStringLiteral("ABN"), 120);
    ebClientCAN =
        MakeEdit(client.Box, "ebClientCAN", QStringLiteral("ABN division part"), 40, 3);
    clientRow->addWidget(MakeLabel(client.Box, QStringLiteral("ABN"), ebClientABN));
    clientRow->addWidget(ebClientABN);
    clientRow->addWidget(MakeLabel(client.Box, QStringLiteral("/"), ebClientCAN));
    clientRow->addWidget(ebClientCAN);
    clientRow->addStretch(1);
    client.Inner->addLayout(clientRow);
    top->addWidget(client.Box, 3);

    const TSection agent =
        AddSection(this, "grpbxTaxAgent", "lblTaxAgentHeader", QStringLiteral("Tax Agent"));
    auto* agentRow = new QHBoxLayout;
    ebTaxAgentNumber = MakeEdit(agent.Box, "ebTaxAgentNumber", QStringLiteral("Number"), 100);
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
    ebClaimPeriodFrom =
        MakeEdit(claim.Box, "ebClaimPeriodFrom", QStringLiteral("Claim period is from"), 90);
    ebClaimPeriodTo = MakeEdit(claim.Box, "ebClaimPeriodTo", QStringLiteral("to"), 90);
    periodRow->addWidget(
        MakeLabel(claim.Box, QStringLiteral("Claim period is from"), ebClaimPeriodFrom));
    periodRow->addWidget(ebClaimPeriodFrom);
    periodRow->addWidget(MakeLabel(claim.Box, QStringLiteral("to"), ebClaimPeriodTo));
    periodRow->addWidget(ebClaimPeriodTo);
    periodRow->addStretch(1);
    claim.Inner->addLayout(periodRow);

    sgData = new QTableView(claim.Box);
    NameControl(sgData, "sgData", QStringLiteral("Claim lines"));
    gridModel_ = new TClaimGridTableModel(grid_, sgData);
    gridDelegate_ = new TClaimGridDelegate(grid_, sgData);
    sgData->setModel(gridModel_);
    sgData->setItemDelegate(gridDelegate_);
    sgData->setSelectionMode(QAbstractItemView::SingleSelection);
    sgData->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgData->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    sgData->setTabKeyNavigation(false);
    sgData->verticalHeader()->hide();
    sgData->verticalHeader()->setDefaultSectionSize(kGridRowHeight);
    sgData->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* columns = sgData->horizontalHeader();
    columns->setSectionsClickable(false);
    columns->setHighlightSections(false);
    columns->setSectionResizeMode(TClaimGridModel::kColumnCategory, QHeaderView::Stretch);
    columns->setSectionResizeMode(TClaimGridModel::kColumnQuantity, QHeaderView::Fixed);
    columns->resizeSection(TClaimGridModel::kColumnCategory, kCategoryWidth);
    columns->resizeSection(TClaimGridModel::kColumnQuantity, kQuantityWidth);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sgData->setMinimumHeight(4 * kGridRowHeight);
    sgData->installEventFilter(this);
    claim.Inner->addWidget(sgData, 1);
    Body()->addWidget(claim.Box, 1);

    // The declaration.
    const TSection declaration = AddSection(this, "grpbxDeclaration", "lblDeclarationHeader",
                                            QStringLiteral("Declaration"));
    auto* declarationRow = new QHBoxLayout;
    ebDeclarationDate = MakeEdit(declaration.Box, "ebDeclarationDate",
                                 QStringLiteral("Date declaration made"), 90);
    ebTimeTakenToComplete =
        MakeEdit(declaration.Box, "ebTimeTakenToComplete",
                 QStringLiteral("Time taken to complete this form (minutes)"), 40, 3);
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

    exits_->Watch(ebClientABN, [this] { ClientExit(); });
    exits_->Watch(ebClientCAN, [this] { ClientExit(); });
    exits_->Watch(ebClaimPeriodFrom, [this] { ClaimExit(); });
    exits_->Watch(ebClaimPeriodTo, [this] { ClaimExit(); });
    exits_->Watch(sgData, [this] { ClaimExit(); });
    exits_->Watch(ebDeclarationDate, [this] { DeclarationExit(); });
    exits_->Watch(ebTimeTakenToComplete, [this] { DeclarationExit(); });
    ColourScreen(this);
}

TfmDetails::~TfmDetails() {
    exits_->SetEnabled(false);
}

void TfmDetails::SetCategories(const TCategoryItemList* categories) {
    if (!categories) return;
    TCategoryChoices choices;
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
    gridModel_->Reload();
}

void TfmDetails::ChildFormShow() {
    Load();
    TDJFormFileObject* form = FormFileObject();
    SetClientSummary(form ? form->GetValue(djfield::kClientName) : std::string());
    QPalette p = ebTaxAgentNumber->palette();
    p.setColor(QPalette::Base, ToQColor(EditColour(false)));
    ebTaxAgentNumber->setPalette(p);
}

void TfmDetails::Load() {
    TDJFormFileObject* form = FormFileObject();
    if (!form) return;
    auto text = [form](int field) { return ToQString(form->GetValue(field)); };
    ebClientABN->setText(text(djfield::kAbn));
    ebClientCAN->setText(text(djfield::kAbnDivision));
    ebTaxAgentNumber->setText(text(djfield::kTaxAgentNumber));
    ebClaimPeriodFrom->setText(text(djfield::kPeriodFrom));
    ebClaimPeriodTo->setText(text(djfield::kPeriodTo));
    grid_.Load(form->GetList(djfield::kClaimLines).Texts());
    gridModel_->Reload();
    ebDeclarationDate->setText(text(djfield::kDeclarationDate));
    ebTimeTakenToComplete->setText(text(djfield::kMinutes));
}

void TfmDetails::ClientExit() {
    TDJFormFileObject* form = FormFileObject();
    if (!form) return;
    form->SetValue(djfield::kAbn, FromQString(ebClientABN->text()));
    form->SetValue(djfield::kAbnDivision, FromQString(ebClientCAN->text()));
    SetClientSummary(form->GetValue(djfield::kClientName));
    NotifyChange();
}

void TfmDetails::ClaimExit() {
    TDJFormFileObject* form = FormFileObject();
    if (!form) return;
    form->SetValue(djfield::kClaimType, "CLM");
    form->SetValue(djfield::kPeriodFrom, FromQString(ebClaimPeriodFrom->text()));
    form->SetValue(djfield::kPeriodTo, FromQString(ebClaimPeriodTo->text()));
    StoreGrid();
    NotifyChange();
}

void TfmDetails::DeclarationExit() {
    TDJFormFileObject* form = FormFileObject();
    if (!form) return;
    form->SetValue(djfield::kDeclarationDate, FromQString(ebDeclarationDate->text()));
    form->SetValue(djfield::kMinutes, FromQString(ebTimeTakenToComplete->text()));
    NotifyChange();
}

void TfmDetails::StoreGrid() {
    FormFileObject()->SetList(djfield::kClaimLines, grid_.Store());
}

void TfmDetails::CommitFocusedControl() {
    gridDelegate_->CommitOpenEditor();
    exits_->ExitFocused();
}

bool TfmDetails::CloseQuery() {
    CommitFocusedControl();
    // Nothing more is reported while the screen's controls go away.
    exits_->SetEnabled(false);
    return true;
}

bool TfmDetails::FocusField(const std::string& tag, int occurrence) {
    QWidget* control = nullptr;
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
    const int row = qBound(0, occurrence, gridModel_->rowCount() - 1);
    const int column =
        tag == "IJK" ? TClaimGridModel::kColumnCategory : TClaimGridModel::kColumnQuantity;
    sgData->setFocus(Qt::OtherFocusReason);
    sgData->setCurrentIndex(gridModel_->index(row, column));
    return true;
}

void TfmDetails::DeleteLine() {
    const QModelIndex current = sgData->currentIndex();
    if (!current.isValid()) return;
    grid_.DeleteLine(current.row() + 1);
    gridModel_->Reload();
    sgData->setCurrentIndex(gridModel_->index(current.row(), current.column()));
}

bool TfmDetails::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgData && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
        !gridDelegate_->OpenEditor()) {
        DeleteLine();
        return true;
    }
    return TChildForm::eventFilter(watched, event);
}

}  // namespace tn

/*
 * Adapts TClaimGridModel to Qt's item views. The table model maps table row r to grid row r + 1
 * and asks CanEditCell for the flags on every query. The delegate builds a combo box or line-edit
 * editor for each cell and writes back through setData. It remembers the editor it last opened in
 * open_, a QPointer cleared in destroyEditor, so the screen can commit that editor with
 * CommitOpenEditor before leaving. A quantity that is too long is stopped in setModelData, on
 * Enter, Tab and focus loss in eventFilter, and in CommitOpenEditor; telling_ prevents a second
 * message while the first is still showing.
 */
#include "app/shell/ClaimGridView.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "app/shell/Cp1252.h"
#include "app/shell/UserDialogs.h"

namespace tn {
namespace {

// Table row 0 is grid row 1, the first claim line.
int GridRow(const QModelIndex& index) {
    return index.row() + 1;
}

}  // namespace

int TClaimGridTableModel::rowCount(const QModelIndex& parent) const {
    // A grid of 21 rows shows 20 table rows; a valid parent gets 0, so the table is flat.
    return parent.isValid() ? 0 : grid_.RowCount() - 1;
}

int TClaimGridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : TClaimGridModel::kColumnCount;
}

QVariant TClaimGridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // AccessibleTextRole returns the same text, so assistive tools read the cell's content.
    if (role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::AccessibleTextRole)
        return ToQString(grid_.Cell(GridRow(index), index.column()));
    if (role == Qt::TextAlignmentRole && index.column() == TClaimGridModel::kColumnQuantity)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool TClaimGridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    grid_.SetCell(GridRow(index), index.column(), FromQString(value.toString()));
    // The row below may have become editable: its flags are read again with its data.
    const int last = qMin(index.row() + 1, rowCount() - 1);
    // qMin keeps the range inside the table: an edit in the last table row, 19 of 20, gives last =
    // min(20, 19) = 19.
    emit dataChanged(this->index(index.row(), 0), this->index(last, columnCount() - 1));
    return true;
}

QVariant TClaimGridTableModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (role != Qt::DisplayRole) return {};
    // Numbers the table rows from 1, which matches the grid's own row numbers.
    if (orientation == Qt::Vertical) return section + 1;
    return section == TClaimGridModel::kColumnCategory ? QStringLiteral("Category")
                                                       : QStringLiteral("Quantity");
}

Qt::ItemFlags TClaimGridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Cells that cannot be edited stay enabled and selectable, so they can still be selected.
    if (grid_.CanEditCell(GridRow(index), index.column())) flags |= Qt::ItemIsEditable;
    return flags;
}

// The grid has already changed by the time this runs, so the reset brackets nothing; it only makes
// views read every row, cell and flag again.
void TClaimGridTableModel::Reload() {
    beginResetModel();
    endResetModel();
}

QWidget* TClaimGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
    QWidget* editor = nullptr;
    if (index.column() == TClaimGridModel::kColumnCategory) {
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("sgDataCategoryEditor"));
        combo->setAccessibleName(QStringLiteral("Category"));
        combo->setMaxVisibleItems(10);
        for (const std::string& text : grid_.Categories().Texts) combo->addItem(ToQString(text));
        // createEditor is const but signals need a non-const object. Picking an item, even the
        // current one, commits and closes the editor at once.
        auto* self = const_cast<TClaimGridDelegate*>(this);
        connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        editor = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setObjectName(QStringLiteral("sgDataQuantityEditor"));
        edit->setAccessibleName(QStringLiteral("Quantity"));
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Accepts only an optional leading minus followed by digits, including an empty text or a
        // lone "-". Length is checked separately, so that the refusal can show its message.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("-?[0-9]*")), edit));
        editor = edit;
    }
    open_ = editor;
    return editor;
}

void TClaimGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // MatchFixedString compares case-insensitively. An unknown text gives index -1, so no item
        // is selected, and setModelData then writes nothing.
        combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
    }
}

void TClaimGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (combo->currentIndex() >= 0) model->setData(index, combo->currentText(), Qt::EditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // A refused quantity never reaches the grid.
        if (TClaimGridModel::QuantityAccepted(FromQString(edit->text())))
            model->setData(index, edit->text(), Qt::EditRole);
    }
}

void TClaimGridDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Clears open_ only when the editor being destroyed is the one it tracks.
    if (open_ == editor) open_ = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

// Returns true when the text is refused. The message is not shown again while one is already
// showing. The focus goes back to the editor so that the user can correct the text.
bool TClaimGridDelegate::RefuseQuantity(QWidget* editor) const {
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit || TClaimGridModel::QuantityAccepted(FromQString(edit->text()))) return false;
    if (!telling_) {
        telling_ = true;
        ShowMessage(TMessageKind::Error, TClaimGridModel::kQuantityTooLong);
        telling_ = false;
    }
    edit->setFocus(Qt::OtherFocusReason);
    return true;
}

bool TClaimGridDelegate::CommitOpenEditor() {
    // With no open editor there is nothing to store. commitData makes the view call setModelData
    // with this editor.
    if (!open_) return true;
    if (RefuseQuantity(open_)) return false;
    emit commitData(open_);
    return true;
}

// Handles only the quantity line edit; combo boxes go straight to the base filter. Returning true
// swallows the event, so the base filter never commits or closes the refused editor.
bool TClaimGridDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && qobject_cast<QLineEdit*>(editor)) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab ||
                 key == Qt::Key_Backtab) &&
                RefuseQuantity(editor))
                return true;
        } else if (event->type() == QEvent::FocusOut) {
            // Only the user moving on inside the window leaves the cell; a dialog or pop-up
            // taking the focus does not (the refusal's own message box among them).
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                !telling_ && RefuseQuantity(editor))
                return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace tn

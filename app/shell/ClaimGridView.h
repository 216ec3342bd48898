// The claim grid on screen: a table model over TClaimGridModel (cells, editable cells, the
// header row as the view's header) and the cell editors: a drop-down list of the categories
// in the "Category" column and a numeric editor in the "Quantity" column, which refuses a
// quantity longer than 11 characters and keeps the editor open.
#pragma once

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>

#include "app/shell/ClaimGrid.h"

namespace tn {

class TClaimGridTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    explicit TClaimGridTableModel(TClaimGridModel& grid, QObject* parent = nullptr)
        : QAbstractTableModel(parent), grid_(grid) {}

    // Grid row r + 1 is table row r (the grid's header row is the view's header).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The grid changed as a whole (loaded, a line deleted).
    void Reload();

  private:
    TClaimGridModel& grid_;
};

class TClaimGridDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    explicit TClaimGridDelegate(const TClaimGridModel& grid, QObject* parent = nullptr)
        : QStyledItemDelegate(parent), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // Stores the value of the open editor, if any, into the grid. False when the editor holds
    // a quantity that is refused (the user is told).
    bool CommitOpenEditor();
    QWidget* OpenEditor() const { return open_; }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override;

  private:
    // The quantity editor's text is too long: tell the user once and keep the editor.
    bool RefuseQuantity(QWidget* editor) const;

    const TClaimGridModel& grid_;
    mutable QPointer<QWidget> open_;
    mutable bool telling_ = false;
};

}  // namespace tn

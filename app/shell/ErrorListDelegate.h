// The painting of the validation screen's error list: per line a light (red for an ATO V edit,
// green for a warning), the code word-wrapped in the "Error No" column and the message
// word-wrapped across the "Description" column; a line is as high as its wrapped message plus
// 3 px. Layout and painting share one computation.
#pragma once

#include <QStyledItemDelegate>

namespace tn {

class TErrorListDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kLightSize = 14;
    static constexpr int kLightLeft = 3;
    static constexpr int kLightTop = 2;
    static constexpr int kCodeGap = 5;

    // The code column holds the code in column 0, the message in column 1; the light's colour
    // follows the code of the line.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Draws the light of a V edit (red) or of a warning (green) in the rectangle.
    static void PaintLight(QPainter* painter, const QRect& where, bool error);

  private:
    // Where the text of the cell goes, in cell coordinates of the given width.
    static QRect TextRect(int column, int width);
};

}  // namespace tn

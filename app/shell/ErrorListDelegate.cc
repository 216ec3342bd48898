/*
 * Paints each cell of the error list itself: the background by selection state, a shaded circle in
 * column 0, then the word-wrapped text. sizeHint measures the same text rectangle, so row heights
 * match what paint draws. TextRect is the layout both share, and IsErrorLine reads the code in
 * column 0 of the cell's row to colour the light.
 */
#include "app/shell/ErrorListDelegate.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QPainter>
#include <QRadialGradient>
#include <QTreeView>

namespace tn {
namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
constexpr int kLineExtra = 3;

bool IsErrorLine(const QModelIndex& index) {
    const QString code = index.sibling(index.row(), 0).data().toString();
    // A code starting with V gives the red light; any other code, including an empty one, gives
    // the green light.
    return code.startsWith(QLatin1Char('V'));
}

}  // namespace

QRect TErrorListDelegate::TextRect(int column, int width) {
    if (column == 0) {
        // Column 0's text starts after the light, at 3 + 14 + 5 = 22 px from the cell's left. The
        // 100000 height keeps wrapped text from being cut by the rectangle; paint clips to the
        // cell instead.
        const int left = kLightLeft + kLightSize + kCodeGap;
        return QRect(left, 1, qMax(1, width - left), 100000);
    }
    // Other columns keep a 2 px margin on each side. The width never drops below 1.
    return QRect(2, 1, qMax(1, width - 4), 100000);
}

void TErrorListDelegate::PaintLight(QPainter* painter, const QRect& where, bool error) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor base = error ? QColor(214, 32, 32) : QColor(32, 168, 56);
    // The glow's centre sits up and to the left by a fifth of the size, with a radius of 0.7 of
    // the width. For the 14 px light, that is 2.8 px off centre with a 9.8 px radius.
    QRadialGradient glow(where.center() - QPointF(where.width() / 5.0, where.height() / 5.0),
                         where.width() * 0.7);
    glow.setColorAt(0, base.lighter(170));
    glow.setColorAt(1, base.darker(120));
    painter->setPen(QPen(base.darker(160), 1));
    painter->setBrush(glow);
    // Inset by half a pixel, so the 1 px outline stays inside the rectangle.
    painter->drawEllipse(QRectF(where).adjusted(0.5, 0.5, -0.5, -0.5));
    painter->restore();
}

void TErrorListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    painter->save();
    const bool selected = opt.state & QStyle::State_Selected;
    painter->fillRect(opt.rect, selected ? opt.palette.highlight() : opt.palette.base());
    painter->setPen(selected ? opt.palette.highlightedText().color() : opt.palette.text().color());
    painter->setFont(opt.font);
    const QRect text = TextRect(index.column(), opt.rect.width()).translated(opt.rect.topLeft());
    if (index.column() == 0) {
        PaintLight(painter,
                   QRect(opt.rect.left() + kLightLeft, opt.rect.top() + kLightTop, kLightSize,
                         kLightSize),
                   IsErrorLine(index));
    }
    painter->setClipRect(opt.rect);
    painter->drawText(text, kTextFlags, index.data().toString());
    painter->restore();
}

QSize TErrorListDelegate::sizeHint(const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    // 90 px, unless the view is a QTreeView, whose header gives the column's actual width so
    // wrapping is measured at the painted width.
    int width = 90;
    if (const auto* view = qobject_cast<const QTreeView*>(option.widget))
        width = view->header()->sectionSize(index.column());
    const QRect text = TextRect(index.column(), width);
    const QRect bounds = option.fontMetrics.boundingRect(text, kTextFlags, index.data().toString());
    int height = bounds.height() + kLineExtra;
    // Column 0 is at least 2 + 14 + 2 = 18 px high, so the light always fits.
    if (index.column() == 0) height = qMax(height, kLightTop + kLightSize + 2);
    return QSize(width, height);
}

}  // namespace tn

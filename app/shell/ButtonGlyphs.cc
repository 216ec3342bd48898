/*
 * Draws two 18-pixel icons in code, a save mark and a folder, each painted on a fresh transparent
 * canvas from Canvas and wrapped in a QIcon.
 */
#include "app/shell/ButtonGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tn {
namespace {

constexpr int kSize = 18;

QPixmap Canvas() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QIcon SaveGlyph() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 40, 70), 1));
    p.setBrush(QColor(60, 90, 160));
    // Half-pixel coordinates put the 1-pixel pen on pixel centres, so antialiased edges stay one
    // pixel sharp.
    p.drawRoundedRect(QRectF(1.5, 1.5, 15, 15), 1.5, 1.5);
    p.setBrush(QColor(235, 238, 245));
    p.drawRect(QRectF(4.5, 1.5, 9, 6));   // the shutter
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 10.5, 11, 6));  // the label
    p.setPen(QPen(QColor(60, 90, 160), 1));
    p.drawLine(QPointF(11, 3), QPointF(11, 6));
    return QIcon(pixmap);
}

QIcon FolderGlyph() {
    QPixmap pixmap = Canvas();
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 20), 1));
    p.setBrush(QColor(230, 190, 90));
    QPainterPath back;
    // The back is a tab shape: a raised tab on the left steps down at x 8 to the full-width body,
    // and the lighter front panel is drawn over its lower part.
    back.moveTo(1.5, 4.5);
    back.lineTo(6.5, 4.5);
    back.lineTo(8, 6);
    back.lineTo(16.5, 6);
    back.lineTo(16.5, 15.5);
    back.lineTo(1.5, 15.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 215, 120));
    p.drawRect(QRectF(1.5, 8.5, 15, 7));
    return QIcon(pixmap);
}

}  // namespace tn

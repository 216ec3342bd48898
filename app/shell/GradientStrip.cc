/*
 * Paints a vertical strip of equal-height bands, each a linear step between two colours, and
 * repaints when the colours change.
 */
#include "app/shell/GradientStrip.h"

#include <QPainter>

namespace tn {

TGradientStrip::TGradientStrip(QColor from, QColor to, int bands, QWidget* parent)
    : QWidget(parent), from_(from), to_(to), bands_(bands < 1 ? 1 : bands) {}

void TGradientStrip::SetColours(QColor from, QColor to) {
    from_ = from;
    to_ = to;
    update();
}

QColor TGradientStrip::BandColour(QColor from, QColor to, int k, int n) {
    if (n <= 1) return from;
    // Integer steps truncate. From red 0 to red 255 over 20 bands, band 10 gets 0 + 255 * 10 / 19
    // = 134 and band 19 gets exactly 255.
    auto mix = [&](int a, int b) { return a + (b - a) * k / (n - 1); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

void TGradientStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int h = height();
    for (int k = 0; k < bands_; ++k) {
        // Edges come from the running product, so bands differ by at most one pixel and cover the
        // height without gaps. With h = 30 and 20 bands, band 0 spans one row and band 1 spans
        // two.
        const int top = h * k / bands_;
        const int bottom = h * (k + 1) / bands_;
        painter.fillRect(0, top, width(), bottom - top, BandColour(from_, to_, k, bands_));
    }
}

}  // namespace tn

/*
 * Draws one report page with a QPainter in device units, and measures where a text's glyphs fall.
 * The painter is never scaled: millimetre positions are multiplied by the device's units per
 * millimetre, and fonts are bound to the device so point sizes follow its resolution.
 * PaintReportPage and TextBoundsMm build fonts the same way and share the alignment rules, so a
 * search mark lines up with the painted text.
 */
#include "app/output/qt/ReportPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include "app/shell/Cp1252.h"

namespace tn::report {
namespace {

QFont ArialFor(const TReportFont& font, QPaintDevice* device) {
    QFont qfont(QStringLiteral("Arial"));
    qfont.setStyleHint(QFont::SansSerif);
    qfont.setPointSizeF(font.SizePt);
    qfont.setBold(font.Bold);
    // Glyph positions from the outlines, not rounded to the device's pixels.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    // A font bound to the device sizes its points against that device's resolution; with no
    // device, Qt's default resolution applies.
    return device ? QFont(qfont, device) : qfont;
}

Qt::Alignment AlignmentOf(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::Centre:
            return Qt::AlignHCenter;
        case TAlignment::Right:
            return Qt::AlignRight;
        case TAlignment::Left:
            break;
    }
    return Qt::AlignLeft;
}

QColor ColourOf(TColour colour) { return QColor(colour.Red, colour.Green, colour.Blue); }

}  // namespace

void PaintReportPage(QPainter& painter, const TReportPage& page, double unitsPerMm) {
    // Line widths are given in points and turned into device units through millimetres, so a line
    // keeps its thickness at any resolution.
    const double pointsToUnits = unitsPerMm * kMmPerPoint;
    // Saving and restoring keeps this function's pen, brush, font and antialiasing from leaking
    // into the caller's later drawing.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);

    QPen boxPen(Qt::black, kBoxFramePt * pointsToUnits);
    boxPen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(boxPen);
    for (const TReportBox& box : page.Boxes)
        painter.drawRect(QRectF(box.X * unitsPerMm, box.Y * unitsPerMm, box.Width * unitsPerMm,
                                box.Height * unitsPerMm));

    for (const TReportLine& line : page.Lines) {
        QPen pen(Qt::black, line.WidthPt * pointsToUnits);
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(QPointF(line.X1 * unitsPerMm, line.Y1 * unitsPerMm),
                         QPointF(line.X2 * unitsPerMm, line.Y2 * unitsPerMm));
    }

    for (const TReportText& text : page.Texts) {
        // Empty texts are skipped and no font is set up for them.
        if (text.Text.empty()) continue;
        painter.setFont(ArialFor(text.Font, painter.device()));
        painter.setPen(ColourOf(text.Colour));
        const QRectF box(text.X * unitsPerMm, text.Y * unitsPerMm, text.Width * unitsPerMm,
                         text.Height * unitsPerMm);
        // Text is single-line and not clipped, so a text wider than its box runs past the box
        // instead of being cut.
        painter.drawText(box, AlignmentOf(text.Alignment) | Qt::AlignTop | Qt::TextSingleLine |
                                  Qt::TextDontClip,
                         ToQString(text.Text));
    }
    painter.restore();
}

QRectF TextBoundsMm(const TReportText& text) {
    // Measured at a large size, where rounding to whole units does not matter.
    constexpr double kScale = 100;
    TReportFont big = text.Font;
    // The font is measured at 100 times its size and the results are divided by 100, so rounding
    // to whole pixels costs at most a hundredth of a pixel.
    big.SizePt *= kScale;
    const QFontMetricsF metrics(ArialFor(big, nullptr));
    const double pxPerMm = 96 / 25.4;  // the metrics of a font without device use 96 dpi
    const double width = metrics.horizontalAdvance(ToQString(text.Text)) / pxPerMm / kScale;
    double x = text.X;
    // For example, a centred text 40 mm wide in a 60 mm box starts (60 − 40) / 2 = 10 mm inside
    // it; right-aligned, it starts 20 mm inside.
    if (text.Alignment == TAlignment::Centre) x += (text.Width - width) / 2;
    if (text.Alignment == TAlignment::Right) x += text.Width - width;
    return QRectF(x, text.Y, width, metrics.height() / pxPerMm / kScale);
}

}  // namespace tn::report

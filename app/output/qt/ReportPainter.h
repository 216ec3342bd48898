// Draws pages of the report model with a QPainter: on the preview, on a printer and into a
// PDF. The painter is never scaled (a scaled painter scales the fonts as well); positions are
// converted to device units instead, and fonts are sized in points against the device's
// resolution.
#pragma once

#include <QRectF>

#include "app/output/ReportModel.h"

class QPainter;
class QString;

namespace tn::report {

// The device's units per millimetre, for a device of the given dots per inch.
inline double UnitsPerMm(int dotsPerInch) { return dotsPerInch / 25.4; }

// Paints the page with the painter's origin at the sheet's top-left corner.
void PaintReportPage(QPainter& painter, const TReportPage& page, double unitsPerMm);

// The rectangle a text item's glyphs cover, in millimetres, as the painter lays it out
// (for marking a found text).
QRectF TextBoundsMm(const TReportText& text);

}  // namespace tn::report

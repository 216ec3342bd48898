// The report as an Excel 97 workbook (.xls): a BIFF8 Workbook stream in a compound file,
// one worksheet on which the texts of the pages are placed on a positional grid of
// 4.234 mm rows by 16.934 mm columns, page after page down the sheet. Boxes and lines are not
// carried over; fonts (size, weight, colour) and alignment are.
#pragma once

#include <string>

#include "app/output/ReportModel.h"

namespace tn::report {

inline constexpr double kXlsRowHeightMm = 4.234;
inline constexpr double kXlsColumnWidthMm = 16.934;

// A text placed in a cell of the grid.
struct TXlsCell {
    int Row = 0;
    int Column = 0;
    std::string Text;
    TReportFont Font;
    TColour Colour = kBlack;
    TAlignment Alignment = TAlignment::Left;
};

// The cells of the document, in row and column order. A text goes to the cell under the
// middle of its left edge (the right edge for right-aligned text, the middle for centred
// text), measured from the corner of the printable area of its page; pages follow each other
// down the sheet. A text landing in a cell already taken by a text of the same line (tops
// less than 1 mm apart) is appended to it after a blank; one from another line goes to the
// next free row of that column.
std::vector<TXlsCell> PlaceOnGrid(const TReportDocument& document);

std::string RenderXls(const TReportDocument& document);

// Writes the workbook to the file atomically. Errors: EInOutError naming the file.
void WriteXls(const TReportDocument& document, const std::string& fileName);

}  // namespace tn::report

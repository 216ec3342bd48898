// The report as a PDF document: QPdfWriter at 254 dots per inch, so that one device unit is
// 0.1 mm. Qt embeds the fonts as subsets with their Unicode maps (the text can be searched and
// copied) and compresses the page streams.
#pragma once

#include <QByteArray>
#include <string>

#include "app/output/ReportModel.h"

namespace tn::report {

inline constexpr int kPdfDotsPerInch = 254;

QByteArray RenderPdf(const TReportDocument& document);

// Writes the PDF to the file atomically (a temporary file renamed over it). Errors:
// EInOutError naming the file.
void WritePdf(const TReportDocument& document, const std::string& fileName);

}  // namespace tn::report

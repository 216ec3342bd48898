// The report as a Rich Text document: every text of a page an absolutely positioned frame
// (position, width and height in twips from the sheet's corner), every box and line a drawing
// shape, one section per page. Text stays in Windows-1252 (\ansicpg1252).
#pragma once

#include <string>

#include "app/output/ReportModel.h"

namespace tn::report {

std::string RenderRtf(const TReportDocument& document);

// Writes the document to the file atomically. Errors: EInOutError naming the file.
void WriteRtf(const TReportDocument& document, const std::string& fileName);

}  // namespace tn::report

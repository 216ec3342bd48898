// Third-party readers of the files the report writes: LibreOffice (headless, a profile folder
// of its own per run, bounded in time) and poppler's text tools.
#pragma once

#include <string>

#include "support/TempDir.h"

namespace tn::test {

bool HaveLibreOffice();
bool HavePoppler();

// Converts dir/name with LibreOffice to the format ("pdf", "csv" as UTF-8) in the same folder;
// the converted file's path, or empty when the conversion failed.
std::string ConvertWithLibreOffice(const TempDir& dir, const std::string& name,
                                   const std::string& format);

int PdfPageCount(const std::string& pdf);
// The text of the PDF with its layout kept (pdftotext -layout).
std::string PdfText(const std::string& pdf);

}  // namespace tn::test

// The output devices the report can print to, as the print-to-file dialog picks them: each
// has a class name and, when it writes a file, the file type (extension) it writes.
#pragma once

#include <string>
#include <vector>

#include "app/output/ReportModel.h"

namespace tn::report {

struct TFileDevice {
    const char* ClassName;
    const char* Extension;  // the default file extension; empty for the printer
    bool WritesFile;
    bool IsArchive;  // the report engine's own archive format
    // Writes the document to the file atomically; null for a device without a file.
    void (*Write)(const TReportDocument& document, const std::string& fileName);
};

// Every registered device, in registration order.
const std::vector<TFileDevice>& RegisteredDevices();

// Among the devices that write a file and are not the archive format, the first whose
// extension equals the file type without regard to case; null when none does.
const TFileDevice* FindFileDevice(const std::string& fileType);

// Writes the document through the device for the file type. Errors: EInOutError for the
// file, ETaxError "No output device for file type "X"" for an unknown type.
void ExportReport(const TReportDocument& document, const std::string& fileType,
                  const std::string& fileName);

}  // namespace tn::report

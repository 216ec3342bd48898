/*
 * Holds a fixed table of output devices and maps a file type to the writer for it. FindFileDevice
 * scans the table in order, skips entries that write no file or are archives, and compares
 * extensions case-insensitively, so "XLS" picks the Excel writer.
 */
#include "app/output/qt/FileDevices.h"

#include "app/output/RtfWriter.h"
#include "app/output/XlsWriter.h"
#include "app/output/qt/PdfWriter.h"
#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"

namespace tn::report {

const std::vector<TFileDevice>& RegisteredDevices() {
    static const std::vector<TFileDevice> devices = {
        {"TppPrinterDevice", "", false, false, nullptr},
        {"TRTFDevice", "rtf", true, false, &WriteRtf},
        {"TExcelDevice", "xls", true, false, &WriteXls},
        {"TPDFDevice", "pdf", true, false, &WritePdf},
    };
    return devices;
}

const TFileDevice* FindFileDevice(const std::string& fileType) {
    for (const TFileDevice& device : RegisteredDevices())
        if (device.WritesFile && !device.IsArchive && SameTextAscii(device.Extension, fileType))
            return &device;
    return nullptr;
}

void ExportReport(const TReportDocument& document, const std::string& fileType,
                  const std::string& fileName) {
    const TFileDevice* device = FindFileDevice(fileType);
    // An empty type finds nothing as well: the only entry with an empty extension is the printer,
    // which writes no file.
    if (!device) throw ETaxError("No output device for file type \"" + fileType + "\"");
    device->Write(document, fileName);
}

}  // namespace tn::report

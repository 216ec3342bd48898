#include "tools/tn2008dj-cli/CliExport.h"

#include <filesystem>
#include <memory>
#include <ostream>

#include "app/output/TdmPrintDJ.h"
#include "app/output/qt/FileDevices.h"
#include "app/output/qt/OffscreenGui.h"
#include "engine/formdata/DJFormFileObject.h"
#include "engine/text/StrProc.h"
#include "engine/validation/FormValidation.h"

namespace tn::cli {

int Export(const Args& args, std::ostream& out) {
    if (args.size() != 2) throw UsageError("export needs FORM.FRM and OUT.pdf, OUT.rtf or OUT.xls");
    const std::string& formFile = args[0];
    const std::string& outFile = args[1];
    const std::string type = LowerAscii(std::filesystem::path(outFile).extension().string());
    const std::string fileType = type.empty() ? type : type.substr(1);
    if (!report::FindFileDevice(fileType))
        throw UsageError("the output must end in .pdf, .rtf or .xls: " + outFile);
    if (!std::filesystem::is_regular_file(formFile))
        throw UsageError("no such form file: " + formFile);

    TDJFormFileObject form;
    form.FileName = formFile;
    if (!form.Load()) throw UsageError(form.LastError);
    const TValidationOutcome outcome = ValidateDJForm(form, true);

    report::TdmPrintDJ data;
    data.SetForm(form);
    data.SetFormIsValid(outcome.Valid);
    const report::TReportDocument document = data.Print();
    if (fileType == "pdf") report::EnsureGuiApplication();
    report::ExportReport(document, fileType, outFile);

    for (const std::string& message : outcome.Messages) out << message << "\n";
    out << "wrote " << outFile << "\n";
    return outcome.Valid ? 0 : 1;
}

}  // namespace tn::cli

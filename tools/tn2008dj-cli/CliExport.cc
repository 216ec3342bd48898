/*
 * Exports a form as a PDF, RTF or XLS report. The output type is taken from the output file's
 * extension and checked before the form is read. The form is then loaded and validated, and the
 * report document built from it is handed to ExportReport with that type. The form's messages are
 * printed after the file is written.
 */
#include "tools/tn2008dj-cli/CliExport.h"

#include <filesystem>
#include <memory>
#include <ostream>

#include "app/output/TdmPrintDJ.h"
#include "app/output/qt/FileDevices.h"
#include "app/output/qt/OffscreenGui.h"
#include "engine/choices/CategoryItemList.h"
#include "engine/formdata/DJFormFileObject.h"
#include "engine/text/StrProc.h"
#include "engine/validation/FormValidation.h"
#include "tools/tn2008dj-cli/CliOptions.h"

namespace tn::cli {
namespace {

int RunExport(const Args& args, TConsole& console) {
    const TCommandLine line = ParseCommandLine(args, {});
    if (line.Help) {
        console.Out << kExportUsage;
        return 0;
    }
    if (line.Operands.size() != 2)
        throw UsageError("export needs FORM.FRM and OUT.pdf, OUT.rtf or OUT.xls");
    std::ostream& out = console.Out;
    const std::string& formFile = line.Operands[0];
    const std::string& outFile = line.Operands[1];
    const std::string type = LowerAscii(std::filesystem::path(outFile).extension().string());
    // Example: "Out.PDF" gives ".pdf" and then "pdf"; a name with no extension gives an empty
    // type, which goes to FindFileDevice as it is.
    const std::string fileType = type.empty() ? type : type.substr(1);
    if (!report::FindFileDevice(fileType))
        throw UsageError("the output must end in .pdf, .rtf or .xls: " + outFile);
    RequireFormFile(formFile);

    TDJFormFileObject form;
    form.FileName = formFile;
    if (!form.Load()) throw UsageError(form.LastError);
    // An invalid form is still exported: its validity is passed into the report, and the exit code
    // is 1.
    const TValidationOutcome outcome = ValidateDJForm(form, true);

    const TCategoryItemList categories;
    const report::TCategoryLookupOf<TCategoryItemList> categoryTexts(categories);
    report::TdmPrintDJ data;
    data.SetForm(form);
    data.SetCategoryList(&categoryTexts);
    data.SetFormIsValid(outcome.Valid);
    const report::TReportDocument document = data.Print();
    if (fileType == "pdf") report::EnsureGuiApplication();
    report::ExportReport(document, fileType, outFile);

    for (const std::string& message : outcome.Messages) out << message << "\n";
    out << "wrote " << outFile << "\n";
    return outcome.Valid ? 0 : 1;
}

}  // namespace
}  // namespace tn::cli

extern "C" int TnCliExport(const tn::cli::Args& args, tn::cli::TConsole& console) {
    return tn::cli::RunExport(args, console);
}

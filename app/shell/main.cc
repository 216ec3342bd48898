// TN2008DJ: the form program of the ATO form DJ 2008, started by the host with
// RETURN=<job number> DIR=<data folder> [READONLY]. This file only assembles the program: the
// main window and its screens (app/shell) with the services of the other parts.
#include <QApplication>
#include <optional>
#include <string>
#include <vector>

#include "app/help/HTMLHelp.h"
#include "app/output/DocumentManagerLaunch.h"
#include "app/output/TdmPrintDJ.h"
#include "app/output/qt/TPDFPreview.h"
#include "app/output/qt/TfmPrintToFile.h"
#include "app/shell/ProgramEntry.h"
#include "engine/choices/CategoryItemList.h"
#include "engine/formdata/DJFormFileObject.h"

namespace {

constexpr int kPrintToFileHelpContext = 1049;

// Builds the claim report from the form and shows it in the preview.
void PrintClaim(const tn::TPrintRequest& request) {
    tn::report::TdmPrintDJ data;
    data.SetForm(*request.Form);
    std::optional<tn::report::TCategoryLookupOf<tn::TCategoryItemList>> categories;
    if (request.Categories) {
        categories.emplace(*request.Categories);
        data.SetCategoryList(&*categories);
    }
    data.SetFormIsValid(request.FormIsValid);
    tn::report::TPDFPreview preview(data.Print(), request.Parent);
    preview.ShowPreview();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The parameters as given (bytes); QApplication has taken out its own options.
    const std::vector<std::string> parameters(argv + 1, argv + argc);

    tn::TProgramServices services;
    services.InitHelp = tn::InitContextHelp;
    services.DoneHelp = tn::DoneContextHelp;
    services.ShowHelp = tn::ShowContextHelp;
    tn::report::TfmPrintToFile::SetContextHelpHook(tn::ShowContextHelp);
    services.Print = PrintClaim;
    services.PreparePrintPreview = [](const std::string& jobNo) {
        tn::report::TPDFPreview::SetJobReference(jobNo);
        tn::report::TPDFPreview::SetDialogHelpContext(kPrintToFileHelpContext);
    };
    services.DocumentManagerConfigured = tn::report::IsDocumentManagerConfigured;
    services.StartDocumentManager = tn::report::StartDocumentManager;
    return tn::RunProgram(parameters, std::move(services));
}

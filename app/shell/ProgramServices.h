// What the main window asks of the program's other parts: context help, printing, the
// document manager, and the host link. The program fills it with the real services; tests
// give recorders. A service left empty tells the user plainly that the feature is not
// available, and never pretends to have done its work.
#pragma once

#include <functional>
#include <string>

#include "platform/HostLink.h"

class QWidget;

namespace tn {

class TDJFormFileObject;
class TCategoryItemList;

struct TPrintRequest {
    QWidget* Parent = nullptr;
    TDJFormFileObject* Form = nullptr;
    const TCategoryItemList* Categories = nullptr;
    bool FormIsValid = false;
    std::string JobNo;
};

struct TProgramServices {
    // Context help: set up for the help file, shut down, open a context's topic.
    std::function<void(const std::string& helpFile)> InitHelp;
    std::function<void()> DoneHelp;
    std::function<void(int context)> ShowHelp;

    // Builds the claim report from the form and shows it in the preview.
    std::function<void(const TPrintRequest& request)> Print;
    // The print-to-file preview learns the job number when the first screen is shown.
    std::function<void(const std::string& jobNo)> PreparePrintPreview;

    // Whether a document-manager launch library is configured, and starting it for a job
    // (an error text, empty on success).
    std::function<bool()> DocumentManagerConfigured;
    std::function<std::string(const std::string& jobNo)> StartDocumentManager;

    // The host link (not owned); null: the link of the user's session.
    platform::HostLink* HostLink = nullptr;
};

// The texts of a feature that is missing from this build.
inline constexpr const char* kHelpNotAvailable = "Help is not available in this version.";
inline constexpr const char* kPrintNotAvailable = "Printing is not available in this version.";
inline constexpr const char* kDocManagerNotAvailable =
    "The Document Manager is not available in this version.";

}  // namespace tn

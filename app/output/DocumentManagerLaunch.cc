/*
 * Reads the launch library's path from the settings and calls the library's export for a job,
 * reporting each failure as returned text.
 */
#include "app/output/DocumentManagerLaunch.h"

#include "app/shell/Settings.h"
#include "platform/CurrentFolder.h"
#include "platform/DynamicLibrary.h"

namespace tn::report {
namespace {

#ifdef _WIN32
using TLaunchDocumentManager = void(__stdcall*)(const char*);
#else
using TLaunchDocumentManager = void (*)(const char*);
#endif

}  // namespace

std::string GetLaunchLibraryPath() {
    return TaxNorvikRegistry().ReadString(kTaxNorvikKey, kLaunchLibraryValue).value_or("");
}

bool IsDocumentManagerConfigured() { return !GetLaunchLibraryPath().empty(); }

std::string StartDocumentManager(const std::string& jobReference) {
    const std::string path = GetLaunchLibraryPath();
    // Each failure returns its message instead of raising, so callers test the result for an empty
    // string.
    if (path.empty()) return "Document manager launch DLL not installed";
    platform::DynamicLibrary library(path);
    if (!library.IsLoaded()) return "Error initialising document manager launch DLL (" + path + ")";
    auto launch = reinterpret_cast<TLaunchDocumentManager>(library.FindSymbol(kLaunchExport));
    if (!launch) return "Error loading LaunchDocumentManager. Routine not found in Kestrane.dll";
    {
        const platform::ScopedCurrentFolder inHostFolder(GetClientExeDir());
        launch(jobReference.c_str());
    }
    return "";
}

}  // namespace tn::report

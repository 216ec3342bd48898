// Starting the document manager for a job through its launch library, whose path the
// registry value "KestraneDLL" (key Software\TaxNorvik) names. The library exports
// LaunchDocumentManager(const char* jobReference) (stdcall on Windows); it opens the document
// manager for the job and returns.
#pragma once

#include <string>

namespace tn::report {

inline constexpr const char* kLaunchLibraryValue = "KestraneDLL";
inline constexpr const char* kLaunchExport = "LaunchDocumentManager";

// The registry value, empty when the key or value is missing.
std::string GetLaunchLibraryPath();
bool IsDocumentManagerConfigured();

// Loads the library, calls its export with the job reference while the host's program folder
// (GetClientExeDir) is current, restores the current folder and unloads the library. The
// error text, empty on success; nothing is raised.
std::string StartDocumentManager(const std::string& jobReference);

}  // namespace tn::report

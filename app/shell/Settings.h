// The settings readers: small stateless functions over the host's settings files and registry
// key. A missing file or key gives the defaults; nothing here writes.
//
// user settings file    "NorvikCentral.ini" in the user settings folder
// common settings file  "NorvikCentral_AllUsers.ini" in the common settings folder
// registry              current user, key "Software\TaxNorvik"
#pragma once

#include <string>

#include "platform/IniFile.h"
#include "platform/Registry.h"

namespace tn {

inline constexpr const char* kTaxNorvikKey = "Software\\TaxNorvik";
inline constexpr const char* kCentralExeName = "NorvikCentral.exe";

// The two settings files (their folders are created when missing) and the registry.
platform::IniFile UserSettingsFile();
platform::IniFile CommonSettingsFile();
platform::Registry TaxNorvikRegistry();

// "SoftwareProvider" exists and reads as the integer 1.
bool IsSoftwareProvider();
// For a software provider the registry value "OpenInLastSavedPosition" (an integer, true when
// not 0); otherwise the user file's [MiscOptions] "OpenInLastSavedPosition". Default false.
bool GetOpenInLastSavedPosition();
// [Directories] "ClientDataDir" of the common file, or of the user file when the common file's
// [DataSource] "AllowMultiDBSimultaneously" is true; a non-empty result ends in a delimiter.
std::string GetClientDataDir();
// The user file's [Directories] "ClientExeDir" (default "c:") with a trailing delimiter.
std::string GetClientExeDir();
// Whether GetClientExeDir() + "NorvikCentral.exe" is an existing file.
bool CentralExeExists();
// Opens the host's executable when it exists, reporting a failure. False when not started.
bool LaunchCentral();

}  // namespace tn

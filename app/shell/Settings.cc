/*
 * Reads the host's settings from two INI files and the current user's registry key, and finds and
 * starts the host executable. Every call opens its file or registry afresh, so nothing is cached
 * between calls.
 */
#include "app/shell/Settings.h"

#include <sys/stat.h>

#include "app/shell/ExecuteFile.h"
#include "platform/Folders.h"

namespace tn {

platform::IniFile UserSettingsFile() {
    return platform::IniFile(platform::UserSettingsFolder() + platform::kPathDelimiter +
                             "NorvikCentral.ini");
}

platform::IniFile CommonSettingsFile() {
    return platform::IniFile(platform::CommonSettingsFolder() + platform::kPathDelimiter +
                             "NorvikCentral_AllUsers.ini");
}

platform::Registry TaxNorvikRegistry() {
    return platform::Registry::CurrentUser();
}

bool IsSoftwareProvider() {
    // A missing value is unequal to 1, so no registry entry means not a provider.
    return TaxNorvikRegistry().ReadInteger(kTaxNorvikKey, "SoftwareProvider") == 1;
}

bool GetOpenInLastSavedPosition() {
    if (IsSoftwareProvider())
        return TaxNorvikRegistry()
                   .ReadInteger(kTaxNorvikKey, "OpenInLastSavedPosition")
                   .value_or(0) != 0;
    return UserSettingsFile().ReadBool("MiscOptions", "OpenInLastSavedPosition", false);
}

std::string GetClientDataDir() {
    const platform::IniFile common = CommonSettingsFile();
    const bool multi = common.ReadBool("DataSource", "AllowMultiDBSimultaneously", false);
    // When the common file allows several databases at once, the user file's folder is read;
    // otherwise the common file's.
    const platform::IniFile source = multi ? UserSettingsFile() : common;
    return platform::IncludeTrailingPathDelimiter(
        source.ReadString("Directories", "ClientDataDir", ""));
}

std::string GetClientExeDir() {
    return platform::IncludeTrailingPathDelimiter(
        UserSettingsFile().ReadString("Directories", "ClientExeDir", "c:"));
}

bool CentralExeExists() {
    struct stat st {};
    const std::string path = GetClientExeDir() + kCentralExeName;
    // Only a regular file counts; a folder of that name or a failed stat gives false.
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool LaunchCentral() {
    if (!CentralExeExists()) return false;
    // Checked again here, so a missing executable returns false without calling ExecuteFile.
    return ExecuteFile(GetClientExeDir() + kCentralExeName, "", true);
}

}  // namespace tn

/*
 * Reads, writes and checks the development set-up, kept in an INI file in the platform's set-up
 * folder. The dialog loads it when built and saves it after OK has passed CheckIdeSetup.
 */
#include "app/shell/IdeSetup.h"

#include <sys/stat.h>

#include "platform/Folders.h"
#include "platform/IniFile.h"

namespace tn {
namespace {

constexpr const char* kSection = "PROJECT_DJ";

}  // namespace

std::string IdeSetupFileName() {
    return platform::SetupFileFolder() + platform::kPathDelimiter + "TaxUnderIDE.INI";
}

TIdeSetup LoadIdeSetup() {
    const platform::IniFile ini(IdeSetupFileName());
    return TIdeSetup{ini.ReadString(kSection, "JobNo", ""), ini.ReadString(kSection, "DataDir", ""),
                     ini.ReadBool(kSection, "ReadOnly", false)};
}

void SaveIdeSetup(const TIdeSetup& setup) {
    platform::IniFile ini(IdeSetupFileName());
    ini.WriteString(kSection, "JobNo", setup.JobNo);
    ini.WriteString(kSection, "DataDir", setup.DataDir);
    ini.WriteBool(kSection, "ReadOnly", setup.ReadOnly);
}

std::string CheckIdeSetup(const std::string& jobNo, const std::string& dataDir) {
    if (jobNo.empty()) return "Please set the job number\ror press Cancel to exit";
    // The job number is checked first, so with both entries empty only its message is returned.
    // The data directory must exist and be a directory, so a path to a plain file also fails.
    struct stat st {};
    if (dataDir.empty() || stat(dataDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return "Please set a valid data directory\ror press Cancel to exit";
    return std::string();
}

bool IsJobNoChar(char c) {
    return (c >= '0' && c <= '9') || c == 3 || c == 8 || c == 22 || c == 24;
}

}  // namespace tn

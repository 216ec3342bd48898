#include "app/shell/AboutInfo.h"

#include <filesystem>
#include <system_error>

#include "platform/FileVersion.h"
#include "platform/ProcessInfo.h"
#include "platform/SystemName.h"

#ifndef TN_PROGRAM_VERSION
#define TN_PROGRAM_VERSION "0.0.0.0"
#endif

namespace tn {

std::string ProgramFileVersionText(const std::string& programFile) {
    std::error_code ec;
    const std::string self = platform::ExecutablePath();
    if (!self.empty() && std::filesystem::equivalent(programFile, self, ec) && !ec)
        return TN_PROGRAM_VERSION;
    const auto version = platform::ReadFileVersion(programFile);
    return version ? version->ToText() : std::string();
}

std::string AboutVersionLine(const std::string& version, const std::string& date) {
    return "Version: " + version + "  " + date;
}

std::string AboutOperatingSystemLine(const std::string& systemName, const std::string& kernel) {
    // The "\r" is the break that the about box turns into a new line.
    return "Operating System: \r" + systemName + " (" + kernel + ")";
}

std::string AboutOperatingSystemLine() {
    return AboutOperatingSystemLine(platform::SystemPrettyName(), platform::KernelRelease());
}

}  // namespace tn

/*
 * Decides whether the host process may use the library. Only an executable whose upper-cased file
 * name is NORVIKCENTRAL.EXE is checked, by comparing its file version with
 * kRequiredCentralVersion. CheckHostVersion builds the refusal text, and CheckThisHost caches the
 * result for the process.
 */
#include "fieldlib/HostCheck.h"

#include <cstdint>

#include "engine/text/StrProc.h"
#include "platform/ProcessInfo.h"

namespace tn::fieldlib {
namespace {

// Versions compare as signed 32-bit words, high word first, as the host's installer does.
bool AtLeast(int32_t high, int32_t low, int32_t requiredHigh, int32_t requiredLow) {
    // Example: (2, 0) against (1, 7) passes on the high word alone, while (1, 5) against (1, 7)
    // fails on the low word.
    return high != requiredHigh ? high > requiredHigh : low >= requiredLow;
}

}  // namespace

std::optional<std::string> CheckHostVersion(const std::string& executableName,
                                            const std::optional<platform::FileVersion>& version) {
    if (UpperAscii(executableName) != "NORVIKCENTRAL.EXE") return std::nullopt;
    const platform::FileVersion required = *platform::ParseVersionText(kRequiredCentralVersion);
    // An unreadable version becomes -1 in both words, so it ranks below any required version whose
    // high word is not negative.
    const int32_t high = version ? static_cast<int32_t>(version->High) : -1;
    const int32_t low = version ? static_cast<int32_t>(version->Low) : -1;
    if (AtLeast(high, low, static_cast<int32_t>(required.High), static_cast<int32_t>(required.Low)))
        return std::nullopt;
    const std::string yours = version ? version->ToText() : std::string();
    return "This version of TaxNorvik requires a later version of Norvik Central than you are "
           "using.\r\rYour version is " +
           yours + "\rRequired version is " + kRequiredCentralVersion + " or later\r\r" +
           "Please upgrade your version of Norvik Central and try again";
}

std::optional<std::string> CheckHost(const std::string& executablePath) {
    const std::string name = platform::FileNameOf(executablePath);
    if (UpperAscii(name) != "NORVIKCENTRAL.EXE") return std::nullopt;
    return CheckHostVersion(name, platform::ReadFileVersion(executablePath));
}

const std::optional<std::string>& CheckThisHost() {
    // A function-local static is built once, on the first call, even when several threads call at
    // the same time.
    static const std::optional<std::string> refusal = CheckHost(platform::ExecutablePath());
    return refusal;
}

}  // namespace tn::fieldlib

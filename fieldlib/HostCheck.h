// The check that a NorvikCentral host is recent enough for this library.
#pragma once

#include <optional>
#include <string>

#include "platform/FileVersion.h"

namespace tn::fieldlib {

inline constexpr const char* kRequiredCentralVersion = "1.7.4.0";

// Any host whose executable is not named NORVIKCENTRAL.EXE (in any letter case) passes.
// NorvikCentral passes when its file version is kRequiredCentralVersion or later; a host
// without a readable version fails. Returns the upgrade message when the check fails.
std::optional<std::string> CheckHost(const std::string& executablePath);

// CheckHost of this process's executable, made once: the executable of a running process
// does not change, so its name and version are read on the first call only.
const std::optional<std::string>& CheckThisHost();

// The check for given facts, for tests: the executable's file name and its version.
std::optional<std::string> CheckHostVersion(const std::string& executableName,
                                            const std::optional<platform::FileVersion>& version);

}  // namespace tn::fieldlib

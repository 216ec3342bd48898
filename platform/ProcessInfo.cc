/*
 * Reads the executable path from the /proc/self/exe link; any failure gives an empty string.
 */
#include "platform/ProcessInfo.h"

#include <filesystem>
#include <system_error>

namespace tn::platform {

std::string ExecutablePath() {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

}  // namespace tn::platform

/*
 * Linux process facts: the executable path from the /proc/self/exe link (empty on failure), and
 * the part of a path after its last "/".
 */
#include <filesystem>
#include <system_error>

#include "platform/ProcessInfo.h"

namespace tn::platform {

std::string ExecutablePath() {
    std::error_code ec;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : path.string();
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // A path without "/" is already a file name and is returned whole.
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace tn::platform

// Facts about the running process that the library's host check needs.
#pragma once

#include <string>

namespace tn::platform {

// Full path of the executable of the current process; empty when it cannot be found.
// On Windows in the system code page.
std::string ExecutablePath();

// The file name of a path without its folder: what follows the last folder separator ("/";
// on Windows also "\" and the ":" of a drive).
std::string FileNameOf(const std::string& path);

}  // namespace tn::platform

// Facts about the running process that the library's host check needs.
#pragma once

#include <string>

namespace tn::platform {

// Full path of the executable of the current process; empty when it cannot be found.
std::string ExecutablePath();

}  // namespace tn::platform

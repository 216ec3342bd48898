// Whether a debugger is attached to this process: a run without parameters then shows the
// development set-up dialog instead of refusing to start.
#pragma once

#include <string_view>

namespace tn::platform {

bool DebuggerAttached();

// The rule on the text of /proc/self/status: a "TracerPid:" line with a number other than 0.
bool TracerInStatus(std::string_view status);

}  // namespace tn::platform

// Names of the temporary files that a safe replacement (SafeFile.h) makes beside its target,
// the same on every system.
#pragma once

#include <string>
#include <string_view>

namespace tn::platform {

// ".~TN" + 8 hex digits of the target's name + 4 of the machine's name + "-": short whatever
// the target's name, so a target of 255 characters still gets one, and particular to the
// target and the machine (folders on a share are seen by several), so stale files are
// recognised without touching anyone else's. The process id, "-", a counter and ".tmp" or
// ".bak" follow.
std::string TempNamePrefix(std::string_view targetName, std::string_view machineName);

}  // namespace tn::platform

// The name and version of the operating system, as the about box shows them.
//
// Linux: the distribution's pretty name from os-release ("Debian GNU/Linux 12 (bookworm)")
// and the kernel release from uname ("6.1.0-18-amd64").
#pragma once

#include <string>
#include <string_view>

namespace tn::platform {

// The system's display name; "Linux" when os-release names none.
std::string SystemPrettyName();
// The kernel's release text; empty when unknown.
std::string KernelRelease();

// PRETTY_NAME of an os-release text (quotes and backslash escapes removed); empty when the
// text has none.
std::string PrettyNameFromOsRelease(std::string_view text);

}  // namespace tn::platform

// Whether the process's standard streams go to a terminal (a person is watching).
#pragma once

namespace tn::platform {

enum class TStandardStream { Output, Error };

bool IsTerminal(TStandardStream stream);

}  // namespace tn::platform

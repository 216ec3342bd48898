/*
 * Maps each standard stream to its descriptor and asks whether a terminal is attached.
 */
#include "platform/Terminal.h"

#include <unistd.h>

namespace tn::platform {

bool IsTerminal(TStandardStream stream) {
    // Any stream other than Output maps to standard error; only a result of 1 means a terminal.
    return isatty(stream == TStandardStream::Output ? STDOUT_FILENO : STDERR_FILENO) == 1;
}

}  // namespace tn::platform

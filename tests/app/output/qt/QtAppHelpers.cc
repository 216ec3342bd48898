/*
 * Looks up a program on the PATH with the shell's command -v, discarding its output.
 */
#include "QtAppHelpers.h"

#include "support/TempDir.h"

namespace tn::test {

bool HaveProgram(const std::string& name) {
    return RunCommand("command -v " + ShellQuote(name) + " >/dev/null 2>&1").exitCode == 0;
}

}  // namespace tn::test

#include "QtAppHelpers.h"

#include <QApplication>
#include <cstdlib>

#include "support/TempDir.h"

namespace tn::test {

void EnsureQtApp() {
    // Never destroyed: Qt's own globals may be gone by the time static objects die.
    static QApplication* app = nullptr;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_output_qt";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
}

bool HaveProgram(const std::string& name) {
    return RunCommand("command -v " + ShellQuote(name) + " >/dev/null 2>&1").exitCode == 0;
}

}  // namespace tn::test

// Qt for the output tests: one QApplication on the offscreen platform for the whole program,
// and third-party readers run on files the tests write.
#pragma once

#include <string>

namespace tn::test {

// Creates the application on first use (offscreen unless QT_QPA_PLATFORM says otherwise).
void EnsureQtApp();

// Whether a program is on the PATH; tests of third-party readers skip without it.
bool HaveProgram(const std::string& name);

}  // namespace tn::test

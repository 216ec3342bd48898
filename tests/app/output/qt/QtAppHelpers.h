// Qt for the output tests: one QApplication on the offscreen platform for the whole program,
// and third-party readers run on files the tests write.
#pragma once

#include <string>

#include "support/qt/QtTestApp.h"

namespace tn::test {

// Whether a program is on the PATH; tests of third-party readers skip without it.
bool HaveProgram(const std::string& name);

}  // namespace tn::test

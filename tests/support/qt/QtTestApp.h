// One QApplication for a Qt test program, on the offscreen platform unless QT_QPA_PLATFORM
// names another. Linking tn_testsupport_qt makes it before the first test; a helper that runs
// earlier (a test table built at start-up) may call EnsureQtApp itself.
#pragma once

namespace tn::test {

// Creates the application on first use. It is never destroyed: Qt's own globals may be gone
// by the time static objects die.
void EnsureQtApp();

}  // namespace tn::test

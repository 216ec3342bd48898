// Writing PDF lays text out with Qt's fonts, which need a GUI application. Programs without a
// window (the command-line tool, benchmarks) create one here, on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#pragma once

namespace tn::report {

// Creates a QGuiApplication when none exists; it lives until the process ends.
void EnsureGuiApplication();

}  // namespace tn::report

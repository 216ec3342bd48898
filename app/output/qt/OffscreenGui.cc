#include "app/output/qt/OffscreenGui.h"

#include <QGuiApplication>
#include <cstdlib>

namespace tn::report {

void EnsureGuiApplication() {
    if (QCoreApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "tn2008dj";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own globals may be gone by the time static objects die.
    new QGuiApplication(argc, argv);
}

}  // namespace tn::report

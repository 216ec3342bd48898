#include "QtHelpers.h"

#include <QApplication>
#include <cstdlib>

namespace tn::test {

void EnsureQtApp() {
    // Never destroyed: Qt's own globals may be gone by the time static objects die.
    static QApplication* app = nullptr;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "test_input";
    static char* argv[] = {name, nullptr};
    app = new QApplication(argc, argv);
}

std::vector<std::string> MessageTexts(const RecordingDialogs& dialogs) {
    std::vector<std::string> texts;
    for (const auto& shown : dialogs.messages) texts.push_back(shown.text);
    return texts;
}

}  // namespace tn::test

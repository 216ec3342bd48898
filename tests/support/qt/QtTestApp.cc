#include "support/qt/QtTestApp.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <cerrno>
#include <cstdlib>

namespace tn::test {

void EnsureQtApp() {
    static QApplication* app = nullptr;
    if (app) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The program's own name, as the tests of each folder had it.
    static int argc = 1;
    static char* argv[] = {program_invocation_short_name, nullptr};
    app = new QApplication(argc, argv);
}

namespace {

class TQtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { EnsureQtApp(); }
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new TQtApplicationEnvironment);

}  // namespace
}  // namespace tn::test

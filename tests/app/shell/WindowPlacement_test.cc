/*
 * Checks window placement in three layers. PlanWindowPlacement is a pure function from the ask
 * flag, the saved placement, the window's design and minimum sizes, and a display of monitors to a
 * result rectangle. Below it, an ini file keeps one section per window and leaves other text in
 * place. Above it, the Qt functions restore a QWidget from that file and save it back on close.
 * Each layer is tested on its own, and the Qt tests use real files under a temporary app-data
 * root.
 */
#include "app/shell/WindowPlacement.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/QtPlacement.h"
#include "platform/IniFile.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn {
namespace {

// A full-HD primary monitor with a task bar, and a second one to its right.
const TMonitorInfo kPrimary{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}};
// A second monitor placed to the right of the primary. Its work area is 40 pixels shorter than the
// screen.
const TMonitorInfo kSecond{{1920, 0, 1280, 1024}, {1920, 0, 1280, 984}};
// A netbook screen: a work area of 570 pixels below a panel of 30.
const TMonitorInfo kSmall{{0, 0, 1024, 600}, {0, 30, 1024, 570}};
// The main window: designed 800 x 600, at least 790 x 480.
const TPlacementWindow kMain{800, 600, 790, 480};

struct PlacementCase {
    const char* name;
    std::vector<TMonitorInfo> monitors;
    bool openInLastSavedPosition;
    TWindowPlacement saved;
    TPlacementResult expected;
};

TEST(WindowPlacementTest, RestoreRules) {
    // 560 = (1920 − 800) / 2 and 240 = (1080 − 600) / 2, so centring uses the full primary monitor
    // rather than its work area.
    const TPlacementResult centred{true, false, 560, 240, 800, 600};
    const std::vector<PlacementCase> cases = {
        {"not asked: centred", {kPrimary}, false, {false, 100, 50, 1000, 700}, centred},
        {"no placement file", {kPrimary}, true, {}, centred},
        {"zero size", {kPrimary}, true, {false, 100, 50, 0, 0}, centred},
        {"saved position",
         {kPrimary, kSecond},
         true,
         {false, 100, 50, 1000, 700},
         {false, false, 100, 50, 1000, 700}},
        {"on the second monitor",
         {kPrimary, kSecond},
         true,
         {false, 2000, 100, 1000, 700},
         {false, false, 2000, 100, 1000, 700}},
        {"monitor that is gone", {kPrimary}, true, {false, 2000, 100, 1000, 700}, centred},
        {"left edge belongs to the monitor",
         {kPrimary, kSecond},
         true,
         {false, 1920, 0, 900, 650},
         {false, false, 1920, 0, 900, 650}},
        {"below the minimum size",
         {kPrimary},
         true,
         {false, 10, 20, 500, 300},
         {false, false, 10, 20, 790, 480}},
        {"damaged size",
         {kPrimary},
         true,
         {false, 10, 20, -5, 0},
         {false, false, 10, 20, 800, 600}},
        {"maximised",
         {kPrimary, kSecond},
         true,
         {true, -4, -4, 1928, 1048},
         {false, true, 0, 0, 1928, 1048}},
        {"maximised on the second monitor",
         {kPrimary, kSecond},
         true,
         {true, 1916, -4, 1288, 992},
         {false, true, 1920, 0, 1288, 992}},
        {"last of overlapping monitors",
         {kPrimary, {{0, 0, 1920, 1080}, {0, 40, 1920, 1040}}},
         true,
         {true, -4, -4, 1928, 1048},
         {false, true, 0, 40, 1928, 1048}},
        {"small work area, not asked: top-left corner",
         {kSmall},
         false,
         {},
         {false, false, 0, 30, 800, 600}},
        {"small work area, no placement file: centred",
         {kSmall},
         true,
         {},
         {true, false, 112, 0, 800, 600}},
        {"small work area, saved position: top-left corner",
         {kSmall},
         true,
         {false, 100, 50, 900, 560},
         {false, false, 0, 30, 900, 560}},
        {"small work area, maximised stays",
         {kSmall},
         true,
         {true, -4, 26, 1032, 578},
         {false, true, 0, 30, 1032, 578}},
        {"small work area, monitor gone: top-left corner",
         {kSmall},
         true,
         {false, 3000, 50, 900, 560},
         {false, false, 0, 30, 800, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The two 4s are what the maximised cases remove: a saved −4 becomes 0, and 1916 becomes
        // 1920.
        const TDisplay display{c.monitors, 4, 4};
        const TPlacementResult r =
            PlanWindowPlacement(c.openInLastSavedPosition, c.saved, kMain, display);
        EXPECT_EQ(r.Centred, c.expected.Centred);
        EXPECT_EQ(r.Maximized, c.expected.Maximized);
        EXPECT_EQ(r.Left, c.expected.Left);
        EXPECT_EQ(r.Top, c.expected.Top);
        EXPECT_EQ(r.Width, c.expected.Width);
        EXPECT_EQ(r.Height, c.expected.Height);
    }
}

class PlacementFileTest : public ::testing::Test {
  protected:
    test::TempDir dir_;
    // env_ is built from dir_, which works only because dir_ is declared first and so is
    // initialised first.
    test::ScopedEnv env_{"TN_USER_APPDATA", dir_.Path().string()};
};

TEST_F(PlacementFileTest, WrittenAndReadBySection) {
    EXPECT_EQ(DefaultPlacementSection(), "test_shell");
    // Reading a section that does not exist gives an empty placement with a width of 0.
    const TWindowPlacement none = ReadWindowPlacement("TN2008DJ");
    EXPECT_FALSE(none.IsMaximized);
    EXPECT_EQ(none.Width, 0);

    // The file starts with a comment line and another section, both of which must survive the
    // write.
    test::WriteBytes(PlacementFileName(), "; kept\r\n[Other]\r\nLeft=9\r\n");
    WriteWindowPlacement("TN2008DJ", {true, -4, -4, 1928, 1048});
    // Section names are found regardless of letter case.
    const TWindowPlacement back = ReadWindowPlacement("tn2008dj");
    EXPECT_TRUE(back.IsMaximized);
    EXPECT_EQ(back.Left, -4);
    EXPECT_EQ(back.Height, 1048);
    // The new section is appended after a blank line, with CRLF endings and its keys in the fixed
    // order IsMaximized, Left, Top, Width, Height.
    EXPECT_EQ(test::ReadBytes(dir_.File("Brantle Norvik/WindowStateAndPosition.ini")),
              "; kept\r\n[Other]\r\nLeft=9\r\n\r\n[TN2008DJ]\r\nIsMaximized=1\r\nLeft=-4\r\n"
              "Top=-4\r\nWidth=1928\r\nHeight=1048\r\n");
}

TEST_F(PlacementFileTest, QtWindowRoundTrip) {
    // The host asks for the last position (a practice, not a software provider).
    std::filesystem::create_directories(dir_.File("Brantle Norvik"));
    // A user ini that asks for the last position, with no registry file present, so the host is
    // treated as a practice.
    test::WriteBytes(dir_.File("Brantle Norvik/NorvikCentral.ini"),
                     "[MiscOptions]\r\nOpenInLastSavedPosition=1\r\n");
    // The saved size of 300 × 200 is below the widget's minimum of 320 × 240.
    WriteWindowPlacement("Main", {false, 20, 10, 300, 200});
    QWidget window;
    window.resize(640, 480);
    window.setMinimumSize(320, 240);
    RestoreWindowPlacement(&window, "Main");
    // The offscreen screen is 800 x 600, a small work area: the window goes to its corner.
    const TDisplay display = DisplayFromScreens();
    ASSERT_FALSE(display.Monitors.empty());
    const TScreenRect area = display.Monitors[0].WorkArea;
    // The expected position depends on the offscreen screen's work area: on a short screen the
    // window goes to the work area's corner, and otherwise to the saved point.
    EXPECT_EQ(window.pos(), area.Height <= 600 ? QPoint(area.Left, area.Top) : QPoint(20, 10));
    EXPECT_EQ(window.size(), QSize(320, 240));  // raised to the minimum
    EXPECT_FALSE(window.windowState() & Qt::WindowMaximized);

    // Moving and then saving records the new position together with the current size.
    window.move(30, 40);
    ASSERT_TRUE(SaveWindowPlacement(&window, "Main"));
    const TWindowPlacement saved = ReadWindowPlacement("Main");
    EXPECT_EQ(saved.Left, 30);
    EXPECT_EQ(saved.Top, 40);
    EXPECT_EQ(saved.Width, 320);
    EXPECT_EQ(saved.Height, 240);

    // A placement file that cannot be written does not stop the window from closing.
    const std::string file = PlacementFileName();
    std::filesystem::remove(file);
    // A folder put in place of the file makes the write fail, and the save returns false instead
    // of throwing.
    std::filesystem::create_directory(file);
    EXPECT_FALSE(SaveWindowPlacement(&window, "Main"));
}

TEST_F(PlacementFileTest, WrittenOnCloseEvenWhenNotRestored) {
    // No host settings: the window opens centred, and its placement is still kept.
    QWidget window;
    window.resize(400, 300);
    RestoreWindowPlacement(&window);
    // Events are processed so that maximising has taken effect before the placement is saved.
    window.showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(SaveWindowPlacement(&window));
    const TWindowPlacement saved = ReadWindowPlacement(DefaultPlacementSection());
    EXPECT_TRUE(saved.IsMaximized);
    EXPECT_EQ(saved.Width, window.width());
    EXPECT_EQ(saved.Height, window.height());
    EXPECT_GT(saved.Width, 400);  // the maximised size, not the normal one
}

}  // namespace
}  // namespace tn

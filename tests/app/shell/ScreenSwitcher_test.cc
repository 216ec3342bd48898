/*
 * Tests TScreenSwitcher against a fake TScreenHost that logs each call the switcher makes. Request
 * records the target and Switch carries it out: close the shown screen, create the requested one,
 * show any error text, then report the index. A refused close ends the switch early, and only a
 * refusal or a throw leaves no status report. The tests also check Shown, Requested and the
 * Switching guard across these paths.
 */
#include "app/shell/ScreenSwitcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Errors.h"

namespace tn {
namespace {

// A main window without widgets: it records what the switch asks of it.
class FakeScreens : public TScreenHost {
  public:
    // live is -1 while no screen is shown.
    bool HasShownScreen() const override { return live >= 0; }
    // Logs the close before the refusal check, so a refusal still shows in the log.
    bool CloseShownScreen() override {
        log.push_back("close " + std::to_string(live));
        if (refuse) return false;
        live = -1;
        return true;
    }
    // Returns an error text for indices outside 0 to 2 and an empty string when the screen was
    // created.
    std::string CreateScreen(int n) override {
        log.push_back("create " + std::to_string(n));
        if (throwOnCreate) throw ETaxError("broken screen");
        if (n > 2 || n < 0) return "Screen index (" + std::to_string(n) + ") out of bounds";
        if (switcher && switcher->Switching()) {
            // A message handled while the screen is being created cannot start a switch.
            switcher->Request(0);
            switcher->Switch(*this);
        }
        live = n;
        return {};
    }
    void ShowSwitchError(const std::string& text) override { log.push_back("error " + text); }
    void ScreenSwitched(int index) override { log.push_back("status " + std::to_string(index)); }

    int live = -1;
    bool refuse = false;
    bool throwOnCreate = false;
    TScreenSwitcher* switcher = nullptr;
    std::vector<std::string> log;
};

class ScreenSwitcherTest : public ::testing::Test {
  protected:
    // Each call is a request followed at once by a switch.
    void Show(int index) {
        switcher_.Request(index);
        switcher_.Switch(screens_);
    }
    // With 2 as the argument, Next from index 2 wraps to 0.
    TScreenSwitcher switcher_{2};
    FakeScreens screens_;
};

TEST_F(ScreenSwitcherTest, SwitchFreesTheShownScreenBeforeCreatingTheNext) {
    Show(0);
    Show(1);
    EXPECT_EQ(screens_.log, (std::vector<std::string>{"create 0", "status 0", "close 0",
                                                      "create 1", "status 1"}));
    // Switching is false again once the switch has finished.
    EXPECT_EQ(switcher_.Shown(), 1);
    EXPECT_FALSE(switcher_.Switching());
}

// A request for the index already shown makes no call at all, not even a status report.
TEST_F(ScreenSwitcherTest, AskingForTheShownScreenLeavesItAsItIs) {
    Show(2);
    screens_.log.clear();
    Show(2);
    EXPECT_TRUE(screens_.log.empty());
}

TEST_F(ScreenSwitcherTest, NextAndPreviousWrapAround) {
    Show(2);
    // Next and Previous work from Requested: 2 to 0, then from the shown 0 back to 2, then 1, then
    // 2.
    switcher_.RequestNext();
    EXPECT_EQ(switcher_.Requested(), 0);
    switcher_.Switch(screens_);
    switcher_.RequestPrevious();
    EXPECT_EQ(switcher_.Requested(), 2);
    switcher_.RequestPrevious();
    EXPECT_EQ(switcher_.Requested(), 1);
    switcher_.RequestNext();
    EXPECT_EQ(switcher_.Requested(), 2);
}

TEST_F(ScreenSwitcherTest, UnknownIndexShowsNoScreenButTheStatusMoves) {
    Show(0);
    screens_.log.clear();
    Show(5);
    // Close and create still run, the error text is shown, and the status reports 5 even though no
    // screen is shown.
    EXPECT_EQ(screens_.log, (std::vector<std::string>{"close 0", "create 5",
                                                      "error Screen index (5) out of bounds",
                                                      "status 5"}));
    EXPECT_EQ(switcher_.Shown(), -1);
    // The same request again tries again (nothing is shown).
    screens_.log.clear();
    // Nothing is shown, so the same index is not treated as the shown screen and creation is tried
    // again.
    Show(5);
    EXPECT_EQ(screens_.log.front(), "create 5");
}

TEST_F(ScreenSwitcherTest, ARefusingScreenStays) {
    Show(1);
    screens_.refuse = true;
    screens_.log.clear();
    Show(2);
    // A refusal stops before create, and the status reports the screen that stayed.
    EXPECT_EQ(screens_.log, (std::vector<std::string>{"close 1", "status 1"}));
    EXPECT_EQ(switcher_.Shown(), 1);
    // The request falls back to the shown index, so a later Next counts from 1.
    EXPECT_EQ(switcher_.Requested(), 1);
}

TEST_F(ScreenSwitcherTest, NoSecondSwitchWhileOneIsUnderWay) {
    screens_.switcher = &switcher_;
    // The request for 0 made during creation is dropped, so Shown and Requested both stay 1.
    Show(1);
    EXPECT_EQ(switcher_.Shown(), 1);
    EXPECT_EQ(switcher_.Requested(), 1);
    EXPECT_EQ(screens_.log, (std::vector<std::string>{"create 1", "status 1"}));
}

TEST_F(ScreenSwitcherTest, AnErrorClearsTheGuard) {
    screens_.throwOnCreate = true;
    // The exception from creation passes through Switch, but Switching is cleared and nothing
    // counts as shown.
    EXPECT_THROW(Show(0), ETaxError);
    EXPECT_FALSE(switcher_.Switching());
    EXPECT_EQ(switcher_.Shown(), -1);
    screens_.throwOnCreate = false;
    // The guard was cleared, so a later switch works.
    Show(0);
    EXPECT_EQ(switcher_.Shown(), 0);
}

}  // namespace
}  // namespace tn

// The progress line of long batch runs.
#include "tools/tn2008dj-cli/ProgressLine.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tn::cli {
namespace {

using std::chrono::milliseconds;

// Drives TProgressLine with explicit elapsed times into a string stream. The line is drawn only
// from the first second on and redrawn at most once per 100 ms, and Finish erases it with spaces
// as wide as the last line. The constructor takes the stream, the total, whether the stream is a
// terminal, and whether other output shares that terminal. BeforeOutput erases the line only when
// output shares the terminal.
TEST(ProgressLine, AppearsAfterASecondAtMostTenTimesASecondAndGoesAway) {
    std::ostringstream err;
    TProgressLine progress(err, 11000, true, false);
    progress.Update(10, milliseconds(900));
    EXPECT_EQ(err.str(), "") << "quiet for the first second";
    progress.Update(1000, milliseconds(1000));
    EXPECT_EQ(err.str(), "\rchecked 1000 of 11000 files");
    progress.Update(1100, milliseconds(1050));
    // 1050 ms is only 50 ms after the draw at 1000, so the count of 1100 is not shown.
    EXPECT_EQ(err.str(), "\rchecked 1000 of 11000 files") << "not redrawn within 100 ms";
    progress.BeforeOutput();
    EXPECT_EQ(err.str(), "\rchecked 1000 of 11000 files") << "output goes elsewhere";
    progress.Update(10000, milliseconds(1100));
    EXPECT_EQ(err.str(), "\rchecked 1000 of 11000 files\rchecked 10000 of 11000 files");
    err.str("");
    progress.Finish();
    // 28 is the length of "checked 10000 of 11000 files".
    EXPECT_EQ(err.str(), "\r" + std::string(28, ' ') + "\r");
    err.str("");
    progress.Finish();
    EXPECT_EQ(err.str(), "") << "gone already";
}

TEST(ProgressLine, ShorterLineCoversTheLongerAndOutputToTheSameTerminalTakesItAway) {
    std::ostringstream err;
    TProgressLine progress(err, 100, true, true);
    progress.Update(100, milliseconds(2000));
    err.str("");
    progress.BeforeOutput();
    // 24 is the length of "checked 100 of 100 files".
    EXPECT_EQ(err.str(), "\r" + std::string(24, ' ') + "\r");
    err.str("");
    progress.Update(5, milliseconds(2050));
    // The 100 ms count from the draw at 2000, not from the erase, since BeforeOutput is given no
    // time.
    EXPECT_EQ(err.str(), "") << "the redraw waits its 100 ms";
    progress.Update(5, milliseconds(2100));
    EXPECT_EQ(err.str(), "\rchecked 5 of 100 files");
}

TEST(ProgressLine, NothingWhenNotATerminal) {
    std::ostringstream err;
    TProgressLine progress(err, 100, false, false);
    progress.Update(50, milliseconds(5000));
    progress.Finish();
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace tn::cli

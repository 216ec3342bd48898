/*
 * Checks TracerInStatus on status-file text: a TracerPid line with a nonzero number means traced,
 * while a zero, empty or missing value, or a longer key ending in TracerPid, does not.
 */
#include "platform/DebuggerAttached.h"

#include <gtest/gtest.h>

namespace tn::platform {
namespace {

TEST(DebuggerAttachedTest, TracerPidLine) {
    EXPECT_FALSE(TracerInStatus("Name:\ttest\nTracerPid:\t0\nUid:\t0\n"));
    EXPECT_TRUE(TracerInStatus("Name:\ttest\nTracerPid:\t4711\nUid:\t0\n"));
    EXPECT_TRUE(TracerInStatus("TracerPid: 9"));
    EXPECT_FALSE(TracerInStatus("Name:\ttest\n"));
    EXPECT_FALSE(TracerInStatus("TracerPid:\t\nX"));
    EXPECT_FALSE(TracerInStatus("NotTracerPid:\t5\n"));
}

}  // namespace
}  // namespace tn::platform

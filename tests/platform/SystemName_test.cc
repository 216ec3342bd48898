/*
 * Checks that PrettyNameFromOsRelease takes PRETTY_NAME from os-release text. It handles double
 * and single quotes, backslash escapes inside double quotes and CR LF endings. Comment lines and
 * longer names ending in PRETTY_NAME are ignored, and an empty name comes back when none is found.
 * The running system must report a name and a kernel release.
 */
#include "platform/SystemName.h"

#include <gtest/gtest.h>

namespace tn::platform {
namespace {

TEST(SystemNameTest, PrettyNameFromOsRelease) {
    struct Case {
        const char* text;
        const char* name;
    };
    // The escape case has no final newline, so the last line must be read without one.
    const Case cases[] = {
        {"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"PRETTY_NAME=Plain\n", "Plain"},
        {"PRETTY_NAME='Single \"quoted\"'\r\n", "Single \"quoted\""},
        {"PRETTY_NAME=\"With \\\"escapes\\\" \\\\ and \\$\"", "With \"escapes\" \\ and $"},
        {"# PRETTY_NAME=\"comment\"\nNAME=x\n", ""},
        {"XPRETTY_NAME=\"no\"\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PrettyNameFromOsRelease(c.text), c.name);
    }
}

TEST(SystemNameTest, RunningSystemHasANameAndKernel) {
    EXPECT_FALSE(SystemPrettyName().empty());
    EXPECT_FALSE(KernelRelease().empty());
}

}  // namespace
}  // namespace tn::platform

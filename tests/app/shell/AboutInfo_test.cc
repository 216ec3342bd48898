#include "app/shell/AboutInfo.h"

#include <gtest/gtest.h>

#include "platform/ProcessInfo.h"
#include "support/TempDir.h"

namespace tn {
namespace {

TEST(AboutInfoTest, VersionLine) {
    EXPECT_EQ(AboutVersionLine("1.0.0.12", "15/07/2008"), "Version: 1.0.0.12  15/07/2008");
    // A file without a version record: the two blanks follow "Version: " directly.
    EXPECT_EQ(AboutVersionLine("", "15/07/2008"), "Version:   15/07/2008");
}

TEST(AboutInfoTest, VersionOfAProgramFile) {
    test::TempDir dir;
    const std::string program = dir.File("Other.exe");
    test::WriteBytes(program, "x");
    EXPECT_EQ(ProgramFileVersionText(program), "");
    test::WriteBytes(program + ".version", "2.3.4.5\n");
    EXPECT_EQ(ProgramFileVersionText(program), "2.3.4.5");
    // The running program knows the version it was built with.
    EXPECT_EQ(ProgramFileVersionText(platform::ExecutablePath()).size() >= 7, true);
}

TEST(AboutInfoTest, OperatingSystemLine) {
    EXPECT_EQ(AboutOperatingSystemLine("Debian GNU/Linux 12 (bookworm)", "6.1.0-18-amd64"),
              "Operating System: \rDebian GNU/Linux 12 (bookworm) (6.1.0-18-amd64)");
    EXPECT_EQ(AboutOperatingSystemLine().rfind("Operating System: \r", 0), 0u);
}

}  // namespace
}  // namespace tn

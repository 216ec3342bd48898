#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn::platform {
namespace {
namespace fs = std::filesystem;
using namespace shell_result;

// Stand-in openers on PATH ("xdg-open", "lp") that record their arguments, one per line, and
// exit with the code in $OPENER_EXIT.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(bin_);
        for (const char* name : {"xdg-open", "lp"}) InstallRecorder(name);
        env_.Set("PATH", bin_.string());
        env_.Set("OPENER_LOG", log_);
        env_.Set("OPENER_EXIT", "0");
    }

    void InstallRecorder(const std::string& name) {
        const fs::path script = bin_ / name;
        // Writing the program name first lets one log show which program ran, followed by the
        // arguments it got.
        test::WriteBytes(script,
                         "#!/bin/sh\n"
                         "echo \"" +
                             name +
                             "\" >> \"$OPENER_LOG\"\n"
                             "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$OPENER_LOG\"; done\n"
                             "exit ${OPENER_EXIT:-0}\n");
        fs::permissions(script, fs::perms::owner_all);
    }

    // With no expected count the log is read at once. Otherwise it is polled every 10 ms, up to
    // 500 times (about 5 seconds), until it has that many lines.
    std::vector<std::string> Logged(int expectLines = 0) const {
        // Programs started directly are not waited for: give them a moment.
        for (int i = 0; i < 500 && expectLines > 0; ++i) {
            if (fs::exists(log_) && static_cast<int>(Lines().size()) >= expectLines) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(log_) ? Lines() : std::vector<std::string>{};
    }

    // Splits the log at each newline; a final newline adds no empty last entry.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        const std::string text = test::ReadBytes(log_);
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t nl = text.find('\n', start);
            lines.push_back(text.substr(start, nl - start));
            start = nl + 1;
        }
        return lines;
    }

    test::TempDir dir_;
    fs::path bin_ = dir_.Path() / "bin";
    std::string log_ = dir_.File("opener.log");
    test::ScopedEnv env_;
};

TEST_F(ShellTest, FileNameWithShellCharactersIsOpenedAsItIs) {
    // If this name passed through a shell, the $(...) or backtick parts would run touch and create
    // a pwned file.
    const std::string file = dir_.File("a b'\"; $(touch pwned) `touch pwned2` & | > x.pdf");
    test::WriteBytes(file, "%PDF");
    // A document is handed to xdg-open with the parameters dropped, so the log holds only the
    // program name and the file.
    EXPECT_GT(ShellExecute(ShellOperation::Open, file, "--ignored"), 32);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"xdg-open", file}));
    EXPECT_FALSE(fs::exists(dir_.File("pwned")));
    // The current folder is checked too, since a command run by a shell would create its file
    // there.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(dir_.File("pwned2")));
}

TEST_F(ShellTest, OperationsAndTheirPrograms) {
    const std::string file = dir_.File("claim.rtf");
    test::WriteBytes(file, "{\\rtf1}");
    // Print goes to lp with -- before the file, so a name starting with a dash cannot be read as
    // an option.
    EXPECT_GT(ShellExecute(ShellOperation::Print, file, ""), 32);
    EXPECT_GT(ShellExecute(ShellOperation::Explore, dir_.Path().string(), ""), 32);
    // A URL is passed to xdg-open unchanged, with its blanks and $(x) intact.
    EXPECT_GT(ShellExecute(ShellOperation::Open, "https://example.com/a b?c=$(x)", ""), 32);
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"lp", "--", file, "xdg-open", dir_.Path().string(),
                                        "xdg-open", "https://example.com/a b?c=$(x)"}));
    // Explore applies only to folders and Print only to files; the wrong kind gives
    // kNoAssociation.
    EXPECT_EQ(ShellExecute(ShellOperation::Explore, file, ""), kNoAssociation);
    EXPECT_EQ(ShellExecute(ShellOperation::Print, dir_.Path().string(), ""), kNoAssociation);
}

TEST_F(ShellTest, ExecutableIsStartedWithItsParameters) {
    const std::string program = dir_.File("Norvik Central.exe");
    test::WriteBytes(program,
                     "#!/bin/sh\n"
                     "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$OPENER_LOG\"; done\n");
    fs::permissions(program, fs::perms::owner_all);
    // The parameters are split like a command line: the quotes group "DIR=/a b", and ;ls stays a
    // literal argument instead of a command.
    EXPECT_GT(ShellExecute(ShellOperation::Open, program, "RETURN=7 \"DIR=/a b\" ;ls"), 32);
    // The program is started directly and not waited for, so the log is polled for its three
    // lines.
    EXPECT_EQ(Logged(3), (std::vector<std::string>{"RETURN=7", "DIR=/a b", ";ls"}));
}

TEST_F(ShellTest, FailuresMapToShellCodes) {
    const std::string file = dir_.File("claim.pdf");
    test::WriteBytes(file, "%PDF");
    struct Case {
        const char* name;
        std::string file;
        const char* exitCode;
        int expected;
    };
    // The first three cases fail before any opener runs, since the opener exit code is 0. The last
    // three map opener exit codes 3 and 4 to kNoAssociation and 2 to kFileNotFound.
    const std::vector<Case> cases = {
        {"missing file", dir_.File("none.pdf"), "0", kFileNotFound},
        {"missing folder", dir_.File("none/x.pdf"), "0", kPathNotFound},
        {"empty name", "", "0", kFileNotFound},
        {"opener: no handler", file, "3", kNoAssociation},
        {"opener: action failed", file, "4", kNoAssociation},
        {"opener: file missing", file, "2", kFileNotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This ScopedEnv restores OPENER_EXIT at the end of each iteration.
        test::ScopedEnv exitCode("OPENER_EXIT", c.exitCode);
        EXPECT_EQ(ShellExecute(ShellOperation::Open, c.file, ""), c.expected);
    }
    // No opener installed at all.
    test::ScopedEnv path("PATH", dir_.File("empty"));
    EXPECT_EQ(ShellExecute(ShellOperation::Open, file, ""), kNoAssociation);
}

TEST(SplitParametersTest, BlanksSeparateQuotesGroup) {
    EXPECT_EQ(SplitParameters(""), std::vector<std::string>{});
    EXPECT_EQ(SplitParameters("  a  b\tc "), (std::vector<std::string>{"a", "b", "c"}));
    // A quoted part joins the text around it, so c"d e"f becomes "cd ef". An empty pair of quotes
    // yields an empty argument, where blanks alone yield none.
    EXPECT_EQ(SplitParameters("\"a b\" c\"d e\"f \"\""),
              (std::vector<std::string>{"a b", "cd ef", ""}));
}

}  // namespace
}  // namespace tn::platform

// The real program, started by the stand-in host on an X server of its own (Xvfb) and driven
// from outside with the keyboard (xdotool): the messages the host receives for a run that
// changes and saves the form, a read-only run and a closing that is cancelled.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/formdata/DJFormFileObject.h"
#include "support/TempDir.h"
#include "tools/xvfb/XvfbServer.h"

// The test's own environment, passed to each spawned child by posix_spawnp.
extern char** environ;

namespace tn {
namespace {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kBin = std::string(TN_BINARY_DIR) + "/bin/";

// `command -v` exits with 0 only when the shell finds the program.
bool OnPath(const char* program) {
    return test::RunCommand(std::string("command -v ") + program).exitCode == 0;
}

// The argv pointers point into args, which stays alive for the call; the list ends with a null
// pointer, argv[0] is looked up on PATH, and -1 means the spawn failed.
pid_t Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

class ProgramUnderHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Without the X tools or a running server, the test is skipped and does not fail.
        if (!OnPath("Xvfb") || !OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
        server_ = std::make_unique<xvfb::TXvfbServer>();
        if (server_->Display().empty()) GTEST_SKIP() << "Xvfb did not start";
        // "run" becomes XDG_RUNTIME_DIR, and "settings/data" holds the job file that the host is
        // given.
        fs::create_directories(dir_.File("run"));
        fs::create_directories(dir_.File("settings/data"));
        fs::copy_file(std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM", JobFile());
    }
    void TearDown() override {
        // Still running means WaitForHost did not see the exit; the host is killed and reaped so
        // that no process outlives the test.
        if (host_ > 0) {
            kill(host_, SIGKILL);
            waitpid(host_, nullptr, 0);
        }
    }

    std::string JobFile() { return dir_.File("settings/data/1234.FRM"); }
    // QT_QPA_PLATFORM is removed so the program draws on the server named by DISPLAY and not on
    // any platform set for the test process.
    std::string Env() {
        return "env -u QT_QPA_PLATFORM DISPLAY=" + server_->Display() +
               " XDG_RUNTIME_DIR=" + test::ShellQuote(dir_.File("run")) + " ";
    }
    // Starts the stand-in host, which starts the program; its log goes to a file.
    void StartHost(const std::string& options = "") {
        // exec replaces the shell, so host_ is the host's own pid and kill and waitpid reach it;
        // stdout and stderr both go into host.log.
        const std::string command =
            "exec " + Env() + test::ShellQuote(kBin + "norvik-host-sim") + " run --settings " +
            test::ShellQuote(dir_.File("settings")) + " --job 1234 " + options + " " +
            test::ShellQuote(kBin + "TN2008DJ") + " >" + test::ShellQuote(dir_.File("host.log")) +
            " 2>&1";
        host_ = Spawn({"/bin/sh", "-c", command});
        ASSERT_GT(host_, 0);
    }
    std::string Log() {
        const std::string log = dir_.File("host.log");
        // Empty until the host has created its log.
        return fs::exists(log) ? test::ReadBytes(log) : std::string();
    }
    // Waits until the host's log holds the text.
    bool WaitForLog(const std::string& text, std::chrono::seconds timeout = 20s) {
        // Polls every 50 ms until the text appears or the timeout passes.
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (Log().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    // Runs xdotool on the server.
    std::string XdoTool(const std::string& arguments) {
        // timeout 20 bounds each xdotool run; a nonzero exit fails the test, but the output is
        // still returned.
        const auto r = test::RunCommand(Env() + "timeout 20 xdotool " + arguments);
        EXPECT_EQ(r.exitCode, 0) << arguments << ": " << r.err;
        return r.out;
    }
    // Gives the keyboard to the window whose title matches and types the keys.
    void Keys(const std::string& title, const std::string& keys) {
        // --sync waits until a visible window's name matches the regex; head -1 keeps the first
        // window id.
        const std::string window =
            XdoTool("search --sync --onlyvisible --name " + test::ShellQuote(title) + " | head -1");
        // Drops the newline after the id before it is passed on.
        XdoTool("windowfocus --sync " + window.substr(0, window.find('\n')));
        // 40 ms between keys gives the program time to handle each one.
        XdoTool("key --delay 40 " + keys);
    }
    // The host's exit code once the program has ended.
    int WaitForHost(std::chrono::seconds timeout = 20s) {
        const auto end = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (std::chrono::steady_clock::now() < end) {
            // WNOHANG returns the pid only once the host has exited; host_ is reset so TearDown
            // does not kill it again.
            if (waitpid(host_, &status, WNOHANG) == host_) {
                host_ = -1;
                // -1 when the host ended by a signal; -2 below means the timeout passed, and the
                // host is then killed in TearDown.
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(50ms);
        }
        return -2;
    }
    std::string Saved(int field) {
        TDJFormFileObject form;
        form.FileName = JobFile();
        form.Load();
        return form.GetValue(field);
    }

    // Regex for the main window: the fixed title, followed by " - " and the job path; the
    // parentheses are escaped.
    static constexpr const char* kMain = "^Tax Norvik 2008 \\(DJ\\) - ";
    // Regex for a message box: the fixed title alone, anchored at both ends so the main window
    // does not match.
    static constexpr const char* kBox = "^Tax Norvik 2008 \\(DJ\\)$";
    test::TempDir dir_;
    std::unique_ptr<xvfb::TXvfbServer> server_;
    pid_t host_ = -1;
};

TEST_F(ProgramUnderHostTest, ChangeSaveAndCloseAnsweringYes) {
    StartHost();
    ASSERT_TRUE(WaitForLog("NorvikModuleStartMessage")) << Log();
    // The ABN has the focus when the program opens.
    Keys(kMain, "ctrl+a 5 3 0 0 4 0 8 5 6 1 6 Tab");
    // Saves through the File menu with the keyboard.
    Keys(kMain, "alt+f s");
    // 65540 is 1 × 65536 + 4, the high and low words the host logs.
    ASSERT_TRUE(WaitForLog("NorvikCentralMessaging wparam=65540 low=4 high=1 lparam=1234")) << Log();
    EXPECT_EQ(Saved(djfield::kAbn), "53 004 085 616");
    // The focus has moved on to the division part.
    Keys(kMain, "ctrl+a 1 1 alt+f x");
    // Answers Yes to the question asked on closing.
    Keys(kBox, "y");
    EXPECT_EQ(WaitForHost(), 0) << Log();
    // 65538 is 1 × 65536 + 2, and it must be the last message before the host exits with 0.
    EXPECT_NE(Log().find("NorvikCentralMessaging wparam=65538 low=2 high=1 lparam=1234\nexit 0"),
              std::string::npos)
        << Log();
    // The division part typed before closing was saved by the Yes.
    EXPECT_EQ(Saved(djfield::kAbnDivision), "11");
}

TEST_F(ProgramUnderHostTest, AReadOnlyRunNeverAsks) {
    StartHost("--readonly");
    ASSERT_TRUE(WaitForLog("NorvikModuleStartMessage")) << Log();
    // In a read-only run the typed ABN is never stored, and closing asks nothing.
    Keys(kMain, "ctrl+a 5 3 0 0 4 0 8 5 6 1 6 Tab alt+f x");
    EXPECT_EQ(WaitForHost(), 0) << Log();
    // 65537 is 1 × 65536 + 1.
    EXPECT_NE(Log().find("NorvikCentralMessaging wparam=65537 low=1 high=1 lparam=1234\nexit 0"),
              std::string::npos)
        << Log();
    EXPECT_EQ(Saved(djfield::kAbn), "51 824 753 556");
}

TEST_F(ProgramUnderHostTest, CancelAtSaveChangesSendsNothing) {
    StartHost();
    ASSERT_TRUE(WaitForLog("NorvikModuleStartMessage")) << Log();
    Keys(kMain, "alt+f x");
    // Escape cancels the close.
    Keys(kBox, "Escape");
    // Gives the program time to post any message before the log is checked for none.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(Log().find("NorvikCentralMessaging"), std::string::npos) << Log();
    Keys(kMain, "alt+f x");
    // No closes without saving, reported with the same word as a read-only close.
    Keys(kBox, "n");
    EXPECT_EQ(WaitForHost(), 0) << Log();
    EXPECT_NE(Log().find("NorvikCentralMessaging wparam=65537 low=1 high=1 lparam=1234\nexit 0"),
              std::string::npos)
        << Log();
}

}  // namespace
}  // namespace tn

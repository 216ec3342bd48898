// norvik-host-sim driving a second real process that speaks the host contract.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tn {
namespace {
namespace fs = std::filesystem;

// Runs the built norvik-host-sim tool against a peer program, either tn-protocol-peer or a small
// shell script, and checks the window messages, exit code, settings files and library check that
// the tool prints. Each test has its own TempDir, and Host points XDG_RUNTIME_DIR and --settings
// into it, so runs share no files. NumberAfter pulls window handles out of the printed lines, and
// later expectations are built from those numbers. kBin is the folder of the built tools.
const std::string kBin = std::string(TN_BINARY_DIR) + "/bin/";

class NorvikHostSimTest : public ::testing::Test {
  protected:
    // The runtime folder must exist before any run, because Host passes it as XDG_RUNTIME_DIR.
    void SetUp() override { fs::create_directories(dir_.File("run")); }

    // Runs the stand-in host with its own runtime and settings folders; returns its output.
    test::CommandResult Host(const std::string& options, const std::string& program = "",
                             const std::string& env = "TN_PEER_WAIT_QUERY=1") {
        const std::string peer = program.empty() ? kBin + "tn-protocol-peer" : program;
        // options goes in unquoted so one string can carry several flags; callers quote values
        // that hold spaces themselves.
        return test::RunCommand("env XDG_RUNTIME_DIR=" + test::ShellQuote(dir_.File("run")) + " " +
                                env + " " + test::ShellQuote(kBin + "norvik-host-sim") +
                                " run --settings " + test::ShellQuote(dir_.File("settings")) + " " +
                                options + " " + test::ShellQuote(peer));
    }

    // The number after `prefix` on the line that starts with it; -1 when there is none.
    static long long NumberAfter(const std::string& out, const std::string& prefix) {
        std::smatch m;
        // The match must start the output or follow a newline. Group 2 is the optional minus sign
        // and the digits after prefix, and prefix itself is read as a regular expression.
        if (!std::regex_search(out, m, std::regex("(^|\n)" + prefix + "(-?[0-9]+)"))) return -1;
        return std::stoll(m[2]);
    }

    test::TempDir dir_;
};

TEST_F(NorvikHostSimTest, ProgramAnnouncesSavesClosesAndAnswersTheQuery) {
    const auto r = Host("--job 4321 --query");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const long long peer = NumberAfter(r.out, "peer window ");
    ASSERT_GT(peer, 0) << r.out;
    EXPECT_NE(NumberAfter(r.out, "host window "), peer);
    const std::string p = std::to_string(peer);
    // Every line in order: start with the window handle, the answer, save, closing.
    const std::regex expected("NorvikModuleStartMessage wparam=" + p +
                              " low=[0-9]+ high=[0-9]+ lparam=4321\n"
                              "query " +
                              p +
                              " wparam=3 -> 4321\n"
                              "NorvikCentralMessaging wparam=65540 low=4 high=1 lparam=4321\n"
                              "NorvikCentralMessaging wparam=65538 low=2 high=1 lparam=4321\n"
                              "exit 0\n$");
    // Each wparam is high * 65536 + low, for example 65540 = 1 * 65536 + 4. The trailing $ means
    // nothing may follow "exit 0".
    EXPECT_TRUE(std::regex_search(r.out, expected)) << r.out;
    // The peer gets RETURN set to the job number, and DIR defaults to the data folder inside the
    // settings folder.
    EXPECT_NE(r.out.find("started " + kBin +
                         "tn-protocol-peer RETURN=4321 DIR=" + dir_.File("settings") + "/data\n"),
              std::string::npos)
        << r.out;
}

TEST_F(NorvikHostSimTest, ReadOnlyRunClosesWithLowWordOne) {
    // With TN_PEER_WAIT_QUERY=0 and no --query, the peer closes at once; 65537 is high 1, low 1.
    const auto r = Host("--job 7 --readonly", "", "TN_PEER_WAIT_QUERY=0");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    EXPECT_NE(r.out.find("NorvikCentralMessaging wparam=65537 low=1 high=1 lparam=7\nexit 0\n"),
              std::string::npos)
        << r.out;
}

TEST_F(NorvikHostSimTest, HostIsFoundByClassAndTitleWithoutReceiverHandle) {
    const auto r = Host("--job 12 --receiver-handle none --message-names HostMsg StartMsg", "",
                        "TN_PEER_WAIT_QUERY=0");
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    // Without a receiver handle, the start message still carries the peer window, under the name
    // given to --message-names.
    EXPECT_EQ(NumberAfter(r.out, "StartMsg wparam="), NumberAfter(r.out, "peer window "));
    EXPECT_NE(r.out.find("HostMsg wparam=65540 low=4 high=1 lparam=12\n"), std::string::npos)
        << r.out;
}

TEST_F(NorvikHostSimTest, ExitCodeOfTheProgramIsPassedOn) {
    const std::string program = dir_.File("fails.sh");
    test::WriteBytes(program, "#!/bin/sh\necho \"args: $*\"\nexit 5\n");
    fs::permissions(program, fs::perms::owner_all);
    const auto r = Host("--job 3 --data /x/Y --readonly", program);
    EXPECT_EQ(r.exitCode, 5);
    // --data replaces the default DIR, and --readonly adds a READONLY argument.
    EXPECT_NE(r.out.find("args: RETURN=3 DIR=/x/Y READONLY\n"), std::string::npos) << r.out;
    // The script's exit code 5 is printed, and it also becomes the host's own exit code.
    EXPECT_NE(r.out.find("exit 5\n"), std::string::npos) << r.out;
}

TEST_F(NorvikHostSimTest, SettingsAndRegistryAreWrittenForTheProgram) {
    const std::string program = dir_.File("show.sh");
    // The script prints the three ini files the host writes under the folders it passes in
    // TN_USER_APPDATA and TN_COMMON_APPDATA.
    test::WriteBytes(program,
                     "#!/bin/sh\ncat \"$TN_USER_APPDATA/Brantle Norvik/registry.ini\" "
                     "\"$TN_USER_APPDATA/Brantle Norvik/NorvikCentral.ini\" "
                     "\"$TN_COMMON_APPDATA/Brantle Norvik/NorvikCentral_AllUsers.ini\"\n");
    fs::permissions(program, fs::perms::owner_all);
    // The user-ini value holds a space, so it is single-quoted here for the shell.
    const auto r = Host(
        "--software-provider 1 --kestrane /opt/k.so --user-ini 'Directories/ClientDataDir=/d 1' "
        "--common-ini DataSource/AllowMultiDBSimultaneously=1",
        program);
    ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
    const long long host = NumberAfter(r.out, "host window ");
    // Every entry ends in \r\n, and RECEIVER_HANDLE must equal the host window the run printed.
    for (const std::string& line : std::vector<std::string>{
             "[Software\\TaxNorvik]\r\n", "REGISTER_MESSAGE_NAME_1=NorvikCentralMessaging\r\n",
             "REGISTER_MESSAGE_NAME_2=NorvikModuleStartMessage\r\n",
             "RECEIVER_HANDLE=" + std::to_string(host) + "\r\n", "SoftwareProvider=1\r\n",
             "KestraneDLL=/opt/k.so\r\n", "[Directories]\r\nClientDataDir=/d 1\r\n",
             "[DataSource]\r\nAllowMultiDBSimultaneously=1\r\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

TEST_F(NorvikHostSimTest, QueryCommandAsksAnyWindow) {
    // The query command needs no peer; when no window answers, it prints "no answer" and still
    // exits 0.
    const auto r =
        test::RunCommand("env XDG_RUNTIME_DIR=" + test::ShellQuote(dir_.File("run")) + " " +
                         test::ShellQuote(kBin + "norvik-host-sim") + " query --settings " +
                         test::ShellQuote(dir_.File("s")) + " 4242");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "query 4242 wparam=3 -> no answer\n");
}

TEST_F(NorvikHostSimTest, LibraryHostCheckPassesOrFailsByCentralVersion) {
    const std::string form = dir_.File("1234.FRM");
    const std::string library = std::string(TN_BINARY_DIR) + "/lib/libTN2008DJdll.so";
    // An empty version leaves --central-version off the command line.
    auto run = [&](const std::string& version) {
        return test::RunCommand(test::ShellQuote(kBin + "norvik-host-sim") + " library " +
                                (version.empty() ? "" : "--central-version " + version + " ") +
                                test::ShellQuote(library) + " " + test::ShellQuote(form));
    };
    for (const std::string version : {"", "1.7.4.0", "2.0.0.0"}) {
        const auto r = run(version);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("open -> 0\n"), std::string::npos) << version << r.out;
        EXPECT_EQ(r.out.find("library message"), std::string::npos) << r.out;
    }
    const auto old = run("1.7.3.9");
    EXPECT_EQ(old.exitCode, 0) << old.err;
    EXPECT_NE(old.out.find("/NorvikCentral.exe\n"), std::string::npos) << old.out;
    for (const char* result : {"open -> -2\n", "validate -> -2\n", "close -> -2\n"})
        EXPECT_NE(old.out.find(result), std::string::npos) << old.out;
    EXPECT_NE(old.out.find("library message 1: This version of TaxNorvik requires a later "
                           "version of Norvik Central than you are using.\n\nYour version is "
                           "1.7.3.9\n"),
              std::string::npos)
        << old.out;
}

}  // namespace
}  // namespace tn

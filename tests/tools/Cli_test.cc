// tn2008dj-cli run as a program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tn::test {
namespace {

// The fixture runs the built CLI as a separate program; dir_ holds the forms and any files a
// command writes.
class Cli : public ::testing::Test {
  protected:
    static std::string CliPath() {
        return ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli");
    }
    CommandResult Run(const std::string& args) { return RunCommand(CliPath() + " " + args); }
    // Runs in the test's folder.
    CommandResult RunIn(const std::string& args) {
        // The && runs the CLI only once cd has succeeded, so relative names land in the test's
        // folder.
        return RunCommand("cd " + ShellQuote(dir_.Path().string()) + " && " + CliPath() + " " +
                          args);
    }
    std::string Form(const std::string& name = "1234.FRM") { return ShellQuote(dir_.File(name)); }

    // The worked example claim: one claim line, ABN typed with spaces.
    void MakeExample() {
        // set creates the form, and the ABN is single-quoted so the shell passes "14=12 345 678
        // 901" as one argument.
        const CommandResult run =
            Run("set " + Form() +
                " 3=12345678 '14=12 345 678 901' 5=001 15=01/07/2007 16=30/06/2008"
                " 17=15/07/2008 10=30 --claim CAT1:1000");
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }

    TempDir dir_;
};

TEST_F(Cli, ElsPrintsTheWorkedExampleLineForLine) {
    MakeExample();
    // This is a byte copy of the form, compared again after els runs.
    const std::string before = ReadBytes(dir_.File("1234.FRM"));
    const CommandResult run = Run("els " + Form());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The ELS shows the ABN without its spaces, the dates as DDMMYYYY (15/07/2008 as
    // ^FGO15072008), and the claim line as ^IJKCAT1 then ^GLW1000.
    EXPECT_EQ(run.out,
              "^AWRDJ\n^ABB2008\n^AAE12345678\n^EBN12345678901\n^ECY001\n^IJPPSO\n^GMDCLAP\n"
              "^IJISTD\n^IJOCLM\n^IJM01072007\n^IJN30062008\n^IJKCAT1\n^GLW1000\n^FGO15072008\n"
              "^FCT30\n^ZZZ\n");
    EXPECT_EQ(ReadBytes(dir_.File("1234.FRM")), before) << "els saves nothing";
}

TEST_F(Cli, ShowListsFieldsWithTheirNamesAndClaimLineItems) {
    MakeExample();
    const CommandResult run = Run("show " + Form());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // A list field shows its item count and its items; one claim line is two items, category then
    // amount.
    for (const std::string line :
         {"0: \n", "3 tax agent number: 12345678\n", "5 ABN division part: 001\n",
          "8 claim application type: CLM\n", "14 client's ABN: 12 345 678 901\n",
          "17 declaration date: 15/07/2008\n",
          "20 claim lines: list of 2 item(s)\n  [0]: CAT1\n  [1]: 1000\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
    }
}

TEST_F(Cli, SetChangesAnExistingForm) {
    MakeExample();
    ASSERT_EQ(Run("set " + Form() + " 3=87654321 --claim CAT2:5,CAT3:6").exitCode, 0);
    const CommandResult run = Run("els " + Form());
    EXPECT_NE(run.out.find("^AAE87654321\n"), std::string::npos);
    // --claim sets the claim lines to CAT2 and CAT3 in the order given.
    EXPECT_NE(run.out.find("^IJKCAT2\n^GLW5\n^IJKCAT3\n^GLW6\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("^ECY001\n"), std::string::npos) << "other fields kept";
}

TEST_F(Cli, BadArgumentsAndFilesExitTwoWithOneLine) {
    // The literal is split so that c does not join the \x00 hex escape, and the explicit length of
    // 5 keeps the embedded NUL.
    WriteBytes(dir_.File("bad.FRM"), std::string("\x09\x00"
                                                 "cut",
                                                 5));
    // Usage errors (no command, an unknown command, no operand, bad field settings) and unreadable
    // files all exit 2.
    const std::string cases[] = {
        "",
        "frobnicate " + Form(),
        "show",
        "show " + Form("missing.FRM"),
        "show " + Form("bad.FRM"),
        "set " + Form() + " 500=x",
        "set " + Form() + " x=1",
        "set " + Form() + " novalue",
        "set " + Form() + " --claim CAT1",
        "els " + Form("missing.FRM"),
    };
    for (const std::string& args : cases) {
        const CommandResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_FALSE(run.err.empty()) << args;
        // For these the message is one line, so its first newline is its last character; "show"
        // alone lacks the trailing space and is not checked.
        if (args.rfind("set", 0) == 0 || args.rfind("show ", 0) == 0 || args.rfind("els", 0) == 0) {
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << args << ": " << run.err;
        }
    }
}

// A file that is missing is said to be missing; a path that is there but is no regular file,
// or cannot be examined, says so instead, and nothing is written.
TEST_F(Cli, PathsThatAreNoFileToReadSayWhy) {
    const std::string missing = dir_.File("missing.FRM");
    std::filesystem::create_directory(dir_.File("folder.FRM"));
    // A relative link resolves in its own folder, so loop.FRM points at itself and cannot be
    // opened.
    std::filesystem::create_symlink("loop.FRM", dir_.File("loop.FRM"));
    struct TCase {
        std::string Path;
        std::string Says;
    };
    // The missing path and the looping link must name the path in the message; the folder and
    // /dev/null must say they are not a regular file.
    const TCase cases[] = {
        {missing, missing},
        {dir_.File("folder.FRM"), "not a regular file"},
        {"/dev/null", "not a regular file"},
        {dir_.File("loop.FRM"), dir_.File("loop.FRM")},
    };
    const std::string out = dir_.File("out.pdf");
    // Every path goes to each of the four reading commands, and export also gets an output path.
    for (const TCase& c : cases) {
        for (const std::string command : {"show ", "validate ", "export ", "check-els "}) {
            // validate and check-els take a folder as a batch of the files in it.
            const bool batch = command == "validate " || command == "check-els ";
            // validate and check-els walk a folder instead of refusing it, so the folder case is
            // skipped for them.
            if (batch && c.Path == dir_.File("folder.FRM")) continue;
            const std::string args = command + ShellQuote(c.Path) +
                                     (command == "export " ? " " + ShellQuote(out) : "");
            const CommandResult run = Run(args);
            EXPECT_EQ(run.exitCode, 2) << args;
            EXPECT_NE(run.err.find(c.Says), std::string::npos) << args << ": " << run.err;
            // "no such " appears exactly for the missing path, and not for the folder, /dev/null
            // or the link loop.
            EXPECT_EQ(run.err.find("no such ") != std::string::npos, c.Path == missing)
                << args << ": " << run.err;
        }
    }
    // No case gets as far as writing the export file.
    EXPECT_FALSE(std::filesystem::exists(out));
}

// Every command takes -h and --help (usage on standard output, exit 0, nothing else done).
TEST_F(Cli, HelpPrintsTheCommandsUsageAndDoesNothingElse) {
    const std::string commands[] = {"show", "set", "els", "validate", "check-els", "export"};
    for (const std::string& command : commands) {
        // Help given after an operand still wins, and "help command" makes the same request.
        for (const std::string& args : {command + " --help", command + " -h",
                                        command + " " + Form() + " --help", "help " + command}) {
            // Run in the test's folder: a file named after an option would appear there.
            const CommandResult run = RunIn(args);
            EXPECT_EQ(run.exitCode, 0) << args << ": " << run.err;
            EXPECT_EQ(run.out.rfind("usage: tn2008dj-cli " + command + " ", 0), 0u)
                << args << ": " << run.out;
            EXPECT_EQ(run.err, "") << args;
            // The empty folder shows that nothing was created, not even the form that set names.
            EXPECT_TRUE(std::filesystem::is_empty(dir_.Path())) << args << " left a file";
        }
    }
    for (const std::string args : {"--help", "-h", "help"}) {
        const CommandResult run = Run(args);
        EXPECT_EQ(run.exitCode, 0) << args;
        // Top-level help starts with show's usage and names check-els as well.
        EXPECT_EQ(run.out.rfind("usage: tn2008dj-cli show ", 0), 0u) << args << ": " << run.out;
        EXPECT_NE(run.out.find("tn2008dj-cli check-els "), std::string::npos) << run.out;
    }
}

// "--" ends the options: what follows is a file name or a field, even when it looks like an
// option.
TEST_F(Cli, DoubleDashEndsTheOptions) {
    // The file is created in the test's folder and named --help.
    const CommandResult set = RunIn("set -- --help 3=12345676");
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.out, "saved --help\n");
    ASSERT_TRUE(std::filesystem::exists(dir_.File("--help")));
    struct TCase {
        std::string Args;
        std::string Out;
    };
    // Each command must act on the file named --help instead of printing usage; validate reports
    // V17 because the form holds only field 3.
    const std::vector<TCase> cases = {
        {"show -- --help", "3 tax agent number: 12345676\n"},
        {"els -- --help", "^AAE12345676\n"},
        {"validate --all -- --help", "V17 - Mandatory field not present or complete"},
        {"check-els -- -h", ""},  // not a file: refused as one, not taken as the option
    };
    for (const TCase& c : cases) {
        const CommandResult run = RunIn(c.Args);
        EXPECT_NE(run.out.find(c.Out), std::string::npos) << c.Args << ": " << run.out << run.err;
        // Finding usage: in the output would mean the name after "--" was taken as the help
        // option.
        EXPECT_EQ(run.out.find("usage:"), std::string::npos) << c.Args;
    }
    // -h is looked up as a file name and reported missing.
    EXPECT_EQ(RunIn("check-els -- -h").err, "tn2008dj-cli: no such ELS file: -h\n");
}

// An option a command does not know is refused before anything is read or written.
TEST_F(Cli, UnknownOptionsAreRefused) {
    MakeExample();
    // This copy is kept to show that no refused command changed the form.
    const std::string before = ReadBytes(dir_.File("1234.FRM"));
    struct TCase {
        std::string Args;
        std::string Err;
    };
    // Values are checked as well: --jobs accepts only 1 to 256, and both 0 and a non-number are
    // refused with the same wording.
    const std::vector<TCase> cases = {
        {"show --all " + Form(), "unknown option --all"},
        {"show -x " + Form(), "unknown option -x"},
        {"set " + Form() + " --force 3=1", "unknown option --force"},
        {"set " + Form() + " -v", "unknown option -v"},
        {"set " + Form() + " --claim", "--claim needs a value"},
        {"els --writ " + Form(), "unknown option --writ"},
        {"els --write=yes " + Form(), "--write takes no value"},
        {"validate --al " + Form(), "unknown option --al"},
        {"validate --jobs", "--jobs needs a value"},
        {"validate --jobs 0 " + Form(), "--jobs takes a number from 1 to 256, not 0"},
        {"validate --jobs x " + Form(), "--jobs takes a number from 1 to 256, not x"},
        {"check-els --json=1 " + Form(), "--json takes no value"},
        {"check-els --write " + Form(), "unknown option --write"},
        {"export --pdf " + Form() + " " + ShellQuote(dir_.File("out.rtf")), "unknown option --pdf"},
    };
    for (const TCase& c : cases) {
        const CommandResult run = RunIn(c.Args);
        EXPECT_EQ(run.exitCode, 2) << c.Args;
        EXPECT_EQ(run.err, "tn2008dj-cli: " + c.Err + "\n") << c.Args;
        EXPECT_EQ(run.out, "") << c.Args;
    }
    EXPECT_EQ(ReadBytes(dir_.File("1234.FRM")), before);
    // Neither an ELS file nor the export target appears.
    EXPECT_FALSE(std::filesystem::exists(dir_.File("1234.ELS")));
    EXPECT_FALSE(std::filesystem::exists(dir_.File("out.rtf")));
}

// Output that cannot be written is a failure (exit 2, a message on standard error), whatever
// the command found.
TEST_F(Cli, OutputThatCannotBeWrittenExitsTwo) {
    MakeExample();
    const std::vector<std::string> cases = {
        "show " + Form(),
        "els " + Form(),
        "set " + Form() + " 3=12345676",
        "validate --all " + Form(),
        "validate --jobs 2 " + Form() + " " + Form(),
        "validate --json " + Form(),
        "check-els --json " + Form(),
        "export " + Form() + " " + ShellQuote(dir_.File("out.rtf")),
        "show --help",
    };
    for (const std::string& args : cases) {
        // Every write to /dev/full fails, so each command, help included, must notice that its
        // standard output could not be written.
        const CommandResult run = RunCommand("{ " + CliPath() + " " + args + " >/dev/full; }");
        // The exit code is 2 even when the command itself succeeded, as with show --help.
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_NE(run.err.find("tn2008dj-cli: cannot write to standard output\n"),
                  std::string::npos)
            << args << ": " << run.err;
    }
}

}  // namespace
}  // namespace tn::test

// tn2008dj-cli run as a program.
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace tn::test {
namespace {

class Cli : public ::testing::Test {
  protected:
    CommandResult Run(const std::string& args) {
        return RunCommand(ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli") + " " +
                          args);
    }
    std::string Form(const std::string& name = "1234.FRM") { return ShellQuote(dir_.File(name)); }

    // The worked example claim: one claim line, ABN typed with spaces.
    void MakeExample() {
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
    const std::string before = ReadBytes(dir_.File("1234.FRM"));
    const CommandResult run = Run("els " + Form());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "^AWRDJ\n^ABB2008\n^AAE12345678\n^EBN12345678901\n^ECY001\n^IJPPSO\n^GMDCLAP\n"
              "^IJISTD\n^IJOCLM\n^IJM01072007\n^IJN30062008\n^IJKCAT1\n^GLW1000\n^FGO15072008\n"
              "^FCT30\n^ZZZ\n");
    EXPECT_EQ(ReadBytes(dir_.File("1234.FRM")), before) << "els saves nothing";
}

TEST_F(Cli, ShowListsFieldsAndClaimLineItems) {
    MakeExample();
    const CommandResult run = Run("show " + Form());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("3: 12345678\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("8: CLM\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("20: list of 2 item(s)\n  [0]: CAT1\n  [1]: 1000\n"), std::string::npos)
        << run.out;
}

TEST_F(Cli, SetChangesAnExistingForm) {
    MakeExample();
    ASSERT_EQ(Run("set " + Form() + " 3=87654321 --claim CAT2:5,CAT3:6").exitCode, 0);
    const CommandResult run = Run("els " + Form());
    EXPECT_NE(run.out.find("^AAE87654321\n"), std::string::npos);
    EXPECT_NE(run.out.find("^IJKCAT2\n^GLW5\n^IJKCAT3\n^GLW6\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("^ECY001\n"), std::string::npos) << "other fields kept";
}

TEST_F(Cli, BadArgumentsAndFilesExitTwoWithOneLine) {
    WriteBytes(dir_.File("bad.FRM"), std::string("\x09\x00"
                                                 "cut",
                                                 5));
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
        if (args.rfind("set", 0) == 0 || args.rfind("show ", 0) == 0 || args.rfind("els", 0) == 0) {
            EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << args << ": " << run.err;
        }
    }
}

}  // namespace
}  // namespace tn::test

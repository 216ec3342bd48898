// tn2008dj-cli check-els on raw ELS texts.
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace tn::test {
namespace {

// The DJ text lacks its closing ^ZZZ, so each test appends that, or a schedule before it.
const char kDJ[] =
    "^AWRDJ\n^ABB2008\n^AAE12345676\n^EBN51824753556\n^ECY001\n^IJPPSO\n^GMDCLAP\n^IJISTD\n"
    "^IJOCLM\n^IJM01072007\n^IJN30062008\n^IJKCAT1\n^GLW1000\n^FGO15072008\n^FCT30\n";

class CheckEls : public ::testing::Test {
  protected:
    // Every call rewrites t.ELS, so each run checks only the text just given.
    CommandResult Run(const std::string& text, const std::string& options) {
        WriteBytes(dir_.File("t.ELS"), text);
        return RunCommand(ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli") +
                          " check-els " + options + " " + ShellQuote(dir_.File("t.ELS")));
    }
    static std::string Crlf(const std::string& text) {
        std::string out;
        for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    }
    TempDir dir_;
};

TEST_F(CheckEls, ValidTextWithLfOrCrLfLineEnds) {
    const std::string text = std::string(kDJ) + "^ZZZ\n";
    // The same claim with LF ends, with CR LF ends, and with no newline after ^ZZZ: each passes
    // and prints nothing.
    for (const std::string& variant : {text, Crlf(text), text.substr(0, text.size() - 1)}) {
        const CommandResult run = Run(variant, "--all");
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(CheckEls, InvalidTextStopsAtTheFirstErrorUnlessAll) {
    std::string text = std::string(kDJ) + "^ZZZ\n";
    text.replace(text.find("12345676"), 8, "12345678");
    text.replace(text.find("51824753556"), 11, "51824753557");
    // Without --all only the first message, V21, is printed; --all adds V1200.
    EXPECT_EQ(Run(text, "").out, "V21 - Invalid tax agent number\n");
    const CommandResult all = Run(text, "--all");
    EXPECT_EQ(all.exitCode, 1);
    EXPECT_EQ(all.out, "V21 - Invalid tax agent number\nV1200 - Invalid ABN\n");
}

TEST_F(CheckEls, TestReturnOption) {
    // With --test-return the production tax agent number and ABN each give a message, V1211 then
    // V1204.
    const CommandResult run = Run(std::string(kDJ) + "^ZZZ\n", "--all --test-return");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "V1211 - Test returns cannot have production tax agent numbers\n"
              "V1204 - Test returns cannot have production ABN's\n");
}

TEST_F(CheckEls, UnknownScheduleIsAnError) {
    const CommandResult run = Run(std::string(kDJ) + "^XXXQ\n^ZZZ\n", "--all");
    // An unknown schedule is a failure (exit 2 and a message on standard error), not a validation
    // finding.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "tn2008dj-cli: Unknown schedule \"Q\" found in ELS file.\n");
}

TEST_F(CheckEls, ScheduleFindingsFollowTheFormsOwn) {
    std::string text = std::string(kDJ) + "^XXXZ\n^GSI51824753556\n^ZZZ\n";
    text.replace(text.find("12345676"), 8, "12345678");
    const CommandResult run = Run(text, "--all");
    EXPECT_EQ(run.exitCode, 1);
    const size_t form = run.out.find("V21 - Invalid tax agent number\n");
    const size_t schedule =
        run.out.find("V368 - Schedule type is not valid for this return form\n");
    ASSERT_NE(form, std::string::npos) << run.out;
    ASSERT_NE(schedule, std::string::npos) << run.out;
    // The form's own message comes first, at offset 0, and the schedule's V368 comes after it.
    EXPECT_EQ(form, 0u) << run.out;
    EXPECT_LT(form, schedule);
}

TEST_F(CheckEls, MalformedTextsAreErrors) {
    // An empty text, a text without its leading caret and a missing file each exit 2.
    EXPECT_EQ(Run("", "").exitCode, 2);
    EXPECT_EQ(Run("AWRDJ\n^ZZZ\n", "").exitCode, 2);
    EXPECT_EQ(RunCommand(ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli") +
                         " check-els /no/such/file.ELS")
                  .exitCode,
              2);
}

}  // namespace
}  // namespace tn::test

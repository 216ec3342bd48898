// tn2008dj-cli export: the claim report written as PDF, Rich Text or Excel without a window.
#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace tn::test {
namespace {

class CliExport : public ::testing::Test {
  protected:
    CommandResult Run(const std::string& args) {
        // env -u DISPLAY removes DISPLAY from the environment, so export must work with no display
        // at all.
        return RunCommand("env -u DISPLAY " +
                          ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli") + " " + args);
    }
    std::string Sample() { return ShellQuote(std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM"); }
    TempDir dir_;
};

TEST_F(CliExport, WritesEachTypeByItsExtension) {
    // The extension picks the type whatever its case; each pair gives the bytes the written file
    // must start with, and the third is built with an explicit length of four.
    const std::pair<const char*, std::string> cases[] = {
        {"claim.pdf", "%PDF-"},
        {"claim.RTF", "{\\rtf1"},
        {"claim.xls", std::string("\xD0\xCF\x11\xE0", 4)}};
    for (const auto& [name, start] : cases) {
        const CommandResult run = Run("export " + Sample() + " " + ShellQuote(dir_.File(name)));
        EXPECT_EQ(run.exitCode, 0) << name << ": " << run.err;
        EXPECT_EQ(run.out, "wrote " + dir_.File(name) + "\n");
        EXPECT_EQ(ReadBytes(dir_.File(name)).substr(0, start.size()), start) << name;
    }
    // The claim lines carry their category texts.
    EXPECT_NE(ReadBytes(dir_.File("claim.RTF")).find("CAT1 - Re-refined Base Oil"), std::string::npos);
}

TEST_F(CliExport, AnInvalidFormIsStillWrittenWithItsFirstErrorAndExitOne) {
    const std::string form = dir_.File("bad.FRM");
    // set makes a new form with field 3 set to 1 and one claim line, so the form fails validation.
    ASSERT_EQ(Run("set " + ShellQuote(form) + " 3=1 --claim CAT1:5").exitCode, 0);
    const CommandResult run = Run("export " + ShellQuote(form) + " " + ShellQuote(dir_.File("bad.rtf")));
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Standard output starts with the first V message.
    EXPECT_EQ(run.out.rfind("V", 0), 0u) << run.out;
    // The report is still written, carrying the invalid-form banner.
    EXPECT_NE(ReadBytes(dir_.File("bad.rtf")).find("FORM CONTAINS V-ERRORS AND IS NOT VALID"),
              std::string::npos);
}

TEST_F(CliExport, RefusesBadArgumentsAndLeavesNoFileBehind) {
    // The cases are an unknown extension, a missing form, a missing output folder and a missing
    // output operand; each exits 2 with a message, and the folder stays empty.
    const std::string cases[] = {
        "export " + Sample() + " " + ShellQuote(dir_.File("claim.doc")),
        "export " + ShellQuote(dir_.File("missing.FRM")) + " " + ShellQuote(dir_.File("x.pdf")),
        "export " + Sample() + " " + ShellQuote(dir_.File("no-such-folder/x.xls")),
        "export " + Sample()};
    for (const std::string& args : cases) {
        const CommandResult run = Run(args);
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_FALSE(run.err.empty()) << args;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir_.Path()));
}

}  // namespace
}  // namespace tn::test

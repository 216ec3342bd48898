/*
 * Tests ShellErrorMessage's table from error code to text, and ExecuteFile, which hands a file to
 * the xdg-open found on PATH and reports failures through the dialog layer. The fixture puts a
 * script of that name in a temporary bin directory and makes it the only PATH entry. The script
 * logs each argument it gets, so a test can check exactly what was passed and whether it ran at
 * all. RecordingDialogs captures every message that would be shown.
 */
#include "app/shell/ExecuteFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/text/Errors.h"
#include "support/RecordingDialogs.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace tn {
namespace {
namespace fs = std::filesystem;

// Code 3 quotes only the directory part of the file, keeping its trailing slash. Code 0 and code 2
// quote the whole path.
TEST(ShellErrorMessageTest, EveryCodeOfTheTable) {
    const std::string f = "/jobs/77/Claim 77.pdf";
    const std::vector<std::pair<int, std::string>> table = {
        {0, "Not enough resources to show file \"/jobs/77/Claim 77.pdf\""},
        {2, "The specified file \"/jobs/77/Claim 77.pdf\" was not found."},
        {3, "The specified path \"/jobs/77/\" was not found."},
        {5, "The operating system denied access to the specified file."},
        {8, "There was not enough memory to complete the operation."},
        {11, "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {26, "A sharing violation occurred."},
        {27, "The filename association is incomplete or invalid."},
        {28, "The DDE transaction could not be completed because the request timed out."},
        {29, "The DDE transaction failed."},
        {30,
         "The DDE transaction could not be completed because other DDE transactions were "
         "being processed."},
        {31, "There is no application associated with the given filename extension."},
        {32, "The specified dynamic-link library was not found."},
    };
    for (const auto& [code, text] : table) EXPECT_EQ(ShellErrorMessage(code, f), text) << code;
    // Codes outside the table give an empty string.
    for (int silent : {1, 4, 6, 7, 9, 10, 12, 25}) EXPECT_EQ(ShellErrorMessage(silent, f), "");
}

// A stand-in "xdg-open" on PATH that records its arguments.
class ExecuteFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(dir_.File("bin"));
        // Each argument is appended on its own line. No log file at all means the script never
        // ran.
        test::WriteBytes(dir_.File("bin/xdg-open"),
                         "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"" +
                             dir_.File("log") + "\"; done\n");
        // owner_all includes execute permission; without it the script could not be run from PATH.
        fs::permissions(dir_.File("bin/xdg-open"), fs::perms::owner_all);
        // PATH holds only this directory, so no system opener can be reached.
        env_.Set("PATH", dir_.File("bin"));
    }
    test::TempDir dir_;
    test::ScopedEnv env_;
    test::RecordingDialogs dialogs_;
};

TEST_F(ExecuteFileTest, OpensTheFileAndReportsNothing) {
    // The quote, the $(...) and the semicolon in the name check that it reaches the opener as one
    // argument, with no shell expanding it.
    const std::string file = dir_.File("it's \"$(reboot)\"; x.pdf");
    test::WriteBytes(file, "%PDF");
    EXPECT_TRUE(ExecuteFile(file));
    EXPECT_EQ(test::ReadBytes(dir_.File("log")), file + "\n");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(ExecuteFileTest, FailuresAreReportedByVariant) {
    const std::string missing = dir_.File("missing.pdf");
    // With false as the last argument, a failure returns false and shows nothing.
    EXPECT_FALSE(ExecuteFile(missing, "", false));
    EXPECT_TRUE(dialogs_.messages.empty());

    // The short form reports a missing file as a Plain message. The operation form called with
    // true reports as Information, and for a missing directory it uses the path text of code 3.
    EXPECT_FALSE(ExecuteFile(missing));
    EXPECT_FALSE(ExecuteFile(kFileOperationPrint, dir_.File("none/x.pdf"), "", true));
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_EQ(dialogs_.messages[0].kind, TMessageKind::Plain);
    EXPECT_EQ(dialogs_.messages[0].text, "The specified file \"" + missing + "\" was not found.");
    EXPECT_EQ(dialogs_.messages[1].kind, TMessageKind::Information);
    EXPECT_EQ(dialogs_.messages[1].text,
              "The specified path \"" + dir_.File("none/") + "\" was not found.");
    // Neither failure got as far as running the opener.
    EXPECT_FALSE(fs::exists(dir_.File("log")));
}

TEST_F(ExecuteFileTest, UnknownOperationIsAnError) {
    // -1 and 3 fall outside the accepted operation values, and both throw ETaxError with the same
    // text.
    for (int op : {-1, 3}) {
        try {
            ExecuteFile(op, dir_.File("x"), "", true);
            ADD_FAILURE() << op;
        } catch (const ETaxError& e) {
            EXPECT_STREQ(e.what(), "Unknown file operation");
        }
    }
    // Explore on an existing directory succeeds.
    EXPECT_TRUE(ExecuteFile(kFileOperationExplore, dir_.Path().string(), "", true));
}

}  // namespace
}  // namespace tn

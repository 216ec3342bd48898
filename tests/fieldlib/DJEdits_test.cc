// Each V edit of the DJ form failing alone, reported with its exact message through the
// library's error list and through `tn2008dj-cli validate --all`.
#include <gtest/gtest.h>

#include <ctime>

#include "LibraryApi.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

// Quoted because the path is pasted into a shell command line for RunCommand, and the build folder
// may contain spaces.
std::string Cli() {
    return ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli");
}

// The sample claim: valid on a production return.
const char kValidForm[] =
    "2=N 3=12345676 5=001 8=CLM 10=30 '14=51 824 753 556' 15=01/07/2007 16=30/06/2008 "
    "17=15/07/2008 --claim CAT1:125000,CAT3:40000";

// Adds 36 hours rather than 24 so the local date is always later than today, even across a 25-hour
// daylight-saving day; at 23:00 it lands two dates ahead, which still trips V253.
std::string Tomorrow() {
    const std::time_t t = std::time(nullptr) + 36 * 3600;
    // Sixteen bytes hold the ten characters of DD/MM/YYYY and the terminating NUL.
    char text[16];
    std::strftime(text, sizeof text, "%d/%m/%Y", std::localtime(&t));
    return text;
}

struct Case {
    const char* name;
    std::string changes;   // `set` arguments applied over the valid form
    std::string messages;  // every message, each followed by \n
};

// Each case changes only what one edit needs, so exactly that edit fails; the "valid" case changes
// nothing and expects no message and exit code 0.
std::vector<Case> Cases() {
    return {
        {"valid", "", ""},
        {"V7", "--claim CAT1:123456789012",
         "V7 - Maximum field length of 11 exceeded (Quantity)\r\n"},
        {"V11", "17=31/02/2008",
         "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid date "
         "(Date declaration made)\r\n"},
        {"V17", "10=",
         "V17 - Mandatory field not present or complete (Time taken to complete form (minutes))\n"},
        {"V21", "3=12345678", "V21 - Invalid tax agent number\n"},
        {"V35", "5=000",
         "V35 - Invalid code provided (Australian Business Number - Division Part)\n"},
        {"V44", "--claim CAT1:12a", "V44 - Invalid integer field (Quantity)\r\n"},
        {"V55",
         "--claim " +
             [] {
                 std::string claims;
                 // Builds 21 comma-separated claims, AB01:1 through AB01:21: the first gets no
                 // comma, then i = 1 appends ",AB01:2", and so on, enough occurrences to trip V55.
                 for (int i = 0; i < 21; ++i)
                     claims += std::string(i ? "," : "") + "AB01:" + std::to_string(i + 1);
                 return claims;
             }(),
         "V55 - Number of occurrences for this field exceeded (IJK-GLW)\n"},
        {"V1200", "'14=51 824 753 557'", "V1200 - Invalid ABN\n"},
        {"V1204 production", "'14=84 111 122 223'",
         "V1204 - Production returns cannot have test ABN's\n"},
        {"V1204 test", "2=Y 3=00013000", "V1204 - Test returns cannot have production ABN's\n"},
        {"V1211 production", "3=00013000",
         "V1211 - Production returns cannot have test tax agent numbers\n"},
        {"V1211 test", "2=Y '14=84 111 122 223'",
         "V1211 - Test returns cannot have production tax agent numbers\n"},
        {"V1930", "16=30/06/2007", "V1930 - Fuel Purchase dates incorrect\n"},
        {"V1936", "--claim CAT1:1,CAT1:2", "V1936 - Similar category details not permitted\n"},
        {"V253", "17=" + Tomorrow(),
         "V253 - Date declaration made cannot be greater than today's date\n"},
    };
}

TEST(DJEdits, EachFailingAloneReportsItsExactMessage) {
    const LibraryApi& api = Library();
    for (const Case& c : Cases()) {
        // A fresh folder for each case, so no form from an earlier case is reused.
        TempDir dir;
        const std::string form = ShellQuote(dir.File("1.FRM"));
        // The changes follow the valid form on the command line so they replace its values;
        // failing here ends the test, since every later check reads this file.
        const CommandResult made =
            RunCommand(Cli() + " set " + form + " " + kValidForm + " " + c.changes);
        ASSERT_EQ(made.exitCode, 0) << c.name << made.err;

        // The CLI prints each message on its own line, as it is.
        const CommandResult run = RunCommand(Cli() + " validate --all " + form);
        EXPECT_EQ(run.out, c.messages) << c.name;
        // Exit code 1 whenever any message is expected, and 0 only for the valid form.
        EXPECT_EQ(run.exitCode, c.messages.empty() ? 0 : 1) << c.name << run.err;

        // The library ends each message with CR LF.
        std::string expectedList;
        // Turns each LF into CR LF, so "V21 - Invalid tax agent number\n" becomes "...number\r\n".
        for (char ch : c.messages)
            expectedList += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        // The library gets the raw path; only the shell needs quoting.
        ASSERT_EQ(api.tnDoCommand(TN_CMD_OPEN, dir.File("1.FRM").c_str(), 0), TN_OK);
        // GetVBVErrorLst writes through the pointer into this 4096-byte buffer and returns the
        // list length, so only that many bytes are compared.
        std::string buffer(4096, '\0');
        char* bufferPtr = buffer.data();
        const int32_t length = api.GetVBVErrorLst(&bufferPtr);
        EXPECT_EQ(buffer.substr(0, static_cast<size_t>(length)), expectedList) << c.name;
        EXPECT_EQ(api.tnDoCommand(TN_CMD_VALIDATE, nullptr, 0),
                  c.messages.empty() ? TN_OK : TN_INVALID)
            << c.name;
        // Closes the shared form so the next case's open starts from nothing; the result is not
        // checked.
        api.tnDoCommand(TN_CMD_CLOSE, nullptr, 0);
    }
}

}  // namespace
}  // namespace tn::test

/*
 * Checks how the startup parameter strings become a job number, a data folder and a read-only
 * flag. It also covers the global setter and getter pair, how a form file name is built from those
 * values, and the strict integer conversion of a job number.
 */
#include "app/shell/StartupParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/Errors.h"

namespace tn {
namespace {

// One table row: the raw parameters and the three fields expected after parsing.
struct ParameterCase {
    const char* name;
    std::vector<std::string> parameters;
    std::string jobNo;
    std::string dataDir;
    bool readOnly;
};

// Keys match in any letter case, and a later key overrides an earlier one. Only the exact word
// READONLY sets the flag. The folder keeps its case, while the job number is upper-cased ("12ab"
// gives "12AB"). Only the first '=' splits, so "/a=b" stays whole.
TEST(StartupParametersTest, CommandLine) {
    const std::vector<ParameterCase> cases = {
        {"host's usual parameters",
         {"RETURN=1234", "DIR=/jobs/Client A", "READONLY"},
         "1234",
         "/jobs/Client A",
         true},
        {"any letter case; the folder keeps its case",
         {"return=77", "dir=/Data/Jobs", "readonly"},
         "77",
         "/Data/Jobs",
         true},
        {"mixed case", {"ReTuRn=5", "Dir=c:\\data", "ReadOnly"}, "5", "c:\\data", true},
        {"later ones win", {"RETURN=1", "DIR=/a", "RETURN=2", "DIR=/b"}, "2", "/b", false},
        {"unknown parameters are ignored",
         {"/X", "READONLYX", "READ", "DIRECTORY=/x", "RETURN", "-DIR=/y", "RETURN=9"},
         "9",
         "",
         false},
        {"empty values", {"RETURN=", "DIR="}, "", "", false},
        {"a job number keeps what follows", {"RETURN=12ab"}, "12AB", "", false},
        {"'=' inside the folder", {"DIR=/a=b"}, "", "/a=b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TStartupParameters p = ParseStartupParameters(c.parameters);
        EXPECT_EQ(p.JobNo, c.jobNo);
        EXPECT_EQ(p.DataDir, c.dataDir);
        EXPECT_EQ(p.ReadOnly, c.readOnly);
    }
}

TEST(StartupParametersTest, SettingReplacesEveryField) {
    // Every field is cleared before parsing, so a shorter command line cannot leave old values
    // behind.
    SetStartupParameters({"RETURN=77", "DIR=/data", "readonly"});
    TStartupParameters p = GetStartupParameters();
    // The folder and job number are joined with one slash, which is added only if the folder lacks
    // it ("/data" and "77" give "/data/77.FRM"; "/jobs/" and "12" give "/jobs/12.FRM").
    EXPECT_EQ(FormFileName(p), "/data/77.FRM");
    EXPECT_TRUE(p.ReadOnly);
    // A command line without the flag clears it (the fields are cleared first).
    SetStartupParameters({"RETURN=8"});
    p = GetStartupParameters();
    EXPECT_EQ(p.JobNo, "8");
    EXPECT_EQ(p.DataDir, "");
    EXPECT_FALSE(p.ReadOnly);
    // This overload sets the three fields directly instead of parsing strings.
    SetStartupParameters("12", "/jobs/", false);
    EXPECT_EQ(FormFileName(GetStartupParameters()), "/jobs/12.FRM");
}

TEST(StartupParametersTest, JobNumberAsInteger) {
    EXPECT_EQ(JobNumberValue("77"), 77);
    EXPECT_EQ(JobNumberValue("2147483647"), 2147483647);
    // Only plain decimal digits within a 32-bit int are accepted. 2147483648 is one past the
    // maximum, and a leading blank, a decimal point or an empty string all throw EConvertError
    // with the text quoted in the message.
    for (const char* bad : {"", "12AB", "2147483648", " 5", "1.0"}) {
        try {
            JobNumberValue(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + std::string(bad) + "' is not a valid integer value");
        }
    }
}

}  // namespace
}  // namespace tn

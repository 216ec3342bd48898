// tn2008dj-cli check-els on DJ texts that carry schedules. The DJ form lists no schedule rule
// of its own, so what is reported comes from the schedules' own specifications; and since the
// DJ form may carry no schedule, every schedule reports V368.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

namespace tn::test {
namespace {

// A DJ claim that passes every rule (the schedules go between FCT and ZZZ).
const char kDJ[] =
    "^AWRDJ\n^ABB2008\n^AAE12345676\n^EBN51824753281\n^ECY001\n^IJPPSO\n^GMDCLAP\n^IJISTD\n"
    "^IJOCLM\n^IJM01072007\n^IJN30062008\n^IJKCAT1\n^GLW1000\n^FGO15072008\n^FCT30\n";

const char kV368[] = "V368 - Schedule type is not valid for this return form\n";
const char kZ[] = "^XXXZ\n^GSI51824753281\n^GSRHarbour Oil Recyclers\n^GRWA\n^GRX1\n^GRYA\n";
const char kL[] = "^XXXL\n^GRWA\n^GRX1\n^GRYA\n";
const char kPerson[] = "^FEGM\n^FDXMR\n^FDYCITIZEN\n^FDZ\n^FEAJOHN\n^FED\n^FEN01011970\n^FEI\n";

class CliSchedules : public ::testing::Test {
  protected:
    // check-els on the DJ text with the schedule lines before its closing ^ZZZ.
    CommandResult Check(const std::string& schedules, const std::string& options = "--all") {
        WriteBytes(dir_.File("claim.ELS"), std::string(kDJ) + schedules + "^ZZZ\n");
        return RunCommand(ShellQuote(std::string(TN_BINARY_DIR) + "/bin/tn2008dj-cli") +
                          " check-els " + ShellQuote(dir_.File("claim.ELS")) + " " + options);
    }
    TempDir dir_;
};

struct TCase {
    const char* Name;
    std::string Schedules;
    std::string Out;
    bool OutStartsWith = false;  // the output begins with Out (more lines follow)
};

TEST_F(CliSchedules, EachScheduleReportsItsOwnRules) {
    const std::string v17 = "V17 - Mandatory field not present or complete (";
    const std::string v485b =
        "V485B - Response not required to public officer/director of the company question (";
    const std::string v403 = "V403 - Non-individual name details incomplete (";
    const std::vector<TCase> cases = {
        {"complete Z", kZ, kV368},
        {"complete L", kL, kV368},
        {"complete A", "^XXXA\n^AEBFuel records\n", kV368},
        {"L without preferences", "^XXXL\n",
         v17 + "Role/s to be updated)\n" + v17 + "Correspondence type/s selected)\n" + v17 +
             "Correspondence to be received by Agent/Client)\n" + kV368},
        {"A without text", "^XXXA\n", v17 + "Text of other attachments)\n" + kV368},
        {"Z role and type twice",
         "^XXXZ\n^GSI51824753281\n^GSRHarbour Oil Recyclers\n^GRWA\n^GRX1\n^GRYA\n^GRWA\n^GRX1\n"
         "^GRYC\n",
         std::string(kV368) +
             "V1623 - A combination of Role and Correspondence type selected more than once\n"},
        {"Z without ABN and TFN, with a trailing numeric",
         "^XXXZ\n^GSL001\n^GSRHarbour Oil Recyclers\n",
         std::string(kV368) + "V1634 - ABN and TFN missing\nV1635B - Tax File Number Absent\n"},
        {"Z division part without ABN", "^XXXZ\n^GSJ001\n^GSK123456782\n^GSRHarbour Oil\n",
         std::string(kV368) + "V1635A - Australian Business Number absent\n"},
        // The name group of schedule Z: a family name without a first name.
        {"Z individual without first name", "^XXXZ\n^GSK123456782\n^GSNCITIZEN\n",
         std::string(kV368) + "M505 - First name field is blank (First Name)\n"},
        {"BH question answered without a public officer",
         "^XXXBH\n" + std::string(kPerson) + "^FEJDTC\n^FIJY\n",
         kV368 + v485b + "Associated person - position held code)\n" + v485b +
             "If the position held is a Public Officer, is the Public Officer also a director "
             "of the company?)\n"},
        {"BH organisation without position",
         "^XXXBH\n" + std::string(kPerson) + "^FEJPRP\n^FEKHarbour Holdings\n^FEL\n^FEM\n^IJR\n",
         kV368 + v403 + "Associated organisation - non-individual name)\n" + v403 +
             "Associated organisation - tax file number)\n" + v403 +
             "Associated organisation - position held code)\n"},
        {"BH person without date of birth",
         "^XXXBH\n^FEGF\n^FDXMS\n^FDYCITIZEN\n^FDZ\n^FEAJANE\n^FED\n^FEN\n^FEI\n^FEJPOC\n",
         // Reported from each of the person's nine fields; the first is enough here.
         std::string(kV368) + "V404 - Associated individual details incomplete (Associated "
                              "person - sex code)\n",
         true},
        // Names compare in upper case when the validator is chosen, exactly in the tables.
        {"lower-case bh", "^XXXbh\n" + std::string(kPerson) + "^FEJPOC\n",
         "V35 - Invalid code provided (Start of schedule information)\n" + std::string(kV368)},
        // Every L schedule counts the form's L schedules; messages of schedules are listed as
        // each schedule gives them.
        {"two L", std::string(kL) + kL,
         std::string(kV368) +
             "V1624D - Only one Agent Intermediary preference schedule "
             "allowed\n" +
             kV368 + "V1624D - Only one Agent Intermediary preference schedule allowed\n"},
    };
    for (const TCase& c : cases) {
        const CommandResult run = Check(c.Schedules);
        EXPECT_EQ(c.OutStartsWith ? run.out.substr(0, c.Out.size()) : run.out, c.Out) << c.Name;
        EXPECT_EQ(run.exitCode, 1) << c.Name << ": " << run.err;
    }
}

TEST_F(CliSchedules, WithoutAllTheRunEndsAfterTheFirstFailingSchedule) {
    // The first schedule runs to its own end; the second is not checked.
    const CommandResult run = Check("^XXXZ\n^GSRHarbour Oil Recyclers\n" + std::string(kL), "");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, std::string(kV368) + "V1634 - ABN and TFN missing\n");
}

TEST_F(CliSchedules, SchedulesNeverReportTheEndTag) {
    // The closing ^ZZZ belongs to the form: no V4 from the schedule, and none from the form.
    const CommandResult run = Check(std::string(kZ) + "^XXXA\n^AEBnotes\n");
    EXPECT_EQ(run.out, std::string(kV368) + kV368);
}

TEST_F(CliSchedules, UnknownScheduleStopsTheCheck) {
    const CommandResult run = Check(std::string(kZ) + "^XXXQ\n^AEBnotes\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tn2008dj-cli: Unknown schedule \"Q\" found in ELS file.\n");
}

}  // namespace
}  // namespace tn::test

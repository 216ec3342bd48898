// The rules that involve schedules, run through a test form validator (its specification lists
// the rules under test) whose schedules are checked by the real schedule validators.
#include "engine/validation/rules/ScheduleRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ScheduleRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using TMessages = std::vector<std::string>;

// Messages are compared as whole strings, so each constant must match the rule's text exactly,
// code and description alike.
const std::string kV117J = "V117J - Details of health fund required";
const std::string kV360 = "V360 - Other attachments schedule absent";
const std::string kV364 = "V364 - Details of other attachments schedule must be present";
const std::string kV368 = "V368 - Schedule type is not valid for this return form";
const std::string kV513 = "V513 - Other attachments schedule must be present";
const std::string kV1623 =
    "V1623 - A combination of Role and Correspondence type selected more than once";
const std::string kV1624A = "V1624A - Schedule not required";
const std::string kV1624B = "V1624B - Agent preferences required";
const std::string kV1624C = "V1624C - Client details required";
const std::string kV1624D = "V1624D - Only one Agent Intermediary preference schedule allowed";
const std::string kV1624E = "V1624E - Maximum of 50 Client preference schedules allowed";
const std::string kV1628 = "V1628 - Preferences not required when deleting a clients preferences";
const std::string kV1629 = "V1629 - Preferences required when adding a clients preferences";
const std::string kV1634 = "V1634 - ABN and TFN missing";
const std::string kV1635A = "V1635A - Australian Business Number absent";
const std::string kV1635B = "V1635B - Tax File Number Absent";
const std::string kV480A =
    "V480A - Position held types must be 'public officer', 'office bearer' or 'director'";
const std::string kV480B = "V480B - Position held type must be 'partner' (Entity type)";
const std::string kV480D = "V480D - Position held type must be 'trustee' (Entity type)";
const std::string kV480E =
    "V480E - Position held type must be 'office bearer' or 'public officer' or 'director' "
    "(Entity type)";
const std::string kV480G =
    "V480G - Associated Individual/Organisations Schedule not required (Entity type)";
const std::string kV480H =
    "V480H - There must be at least one 'director' of the company (Entity type)";
const std::string kV480I = "V480I - There must be a 'public officer' of the company (Entity type)";
const std::string kV480K =
    "V480K - A partnership requires details of at least two associated individuals or "
    "organisations (Entity type)";
const std::string kV480L =
    "V480L - More than one public officer indicated on Schedule BH. (Entity type)";
const std::string kV485A =
    "V485A - Response required to public officer/director of the company question (Entity "
    "type)";
const std::string kV1939 = "V1939 - ACN/ARBN required";
// Messages of other rules that the schedules' own rows give on the cases' texts.
const std::string kV35Schedule = "V35 - Invalid code provided (Start of schedule information)";
const std::string kV35Position =
    "V35 - Invalid code provided (Associated person - position held code)";

// A valid ACN (ninth digit 9 complements the weighted sum 1 of the first eight).
const std::string kAcn = "000000019";

// One run: the form's rules (tag and codes), the form's lines, its schedules, and the exact
// messages expected in Errors.
struct TCase {
    // Label given to SCOPED_TRACE, so that a failing case can be told apart from the others in the
    // same test.
    const char* Name;
    // Pairs of form tag and space-separated rule codes; RowsWith puts each pair onto the form's
    // rows.
    std::vector<std::pair<std::string, std::string>> Rules;
    // Form lines placed before the schedules; an empty list leaves the text without an AWR line.
    TLines Form;
    TLines Schedules;
    // Messages in the exact order Errors must hold them; an empty list means the run must also be
    // valid.
    TMessages Expected;
};

// The base rows of the test form with the case's rules on their tags; a tag the base rows
// lack is added as a row of its own.
std::vector<TScheduleFormRow> RowsWith(
    const std::vector<std::pair<std::string, std::string>>& rules) {
    // Starts from the thirteen base rows, none of which lists a rule.
    std::vector<TScheduleFormRow> rows = ScheduleFormRows();
    // A tag listed twice keeps the codes of its last pair, since each match replaces VEdits rather
    // than adding to it.
    for (const auto& [tag, codes] : rules) {
        auto row = std::find_if(rows.begin(), rows.end(),
                                [&](const TScheduleFormRow& r) { return r.Tag == tag; });
        if (row != rows.end()) {
            row->VEdits = codes;
        } else {
            // An unknown tag becomes a row with an empty description, so it is described as the
            // tag plus " field".
            rows.push_back({tag, codes, ""});
        }
    }
    return rows;
}

void ExpectCases(const std::vector<TCase>& cases) {
    for (const TCase& c : cases) {
        // All cases of a test share one loop, so the trace adds the case's name to each failure
        // report.
        SCOPED_TRACE(c.Name);
        // Each case builds its rows and text anew and validates them on a form of its own, with
        // stop on first error left off.
        const TRunResult result =
            ValidateScheduleForm(RowsWith(c.Rules), ScheduleFormText(c.Form, c.Schedules));
        // ElementsAreArray checks count and order, so a message reported twice must be expected
        // twice.
        EXPECT_THAT(result.Errors, ElementsAreArray(c.Expected));
        // A run is expected to be valid exactly when no message is expected.
        EXPECT_EQ(result.Valid, c.Expected.empty());
    }
}

// Repeats the schedule's lines count times, back to back; a count of 0 gives no lines.
TLines Times(int count, const TLines& schedule) {
    TLines lines;
    for (int i = 0; i < count; ++i) lines.insert(lines.end(), schedule.begin(), schedule.end());
    return lines;
}

// Appends the FIJ answer after the schedule's last line, that is, after its last associated
// person.
TLines WithFIJ(TLines schedule, const std::string& answer) {
    schedule.push_back("^FIJ" + answer);
    return schedule;
}

// The schedule type is written in lower case; the cases expect V35 and V368 for it, and V117J
// still reports, so it does not count as an A schedule there.
const TLines kLowerCaseA = {"^XXXa", "^AEBnotes"};
// A client with no preferences (for deleting a client's preferences).
const TLines kZWithoutPreferences = {"^XXXZ", "^GSI51824753281", "^GSRHarbour Oil Recyclers"};

// Each schedule is paired with a form type under which it must raise nothing; the BH case also
// mixes persons with an organisation.
TEST(ScheduleRules, CompleteSchedulesPassUnderAFormTheyBelongTo) {
    // The schedules' own XXX rows list form-only rules too (V1624A, V480B-V480G, V117J, V360,
    // V364, V513): in a schedule they do nothing.
    ExpectCases({
        {"L", {}, {"^AWRCP"}, CompleteLSchedule(), {}},
        {"Z", {}, {"^AWRCP"}, CompleteZSchedule(), {}},
        {"A", {}, {"^AWRCR"}, CompleteASchedule(), {}},
        {"BH persons and an organisation",
         {},
         {"^AWRTR", "^FBHPTR"},
         Concat({BHSchedule({"POC", "DTC"}), AssociatedOrganisation("Harbour Holdings", "TET")}),
         {}},
    });
}

// V117J expects a message for BWU "OTH" unless an A schedule is present, and none for "HCF". V360
// expects one for return 125 on its own, and none for 124, 130, 111 with A, or the non-number
// "12x". V364 fires when AQN is "Y" without an A schedule; a lower-case "y" does not count. V513
// fires when AAD and APR are both absent or equal. Like V360, it expects no message of its own
// beside the lower-case a schedule.
TEST(ScheduleRules, PresenceOfOtherAttachments) {
    ExpectCases({
        {"V117J other fund without A", {{"BWU", "V117J"}}, {"^AWRCR", "^BWUOTH"}, {}, {kV117J}},
        {"V117J other fund with A",
         {{"BWU", "V117J"}},
         {"^AWRCR", "^BWUOTH"},
         CompleteASchedule(),
         {}},
        {"V117J needs A exactly",
         {{"BWU", "V117J"}},
         {"^AWRCR", "^BWUOTH"},
         kLowerCaseA,
         {kV117J, kV35Schedule, kV368}},
        {"V117J another fund", {{"BWU", "V117J"}}, {"^AWRCR", "^BWUHCF"}, {}, {}},

        {"V360 return 125", {{"AGS", "V360"}}, {"^AWRCR", "^AGS125"}, {}, {kV360}},
        {"V360 return 139 with a",
         {{"AGS", "V360"}},
         {"^AWRCR", "^AGS139"},
         kLowerCaseA,
         {kV35Schedule, kV368}},
        {"V360 return 111 with A",
         {{"AGS", "V360"}},
         {"^AWRCR", "^AGS111"},
         CompleteASchedule(),
         {}},
        {"V360 return 124", {{"AGS", "V360"}}, {"^AWRCR", "^AGS124"}, {}, {}},
        {"V360 return 130", {{"AGS", "V360"}}, {"^AWRCR", "^AGS130"}, {}, {}},
        {"V360 no number", {{"AGS", "V360"}}, {"^AWRCR", "^AGS12x"}, {}, {}},

        {"V364 third answer",
         {{"AQM", "V364"}},
         {"^AWRCR", "^AQMN", "^AQON", "^AQNY"},
         {},
         {kV364}},
        {"V364 no answer Y", {{"AQM", "V364"}}, {"^AWRCR", "^AQMN", "^AQOy"}, {}, {}},
        {"V364 with A", {{"AQM", "V364"}}, {"^AWRCR", "^AQOY"}, CompleteASchedule(), {}},

        {"V513 both absent", {{"AAD", "V513"}}, {"^AWRCR"}, {}, {kV513}},
        {"V513 equal", {{"AAD", "V513"}}, {"^AWRCR", "^AAD1", "^APR1"}, {}, {kV513}},
        {"V513 different", {{"AAD", "V513"}}, {"^AWRCR", "^AAD1", "^APR2"}, {}, {}},
        {"V513 equal with a",
         {{"AAD", "V513"}},
         {"^AWRCR", "^AAD1", "^APR1"},
         kLowerCaseA,
         {kV35Schedule, kV368}},
    });
}

// V1624A expects a message when GRS is "Y" and an L or Z schedule is present, unless GRR is "Y"
// too. V1624B needs an L schedule once GRR is exactly "Y". V1624C is listed on GRT but also reads
// GRU: both adding and deleting need a Z schedule. For V1624D, two L schedules give one form
// message plus one per L, three in all.
TEST(ScheduleRules, PresenceOfPreferenceSchedules) {
    ExpectCases({
        {"V1624A no preferences but a Z",
         {{"GRS", "V1624A"}},
         {"^AWRCP", "^GRSY"},
         CompleteZSchedule(),
         {kV1624A}},
        {"V1624A no preferences but an L",
         {{"GRS", "V1624A"}},
         {"^AWRCP", "^GRSY"},
         CompleteLSchedule(),
         {kV1624A}},
        {"V1624A agent preferences too",
         {{"GRS", "V1624A"}},
         {"^AWRCP", "^GRSY", "^GRRY"},
         CompleteLSchedule(),
         {}},
        {"V1624A no schedule", {{"GRS", "V1624A"}}, {"^AWRCP", "^GRSY"}, {}, {}},

        {"V1624B without L",
         {{"GRR", "V1624B"}},
         {"^AWRCP", "^GRRY"},
         CompleteZSchedule(),
         {kV1624B}},
        {"V1624B with L", {{"GRR", "V1624B"}}, {"^AWRCP", "^GRRY"}, CompleteLSchedule(), {}},
        {"V1624B not asked", {{"GRR", "V1624B"}}, {"^AWRCP", "^GRRy"}, {}, {}},

        {"V1624C adding without Z",
         {{"GRT", "V1624C"}},
         {"^AWRCP", "^GRTY"},
         CompleteLSchedule(),
         {kV1624C}},
        {"V1624C deleting with Z",
         {{"GRT", "V1624C"}},
         {"^AWRCP", "^GRUY"},
         kZWithoutPreferences,
         {}},
        {"V1624C deleting without Z", {{"GRT", "V1624C"}}, {"^AWRCP", "^GRUY"}, {}, {kV1624C}},

        // V1624D runs in the form and in every L schedule, all on the form's names.
        {"V1624D two L",
         {{"GRR", "V1624D"}},
         {"^AWRCP"},
         Times(2, CompleteLSchedule()),
         {kV1624D, kV1624D, kV1624D}},
        {"V1624D one L", {{"GRR", "V1624D"}}, {"^AWRCP"}, CompleteLSchedule(), {}},
    });
}

TEST(ScheduleRules, AtMostFiftyClientSchedules) {
    // Every Z schedule's XXX row reports the rule too; the form lists its own message first.
    TMessages fiftyOne(52, kV1624E);
    // One form message plus 51 schedule messages gives the 52 in fiftyOne; with 50 Z schedules
    // nothing is reported, so 50 is still allowed.
    ExpectCases({
        {"51 Z", {{"GRR", "V1624E"}}, {"^AWRCP"}, Times(51, CompleteZSchedule()), fiftyOne},
        {"50 Z", {{"GRR", "V1624E"}}, {"^AWRCP"}, Times(50, CompleteZSchedule()), {}},
    });
}

// The schedule validators check these rules themselves, so no case lists a rule on the form; only
// the form's GRU and GRT answers vary.
TEST(ScheduleRules, PreferencesOfOneSchedule) {
    // Role A and type 1 appear twice with different GRY values, so the pair repeats even though
    // the rows differ.
    const TLines repeatedPair = {"^XXXZ", "^GSI51824753281", "^GSRHarbour Oil Recyclers",
                                 "^GRWA", "^GRX1",           "^GRYA",
                                 "^GRWA", "^GRX1",           "^GRYC"};
    // The role is the same but the types are 1 and 2, so no pair repeats.
    const TLines twoPairs = {"^XXXL", "^GRWA", "^GRX1", "^GRYA", "^GRWA", "^GRX2", "^GRYA"};
    // A space as the role: the case expects V1629 as if no preference were given, plus V35 for the
    // code itself.
    const TLines blankRole = {"^XXXZ", "^GSI51824753281", "^GSRHarbour Oil Recyclers",
                              "^GRW ", "^GRX1",           "^GRYA"};
    // V1634 passes with GSK alone; V1635A expects a message when GSJ is given without GSI, and
    // V1635B when GSL is given without GSK.
    ExpectCases({
        // Listed on GRW and GRX of each occurrence, reported once by the schedule.
        {"V1623 repeated pair", {}, {"^AWRCP"}, repeatedPair, {kV1623}},
        {"V1623 repeated pair in L",
         {},
         {"^AWRCP"},
         {"^XXXL", "^GRWB", "^GRX3", "^GRYA", "^GRWB", "^GRX3", "^GRYA"},
         {kV1623}},
        {"V1623 two pairs", {}, {"^AWRCP"}, twoPairs, {}},

        {"V1628 deleting with preferences", {}, {"^AWRCP", "^GRUY"}, CompleteZSchedule(), {kV1628}},
        {"V1628 deleting without", {}, {"^AWRCP", "^GRUY"}, kZWithoutPreferences, {}},

        {"V1629 adding without preferences",
         {},
         {"^AWRCP", "^GRTY"},
         kZWithoutPreferences,
         {kV1629}},
        {"V1629 adding with a blank role",
         {},
         {"^AWRCP", "^GRTY"},
         blankRole,
         {kV1629, "V35 - Invalid code provided (Role/s to be updated)"}},
        {"V1629 adding with preferences", {}, {"^AWRCP", "^GRTY"}, CompleteZSchedule(), {}},

        {"V1634 no ABN or TFN", {}, {"^AWRCP"}, {"^XXXZ", "^GSRHarbour Oil Recyclers"}, {kV1634}},
        {"V1634 TFN only",
         {},
         {"^AWRCP"},
         {"^XXXZ", "^GSK123456782", "^GSRHarbour Oil Recyclers"},
         {}},
        {"V1635A division part without ABN",
         {},
         {"^AWRCP"},
         {"^XXXZ", "^GSJ001", "^GSK123456782", "^GSRHarbour Oil Recyclers"},
         {kV1635A}},
        {"V1635B trailing numeric without TFN",
         {},
         {"^AWRCP"},
         {"^XXXZ", "^GSI51824753281", "^GSL001", "^GSRHarbour Oil Recyclers"},
         {kV1635B}},
    });
}

// The form's type decides which schedules it accepts: Z under TR and BH under CP both give V368,
// and so does an A schedule when the text has no AWR line at all.
TEST(ScheduleRules, ScheduleTypeMustSuitTheForm) {
    // The schedule's message follows the form's own.
    ExpectCases({
        {"Z under TR",
         {{"GRR", "V1624B"}},
         {"^AWRTR", "^GRRY"},
         CompleteZSchedule(),
         {kV1624B, kV368}},
        {"BH under CP", {}, {"^AWRCP"}, BHSchedule({"POC"}), {kV368}},
        {"no form type", {}, {}, CompleteASchedule(), {kV368}},
    });
}

// Each rule sits on FBH, and the entity type decides whether it applies: "PRV" leaves V480B
// silent, and V480K expects nothing without a schedule, unlike V480B and V480D.
TEST(ScheduleRules, AssociatesOfThePartnershipsAndTrusts) {
    // Rule sets are named by the letter after V480 and reused by every case of the test.
    const std::vector<std::pair<std::string, std::string>> b = {{"FBH", "V480B"}};
    const std::vector<std::pair<std::string, std::string>> d = {{"FBH", "V480D"}};
    const std::vector<std::pair<std::string, std::string>> k = {{"FBH", "V480K"}};
    // A lower-case "dtc" is not taken as a non-partner code: only V35 is expected, not V480B.
    ExpectCases({
        {"V480B partners", b, {"^AWRTR", "^FBHPTR"}, BHSchedule({"PRP", "PRP"}), {}},
        {"V480B a public officer", b, {"^AWRTR", "^FBHPTR"}, BHSchedule({"PRP", "POC"}), {kV480B}},
        {"V480B a trustee organisation",
         b,
         {"^AWRTR", "^FBHFPT"},
         Concat({BHSchedule({"PRP"}), AssociatedOrganisation("Harbour Holdings", "TET")}),
         {kV480B}},
        {"V480B codes compare exactly",
         b,
         {"^AWRTR", "^FBHPTR"},
         BHSchedule({"PRP", "dtc"}),
         {kV35Position}},
        {"V480B no schedule", b, {"^AWRTR", "^FBHFPT"}, {}, {kV480B}},
        // No BH schedule among others: the partners are missing as surely as with no schedule.
        {"V480B only an A schedule", b, {"^AWRCR", "^FBHPTR"}, CompleteASchedule(), {kV480B}},
        {"V480B a company", b, {"^AWRTR", "^FBHPRV"}, {}, {}},

        {"V480D trustees", d, {"^AWRTR", "^FBHDTT"}, BHSchedule({"TET"}), {}},
        {"V480D no schedule", d, {"^AWRTR", "^FBHDTT"}, {}, {kV480D}},
        {"V480D only an A schedule", d, {"^AWRCR", "^FBHFUT"}, CompleteASchedule(), {kV480D}},
        {"V480D a public officer", d, {"^AWRTR", "^FBHDES"}, BHSchedule({"TET", "POC"}), {kV480D}},
        {"V480D a partner organisation",
         d,
         {"^AWRTR", "^FBHHYT"},
         Concat({BHSchedule({"TET"}), AssociatedOrganisation("Harbour Holdings", "PRP", kAcn)}),
         {kV480D}},

        {"V480K partners only", k, {"^AWRTR", "^FBHPTR"}, BHSchedule({"PRP", "PRP"}), {kV480K}},
        {"V480K partner organisations only",
         k,
         {"^AWRTR", "^FBHLPT"},
         Concat({{"^XXXBH"}, AssociatedOrganisation("Harbour Holdings", "PRP")}),
         {kV480K}},
        {"V480K a partner of each kind",
         k,
         {"^AWRTR", "^FBHFPT"},
         Concat({BHSchedule({"PRP"}), AssociatedOrganisation("Harbour Holdings", "PRP")}),
         {}},
        {"V480K no schedule", k, {"^AWRTR", "^FBHPTR"}, {}, {}},
    });
}

// V480H and V480I expect nothing without a BH schedule, while V480E expects its message; V480G
// objects to a BH schedule under entity type "IND" but not under "PTR".
TEST(ScheduleRules, AssociatesOfCompaniesAndOtherBodies) {
    const std::vector<std::pair<std::string, std::string>> e = {{"FBH", "V480E"}};
    const std::vector<std::pair<std::string, std::string>> h = {{"FBH", "V480H"}};
    const std::vector<std::pair<std::string, std::string>> i = {{"FBH", "V480I"}};
    const std::vector<std::pair<std::string, std::string>> l = {{"FBH", "V480L"}};
    const std::vector<std::pair<std::string, std::string>> a = {{"FBH", "V485A"}};
    const std::vector<std::pair<std::string, std::string>> g = {{"FBH", "V480G"}};
    // V480H is satisfied by a DTC person, or by an FIJ answer of "Y" beside a lone POC. V480L
    // counts two POC persons but not under "PTR". V485A wants an FIJ answer only when a POC person
    // is present.
    ExpectCases({
        {"V480E officers", e, {"^AWRTR", "^FBHPRV"}, BHSchedule({"POC", "DTC"}), {}},
        // The schedule's own V480A objects to the partner too.
        {"V480E a partner", e, {"^AWRTR", "^FBHPRV"}, BHSchedule({"POC", "PRP"}), {kV480E, kV480A}},
        {"V480E an organisation",
         e,
         {"^AWRTR", "^FBHCOP"},
         Concat({BHSchedule({"OBC"}), AssociatedOrganisation("Harbour Holdings", "TET")}),
         {kV480E}},
        {"V480E no schedule", e, {"^AWRTR", "^FBHSTR"}, {}, {kV480E}},

        {"V480H no director", h, {"^AWRTR", "^FBHPRV"}, BHSchedule({"POC"}), {kV480H}},
        {"V480H a director", h, {"^AWRTR", "^FBHPUB"}, BHSchedule({"POC", "DTC"}), {}},
        {"V480H public officer is a director",
         h,
         {"^AWRTR", "^FBHPDF"},
         WithFIJ(BHSchedule({"POC"}), "Y"),
         {}},
        {"V480H no schedule", h, {"^AWRTR", "^FBHPRV"}, {}, {}},

        {"V480I no public officer", i, {"^AWRTR", "^FBHPUB"}, BHSchedule({"DTC"}), {kV480I}},
        {"V480I a public officer", i, {"^AWRTR", "^FBHPUB"}, BHSchedule({"DTC", "POC"}), {}},
        {"V480I no schedule", i, {"^AWRTR", "^FBHPUB"}, {}, {}},

        {"V480L two public officers",
         l,
         {"^AWRTR", "^FBHPRV"},
         BHSchedule({"POC", "POC"}),
         {kV480L}},
        {"V480L one public officer", l, {"^AWRTR", "^FBHLPT"}, BHSchedule({"POC", "PRP"}), {}},
        {"V480L not counted for partnerships",
         l,
         {"^AWRTR", "^FBHPTR"},
         BHSchedule({"POC", "POC"}),
         {}},

        {"V485A question unanswered",
         a,
         {"^AWRTR", "^FBHPRV"},
         BHSchedule({"POC", "DTC"}),
         {kV485A}},
        {"V485A question answered",
         a,
         {"^AWRTR", "^FBHPRV"},
         WithFIJ(BHSchedule({"POC", "DTC"}), "N"),
         {}},
        {"V485A no public officer", a, {"^AWRTR", "^FBHPRV"}, BHSchedule({"DTC"}), {}},

        {"V480G an individual with BH", g, {"^AWRTR", "^FBHIND"}, BHSchedule({"PRP"}), {kV480G}},
        {"V480G an individual without", g, {"^AWRTR", "^FBHIND"}, {}, {}},
        {"V480G a partnership with BH", g, {"^AWRTR", "^FBHPTR"}, BHSchedule({"PRP"}), {}},
    });
}

TEST(ScheduleRules, FormRunsAssociateRulesOncePerBHSchedule) {
    // V480B, V480D, V480E and V480H run on every BH schedule into the same message target, so
    // each failing schedule adds the message once more; V480I, V480K, V480L and V485A stop at
    // the first failing schedule.
    const TLines twoWithPublicOfficers = Times(2, BHSchedule({"POC"}));
    // For the accumulating rules, the expected vector has one element, the message joined to
    // itself, not two elements; the second-schedule cases show that a single failing schedule
    // still reports once.
    ExpectCases({
        {"V480B both schedules fail",
         {{"FBH", "V480B"}},
         {"^AWRTR", "^FBHPTR"},
         twoWithPublicOfficers,
         {kV480B + kV480B}},
        {"V480B the second schedule fails",
         {{"FBH", "V480B"}},
         {"^AWRTR", "^FBHPTR"},
         Concat({BHSchedule({"PRP"}), BHSchedule({"POC"})}),
         {kV480B}},
        {"V480H both schedules fail",
         {{"FBH", "V480H"}},
         {"^AWRTR", "^FBHPRV"},
         twoWithPublicOfficers,
         {kV480H + kV480H}},
        {"V480I both schedules fail",
         {{"FBH", "V480I"}},
         {"^AWRTR", "^FBHPRV"},
         Times(2, BHSchedule({"DTC"})),
         {kV480I}},
        {"V480I the second schedule fails",
         {{"FBH", "V480I"}},
         {"^AWRTR", "^FBHPRV"},
         Concat({BHSchedule({"POC", "DTC"}), BHSchedule({"DTC"})}),
         {kV480I}},
        {"V485A both schedules fail",
         {{"FBH", "V485A"}},
         {"^AWRTR", "^FBHPRV"},
         twoWithPublicOfficers,
         {kV485A}},
    });
}

// Rules that the BH schedule runs on its own rows, with no rule listed on the form.
TEST(ScheduleRules, AssociateRulesOfTheScheduleItself) {
    const std::string v485bPosition =
        "V485B - Response not required to public officer/director of the company question "
        "(Associated person - position held code)";
    const std::string v485bQuestion =
        "V485B - Response not required to public officer/director of the company question (If "
        "the position held is a Public Officer, is the Public Officer also a director of the "
        "company?)";
    // Prefix only; each expected V403 message adds the description of the field that reports it
    // and a closing bracket.
    const std::string v403 = "V403 - Non-individual name details incomplete (";
    // V485B expects a message from FEJ and from FIJ when FIJ is answered with no POC person; with
    // a lower-case "poc", only V35 is expected. V1939 wants an ACN on an organisation under "DTT"
    // but not under "PTR".
    ExpectCases({
        {"V480A a partner of a company", {}, {"^AWRTR", "^FBHPRV"}, BHSchedule({"PRP"}), {kV480A}},
        {"V480A an organisation of another body",
         {},
         {"^AWRTR", "^FBHOIE"},
         Concat({BHSchedule({"POC"}), AssociatedOrganisation("Harbour Holdings", "TET")}),
         {kV480A}},
        {"V480A a partner of a partnership", {}, {"^AWRTR", "^FBHPTR"}, BHSchedule({"PRP"}), {}},

        {"V485B answered without public officer",
         {},
         {"^AWRTR"},
         WithFIJ(BHSchedule({"DTC"}), "Y"),
         {v485bPosition, v485bQuestion}},
        {"V485B answered with public officer",
         {},
         {"^AWRTR"},
         WithFIJ(BHSchedule({"DTC", "poc"}), "N"),
         {kV35Position}},

        {"V1939 trust's organisation without ACN",
         {},
         {"^AWRTR", "^FBHDTT"},
         Concat({BHSchedule({"TET"}), AssociatedOrganisation("Harbour Holdings", "TET")}),
         {kV1939}},
        {"V1939 with ACN",
         {},
         {"^AWRTR", "^FBHDTT"},
         Concat({BHSchedule({"TET"}), AssociatedOrganisation("Harbour Holdings", "TET", kAcn)}),
         {}},
        {"V1939 not a trust",
         {},
         {"^AWRTR", "^FBHPTR"},
         Concat({BHSchedule({"PRP"}), AssociatedOrganisation("Harbour Holdings", "PRP")}),
         {}},

        // Listed on FEK, FEL and FEM: each reports with its own description.
        {"V403 organisation without position",
         {},
         {"^AWRTR"},
         Concat({BHSchedule({"PRP"}), AssociatedOrganisation("Harbour Holdings", "")}),
         {v403 + "Associated organisation - non-individual name)",
          v403 + "Associated organisation - tax file number)",
          v403 + "Associated organisation - position held code)"}},
    });
}

// Emptying one of the person's lines leaves the person incomplete, and V404 is then expected once
// from each of the person's nine fields, in the order listed.
TEST(ScheduleRules, IncompleteAssociatedPersonIsReportedFromEachOfItsFields) {
    // One "PRP" gives the "^XXXBH" header plus nine person lines.
    TLines schedule = BHSchedule({"PRP"});
    // Only the exact "^FEN01011970" line is replaced, leaving an empty FEN value.
    std::replace(schedule.begin(), schedule.end(), std::string("^FEN01011970"),
                 std::string("^FEN"));
    const TRunResult result =
        ValidateScheduleForm(ScheduleFormRows(), ScheduleFormText({"^AWRTR", "^FBHPTR"}, schedule));
    const std::string v404 = "V404 - Associated individual details incomplete (";
    EXPECT_THAT(result.Errors,
                ElementsAreArray({v404 + "Associated person - sex code)",
                                  v404 + "Name of associated person - title)",
                                  v404 + "Name of associated person - family name)",
                                  v404 + "Name of associated person - suffix)",
                                  v404 + "Name of associated person - first name)",
                                  v404 + "Name of associated person - other given names)",
                                  v404 + "Associated person - date of birth)",
                                  v404 + "Associated person - tax file number)",
                                  v404 + "Associated person - position held code)"}));
}

// FIJ is not a base row, so RowsWith adds it; every listed rule is expected to stay silent when
// run from the form.
TEST(ScheduleRules, ScheduleOnlyRulesDoNothingInTheForm) {
    // The form's own FIJ answer without any FEJ, and no form type: V485B and V368 would fail.
    ExpectCases({
        {"listed by the form",
         {{"FIJ", "V368 V480A V485B V1628 V1629 V1939"}},
         {"^FIJY", "^GRUY", "^GRTY", "^FBHDTT"},
         {},
         {}},
    });
}

// The Z schedule under TR fails V368 first; with stop on first error, the BH schedule after it
// adds nothing, so the single V368 is the whole of Errors.
TEST(ScheduleRules, StopOnFirstErrorEndsInsideTheFirstFailingSchedule) {
    const TLines lines =
        ScheduleFormText({"^AWRTR"}, Concat({CompleteZSchedule(), BHSchedule({"PRP"})}));
    const TRunResult result = ValidateScheduleForm(ScheduleFormRows(), lines, true);
    // Valid is false because one message was reported before stopping.
    EXPECT_FALSE(result.Valid);
    EXPECT_THAT(result.Errors, ElementsAreArray({kV368}));
}

// The routines at their edges.

TEST(ScheduleRules, PairsRepeatOnlyWhenBothPartsMatch) {
    // The target collects a message for each true result here: two true calls leave kV1623 twice.
    std::string target;
    EXPECT_FALSE(RuleV1623({"A", "A"}, {"1"}, target, false));  // (A,1) and (A,"")
    // (A,1) occurs at the first and third positions.
    EXPECT_TRUE(RuleV1623({"A", "B", "A"}, {"1", "1", "1"}, target, false));
    EXPECT_TRUE(RuleV1623({"", ""}, {}, target, false));               // ("","") twice
    EXPECT_FALSE(RuleV1623({"A", "a"}, {"1", "1"}, target, false));    // exact comparison
    EXPECT_FALSE(RuleV1623({"AB", "A"}, {"C", "BC"}, target, false));  // no concatenation
    EXPECT_EQ(target, kV1623 + kV1623);
}

TEST(ScheduleRules, AssociateCountsIgnoreLetterCaseAndCodeListsDoNot) {
    // Position codes are counted regardless of letter case, so "poc" and "POC" make two; schedule
    // lists and entity types must match exactly, as "bh " and "prv" show.
    std::string target;
    EXPECT_TRUE(RuleV480L("PRV", {"poc", "POC"}, "d", target, false));
    EXPECT_FALSE(RuleV480I("PRV", {"Poc"}, "d", target, false));
    EXPECT_FALSE(RuleV480B("PTR", {"BH"}, {"poc"}, {}, "d", target, false));
    EXPECT_TRUE(RuleV480B("PTR", {"BH"}, {}, {"tet"}, "d", target, false));
    EXPECT_TRUE(RuleV480D("DTT", {"A", "bh "}, {}, {}, "d", target, false));  // "bh " is not BH
    EXPECT_FALSE(RuleV480D("DTT", {"A", "bh"}, {}, {}, "d", target, false));
    EXPECT_FALSE(RuleV480E("prv", {}, {}, {}, "d", target, false));  // entity types exactly
    // Two organisations with empty positions give true; one with "TET" gives false.
    EXPECT_TRUE(RuleV480K("LPT", {"PRP"}, {"", ""}, "d", target, false));
    EXPECT_FALSE(RuleV480K("LPT", {"PRP"}, {"", "TET"}, "d", target, false));
}

TEST(ScheduleRules, IndividualDetailsAndRequiredFields) {
    // Only the last call is true: a detail is given ("x") and none of the five values is set; no
    // details at all, or every value present, gives false.
    const std::vector<std::string> details = {"", "", "", ""};
    std::string target;
    const std::vector<std::string> none(5, "");
    const std::vector<std::string> all(5, "x");
    EXPECT_FALSE(RuleV404(details, none, "d", target, false));
    EXPECT_FALSE(RuleV404(std::vector<std::string>{"", "x"}, all, "d", target, false));
    EXPECT_TRUE(RuleV404(std::vector<std::string>{"", "x"}, none, "d", target, false));
    // Only the true call wrote to target, and the description "d" appears inside the brackets.
    EXPECT_EQ(target, "V404 - Associated individual details incomplete (d)");
}

}  // namespace
}  // namespace tn

// The date rules, run by the controller on small specifications; dates relative to today are
// made from the current local date.
#include "engine/validation/rules/DateRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../ElsTextHelpers.h"
#include "FieldRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAreArray;

class DateRuleCase : public ::testing::TestWithParam<TFieldRuleCase> {};

TEST_P(DateRuleCase, ReportsExactlyTheseMessages) {
    // Messages must match in count and order, so an extra message fails the case.
    EXPECT_THAT(ValidatedCase(GetParam()), ElementsAreArray(GetParam().Errors));
}

// The first field lists the code; the second is read by the rule.
std::vector<TFieldDef> Pair(std::string_view code, std::string first, std::string second) {
    // Only the first field lists the code; the second is a plain field the rule compares against.
    return {Field(std::move(first), code), Field(std::move(second))};
}

// A date one day after today fails and today passes; the unreadable value gives no message, while
// V499B_Unreadable below expects its message, so the two rules treat an unreadable date in
// opposite ways.
const std::string kV222A =
    "V222A - Date of birth must be less than or equal to today's date (Field DOB)";
const std::string kV237 = "V237 - Date of birth cannot be greater than today's date (Field FEN)";
const std::string kV312 =
    "V312 - Date of birth must be less than or equal to today's date (Field BNG)";
// 31121799 fails and 01011800 passes, so the limit is the first day of 1800; the unreadable value
// passes.
const std::string kV416A = "V416A - Date ABN/TFN required must be later than 1799 (Field FFJ)";
// 181 days ahead fails and 180 passes, so today plus 180 days is still allowed.
const std::string kV416B =
    "V416B - Date ABN/TFN required cannot be greater than today's date plus 180 days (Field FFJ)";
// Fails when FIC is before FFJ; the same day passes, and so does FIC with no FFJ.
const std::string kV498 =
    "V498 - Short term business activities less than 3 months - expected date of cessation "
    "cannot be earlier than the ABN/TFN required date (Field FIC)";
// Fails when FFK is before FFJ; FFK a day after FFJ passes.
const std::string kV499A =
    "V499A - The date on which you became or will become eligible to claim input tax credits "
    "cannot be earlier than the ABN/TFN required date (Field FFK)";
// 30062000 fails and 01072000 passes; a value that cannot be read as a date also fails, and an
// absent FFK passes.
const std::string kV499B =
    "V499B -The date on which you became or will become eligible to claim input tax credits "
    "cannot be earlier than 1 July 2000 (Field FFK)";
// Fails when FQF is after FQG or FQG is absent; the same day passes, and so does FQG with no FQF.
const std::string kV1509 = "V1509 - Fuel Purchase dates incorrect";
// A date in 1999 fails and 01072000 passes.
const std::string kV1627 = "V1627 - Date registered for PAYG withholding incorrect (Field GSB)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(AgainstToday, DateRuleCase, ::testing::Values(
    TFieldRuleCase{"V222A_Tomorrow", {Field("DOB", "V222A")}, {"^DOB" + Date8FromToday(1)}, {kV222A}},
    TFieldRuleCase{"V222A_Today", {Field("DOB", "V222A")}, {"^DOB" + Date8FromToday(0)}, {}},
    TFieldRuleCase{"V222A_Unreadable", {Field("DOB", "V222A")}, {"^DOB31022999"}, {}},
    TFieldRuleCase{"V237_Tomorrow", {Field("FEN", "V237")}, {"^FEN" + Date8FromToday(1)}, {kV237}},
    TFieldRuleCase{"V237_Today", {Field("FEN", "V237")}, {"^FEN" + Date8FromToday(0)}, {}},
    TFieldRuleCase{"V312_Tomorrow", {Field("BNG", "V312")}, {"^BNG" + Date8FromToday(1)}, {kV312}},
    TFieldRuleCase{"V312_Absent", {Field("BNG", "V312")}, {}, {}},
    TFieldRuleCase{"V416B_181DaysAhead", {Field("FFJ", "V416B")}, {"^FFJ" + Date8FromToday(181)}, {kV416B}},
    TFieldRuleCase{"V416B_180DaysAhead", {Field("FFJ", "V416B")}, {"^FFJ" + Date8FromToday(180)}, {}}),
    TCaseName());

// These limits are fixed dates, so these cases do not depend on the day the tests run.
INSTANTIATE_TEST_SUITE_P(FixedLimits, DateRuleCase, ::testing::Values(
    TFieldRuleCase{"V416A_1799", {Field("FFJ", "V416A")}, {"^FFJ31121799"}, {kV416A}},
    TFieldRuleCase{"V416A_1800", {Field("FFJ", "V416A")}, {"^FFJ01011800"}, {}},
    TFieldRuleCase{"V416A_Unreadable", {Field("FFJ", "V416A")}, {"^FFJ00001700"}, {}},
    TFieldRuleCase{"V499B_BeforeJuly2000", {Field("FFK", "V499B")}, {"^FFK30062000"}, {kV499B}},
    TFieldRuleCase{"V499B_July2000", {Field("FFK", "V499B")}, {"^FFK01072000"}, {}},
    TFieldRuleCase{"V499B_Unreadable", {Field("FFK", "V499B")}, {"^FFK2000"}, {kV499B}},
    TFieldRuleCase{"V499B_Absent", {Field("FFK", "V499B")}, {}, {}},
    TFieldRuleCase{"V1627_BeforeJuly2000", {Field("GSB", "V1627")}, {"^GSB01011999"}, {kV1627}},
    TFieldRuleCase{"V1627_July2000", {Field("GSB", "V1627")}, {"^GSB01072000"}, {}}),
    TCaseName());

// Each case compares two fields, so only their order matters, not today's date.
INSTANTIATE_TEST_SUITE_P(DateOrder, DateRuleCase, ::testing::Values(
    TFieldRuleCase{"V498_CessationFirst", Pair("V498", "FIC", "FFJ"), {"^FIC01012008", "^FFJ02012008"}, {kV498}},
    TFieldRuleCase{"V498_SameDay", Pair("V498", "FIC", "FFJ"), {"^FIC02012008", "^FFJ02012008"}, {}},
    TFieldRuleCase{"V498_NoRequiredDate", Pair("V498", "FIC", "FFJ"), {"^FIC01012008"}, {}},
    TFieldRuleCase{"V499A_CreditsFirst", Pair("V499A", "FFK", "FFJ"), {"^FFK01012008", "^FFJ02012008"}, {kV499A}},
    TFieldRuleCase{"V499A_CreditsLater", Pair("V499A", "FFK", "FFJ"), {"^FFK03012008", "^FFJ02012008"}, {}},
    TFieldRuleCase{"V1509_FromAfterTo", Pair("V1509", "FQF", "FQG"), {"^FQF02012008", "^FQG01012008"}, {kV1509}},
    TFieldRuleCase{"V1509_NoToDate", Pair("V1509", "FQF", "FQG"), {"^FQF02012008"}, {kV1509}},
    TFieldRuleCase{"V1509_SameDay", Pair("V1509", "FQF", "FQG"), {"^FQF02012008", "^FQG02012008"}, {}},
    TFieldRuleCase{"V1509_NoFromDate", Pair("V1509", "FQF", "FQG"), {"^FQG02012008"}, {}}),
    TCaseName());
// clang-format on

TEST(DateRules, TodayIsTheDayNumberPassedIn) {
    // The day number for today is passed in, so these checks give the same results whatever day
    // they run; each routine returns true when it reports.
    std::string target;
    EXPECT_FALSE(RuleV237("02012008", "Birth", 39449, target, false));  // 39449 is 2 Jan 2008
    EXPECT_TRUE(RuleV237("03012008", "Birth", 39449, target, false));
    // 30062008 is exactly 180 days after 2 Jan 2008 and passes, while 01072008, one day later,
    // fails.
    EXPECT_FALSE(RuleV416B("30062008", "Required", 39449, target, false));  // 180 days on
    EXPECT_TRUE(RuleV416B("01072008", "Required", 39449, target, false));
}

}  // namespace
}  // namespace tn

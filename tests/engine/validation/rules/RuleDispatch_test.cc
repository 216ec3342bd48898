// The dispatch tables: every code the engine knows, and how a row's inputs reach its routine.
#include "engine/validation/rules/RuleDispatch.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/formdata/TagItemList.h"
#include "engine/validation/DJFormValidation.h"
#include "engine/validation/rules/DJRules.h"

namespace tn {
namespace {

using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Every V-edit code of the rule library.
const std::vector<std::string> kVEditCodes = {
    "V11",    "V19",    "V20",    "V21",    "V35",    "V39",    "V41A",   "V41B",   "V77",
    "V85",    "V112A",  "V112B",  "V113",   "V117J",  "V133",   "V137A",  "V137B",  "V137C",
    "V137D",  "V137E",  "V138A",  "V138B",  "V138C",  "V139",   "V140",   "V141",   "V145",
    "V173A",  "V173B",  "V176",   "V197",   "V199",   "V210A",  "V210B",  "V210C",  "V210D",
    "V210E",  "V210F",  "V210G",  "V210H",  "V210I",  "V210K",  "V210M",  "V222A",  "V235A",
    "V235B",  "V237",   "V238",   "V239",   "V243A",  "V243B",  "V253",   "V301D",  "V312",
    "V322",   "V325",   "V342",   "V344",   "V360",   "V364",   "V368",   "V375A",  "V375B",
    "V380A",  "V380B",  "V382",   "V383A",  "V383B",  "V389",   "V390",   "V391",   "V392",
    "V394A",  "V394B",  "V394C",  "V395",   "V396B",  "V396D",  "V397A",  "V403",   "V404",
    "V405A",  "V405B",  "V406A",  "V409",   "V410",   "V416A",  "V416B",  "V430A",  "V430B",
    "V450",   "V451",   "V452",   "V453",   "V454",   "V455",   "V456",   "V457A",  "V457B",
    "V458A",  "V458B",  "V459",   "V460A",  "V460B",  "V461",   "V463",   "V464",   "V468",
    "V469",   "V471A",  "V471B",  "V479A",  "V479B",  "V480A",  "V480B",  "V480D",  "V480E",
    "V480G",  "V480H",  "V480I",  "V480K",  "V480L",  "V481",   "V482",   "V485A",  "V485B",
    "V486",   "V487",   "V488A",  "V488B",  "V489A",  "V489B",  "V490",   "V491",   "V492A",
    "V492B",  "V498",   "V493A",  "V493B",  "V494A",  "V494B",  "V495A",  "V495B",  "V499A",
    "V499B",  "V513",   "V571A",  "V571B",  "V802",   "V964",   "V1099A", "V1099B", "V1128C",
    "V1132",  "V1133",  "V1136",  "V1139",  "V1141",  "V1142",  "V1200",  "V1178",  "V1195",
    "V1203",  "V1204",  "V1211",  "V1212",  "V1213",  "V1214",  "V1215",  "V1216",  "V1217",
    "V1219",  "V1509",  "V1565B", "V1565C", "V1572A", "V1572B", "V1572C", "V1572D", "V1572E",
    "V1572F", "V1572G", "V1621",  "V1622A", "V1622B", "V1623",  "V1624A", "V1624B", "V1624C",
    "V1624D", "V1624E", "V1626A", "V1626B", "V1627",  "V1628",  "V1629",  "V1630",  "V1632",
    "V1633A", "V1633B", "V1634",  "V1635A", "V1635B", "V1636A", "V1636B", "V1637A", "V1637B",
    "V1638A", "V1638B", "V1924A", "V1924B", "V1924C", "V1924D", "V1924E", "V1924F", "V1924G",
    "V1925A", "V1925B", "V1925C", "V1925D", "V1925E", "V1925F", "V1926A", "V1926B", "V1927A",
    "V1927B", "V1928A", "V1928B", "V1929",  "V1930",  "V1931",  "V1932",  "V1933A", "V1933B",
    "V1934A", "V1934B", "V1934C", "V1934D", "V1934E", "V1934F", "V1934G", "V1934H", "V1935",
    "V1936",  "V1938",  "V1939",  "V1956",  "V1957",  "V1958A", "V1958B", "V1959",  "V1963",
    "V1964",  "V1987",  "V2069B",
};

// The literal list holds 255 codes. UnorderedElementsAreArray also makes VEditCodes fail on any
// extra, missing or duplicated code, whatever the order.
TEST(RuleDispatch, KnowsEveryVEditCodeOnce) {
    EXPECT_EQ(kVEditCodes.size(), 255u);
    EXPECT_THAT(VEditCodes(), UnorderedElementsAreArray(kVEditCodes));
    for (const std::string& code : kVEditCodes) {
        const TRuleEntry* entry = FindVEditRule(code);
        ASSERT_NE(entry, nullptr) << code;
        EXPECT_EQ(entry->Code, code);
        // V41A and V41B are the only rows that ask for a line break, which is why their messages
        // end in a carriage return in the name tests.
        EXPECT_EQ(entry->AddLineBreak, code == "V41A" || code == "V41B") << code;
    }
}

// Notes live in their own table, so a note code is not found among the V edits and an unlisted
// note returns null.
TEST(RuleDispatch, KnowsTheNineNotes) {
    EXPECT_THAT(NoteCodes(), UnorderedElementsAreArray({"M501", "M502", "M503", "M505", "M506",
                                                        "M517", "M569", "M570", "M571"}));
    EXPECT_EQ(FindNoteRule("M999"), nullptr);
    EXPECT_EQ(FindVEditRule("M501"), nullptr);
}

TEST(RuleDispatch, CodesCompareExactly) {
    // Lookup is exact: lower case, a leading blank or an unlisted number all find nothing.
    EXPECT_EQ(FindVEditRule("v35"), nullptr);
    EXPECT_EQ(FindVEditRule(" V35"), nullptr);
    EXPECT_EQ(FindVEditRule("V999"), nullptr);
}

TEST(RuleDispatch, InputsAreParsedInOrder) {
    const TRuleEntry* v145 = FindVEditRule("V145");
    ASSERT_NE(v145, nullptr);
    // V145 takes three inputs in the order its row lists them, the third read from BGF. V1936
    // takes one group of values from IJK and runs once for the whole group.
    ASSERT_EQ(v145->Inputs.size(), 3u);
    EXPECT_EQ(v145->Inputs[0].Source, TRuleInput::Kind::TagValue);
    EXPECT_EQ(v145->Inputs[2].Tag, "BGF");
    const TRuleEntry* v1936 = FindVEditRule("V1936");
    ASSERT_NE(v1936, nullptr);
    ASSERT_EQ(v1936->Inputs.size(), 1u);
    EXPECT_EQ(v1936->Inputs[0].Source, TRuleInput::Kind::GroupValues);
    EXPECT_EQ(v1936->Inputs[0].Tag, "IJK");
    EXPECT_TRUE(v1936->GroupWide);
}

// Runs one V edit on the first item of tag in a DJ text, as the field walk would.
std::string RunOn(const char* code, const std::vector<std::string>& lines, const char* tag) {
    TDJFormValidation control;
    control.SetELS(lines);
    std::string target;
    // RunRule uses the entry's inputs to read the needed tags from the control and appends any
    // message to the target.
    RunRule(*FindVEditRule(code), control, *control.FindTagItem(tag), target);
    return target;
}

TEST(RuleDispatch, RunRuleReadsTheNamedFields) {
    const std::vector<std::string> lines = {"^AWRDJ",       "^ABB2003", "^IJM01072008",
                                            "^IJN30062008", "^ECY1000", "^ZZZ"};
    // With "DJ" and year 2003 the form and year fall outside the years V145 accepts (2004 and 2008
    // pass below).
    EXPECT_EQ(RunOn("V145", lines, "AWR"),
              "V145 - Check form type and year of return or version identifier");
    // IJM is later than IJN, so the from-date follows the to-date and V1930 fails.
    EXPECT_EQ(RunOn("V1930", lines, "ABB"), "V1930 - Fuel Purchase dates incorrect");
    EXPECT_EQ(RunOn("V35", lines, "ECY"),
              "V35 - Invalid code provided (Australian Business Number - Division Part)");
    EXPECT_EQ(RunOn("V77", lines, "ECY"),
              "V77 - Return type, year of return, and tax agent number are not in the "
              "required sequence");
    // A message is appended to what the target holds.
    TDJFormValidation control;
    control.SetELS(lines);
    // The target starts non-empty to show that RunRule appends rather than replaces, and returns
    // true when the rule fails.
    std::string target = "x";
    EXPECT_TRUE(RunRule(*FindVEditRule("V145"), control, *control.FindTagItem("AWR"), target));
    EXPECT_EQ(target, "xV145 - Check form type and year of return or version identifier");
}

TEST(RuleDispatch, PendingAndNeverFailingCodesPass) {
    TDJFormValidation control;
    control.SetELS({"^AWRDJ", "^ZZZ"});
    const TTagItemDetail& item = *control.FindTagItem("AWR");
    // These codes pass even on a text holding only the form type, and leave the target empty.
    for (const char* code : {"V85", "V133", "V964", "V39", "V112A", "V112B", "V113", "V450",
                             "V1632", "V1623", "V368"}) {
        std::string target;
        EXPECT_FALSE(RunRule(*FindVEditRule(code), control, item, target)) << code;
        EXPECT_THAT(target, IsEmpty()) << code;
    }
    // M517 goes through the note table and also returns false here.
    for (const char* code : {"M517"}) {
        std::string target;
        EXPECT_FALSE(RunRule(*FindNoteRule(code), control, item, target)) << code;
    }
}

// The DJ routines on their own, at their edges.

TEST(DJRules, V145YearsOfTheDJForm) {
    std::string target;
    // RuleV145 takes form type, year and version identifier. For "DJ", 2004 and 2008 pass while
    // 2009 fails, and an empty form type fails.
    EXPECT_FALSE(RuleV145("DJ", "2004", "", target, false));
    EXPECT_FALSE(RuleV145("DJ", "2008", "", target, false));
    EXPECT_TRUE(RuleV145("DJ", "2009", "", target, false));
    EXPECT_TRUE(RuleV145("", "2008", "", target, false));
    EXPECT_TRUE(RuleV145("dj", "2008", "", target, false));  // table keys compare exactly
    // With no year but a version identifier, "TR" is judged on the identifier and passes.
    EXPECT_FALSE(RuleV145("TR", "", "08", target, false));   // version identifier instead
}

TEST(DJRules, V1930ReadsUnreadableDatesAsDayZero) {
    std::string target;
    // RuleV1930 takes the from-date, then the to-date, and fails only when the from-date is later.
    // Equal dates pass.
    EXPECT_FALSE(RuleV1930("01072007", "30062008", target, false));
    EXPECT_FALSE(RuleV1930("30062008", "30062008", target, false));
    EXPECT_TRUE(RuleV1930("01072008", "30062008", target, false));
    // An empty to-date reads as day zero, so any real from-date is later and the rule fails.
    EXPECT_TRUE(RuleV1930("01072007", "", target, false));
    EXPECT_FALSE(RuleV1930("", "30062008", target, false));
    // "31022008" is no real date, so it reads as day zero and cannot be later than 01012000, so
    // the rule passes.
    EXPECT_FALSE(RuleV1930("31022008", "01012000", target, false));  // no such from-date
}

TEST(DJRules, V1936OnlyTheNumberedCategoriesAreUnique) {
    std::string target;
    // Repeats of AB01, AB03 (in either case) and CAT7 all pass, while "CAT8" repeated fails even
    // with its case changed.
    EXPECT_FALSE(RuleV1936({"AB01", "AB01", "ab03", "AB03", "CAT7", "CAT7"}, target, false));
    EXPECT_TRUE(RuleV1936({"CAT8", "cat8"}, target, false));
    EXPECT_FALSE(RuleV1936({"CAT1 ", "CAT1"}, target, false));  // not trimmed
    // An empty group has nothing to repeat and passes.
    EXPECT_FALSE(RuleV1936({}, target, false));
}

TEST(DJRules, V253AgainstTheGivenToday) {
    const int today = 39644;  // 15 July 2008
    std::string target;
    // The declaration date may equal today.
    EXPECT_FALSE(RuleV253("15072008", today, target, false));
    // The day after today fails. With the line-break flag set, the message gains a trailing
    // carriage return, and it carries no code prefix.
    EXPECT_TRUE(RuleV253("16072008", today, target, true));
    EXPECT_EQ(target, "Date declaration made cannot be greater than today's date\r");
    EXPECT_FALSE(RuleV253("", today, target, false));
    // An empty date and the unreadable "32072099" both pass, even though the latter's year lies
    // far ahead.
    EXPECT_FALSE(RuleV253("32072099", today, target, false));
}

}  // namespace
}  // namespace tn

// The DJ validator end to end: ELS lines in, messages out, through SetELS and Validate.
#include "engine/validation/DJFormValidation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ElsTextHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Messages are compared as whole strings, so these constants must match the validator's wording
// exactly.
const std::string kV77 =
    "V77 - Return type, year of return, and tax agent number are not in the required sequence";
const std::string kV145 = "V145 - Check form type and year of return or version identifier";
const std::string kV1930 = "V1930 - Fuel Purchase dates incorrect";
const std::string kV1936 = "V1936 - Similar category details not permitted";
// The bracketed group joins the category tag IJK and the quantity tag GLW of one claim line.
const std::string kV5 = "V5 - Tag missing or out of sequence in associated group (IJK-GLW)";

// V17 and V35 end with the field's description in brackets, which is how a message names the
// failing field.
std::string V17(const std::string& description) {
    return "V17 - Mandatory field not present or complete (" + description + ")";
}

std::string V35(const std::string& description) {
    return "V35 - Invalid code provided (" + description + ")";
}

// ValidDJLines is the baseline text, and every case below alters it in one way.
TEST(DJFormValidation, ValidTextGivesNoMessages) {
    const TRunResult result = ValidateDJ(ValidDJLines());
    EXPECT_TRUE(result.Valid);
    EXPECT_THAT(result.Errors, IsEmpty());
}

// A test return needs test numbers in both AAE and EBN. Either one alone trips V1211 or V1204 in
// the cases below.
TEST(DJFormValidation, TestReturnWithTestNumbersIsValid) {
    TLines lines = WithValue(ValidDJLines(), "AAE", "00013000");
    lines = WithValue(lines, "EBN", "84111122223");
    const TRunResult result = ValidateDJ(lines, /*testReturn=*/true);
    EXPECT_TRUE(result.Valid);
    EXPECT_THAT(result.Errors, IsEmpty());
}

// Eighteen AB01 lines plus CAT2 and CAT8 make 20 claim lines. That stays within the limit that 21
// lines exceed, and repeating AB01 raises no V1936, unlike a repeated CAT1.
TEST(DJFormValidation, TwentyClaimLinesAndRepeatableCategoriesAreValid) {
    std::vector<std::pair<std::string, std::string>> claims(18, {"AB01", "5"});
    claims.push_back({"CAT2", "7"});
    claims.push_back({"CAT8", "9"});
    const TRunResult result = ValidateDJ(WithClaimLines(ValidDJLines(), claims));
    EXPECT_TRUE(result.Valid);
    EXPECT_THAT(result.Errors, IsEmpty());
}

TEST(DJFormValidation, DeclarationMadeTodayIsValid) {
    // Date8FromToday(0) gives today's date, which V253 still allows; Date8FromToday(1) fails.
    const TRunResult result = ValidateDJ(WithValue(ValidDJLines(), "FGO", Date8FromToday(0)));
    EXPECT_THAT(result.Errors, IsEmpty());
}

// One parameterised case: the altered text, whether it is a test return, and the exact ordered
// list of messages expected.
struct TCase {
    std::string Name;
    TLines Lines;
    bool TestReturn;
    std::vector<std::string> Errors;
};

// Lets gtest print the case by its name rather than as raw bytes.
void PrintTo(const TCase& c, std::ostream* os) {
    *os << c.Name;
}

class DJFormValidationCase : public ::testing::TestWithParam<TCase> {};

TEST_P(DJFormValidationCase, ReportsExactlyTheseMessages) {
    const TCase& c = GetParam();
    const TRunResult result = ValidateDJ(c.Lines, c.TestReturn);
    // ElementsAreArray checks both order and count. Valid must be false exactly when messages are
    // expected.
    EXPECT_THAT(result.Errors, ElementsAreArray(c.Errors));
    EXPECT_EQ(result.Valid, c.Errors.empty());
}

TLines MovedAgentNumber() {
    // AWR ABB EBN AAE ...: the tax agent number is not the third tag.
    return WithLineBefore(Without(ValidDJLines(), "AAE"), "ECY", "^AAE12345676");
}

// Dropping the claim lines and then inserting GLW before IJK puts the quantity ahead of its
// category, which breaks the group order.
TLines QuantityBeforeCategory() {
    TLines lines = WithClaimLines(ValidDJLines(), {});
    lines = WithLineBefore(lines, "FGO", "^GLW1000");
    return WithLineBefore(lines, "FGO", "^IJKCAT1");
}

TLines LineAfterEnd() {
    // FCT is appended after ZZZ, leaving exactly one line past the end tag.
    TLines lines = Without(ValidDJLines(), "FCT");
    lines.push_back("^FCT30");
    return lines;
}

TLines ThreeYears() {
    // Two extra ABB lines make three in all, yet V8 is expected only once.
    TLines lines = WithLineBefore(ValidDJLines(), "FCT", "^ABB2008");
    return WithLineBefore(lines, "FCT", "^ABB2008");
}

// Built once during static initialisation and used as the base of most cases in the table below.
const TLines kValid = ValidDJLines();

// The name generator uses each case's Name, so names must be unique and may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, DJFormValidationCase,
    ::testing::Values(
        // Order and form type.
        TCase{"V77_AgentNumberNotThird", MovedAgentNumber(), false, {kV77}},
        TCase{"V145_Year2003", WithValue(kValid, "ABB", "2003"), false, {kV145}},
        TCase{"V145_EmptyFormType", WithValue(kValid, "AWR", ""), false, {V17("Form type"), kV145}},
        // Tax agent number.
        TCase{"V21_CheckDigit",
              WithValue(kValid, "AAE", "12345678"),
              false,
              {"V21 - Invalid tax agent number"}},
        TCase{"V1211_TestNumberOnProduction",
              WithValue(kValid, "AAE", "00013000"),
              false,
              {"V1211 - Production returns cannot have test tax agent numbers"}},
        TCase{"V1211_ProductionNumberOnTest",
              WithValue(kValid, "EBN", "84111122223"),
              true,
              {"V1211 - Test returns cannot have production tax agent numbers"}},
        // ABN.
        TCase{"V1200_CheckDigits",
              WithValue(kValid, "EBN", "51824753282"),
              false,
              {"V1200 - Invalid ABN"}},
        TCase{"V1204_TestAbnOnProduction",
              WithValue(kValid, "EBN", "84111122223"),
              false,
              {"V1204 - Production returns cannot have test ABN's"}},
        TCase{"V1204_ProductionAbnOnTest",
              WithValue(kValid, "AAE", "00013000"),
              true,
              {"V1204 - Test returns cannot have production ABN's"}},
        // Codes.
        TCase{"V35_Division",
              WithValue(kValid, "ECY", "000"),
              false,
              {V35("Australian Business Number - Division Part")}},
        TCase{"V35_SchemeType", WithValue(kValid, "IJP", "PSX"), false, {V35("Scheme type")}},
        TCase{"V35_DocumentType",
              WithValue(kValid, "GMD", "CLAX"),
              false,
              {V35("Scheme Document Type")}},
        TCase{"V35_DocumentSubType",
              WithValue(kValid, "IJI", "STX"),
              false,
              {V35("Scheme Document Sub Type")}},
        TCase{"V35_ApplicationType",
              WithValue(kValid, "IJO", "CLX"),
              false,
              {V35("Claim application type")}},
        TCase{"V35_Category7", WithValue(kValid, "IJK", "CAT7"), false, {V35("Category number")}},
        TCase{"V35_Minutes",
              WithValue(kValid, "FCT", "0"),
              false,
              {V35("Time taken to complete form (minutes)")}},
        // Dates.
        TCase{"V1930_PeriodEndsBeforeStart", WithValue(kValid, "IJM", "01072008"), false, {kV1930}},
        TCase{"V1930_AbsentToDateStillChecked",
              Without(kValid, "IJN"),
              false,
              {V17("Claim Period To Date"), kV1930}},
        TCase{"V253_Tomorrow",
              WithValue(kValid, "FGO", Date8FromToday(1)),
              false,
              {"V253 - Date declaration made cannot be greater than today's date"}},
        // Claim lines.
        TCase{"V1936_SameCategoryTwice",
              WithClaimLines(kValid, {{"CAT1", "5"}, {"CAT3", "6"}, {"CAT1", "7"}}),
              false,
              {kV1936}},
        TCase{"V1936_LetterCaseIgnored_V35_Not",
              WithClaimLines(kValid, {{"cat1", "5"}, {"CAT1", "7"}}),
              false,
              {V35("Category number"), kV1936}},
        TCase{"V17_EmptyCategoryIsNoV35",
              WithClaimLines(kValid, {{"", "5"}}),
              false,
              {V17("Category number")}},
        TCase{"V5_QuantityBeforeCategory", QuantityBeforeCategory(), false, {kV5}},
        TCase{"V5_CategoryWithoutQuantity", Without(kValid, "GLW"), false, {V17("Quantity"), kV5}},
        TCase{"V55_TwentyOneClaimLines",
              WithClaimLines(kValid,
                             std::vector<std::pair<std::string, std::string>>(21, {"AB02", "1"})),
              false,
              {"V55 - Number of occurrences for this field exceeded (IJK-GLW)"}},
        // Structure, presence and formats.
        TCase{"V17_EmptyDeclarationDate",
              WithValue(kValid, "FGO", ""),
              false,
              {V17("Date declaration made")}},
        TCase{"V3_UnknownTag",
              WithLineBefore(kValid, "ZZZ", "^QQQ1"),
              false,
              {"V3 - Invalid tag (QQQ)"}},
        TCase{"V8_RepeatedYearListedOnce", ThreeYears(), false, {"V8 - Duplicate tag (ABB)"}},
        TCase{"V4_NoEndTag", Without(kValid, "ZZZ"), false, {"V4 - Missing tag ZZZ"}},
        TCase{"V76_LineAfterEndTag",
              LineAfterEnd(),
              false,
              {"V76 - No data should appear after tag ZZZ"}},
        TCase{"V7_FormTypeTooLong",
              WithValue(kValid, "AWR", "DJX"),
              false,
              {"V7 - Maximum field length of 2 exceeded (Form type)\r", kV145}},
        TCase{"V44_Quantity",
              WithValue(kValid, "GLW", "12a"),
              false,
              {"V44 - Invalid integer field (Quantity)\r"}},
        TCase{"V11_NoSuchDate",
              WithValue(kValid, "FGO", "31042008"),
              false,
              {"V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a "
               "valid date (Date declaration made)\r"}}),
    [](const ::testing::TestParamInfo<TCase>& param) { return param.param.Name; });

TEST(DJFormValidation, ContinuationLineJoinsWithOneSpace) {
    // A line without a tag continues the field before it, joined with one space. Here 1234 and
    // 5676 become nine characters with a space, giving V7 and V44. These messages end in a
    // carriage return, which the expected text must keep. With an empty AAE, the continuation
    // alone supplies a valid value.
    TLines lines = WithValue(ValidDJLines(), "AAE", "1234");
    lines = WithLineBefore(lines, "EBN", "5676");
    EXPECT_THAT(ValidateDJ(lines).Errors,
                ElementsAre("V7 - Maximum field length of 8 exceeded (Tax agent number)\r",
                            "V44 - Invalid integer field (Tax agent number)\r"));

    lines = WithValue(ValidDJLines(), "AAE", "");
    lines = WithLineBefore(lines, "EBN", "12345676");
    EXPECT_THAT(ValidateDJ(lines).Errors, IsEmpty());
}

TEST(DJFormValidation, EndTagAloneReportsEveryMandatoryFieldAndNoV4) {
    // Only the end tag is given, so each mandatory field gets its own V17. There is no V4, because
    // ZZZ is present.
    const TRunResult result = ValidateDJ({"^ZZZ"});
    EXPECT_FALSE(result.Valid);
    for (const char* description :
         {"Form type", "Year of return", "Tax agent number", "Australian Business Number",
          "Australian Business Number - Division Part", "Scheme type", "Scheme Document Type",
          "Scheme Document Sub Type", "Claim application type", "Claim Period From Date",
          "Claim Period To Date", "Category number", "Quantity", "Date declaration made",
          "Time taken to complete form (minutes)"}) {
        EXPECT_THAT(result.Errors, ::testing::Contains(V17(description)));
    }
    EXPECT_THAT(result.Errors, ::testing::Not(::testing::Contains("V4 - Missing tag ZZZ")));
    // Rules of absent fields still run: too few tags for the order, no form type.
    EXPECT_THAT(result.Errors, ::testing::Contains(kV77));
    EXPECT_THAT(result.Errors, ::testing::Contains(kV145));
}

TEST(DJFormValidation, StopOnFirstErrorKeepsOnlyTheFirstError) {
    // The V17 presence check runs before the field walk. So when stopOnFirstError is set, only the
    // V17 survives, although V145 would follow.
    TLines lines = WithValue(ValidDJLines(), "ABB", "2003");  // V145 in the field walk
    lines = WithValue(lines, "FGO", "");                      // V17 before the walk
    const TRunResult all = ValidateDJ(lines);
    EXPECT_THAT(all.Errors, ElementsAre(V17("Date declaration made"), kV145));
    const TRunResult first = ValidateDJ(lines, false, /*stopOnFirstError=*/true);
    EXPECT_FALSE(first.Valid);
    EXPECT_THAT(first.Errors, ElementsAre(V17("Date declaration made")));
}

// Errors lists a message once, but the SetOnError callback fires for each row that raises it, with
// that row's tag and code.
TEST(DJFormValidation, ReportedMessageListedOnceButRaisedEveryTime) {
    TDJFormValidation control;
    std::vector<std::string> raised;
    control.SetOnError(
        [&](const std::string& code, const std::string& message, const std::string& tag) {
            raised.push_back(code + "|" + tag + "|" + message);
        });
    control.SetELS(MovedAgentNumber());
    EXPECT_FALSE(control.Validate());
    EXPECT_THAT(control.Errors(), ElementsAre(kV77));
    // From the rows of AWR, ABB and AAE, with each row's tag.
    EXPECT_THAT(raised, ElementsAre("V77|AWR|" + kV77, "V77|ABB|" + kV77, "V77|AAE|" + kV77));
}

// Validate can be repeated with the same result. SetELS replaces the text, and the next Validate
// reports only that text's errors.
TEST(DJFormValidation, ValidatesRepeatedlyAndAfterNewText) {
    TDJFormValidation control;
    control.SetELS(WithValue(ValidDJLines(), "ABB", "2003"));
    EXPECT_FALSE(control.Validate());
    EXPECT_FALSE(control.Validate());
    EXPECT_THAT(control.Errors(), ElementsAre(kV145));
    control.SetELS(ValidDJLines());
    EXPECT_TRUE(control.Validate());
    EXPECT_THAT(control.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tn

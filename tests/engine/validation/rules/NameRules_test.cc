// The name V edits and name notes, run by the controller on small specifications.
#include "engine/validation/rules/NameRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FieldRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Each case is run through the controller, and the messages it yields must equal the case's Errors
// entry by entry. An extra, missing or reordered message fails the case, and an empty Errors
// asserts that the text passes the rule.
class NameRuleCase : public ::testing::TestWithParam<TFieldRuleCase> {};

// ElementsAreArray checks count and order together, so a rule that reports twice, or a second code
// on the same field, shows up here.
TEST_P(NameRuleCase, ReportsExactlyTheseMessages) {
    EXPECT_THAT(ValidatedCase(GetParam()), ElementsAreArray(GetParam().Errors));
}

// A name field listing codes, checked alone.
std::vector<TFieldDef> Name(std::string_view codes) {
    // A lone GSN field carrying the given codes and no other field, so each code in the first
    // suite is judged on that one value.
    return {Field("GSN", codes)};
}

// Expected messages are compared whole, so each constant must keep the rule's exact wording,
// spacing, quoting and doubled words such as "name field Field GSN". A change to a rule's text has
// to be made here too.
const std::string kV137A =
    "V137A - Individual name field Field GSN contains \"Exec for\", \"Rep for\", or \"Trustee "
    "for\"";
const std::string kV137B =
    "V137B - Field GSN field cannot start with \"T/A\" and end with \"Pship\", \"P'ship\" or "
    "\"P/Ship\"";
const std::string kV137C =
    "V137C - Field GSN field cannot contain \"The trustee\", \"The Exec\", \"exec\", or \"the "
    "TTE\"";
const std::string kV137D = "V137D - Field GSN field cannot end with \"T/A\"";
// V137E fires on the "P/L" form in any case ("p/l" fails), while the spelled-out "Pty Ltd" passes.
const std::string kV137E = "V137E - Field GSN field contains \"P/L\"";
const std::string kV138A =
    "V138A - Field GSN field must contain at least an alpha or numeric character";
// Despite the wording, a value of only spaces passes V138B (V138B_AllSpaces); digits with spaces
// fail, and any letter clears it.
const std::string kV138B =
    "V138B - Field GSN cannot contain all numeric characters including any spaces";
// Doubled apostrophes or spaces fail, but repeated letters such as the "nn" in O'Connell pass.
const std::string kV138C =
    "V138C - Field GSN field contains repeated hyphen, apostrophe, or space characters";
// Only the blank, hyphen, blank sequence fails; a bare hyphen between words passes.
const std::string kV139 = "V139 - Field GSN field must not have space hyphen space combinations";
// The title must stand as its own word in any case: "mr John" fails but "Mrsmith" passes.
const std::string kV140 =
    "V140 - Individual name field Field GSN cannot contain title MR, MRS, MISS, MS";
const std::string kV141 = "V141 - Field GSN field contains suffix abbreviation";
const std::string kV1217 = "V1217 - Field GSN - Check individual name. (Must start with a letter)";
// The notes name the field in parentheses at the end, unlike the V edits, which name it inline.
// M501 counts letters only: three equal letters fail, three equal digits or two equal letters
// pass.
const std::string kM501 = "M501 - Name field contains repeated alphas (Field GSN)";
const std::string kM502 = "M502 - Name field contains repeated characters (Field GSN)";
// M503 needs every character to be a digit, so one space or one letter among the digits clears it.
const std::string kM503 = "M503 - Name field contains all numerics (Field GSN)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(WordsAndCharacters, NameRuleCase, ::testing::Values(
    TFieldRuleCase{"V137A_EstateWords", Name("V137A"), {"^GSNSmith exec for Jones"}, {kV137A}},
    TFieldRuleCase{"V137A_WholeValueIsAWord", Name("V137A"), {"^GSN  Rep For "}, {kV137A}},
    TFieldRuleCase{"V137A_PartOfAWord", Name("V137A"), {"^GSNExecutor for Jones"}, {}},
    TFieldRuleCase{"V137B_TradingAsPartnership", Name("V137B"), {"^GSNT/A Smith P'ship"}, {kV137B}},
    TFieldRuleCase{"V137B_AnyCase", Name("V137B"), {"^GSNt/a Smith p/ship "}, {kV137B}},
    TFieldRuleCase{"V137B_Partnership", Name("V137B"), {"^GSNT/A Smith Partnership"}, {}},
    TFieldRuleCase{"V137B_TradingAsInside", Name("V137B"), {"^GSNSmith T/A P'ship"}, {}},
    TFieldRuleCase{"V137B_LeadingBlank", Name("V137B"), {"^GSN T/A Smith Pship"}, {}},
    TFieldRuleCase{"V137C_TrusteeWords", Name("V137C"), {"^GSNThe Trustee Smith"}, {kV137C}},
    TFieldRuleCase{"V137C_ExecAlone", Name("V137C"), {"^GSNexec"}, {kV137C}},
    TFieldRuleCase{"V137C_Executive", Name("V137C"), {"^GSNExecutive Holdings"}, {}},
    TFieldRuleCase{"V137D_EndsTradingAs", Name("V137D"), {"^GSNSmith T/A"}, {kV137D}},
    TFieldRuleCase{"V137D_OnlyTradingAs", Name("V137D"), {"^GSNT/A"}, {kV137D}},
    TFieldRuleCase{"V137D_TradingAsPartnership", Name("V137D"), {"^GSNSmith t/a partnership "}, {kV137D}},
    TFieldRuleCase{"V137D_StartsTradingAs", Name("V137D"), {"^GSNT/A Smith"}, {}},
    TFieldRuleCase{"V137E_PL", Name("V137E"), {"^GSNSmith p/l"}, {kV137E}},
    TFieldRuleCase{"V137E_PtyLtd", Name("V137E"), {"^GSNSmith Pty Ltd"}, {}},
    TFieldRuleCase{"V138A_NoLetterOrDigit", Name("V138A"), {"^GSN-'-"}, {kV138A}},
    TFieldRuleCase{"V138A_OneDigit", Name("V138A"), {"^GSN-1-"}, {}},
    TFieldRuleCase{"V138A_Empty", Name("V138A"), {}, {}},
    TFieldRuleCase{"V138B_DigitsAndSpaces", Name("V138B"), {"^GSN12 34"}, {kV138B}},
    TFieldRuleCase{"V138B_DigitsAndLetters", Name("V138B"), {"^GSN12 Smith"}, {}},
    TFieldRuleCase{"V138B_AllSpaces", Name("V138B"), {"^GSN   "}, {}},
    TFieldRuleCase{"V138C_TwoApostrophes", Name("V138C"), {"^GSNO''Brien"}, {kV138C}},
    TFieldRuleCase{"V138C_TwoSpaces", Name("V138C"), {"^GSNMary  Ann"}, {kV138C}},
    TFieldRuleCase{"V138C_RepeatedLetters", Name("V138C"), {"^GSNO'Connell"}, {}},
    TFieldRuleCase{"V139_SpaceHyphenSpace", Name("V139"), {"^GSNSmith - Jones"}, {kV139}},
    TFieldRuleCase{"V139_Hyphen", Name("V139"), {"^GSNSmith-Jones"}, {}},
    TFieldRuleCase{"V140_Title", Name("V140"), {"^GSNmr John Smith"}, {kV140}},
    TFieldRuleCase{"V140_TitleInsideAWord", Name("V140"), {"^GSNMrsmith"}, {}},
    TFieldRuleCase{"V141_Suffix", Name("V141"), {"^GSNJohn Smith Jnr"}, {kV141}},
    TFieldRuleCase{"V141_SuffixInsideAWord", Name("V141"), {"^GSNIvanov"}, {}},
    TFieldRuleCase{"V1217_Digit", Name("V1217"), {"^GSN1Smith"}, {kV1217}},
    TFieldRuleCase{"V1217_Blank", Name("V1217"), {"^GSN Smith"}, {kV1217}},
    TFieldRuleCase{"V1217_Letter", Name("V1217"), {"^GSNsmith"}, {}},
    TFieldRuleCase{"M501_ThreeEqualLetters", Name("M501"), {"^GSNBaaad"}, {kM501}},
    TFieldRuleCase{"M501_TwoEqualLetters", Name("M501"), {"^GSNBaad"}, {}},
    TFieldRuleCase{"M501_ThreeEqualDigits", Name("M501"), {"^GSNB111"}, {}},
    TFieldRuleCase{"M502_RepeatedHyphen", Name("M502"), {"^GSNSmith--Jones"}, {kM502}},
    TFieldRuleCase{"M502_Hyphen", Name("M502"), {"^GSNSmith-Jones"}, {}},
    TFieldRuleCase{"M503_AllDigits", Name("M503"), {"^GSN12345"}, {kM503}},
    TFieldRuleCase{"M503_DigitsAndSpace", Name("M503"), {"^GSN123 45"}, {}},
    TFieldRuleCase{"M503_DigitsAndLetter", Name("M503"), {"^GSN1234a"}, {}}),
    TCaseName());

// Title and suffix codes are accepted in any case ("air cdre", "jnr"). The V41A and V41B messages
// end in a carriage return because those two rows ask for a line break, while V243A and V243B name
// the field instead. An absent sex field counts as a mismatch for a "MISS" title under V41B, and
// "DR" matches either sex under V243A.
INSTANTIATE_TEST_SUITE_P(TitlesAndSuffixes, NameRuleCase, ::testing::Values(
    TFieldRuleCase{"V1215_UnknownTitle", {Field("GSM", "V1215")}, {"^GSMXYZ"},
                   {"V1215 - Check individual title code"}},
    TFieldRuleCase{"V1215_TitleAnyCase", {Field("GSM", "V1215")}, {"^GSMair cdre"}, {}},
    TFieldRuleCase{"V1215_Empty", {Field("GSM", "V1215")}, {}, {}},
    TFieldRuleCase{"V1216_UnknownSuffix", {Field("GSO", "V1216")}, {"^GSOXX"},
                   {"V1216 - Check individual suffix code"}},
    TFieldRuleCase{"V1216_SuffixAnyCase", {Field("GSO", "V1216")}, {"^GSOjnr"}, {}},
    TFieldRuleCase{"V41A_MrNotMale", {Field("ABE", "V41A"), Field("ABD")}, {"^ABEMR", "^ABDF"},
                   {"V41A - Title does not match sex code\r"}},
    TFieldRuleCase{"V41A_MrMale", {Field("ABE", "V41A"), Field("ABD")}, {"^ABEMR", "^ABDM"}, {}},
    TFieldRuleCase{"V41B_MsNotFemale", {Field("ABE", "V41B"), Field("ABD")}, {"^ABEMS", "^ABDM"},
                   {"V41B - Title does not match sex code\r"}},
    TFieldRuleCase{"V41B_MissWithoutSex", {Field("ABE", "V41B"), Field("ABD")}, {"^ABEMISS"},
                   {"V41B - Title does not match sex code\r"}},
    TFieldRuleCase{"V41B_MrsFemale", {Field("ABE", "V41B"), Field("ABD")}, {"^ABEMRS", "^ABDF"}, {}},
    TFieldRuleCase{"V243A_MrNotMale", {Field("FDX", "V243A"), Field("FEG")}, {"^FDXMR", "^FEGF"},
                   {"V243A - Title does not match sex code (Field FDX)"}},
    TFieldRuleCase{"V243A_DrAnySex", {Field("FDX", "V243A"), Field("FEG")}, {"^FDXDR", "^FEGF"}, {}},
    TFieldRuleCase{"V243B_MrsNotFemale", {Field("FDX", "V243B"), Field("FEG")}, {"^FDXMRS", "^FEGM"},
                   {"V243B - Title does not match sex code (Field FDX)"}},
    TFieldRuleCase{"V243B_MsFemale", {Field("FDX", "V243B"), Field("FEG")}, {"^FDXMS", "^FEGF"}, {}}),
    TCaseName());

// The rules here read a second name part, so that part is listed as a field without codes, letting
// the rule find its tag. V1637A fails only when a suffix stands without a family name; a form with
// no name parts at all passes. V1636A needs at least one of GSN and GSR, and V1636B fails when
// both are filled.
INSTANTIATE_TEST_SUITE_P(NamePartsTogether, NameRuleCase, ::testing::Values(
    TFieldRuleCase{"V301D_NoFirstName", {Field("ABG", "V301D"), Field("BBB")}, {"^BBBx"},
                   {"V301D - First name field is required"}},
    TFieldRuleCase{"V301D_FirstName", {Field("ABG", "V301D"), Field("BBB")}, {"^ABGJohn", "^BBBx"}, {}},
    TFieldRuleCase{"V482_OtherNamesOnly", {Field("FED", "V482"), Field("FEA")}, {"^FEDMary"},
                   {"V482 - First name must be present (Field FED)"}},
    TFieldRuleCase{"V482_FirstName", {Field("FED", "V482"), Field("FEA")}, {"^FEDMary", "^FEAJo"}, {}},
    TFieldRuleCase{"V481_NoName", {Field("FDY", "V481"), Field("FEK")}, {},
                   {"V481 - Details of individuals or organisations associated with the "
                    "applicant must be included (Field FDY)"}},
    TFieldRuleCase{"V481_Organisation", {Field("FDY", "V481"), Field("FEK")}, {"^FEKAcme"}, {}},
    TFieldRuleCase{"V1636A_NoName", {Field("GSN", "V1636A"), Field("GSR")}, {},
                   {"V1636A - Name details required"}},
    TFieldRuleCase{"V1636A_Organisation", {Field("GSN", "V1636A"), Field("GSR")}, {"^GSRAcme"}, {}},
    TFieldRuleCase{"V1636B_BothNames", {Field("GSN", "V1636B"), Field("GSR")}, {"^GSNSmith", "^GSRAcme"},
                   {"V1636B - Individual and non-individual name present"}},
    TFieldRuleCase{"V1636B_OneName", {Field("GSN", "V1636B"), Field("GSR")}, {"^GSNSmith"}, {}},
    TFieldRuleCase{"V1637A_SuffixWithoutFamilyName",
                   {Field("GSM"), Field("GSN"), Field("GSO", "V1637A"), Field("GSP"), Field("GSQ")},
                   {"^GSOJNR"}, {"V1637A - Family Name not present"}},
    TFieldRuleCase{"V1637A_FamilyName",
                   {Field("GSM"), Field("GSN"), Field("GSO", "V1637A"), Field("GSP"), Field("GSQ")},
                   {"^GSMMR", "^GSNSmith", "^GSOJNR", "^GSPJohn", "^GSQPaul"}, {}},
    TFieldRuleCase{"V1637A_NoName",
                   {Field("GSM"), Field("GSN"), Field("GSO", "V1637A"), Field("GSP"), Field("GSQ")},
                   {}, {}},
    TFieldRuleCase{"V1637B_OtherNamesOnly", {Field("GSP", "V1637B"), Field("GSQ")}, {"^GSQPaul"},
                   {"V1637B - First name must be present"}},
    TFieldRuleCase{"V1637B_FirstName", {Field("GSP", "V1637B"), Field("GSQ")}, {"^GSPJohn", "^GSQPaul"}, {}},
    TFieldRuleCase{"M571_NoPreferredName", {Field("FIG", "M571"), Field("FIH")}, {"^FIGJohn"},
                   {"M571 - Preferred name field is blank (Field FIG)"}},
    TFieldRuleCase{"M571_PreferredName", {Field("FIG", "M571"), Field("FIH")}, {"^FIGJohn", "^FIHJack"}, {}}),
    TCaseName());
// clang-format on

TEST(NameNotes, AreWarningsThatLeaveTheRunValid) {
    // One field carries all three notes. "111" is all digits, so M503 reports, while M501 stays
    // quiet because it counts equal letters and not digits.
    TFieldRuleValidator control({Field("GSN", "M501 M502 M503")});
    EXPECT_THAT(Validated(control, {"^GSN111"}), ElementsAre(kM503));
    // Notes leave Valid true even though a message was produced, so they work as warnings and not
    // as failures.
    EXPECT_TRUE(control.Valid());
}

TEST(NameNotes, M505ReadsTheNameGroupOfTheField) {
    // OTH carries M505 too, but it is never placed in a name group.
    const std::vector<TFieldDef> fields = {Field("GSN"), Field("GSP", "M505"), Field("GSQ"),
                                           Field("OTH", "M505")};
    TFieldRuleValidator control(fields);
    // The group ties GSP to the family name GSN, which M505 reads to decide whether a blank first
    // name matters.
    control.AddNameGroup({"GSN", "GSP", "GSQ"});
    // OTH belongs to no name group, so it has no family name to miss a first name for.
    EXPECT_THAT(Validated(control, {"^GSNSmith"}),
                ElementsAre("M505 - First name field is blank (Field GSP)"));
    // With both the family name and the first name filled, there is nothing to warn about.
    EXPECT_THAT(Validated(control, {"^GSNSmith", "^GSPJohn"}), IsEmpty());
    // A first name without a family name also passes, because the note fires only when a family
    // name is present and GSP is blank.
    EXPECT_THAT(Validated(control, {"^GSPJohn"}), IsEmpty());
}

TEST(NameNotes, M506WarnsOfAWordSplitBetweenTheTwoNameLines) {
    const std::string line1(38, 'x');  // 38 characters ending in a letter
    const std::string kM506 =
        "M506 - Words are not to be split between name lines 1 and two (Field GSR)";
    TFieldRuleValidator control({Repeated(Field("GSR", "M506"), "2"), Field("GSS")});
    EXPECT_THAT(Validated(control, {"^GSR" + line1, "^GSRson"}), ElementsAre(kM506));

    const std::string endsInBlank = std::string(37, 'x') + " ";
    const std::string shorter(37, 'x');
    EXPECT_THAT(Validated(control, {"^GSR" + endsInBlank, "^GSRson"}), IsEmpty());
    EXPECT_THAT(Validated(control, {"^GSR" + shorter, "^GSRson"}), IsEmpty());
    EXPECT_THAT(Validated(control, {"^GSR" + line1, "^GSR "}), IsEmpty());
    EXPECT_THAT(Validated(control, {"^GSR" + line1}), IsEmpty());
    // The next item of another tag is no second name line.
    EXPECT_THAT(Validated(control, {"^GSR" + line1, "^GSSson"}), IsEmpty());
}

// The routines are called directly with title, sex, target and the line-break flag, and return
// true on a mismatch. Both codes are compared exactly: "Mr" and "ms" match no title, so they pass,
// while "MR" with a lower-case "m" fails because "m" is not "M".
TEST(NameRules, TitleAndSexRulesCompareExactly) {
    std::string target;
    EXPECT_FALSE(RuleV41A("Mr", "F", target, false));
    EXPECT_FALSE(RuleV41B("ms", "M", target, false));
    EXPECT_TRUE(RuleV41A("MR", "m", target, false));
    // The earlier passing calls left the target empty, so only the one message is present, and it
    // has no trailing carriage return because the flag was false.
    EXPECT_EQ(target, "V41A - Title does not match sex code");
}

}  // namespace
}  // namespace tn

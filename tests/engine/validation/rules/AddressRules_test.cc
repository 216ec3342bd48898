// The address rules, run by the controller on small specifications: the address-group edits
// V210A-V210K on a six-field address group, and the rules on single address fields.
#include "engine/validation/rules/AddressRules.h"

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FieldRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// An address group: line 1 (listing the codes), line 2, suburb, state, postcode, country.
const TAddressTags kAddress = {"AL1", "AL2", "ASB", "AST", "APC", "ACY"};

// OTH lists the same codes but belongs to no address group.
std::unique_ptr<TFieldRuleValidator> AddressValidator(std::string_view codes,
                                                      std::string line1Description = "") {
    // AL1 and OTH both carry the codes, but only AL1 is in the group registered below. Each run
    // therefore also gives "<code> - Unknown address group tag OTH" after any group-edit message.
    auto control = std::make_unique<TFieldRuleValidator>(std::vector<TFieldDef>{
        Field("AL1", codes, std::move(line1Description)), Field("AL2"), Field("ASB"), Field("AST"),
        Field("APC"), Field("ACY"), Field("OTH", codes)});
    control->AddAddressGroup(kAddress);
    return control;
}

// One parametrised group-edit case. Name becomes the test's suffix, Code is the single edit under
// test, and Fails says whether that edit's message is expected.
struct TAddressCase {
    std::string Name;
    std::string Code;
    std::vector<std::string> Lines;
    bool Fails;
};

// Makes gtest print a case by its name alone.
void PrintTo(const TAddressCase& c, std::ostream* os) {
    *os << c.Name;
}

// The message of each group edit on line 1, after its code.
std::string GroupMessage(std::string_view code) {
    // Holds the expected text for each code. V210E, V210F and V210I share one text, so only the
    // code prefix tells them apart.
    static const std::vector<std::pair<std::string_view, std::string_view>> kTexts = {
        {"V210A", "Suburb/town contains numerics"},
        {"V210B", "Suburb/town has State code present"},
        {"V210C", "Australian address details incomplete"},
        {"V210D", "Overseas address details incomplete"},
        {"V210E", "State, postcode, or country requires checking"},
        {"V210F", "State, postcode, or country requires checking"},
        {"V210G", "Postcode must be present"},
        {"V210H", "State must be present"},
        {"V210I", "State, postcode, or country requires checking"},
        {"V210K", "Country cannot be Australia"}};
    for (const auto& [known, text] : kTexts) {
        // With no description for AL1, the message ends in "(Field AL1)". An unlisted code returns
        // a text no validator gives, so such a case fails rather than passes.
        if (known == code) return std::string(code) + " - " + std::string(text) + " (Field AL1)";
    }
    return "no message for " + std::string(code);
}

class AddressGroupCase : public ::testing::TestWithParam<TAddressCase> {};

TEST_P(AddressGroupCase, ChecksTheSixFieldsOfTheGroup) {
    const TAddressCase& c = GetParam();
    // Runs the validator over the case's lines alone; its errors are then checked for the group
    // edit's message (when expected) followed by the OTH message.
    const std::vector<std::string> errors = Validated(*AddressValidator(c.Code), c.Lines);
    const std::string unknownGroup = c.Code + " - Unknown address group tag OTH";
    if (c.Fails) {
        EXPECT_THAT(errors, ElementsAre(GroupMessage(c.Code), unknownGroup));
    } else {
        EXPECT_THAT(errors, ElementsAre(unknownGroup));
    }
}

// Street, suburb, state and postcode with no country: an Australian address on which V210A and
// V210C stay silent.
const std::vector<std::string> kComplete = {"^AL112 High St", "^ASBBrisbane", "^ASTQLD",
                                            "^APC4000"};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, AddressGroupCase, ::testing::Values(
    TAddressCase{"V210A_SuburbWithDigits", "V210A", {"^AL112 High St", "^ASBBrisbane 4000"}, true},
    TAddressCase{"V210A_Overseas", "V210A", {"^AL11 Rue X", "^ASBParis 75001", "^ACYFRANCE"}, false},
    TAddressCase{"V210A_Complete", "V210A", kComplete, false},
    TAddressCase{"V210B_StateCode", "V210B", {"^ASBGlen Iris Vic"}, true},
    TAddressCase{"V210B_SpacedStateCode", "V210B", {"^ASBPenrith N S W"}, true},
    TAddressCase{"V210B_SpacedStateCodeAlone", "V210B", {"^ASB q ld "}, true},
    TAddressCase{"V210B_StateCodeInsideWords", "V210B", {"^ASBWest Ashfield"}, false},
    TAddressCase{"V210B_Overseas", "V210B", {"^ASBPerth WA", "^ACYSCOTLAND"}, false},
    TAddressCase{"V210C_NoLine1", "V210C", {"^ASBBrisbane", "^ASTQLD", "^APC4000"}, true},
    TAddressCase{"V210C_PostcodeOnly", "V210C", {"^APC4000"}, true},
    TAddressCase{"V210C_Complete", "V210C", kComplete, false},
    TAddressCase{"V210C_NoStateNorPostcode", "V210C", {"^AL112 High St"}, false},
    TAddressCase{"V210D_NoSuburb", "V210D", {"^AL11 Rue X", "^ACYFRANCE"}, true},
    TAddressCase{"V210D_Overseas", "V210D", {"^AL11 Rue X", "^ASBParis", "^ACYFRANCE"}, false},
    TAddressCase{"V210D_NoCountry", "V210D", {"^AL11 Rue X"}, false},
    TAddressCase{"V210E_StateAndCountry", "V210E", {"^ASTQLD", "^ACYFRANCE"}, true},
    TAddressCase{"V210E_PostcodeAndCountry", "V210E", {"^APC75001", "^ACYFRANCE"}, true},
    TAddressCase{"V210E_CountryOnly", "V210E", {"^ACYFRANCE"}, false},
    TAddressCase{"V210F_StreetOnly", "V210F", {"^AL112 High St", "^ASBBrisbane"}, true},
    TAddressCase{"V210F_Overseas", "V210F", {"^AL11 Rue X", "^ACYFRANCE"}, false},
    TAddressCase{"V210F_Empty", "V210F", {}, false},
    TAddressCase{"V210G_NoPostcode", "V210G", {"^ASTQLD"}, true},
    TAddressCase{"V210G_Postcode", "V210G", {"^ASTQLD", "^APC4000"}, false},
    TAddressCase{"V210H_NoState", "V210H", {"^APC4000"}, true},
    TAddressCase{"V210H_State", "V210H", {"^ASTQLD", "^APC4000"}, false},
    TAddressCase{"V210I_StreetOnly", "V210I", {"^AL112 High St"}, true},
    TAddressCase{"V210I_Country", "V210I", {"^ACYFRANCE"}, false},
    TAddressCase{"V210K_Australia", "V210K", {"^ACY  australia  "}, true},
    TAddressCase{"V210K_Austria", "V210K", {"^ACYAUSTRIA"}, false}),
    TCaseName());
// clang-format on

TEST(AddressRules, GroupMessagesCutADescriptionThatHoldsSpaceHyphenSpace) {
    // Both codes on AL1 share a description holding " - ", and both messages cut it to "(Postal
    // address)". V210M fires on "Unknown" and quotes it as "UNKNOWN", while the OTH message
    // carries no description.
    const auto control = AddressValidator("V210I V210M", "Postal address - line 1");
    EXPECT_THAT(Validated(*control, {"^AL1Unknown"}),
                ElementsAre("V210I - State, postcode, or country requires checking (Postal "
                            "address)",
                            "V210M - \"UNKNOWN\" is not a vaild Address (Postal address)",
                            "V210I - Unknown address group tag OTH"));
}

TEST(AddressRules, AnUnknownGroupEditCodeIsReported) {
    std::string target;
    EXPECT_TRUE(RuleV210("V210J", TAddressValues{}, "Line 1", target, false));
    EXPECT_EQ(target, "Unknown address edit V210J");
}

TEST(AddressRules, SuburbStateCodes) {
    // State codes count in any letter case, with spaced letters such as "S A", and at either end
    // of the text. They must stand as whole words, so "Tasman" and "Glen Tanar" fail, as does an
    // empty suburb.
    EXPECT_TRUE(SuburbHasStateCode("Darwin NT"));
    EXPECT_TRUE(SuburbHasStateCode("nt"));
    EXPECT_TRUE(SuburbHasStateCode("S A Adelaide"));
    EXPECT_TRUE(SuburbHasStateCode("Hobart  tas"));
    EXPECT_FALSE(SuburbHasStateCode("Tasman"));
    EXPECT_FALSE(SuburbHasStateCode("Glen Tanar"));  // "N T" inside words
    EXPECT_FALSE(SuburbHasStateCode(""));
}

class AddressFieldCase : public ::testing::TestWithParam<TFieldRuleCase> {};

TEST_P(AddressFieldCase, ReportsExactlyTheseMessages) {
    // Each case lists its messages in full and in order; an empty list means the value must pass.
    EXPECT_THAT(ValidatedCase(GetParam()), ElementsAreArray(GetParam().Errors));
}

// AL1 is repeated with "2", so the care-of cases can give it a first and a second line. A
// description, trimmed of spaces, replaces "Field AL1" in messages that use it, as the V210M case
// shows with "(Street)".
std::vector<TFieldDef> Line1(std::string_view codes, std::string description = "") {
    return {Repeated(Field("AL1", codes, std::move(description)), "2")};
}

// kV1213 is reported only for the first AL1 line and kV1214 only for the second, as the
// OnlyTheFirstLine and OnlyTheSecondLine cases show.
const std::string kV1213 = "V1213 - Address field contains incorrect care of reference (Field AL1)";
const std::string kV1214 = "V1214 - Address line 2 field contains care of reference  (Field AL1)";
// V375A compares state codes exactly, so "nsw" and "NSW" count as different. V375B fires only when
// ALL comes with another code.
const std::string kV375A =
    "V375A - There is more than one occurrence of the same state code (Field DZQ)";
const std::string kV375B = "V375B - Other state codes not required with ALL state code (Field DZQ)";
// M570 also fires when DYW is absent from the text altogether.
const std::string kM570 =
    "M570 - Address does not contain @ or does not contain a full stop (Field DYW)";

// DZQ is repeated with "9", so one field can carry several state codes for V375A and V375B to
// compare.
std::vector<TFieldDef> States(std::string_view codes) {
    return {Repeated(Field("DZQ", codes), "9")};
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, AddressFieldCase, ::testing::Values(
    TFieldRuleCase{"V210M_Unknown", Line1("V210M", "  Street  "), {"^AL1unknown street"},
                   {"V210M - \"UNKNOWN\" is not a vaild Address (Street)"}},
    TFieldRuleCase{"V210M_Street", Line1("V210M"), {"^AL112 High St"}, {}},
    TFieldRuleCase{"V342_PostOfficeBox", Line1("V342"), {"^AL1PO Box 12"},
                   {"V342 - Business street address must be a physical location"}},
    TFieldRuleCase{"V342_PrivateBagLater", Line1("V342"), {"^AL1Unit 2, private bag 7"},
                   {"V342 - Business street address must be a physical location"}},
    TFieldRuleCase{"V342_WordStartOnly", Line1("V342"), {"^AL112 Hippo Box St"}, {}},
    TFieldRuleCase{"V1212_AsAbove", Line1("V1212"), {"^AL1AS ABOVE"},
                   {"V1212 - 'AS ABOVE' is invalid (Field AL1)"}},
    TFieldRuleCase{"V1212_LowerCase", Line1("V1212"), {"^AL1as above"}, {}},
    TFieldRuleCase{"V1213_CareOfSlash", Line1("V1213"), {"^AL1C/O Smith"}, {kV1213}},
    TFieldRuleCase{"V1213_CareOf", Line1("V1213"), {"^AL1care of Smith"}, {kV1213}},
    TFieldRuleCase{"V1213_Co", Line1("V1213"), {"^AL1co"}, {kV1213}},
    TFieldRuleCase{"V1213_CoSpace", Line1("V1213"), {"^AL1Co Smith"}, {kV1213}},
    TFieldRuleCase{"V1213_CareOfDash", Line1("V1213"), {"^AL1C/- Smith"}, {}},
    TFieldRuleCase{"V1213_Corner", Line1("V1213"), {"^AL1Corner Smith St"}, {}},
    TFieldRuleCase{"V1213_OnlyTheFirstLine", Line1("V1213"), {"^AL112 High St", "^AL1C/O Smith"}, {}},
    TFieldRuleCase{"V1214_CareOfDashOnLine2", Line1("V1214"), {"^AL112 High St", "^AL1C/- Smith"}, {kV1214}},
    TFieldRuleCase{"V1214_CoOnLine2", Line1("V1214"), {"^AL112 High St", "^AL1CO Smith"}, {kV1214}},
    TFieldRuleCase{"V1214_OnlyTheSecondLine", Line1("V1214"), {"^AL1C/- Smith", "^AL1Unit 4"}, {}},
    TFieldRuleCase{"V1214_OneLine", Line1("V1214"), {"^AL1C/- Smith"}, {}},
    TFieldRuleCase{"V375A_StateTwice", States("V375A"), {"^DZQNSW", "^DZQVIC", "^DZQNSW"}, {kV375A}},
    TFieldRuleCase{"V375A_AllTwice", States("V375A"), {"^DZQALL", "^DZQALL"}, {kV375A}},
    TFieldRuleCase{"V375A_Distinct", States("V375A"), {"^DZQNSW", "^DZQVIC"}, {}},
    TFieldRuleCase{"V375A_ExactComparison", States("V375A"), {"^DZQnsw", "^DZQNSW"}, {}},
    TFieldRuleCase{"V375B_AllWithState", States("V375B"), {"^DZQALL", "^DZQVIC"}, {kV375B}},
    TFieldRuleCase{"V375B_AllAlone", States("V375B"), {"^DZQALL"}, {}},
    TFieldRuleCase{"V375B_StatesWithoutAll", States("V375B"), {"^DZQQLD", "^DZQVIC"}, {}},
    TFieldRuleCase{"M570_NoAt", {Field("DYW", "M570")}, {"^DYWjohn.example.com"}, {kM570}},
    TFieldRuleCase{"M570_NoDot", {Field("DYW", "M570")}, {"^DYWjohn@example"}, {kM570}},
    TFieldRuleCase{"M570_Absent", {Field("DYW", "M570")}, {}, {kM570}},
    TFieldRuleCase{"M570_Address", {Field("DYW", "M570")}, {"^DYWjohn@example.com"}, {}}),
    TCaseName());
// clang-format on

}  // namespace
}  // namespace tn

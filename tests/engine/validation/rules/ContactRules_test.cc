// The telephone, fax and e-mail rules, run by the controller on small specifications.
#include "engine/validation/rules/ContactRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FieldRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class ContactRuleCase : public ::testing::TestWithParam<TFieldRuleCase> {};

TEST_P(ContactRuleCase, ReportsExactlyTheseMessages) {
    // Checks count and order of messages, so one more or one fewer message fails the case.
    EXPECT_THAT(ValidatedCase(GetParam()), ElementsAreArray(GetParam().Errors));
}

// The first field lists the code; the others are read by the rule.
std::vector<TFieldDef> Fields(std::string_view code, std::string first,
                              std::initializer_list<std::string> others) {
    // Only the first tag lists the code; the others are plain fields, so the rule reads them from
    // the text without running rules of its own.
    std::vector<TFieldDef> fields = {Field(std::move(first), code)};
    for (const std::string& tag : others) fields.push_back(Field(tag));
    return fields;
}

std::vector<TFieldDef> Email(std::string_view code) {
    // V1572 rules read only DYW, so one field is enough.
    return {Field("DYW", code)};
}

// V238 fails when exactly one of DYX and DYY is given; both or neither pass.
const std::string kV238 = "V238 - Business hours phone number is incomplete (Field DYX)";
// The A cases fail with @ first, @ last or two @ signs.
const std::string kV1572A = "V1572A - Invalid @ symbol in email address";
// Fails with a dot first, a dot last, or two dots in a row before the @.
const std::string kV1572B = "V1572B - Invalid dot in email address";
// Fails when a dot stands directly next to the @ on either side.
const std::string kV1572C = "V1572C - Invalid dot and @ symbol in email address";
// Parentheses, a double quote, a backslash or a semicolon each fail; underscore and plus pass.
const std::string kV1572D = "V1572D - Invalid characters in email address";
// Required when FHZ is "Y", or when FHZ is "N" and DZZ is "5"; FHZ "N" with DZZ "1" passes.
const std::string kV489A = "V489A - Email address of applicant required (Field DYW)";
// Reported when DYW is given with FHZ "N" and DZZ not "5"; with no FHZ or DZZ it passes.
const std::string kV489B = "V489B - Email address not required (Field DYW)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(PhoneAndFax, ContactRuleCase, ::testing::Values(
    TFieldRuleCase{"V173A_AreaCodeOnly", Fields("V173A", "BOC", {"BOD"}), {"^BOC07"},
                   {"V173A - Daytime phone number required"}},
    TFieldRuleCase{"V173A_Both", Fields("V173A", "BOC", {"BOD"}), {"^BOC07", "^BOD12345678"}, {}},
    TFieldRuleCase{"V173B_NumberOnly", Fields("V173B", "BOD", {"BOC"}), {"^BOD12345678"},
                   {"V173B - Daytime phone area code required"}},
    TFieldRuleCase{"V173B_Neither", Fields("V173B", "BOD", {"BOC"}), {}, {}},
    TFieldRuleCase{"V238_AreaCodeOnly", Fields("V238", "DYX", {"DYY"}), {"^DYX07"}, {kV238}},
    TFieldRuleCase{"V238_NumberOnly", Fields("V238", "DYX", {"DYY"}), {"^DYY12345678"}, {kV238}},
    TFieldRuleCase{"V238_Neither", Fields("V238", "DYX", {"DYY"}), {}, {}},
    TFieldRuleCase{"V238_Both", Fields("V238", "DYX", {"DYY"}), {"^DYX07", "^DYY12345678"}, {}},
    TFieldRuleCase{"V239_AreaCodeOnly", Fields("V239", "DYZ", {"DZA"}), {"^DYZ02"},
                   {"V239 - After hours phone number mustbe incomplete (Field DYZ)"}},
    TFieldRuleCase{"V239_Both", Fields("V239", "DYZ", {"DZA"}), {"^DYZ02", "^DZA87654321"}, {}},
    TFieldRuleCase{"V571A_AreaCodeOnly", Fields("V571A", "DJB", {"DJC"}), {"^DJB02"},
                   {"V571A - Contact person's fax number required (Field DJB)"}},
    TFieldRuleCase{"V571A_Both", Fields("V571A", "DJB", {"DJC"}), {"^DJB02", "^DJC87654321"}, {}},
    TFieldRuleCase{"V571B_NumberOnly", Fields("V571B", "DJC", {"DJB"}), {"^DJC87654321"},
                   {"V571B - Contact person's fax area code required (Field DJC)"}},
    TFieldRuleCase{"V571B_Neither", Fields("V571B", "DJC", {"DJB"}), {}, {}},
    TFieldRuleCase{"V1956_Short", {Field("DZC", "V1956")}, {"^DZC0412"},
                   {"V1956 - Mobile phone number incomplete (Field DZC)"}},
    TFieldRuleCase{"V1956_FiveCharacters", {Field("DZC", "V1956")}, {"^DZC04123"}, {}},
    TFieldRuleCase{"V1956_Absent", {Field("DZC", "V1956")}, {}, {}}),
    TCaseName());

// V1572E and V1572G pass on an absent DYW, so they only test a value that is there.
INSTANTIATE_TEST_SUITE_P(Email, ContactRuleCase, ::testing::Values(
    TFieldRuleCase{"V1572A_AtFirst", Email("V1572A"), {"^DYW@example.com"}, {kV1572A}},
    TFieldRuleCase{"V1572A_AtLast", Email("V1572A"), {"^DYWjohn@"}, {kV1572A}},
    TFieldRuleCase{"V1572A_TwoAts", Email("V1572A"), {"^DYWjohn@home@example.com"}, {kV1572A}},
    TFieldRuleCase{"V1572A_Valid", Email("V1572A"), {"^DYWjohn@example.com"}, {}},
    TFieldRuleCase{"V1572B_DotFirst", Email("V1572B"), {"^DYW.john@example.com"}, {kV1572B}},
    TFieldRuleCase{"V1572B_DotLast", Email("V1572B"), {"^DYWjohn@example.com."}, {kV1572B}},
    TFieldRuleCase{"V1572B_TwoDotsBeforeAt", Email("V1572B"), {"^DYWjohn..smith@example.com"}, {kV1572B}},
    TFieldRuleCase{"V1572B_Valid", Email("V1572B"), {"^DYWjohn.smith@example.com"}, {}},
    TFieldRuleCase{"V1572C_DotAt", Email("V1572C"), {"^DYWjohn.@example.com"}, {kV1572C}},
    TFieldRuleCase{"V1572C_AtDot", Email("V1572C"), {"^DYWjohn@.example.com"}, {kV1572C}},
    TFieldRuleCase{"V1572C_Valid", Email("V1572C"), {"^DYWjohn.smith@example.com"}, {}},
    TFieldRuleCase{"V1572D_Parenthesis", Email("V1572D"), {"^DYWjohn(x)@example.com"}, {kV1572D}},
    TFieldRuleCase{"V1572D_Quote", Email("V1572D"), {"^DYW\"john\"@example.com"}, {kV1572D}},
    TFieldRuleCase{"V1572D_Backslash", Email("V1572D"), {"^DYWjohn\\x@example.com"}, {kV1572D}},
    TFieldRuleCase{"V1572D_Semicolon", Email("V1572D"), {"^DYWa@x.com;b@x.com"}, {kV1572D}},
    TFieldRuleCase{"V1572D_Valid", Email("V1572D"), {"^DYWjohn_smith+1@example.com"}, {}},
    TFieldRuleCase{"V1572E_NoAt", Email("V1572E"), {"^DYWjohn.example.com"},
                   {"V1572E - Email address does not include an @ symbol"}},
    TFieldRuleCase{"V1572E_Absent", Email("V1572E"), {}, {}},
    TFieldRuleCase{"V1572F_Space", Email("V1572F"), {"^DYWjohn smith@example.com"},
                   {"V1572F - Email address contains spaces"}},
    TFieldRuleCase{"V1572F_Valid", Email("V1572F"), {"^DYWjohn@example.com"}, {}},
    TFieldRuleCase{"V1572G_NoDot", Email("V1572G"), {"^DYWjohn@example"},
                   {"V1572G - Email address does not include a dot"}},
    TFieldRuleCase{"V1572G_Absent", Email("V1572G"), {}, {}},
    TFieldRuleCase{"V489A_AskedFor", Fields("V489A", "DYW", {"FHZ", "DZZ"}), {"^FHZY"}, {kV489A}},
    TFieldRuleCase{"V489A_ContactByEmail", Fields("V489A", "DYW", {"FHZ", "DZZ"}), {"^FHZN", "^DZZ5"}, {kV489A}},
    TFieldRuleCase{"V489A_Given", Fields("V489A", "DYW", {"FHZ", "DZZ"}), {"^DYWa@b.au", "^FHZY"}, {}},
    TFieldRuleCase{"V489A_NotAskedFor", Fields("V489A", "DYW", {"FHZ", "DZZ"}), {"^FHZN", "^DZZ1"}, {}},
    TFieldRuleCase{"V489B_NotAskedFor", Fields("V489B", "DYW", {"FHZ", "DZZ"}), {"^DYWa@b.au", "^FHZN", "^DZZ1"}, {kV489B}},
    TFieldRuleCase{"V489B_ContactByEmail", Fields("V489B", "DYW", {"FHZ", "DZZ"}), {"^DYWa@b.au", "^FHZN", "^DZZ5"}, {}},
    TFieldRuleCase{"V489B_NoAnswer", Fields("V489B", "DYW", {"FHZ", "DZZ"}), {"^DYWa@b.au"}, {}}),
    TCaseName());
// clang-format on

// V344 on a contact group of business-hours, after-hours and mobile numbers. A field follows
// the group: a group left selected at the end of one walk would be added to on the next.
std::vector<TFieldDef> ContactGroup() {
    // Five tags share the group "DYX-DZC", and only DYX lists V344, so the rule runs once per
    // occurrence.
    std::vector<TFieldDef> fields;
    for (const char* tag : {"DYX", "DYY", "DYZ", "DZA", "DZC"}) {
        // Comparing through std::string tests the text of the tag, not the address of the literal.
        fields.push_back(InGroup(Field(tag, tag == std::string("DYX") ? "V344" : ""), "DYX-DZC"));
    }
    // END lies outside the group, so each walk ends with a field that closes the group.
    fields.push_back(Field("END"));
    return fields;
}

std::vector<std::string> Occurrence(const std::string& mobile) {
    // The first four lines carry empty values; only the mobile line may carry a number.
    return {"^DYX", "^DYY", "^DYZ", "^DZA", "^DZC" + mobile};
}

TEST(ContactRules, V344WantsAPhoneNumberInEveryOccurrence) {
    const std::string kV344 = "V344 - Phone number required (Field DYX)";
    // One validator runs all three texts, so each run must start without the previous run's group
    // occurrences.
    TFieldRuleValidator control(ContactGroup());
    EXPECT_THAT(Validated(control, Occurrence("")), ElementsAre(kV344));
    // A mobile number alone is enough to satisfy V344.
    EXPECT_THAT(Validated(control, Occurrence("0412345678")), IsEmpty());

    // Two occurrences, the first with a mobile number and the second without, give one message, so
    // each occurrence is judged on its own numbers.
    std::vector<std::string> two = Occurrence("0412345678");
    for (const std::string& line : Occurrence("")) two.push_back(line);
    EXPECT_THAT(Validated(control, two), ElementsAre(kV344));
}

TEST(ContactRules, V344NeedsAnOccurrenceOfItsGroup) {
    TFieldRuleValidator control(ContactGroup());
    // With no occurrence of the group in the text, V344 reports nothing.
    EXPECT_THAT(Validated(control, {}), IsEmpty());

    std::string target;
    // With its first argument false the routine returns false although every number is empty; with
    // true it returns true and writes the message, ending with the description passed in
    // parentheses.
    EXPECT_FALSE(RuleV344(false, "", "", "", "", "", "Phone", target, false));
    EXPECT_TRUE(RuleV344(true, "", "", "", "", "", "Phone", target, false));
    EXPECT_EQ(target, "V344 - Phone number required (Phone)");
}

}  // namespace
}  // namespace tn

// The bank account rules, run by the controller on small specifications.
#include "engine/validation/rules/BankRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FieldRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;
using ::testing::ElementsAreArray;

// Each TFieldRuleCase gives a specification, ELS lines and the exact messages expected; TCaseName
// names each instance.
class BankRuleCase : public ::testing::TestWithParam<TFieldRuleCase> {};

TEST_P(BankRuleCase, ReportsExactlyTheseMessages) {
    // ElementsAreArray checks count and order, so an extra or repeated message fails the case just
    // as a missing one does.
    EXPECT_THAT(ValidatedCase(GetParam()), ElementsAreArray(GetParam().Errors));
}

// The account fields, the first listing the codes.
std::vector<TFieldDef> Account(std::string_view codes) {
    // In the V382 cases all four fields must be present: ABV alone or missing HFC fails, all four
    // pass, and no fields at all pass; in M569, HFC without BFE fails.
    return {Field("ABV", codes), Field("BFE"), Field("ANH"), Field("HFC")};
}

// The refund request fields, the request type listing the codes.
std::vector<TFieldDef> Request(std::string_view codes) {
    // With BGD "Y" and BKM "ER", V235A needs ABV, ANH and BFE, so leaving out BFE fails; BKM "XX"
    // or BGD "N" passes, while V235B fails when BGD "N" and BKM "ER" come with BFE.
    return {Field("BGD"), Field("BKM", codes), Field("ABV"), Field("ANH"), Field("BFE")};
}

// The valid case shows &, -, parentheses, # and digits are accepted; !, _ and a double quote each
// give this message.
const std::string kV197 = "V197 - Account name contains invalid characters";
// An embedded space or an apostrophe in BFE gives this message; digits alone pass.
const std::string kV199 =
    "V199 - Account number cannot contain apostrophe character or embedded spaces";
const std::string kV235A =
    "V235A - BSB Number, Account Number and Account Name must be present for this request type ";
const std::string kV235B =
    "V235B - BSB Number, Account Number and Account Name are not needed for this request type";
const std::string kV382 =
    "V382 - BSB number, account number, account name, and account held by details must be "
    "present (Field ABV)";
const std::string kM569 =
    "M569 - If any refund is expected then account details are required (Field ABV)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, BankRuleCase, ::testing::Values(
    TFieldRuleCase{"V197_Exclamation", {Field("ANH", "V197")}, {"^ANHSmith & Co!"}, {kV197}},
    TFieldRuleCase{"V197_Underscore", {Field("ANH", "V197")}, {"^ANHJ_Smith"}, {kV197}},
    TFieldRuleCase{"V197_Quote", {Field("ANH", "V197")}, {"^ANHJ \"Jack\" Smith"}, {kV197}},
    TFieldRuleCase{"V197_Valid", {Field("ANH", "V197")}, {"^ANHJ & M Smith-Jones (Trust) #2"}, {}},
    TFieldRuleCase{"V199_Space", {Field("BFE", "V199")}, {"^BFE1234 5678"}, {kV199}},
    TFieldRuleCase{"V199_Apostrophe", {Field("BFE", "V199")}, {"^BFE12'345678"}, {kV199}},
    TFieldRuleCase{"V199_Valid", {Field("BFE", "V199")}, {"^BFE12345678"}, {}},
    TFieldRuleCase{"V235A_Incomplete", Request("V235A"), {"^BGDY", "^BKMER", "^ABV123456", "^ANHJ Smith"}, {kV235A}},
    TFieldRuleCase{"V235A_Complete", Request("V235A"), {"^BGDY", "^BKMER", "^ABV123456", "^ANHJ Smith", "^BFE1234"}, {}},
    TFieldRuleCase{"V235A_OtherRequest", Request("V235A"), {"^BGDY", "^BKMXX"}, {}},
    TFieldRuleCase{"V235A_NoRefund", Request("V235A"), {"^BGDN", "^BKMER"}, {}},
    TFieldRuleCase{"V235B_Given", Request("V235B"), {"^BGDN", "^BKMER", "^BFE1234"}, {kV235B}},
    TFieldRuleCase{"V235B_NoneGiven", Request("V235B"), {"^BGDN", "^BKMER"}, {}},
    TFieldRuleCase{"V235B_Refund", Request("V235B"), {"^BGDY", "^BKMER", "^BFE1234"}, {}},
    TFieldRuleCase{"V382_BsbOnly", Account("V382"), {"^ABV123456"}, {kV382}},
    TFieldRuleCase{"V382_HeldByMissing", Account("V382"), {"^ABV123456", "^BFE1234", "^ANHJ Smith"}, {kV382}},
    TFieldRuleCase{"V382_All", Account("V382"), {"^ABV123456", "^BFE1234", "^ANHJ Smith", "^HFC1"}, {}},
    TFieldRuleCase{"V382_None", Account("V382"), {}, {}},
    TFieldRuleCase{"M569_NoAccount", Account("M569"), {"^HFC1"}, {kM569}},
    TFieldRuleCase{"M569_AccountNumber", Account("M569"), {"^BFE1234"}, {}}),
    TCaseName());
// clang-format on

}  // namespace
}  // namespace tn

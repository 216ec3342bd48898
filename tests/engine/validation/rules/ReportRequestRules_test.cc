// The report request and transmission rules, each run through the controller on a small text.
#include "engine/validation/rules/ReportRequestRules.h"

#include <gtest/gtest.h>

#include "CrossFormRuleHelpers.h"

namespace tn {
namespace {

using namespace tn::testing;

// V451 is the only code with two cases below, so its message is shared.
const std::string kV451 =
    "V451 - Return type, version identifier and tax agent number are not in the required "
    "sequence";
const std::string kV456 = "V456 - Request for report submitted to unauthorised gateway";

// Builds the two settings the V456 cases read: the gateway address and the lodgement office.
TSettings Gateway(std::string cegAddress, std::string lodgementOffice) {
    return {{"CEGAddress", std::move(cegAddress)}, {"LodgementOffice", std::move(lodgementOffice)}};
}

// Each entry gives a code, a failing text, a passing text, the expected message and, where needed,
// settings. V451 wants AWR, then BGF, then AAE, and an AAE item counts even when empty. V456 cases
// fail with a request sent through a gateway that does not serve the office, and pass without a
// request. V464 compares the nominated number with the ELSRegNo setting exactly. V1142 passes
// "1333" while "00001333" fails, so agent numbers are compared as text with their zeros.
const std::vector<TRuleCase> kCases = {
    {"V451",
     {{"AWR", "X"}, {"AAE", "1"}, {"BGF", "2"}},
     {{"AWR", "X"}, {"BGF", "2"}, {"AAE", "1"}},
     kV451},
    // Two fields and the end tag make three items, the third of them ZZZ.
    {"V451", {{"AWR", "X"}, {"BGF", "2"}}, {{"AWR", "X"}, {"BGF", "2"}, {"AAE", ""}}, kV451},
    {"V452",
     {{"BGA", "N"}, {"BKK", "N"}},
     {{"BKL", "Y"}},
     "V452 - A type of request must be present."},
    {"V453",
     {{"BKK", "Y"}, {"BKL", "Y"}},
     {{"BKK", "Y"}, {"BKL", "N"}},
     "V453 - Invalid combination of requests."},
    // A request through a gateway that does not serve the office.
    {"V456", {{"BGA", "Y"}}, {{"BGA", "N"}}, kV456, Gateway("ATOMEL", "SYD")},
    {"V456", {{"BGD", "N"}}, {{"BGD", "X"}}, kV456, Gateway("ATOSYD", "MEL")},
    {"V456", {{"BGD", "Y"}}, {}, kV456, Gateway("ATOSYD", "MEL")},
    {"V457A",
     {{"BGA", "Y"}},
     {{"BGA", "Y"}, {"BGB", "AS"}},
     "V457A - Type of solicited report and type of client list must be present"},
    {"V457A",
     {{"BGA", "Y"}, {"BGB", "CL"}},
     {{"BGA", "Y"}, {"BGB", "CL"}, {"BGC", "X"}},
     "V457A - Type of solicited report and type of client list must be present"},
    {"V457B", {{"BGC", "X"}}, {{"BGA", "Y"}, {"BGC", "X"}}, "V457B - Check type of request"},
    {"V457B", {{"BGA", "N"}, {"BGB", "AS"}}, {{"BGA", "N"}}, "V457B - Check type of request"},
    {"V458A",
     {{"BKK", "Y"}, {"BKM", "X"}},
     {{"BKK", "Y"}, {"BKM", "X"}, {"BGD", "Y"}},
     "V458A - Type of unsolicited report and answer to  unsolicited report question must be "
     "present"},
    {"V458B", {{"BGD", "N"}}, {{"BKK", "Y"}, {"BGD", "N"}}, "V458B - Check type of request "},
    {"V458B", {{"BKK", "N"}, {"BKM", "X"}}, {{"BKK", "N"}}, "V458B - Check type of request "},
    {"V460A",
     {{"BKL", "Y"}},
     {{"BKL", "Y"}, {"BGE", "X"}},
     "V460A - Nominate an ELS primary transmitter number must be present"},
    {"V460B",
     {{"BGE", "X"}},
     {{"BKL", "Y"}, {"BGE", "X"}},
     "V460B - Check request to nominate an ELS primary transmitter number"},
    {"V461",
     {{"BKL", "Y"}, {"BGD", "N"}},
     {{"BKL", "N"}, {"BGD", "N"}},
     "V461 - Check type request"},
    {"V461", {{"BKL", "Y"}, {"BKM", "X"}}, {{"BKL", "Y"}}, "V461 - Check type request"},
    {"V464",
     {{"BGE", "ELS123"}},
     {{"BGE", "ELS124"}},
     "V464 - Self nomination is not allowed",
     {{"ELSRegNo", "ELS123"}}},
    // Compared exactly: an absent number equals an empty setting.
    {"V464", {}, {{"BGE", "els123"}}, "V464 - Self nomination is not allowed", {{"ELSRegNo", ""}}},
    {"V1139",
     {{"BGB", "CS"}, {"BGC", "X"}},
     {{"BGB", "CL"}, {"BGC", "X"}},
     "V1139 - Type of client list report is not required"},
    {"V1139",
     {{"BGB", "AS"}, {"BGC", "X"}},
     {{"BGB", "AS"}},
     "V1139 - Type of client list report is not required"},
    {"V1141",
     {{"FPC", "Y"}, {"AAE", "00001010"}},
     {{"FPC", "Y"}, {"AAE", "00001011"}},
     "V1141 - ELS activity Statement request is not valid for this taxagent number"},
    {"V1141",
     {{"FPC", "Y"}, {"AAE", "00001333"}},
     {{"FPC", "N"}, {"AAE", "00001333"}},
     "V1141 - ELS activity Statement request is not valid for this taxagent number"},
    {"V1142",
     {{"BGA", "Y"}, {"AAE", "00001118"}},
     {{"BGA", "N"}, {"AAE", "00001118"}},
     "V1142 - Request not valid for this tax agent number"},
    {"V1142",
     {{"BGA", "Y"}, {"AAE", "00001333"}},
     {{"BGA", "Y"}, {"AAE", "1333"}},
     "V1142 - Request not valid for this tax agent number"},
};

// ExpectRuleCases takes the whole table. Going by the test's name, each entry's first field list
// must produce its message and its second none.
TEST(ReportRequestRules, EachRuleFailsAndPasses) {
    ExpectRuleCases(kCases);
}

// Each entry gives a code, a kind, base fields, the tags it concerns and the message.
// SomeYesRequired means V452 passes once any one of BGA, BKK and BKL is "Y". AnyPresentFails means
// V458B, and V461 with BKL set to "Y", fail once either BKM or BGD appears.
const std::vector<TPresenceCase> kPresenceCases = {
    {"V452",
     TPresenceKind::SomeYesRequired,
     {},
     {"BGA", "BKK", "BKL"},
     "V452 - A type of request must be present."},
    {"V458B", TPresenceKind::AnyPresentFails, {}, {"BKM", "BGD"}, "V458B - Check type of request "},
    {"V461",
     TPresenceKind::AnyPresentFails,
     {{"BKL", "Y"}},
     {"BKM", "BGD"},
     "V461 - Check type request"},
};

// Checks that each tag named in a presence case sways the rule, so a rule that reads only some of
// its listed tags does not pass.
TEST(ReportRequestRules, EveryListedFieldCounts) {
    ExpectPresenceCases(kPresenceCases);
}

TEST(ReportRequestRules, CegAddressNamesItsGateway) {
    // The address prefix is matched without regard to case (atosyd, AtoBri) but otherwise exactly:
    // a leading blank, an empty address or an unlisted address all give UNKNOWN. ATOADE maps to
    // WAYMOUTH, not to a name formed from its letters.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ATOMEL", "MELBOURNE"}, {"atosyd", "SYDNEY"},   {"AtoBri", "BRISBANE"},
        {"ATOADE", "WAYMOUTH"},  {"ATOTEST", "TEST"},    {"ATOPER", "UNKNOWN"},
        {"", "UNKNOWN"},         {" ATOMEL", "UNKNOWN"},
    };
    for (const auto& [address, gateway] : cases) {
        EXPECT_EQ(GatewayOfAddress(address), gateway) << address;
    }
}

TEST(ReportRequestRules, GatewayAcceptsOnlyItsOwnOffices) {
    // TEST accepts any office, and the office code is compared exactly, so "par" is refused where
    // "PAR" is accepted. UNKNOWN accepted no office that was tried.
    EXPECT_TRUE(GatewayAcceptsOffice("TEST", "anything"));
    EXPECT_TRUE(GatewayAcceptsOffice("SYDNEY", "PAR"));
    EXPECT_FALSE(GatewayAcceptsOffice("SYDNEY", "par"));
    EXPECT_FALSE(GatewayAcceptsOffice("SYDNEY", "MEL"));
    EXPECT_FALSE(GatewayAcceptsOffice("UNKNOWN", "MEL"));
}

TEST(ReportRequestRules, RequestThroughTheOfficesGatewayPasses) {
    // ATOADE serves both WAY and NOR, so a gateway may serve more than one office. The address
    // case varies to show that case is ignored on the way to the gateway.
    const std::pair<std::string, std::string> served[] = {
        {"ATOMEL", "MEL"}, {"atobri", "TOW"}, {"ATOADE", "WAY"},
        {"ATOADE", "NOR"}, {"AtoSyd", "WOL"},
    };
    for (const auto& [address, office] : served) {
        EXPECT_TRUE(ValidateWithRule("V456", {{"BGA", "Y"}}, Gateway(address, office)).Valid)
            << address << " " << office;
    }
}

TEST(ReportRequestRules, TestGatewayPassesWhateverTheOffice) {
    // The test gateway passes even with an empty office, while an unlisted address resolves to
    // UNKNOWN and fails the same request.
    for (const char* office : {"", "XYZ", "MEL"}) {
        EXPECT_TRUE(ValidateWithRule("V456", {{"BGA", "Y"}}, Gateway("atotest", office)).Valid) << office;
    }
    EXPECT_FALSE(ValidateWithRule("V456", {{"BGA", "Y"}}, Gateway("ATOXYZ", "MEL")).Valid);
}

TEST(ReportRequestRules, AreTheDispatchedRoutinesAndAllTested) {
    // The codes covered by kCases are checked against this family's dispatch rows, so a row added
    // to the family needs a case above.
    ExpectFamilyDispatchedAndTested(ReportRequestRuleRows(), CodesOf(kCases));
}

}  // namespace
}  // namespace tn

/*
 * Tests the identifier checks. These are the check-digit validators for TFN, ABN, ACN and tax
 * agent numbers, the test-number membership functions, and the RuleVn routines that append a
 * message when a value fails. Value rules take (value, target, addLineBreak). The test-return
 * rules V1203, V1204 and V1211 first take whether the return is a test return. The RuleVn cases
 * tried here pass an empty value even where the bare validator rejects it; ACNValid and
 * TaxAgentNumberValid return false for "".
 */
#include "engine/validation/rules/IdentifierRules.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

// A TFN is used as it stands. Blanks count as characters, and empty is valid. Seven-, eight- and
// nine-digit forms are accepted when their check holds, and ten digits are rejected.
TEST(IdentifierCheckDigits, TFNValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"123456782", true}, {"123456781", false},   {"012345678", false}, {"", true},
        {"12345", false},    {"1234567890", false},  {"1000001", true},    {"10000017", true},
        {"10000018", false}, {"123 456 782", false},  // used as it stands: 11 characters
        {"1a00001", true},                            // a non-digit counts 0 in the weighted sum
    };
    for (const Case& c : cases) EXPECT_EQ(TFNValid(c.text), c.valid) << c.text;
}

TEST(IdentifierCheckDigits, ABNValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Blanks are dropped before checking, so "51 824 753 281" is valid and all blanks reads like
    // empty. Eleven zeros fail, and ten or twelve digits fail.
    const Case cases[] = {
        {"51824753281", true},
        {"51824753282", false},
        {"51 824 753 281", true},
        {"", true},
        {"   ", true},
        {"00000000000", false},
        {"5182475328", false},
        {"518247532810", false},
        {"84111122223", true},
    };
    for (const Case& c : cases) EXPECT_EQ(ABNValid(c.text), c.valid) << c.text;
}

TEST(IdentifierCheckDigits, ACNValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    // A short ACN is zero-padded to nine digits before checking. Empty and non-digit text are
    // invalid, unlike for TFN and ABN.
    const Case cases[] = {
        {"004085616", true},   {"004085617", false}, {"4085616", true},  // padded to 004085616
        {"004 085 616", true}, {"000000000", false}, {"", false},
        {"ACN", false},        {"000000019", true},  // weighted sum 1 <= 10: check digit makes 10
        {"000000190", false},                        // sum 11: remainder 1 needs check digit 9
        {"123456780", true},                         // sum 120: remainder 0 needs check digit 0
        {"123456781", false},
    };
    for (const Case& c : cases) EXPECT_EQ(ACNValid(c.text), c.valid) << c.text;
}

TEST(IdentifierCheckDigits, TaxAgentNumberValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Leading zeros are optional, so "13000" and "00013000" agree. A separator such as "-" is
    // skipped, and digits past the eighth are ignored. All-zero, "0", empty and letter-only values
    // fail.
    const Case cases[] = {
        {"00013000", true},  {"13000", true},     {"16", true}, {"00013001", false},
        {"00000000", false}, {"0", false},        {"", false},  {"abc", false},
        {"130-00", true},    {"000130009", true},  // digits past the eighth are ignored
    };
    for (const Case& c : cases) EXPECT_EQ(TaxAgentNumberValid(c.text), c.valid) << c.text;
}

// Membership compares the digits as written, without padding. "13000" is not a test tax agent
// number although "00013000" is, while blanks are skipped, as with "999 999 992".
TEST(IdentifierTestNumbers, MembershipOfTheDigitsWithoutPadding) {
    EXPECT_TRUE(IsTestTFN("1000001"));
    EXPECT_TRUE(IsTestTFN("99999999"));
    EXPECT_TRUE(IsTestTFN("999 999 992"));
    EXPECT_FALSE(IsTestTFN("123456782"));
    EXPECT_FALSE(IsTestTFN(""));
    EXPECT_TRUE(IsTestTaxAgentNumber("00013000"));
    EXPECT_TRUE(IsTestTaxAgentNumber("00013294"));
    EXPECT_FALSE(IsTestTaxAgentNumber("13000"));
    EXPECT_FALSE(IsTestTaxAgentNumber(""));
    EXPECT_TRUE(IsTestABN("84111122223"));
    EXPECT_TRUE(IsTestABN("55 222 288 889"));
    EXPECT_FALSE(IsTestABN("51824753281"));
    EXPECT_FALSE(IsTestABN(""));
}

using TValueRule = bool (*)(std::string_view, std::string&, bool);

TEST(IdentifierRules, ValueRulesReportTheirMessages) {
    struct Case {
        const char* code;
        TValueRule rule;
        const char* value;
        // An empty expected message means the value passes and the target stays empty.
        const char* expected;  // empty: passes
    };
    // V176 traced: six or seven digits may pass, but "12345" is too short, any "-" rejects, and
    // "012000" fails although it is six digits. V1219 is given the same two values as the TFN
    // table and matches those outcomes.
    const Case cases[] = {
        {"V19", RuleV19, "004085617", "V19 - Invalid ACN/ARBN"},
        {"V19", RuleV19, "004085616", ""},
        {"V19", RuleV19, "", ""},
        {"V20", RuleV20, "123456781", "V20 - Invalid TFN"},
        {"V20", RuleV20, "012345678", "V20 - Invalid TFN"},
        {"V20", RuleV20, "123456782", ""},
        {"V20", RuleV20, "", ""},
        {"V21", RuleV21, "00013001", "V21 - Invalid tax agent number"},
        {"V21", RuleV21, "abc", "V21 - Invalid tax agent number"},
        {"V21", RuleV21, "13000", ""},
        {"V21", RuleV21, "", ""},
        {"V176", RuleV176, "012001", ""},
        {"V176", RuleV176, "1234567", ""},
        {"V176", RuleV176, "", ""},
        {"V176", RuleV176, "012000", "V176 - Bank/State/Branch number invalid"},
        {"V176", RuleV176, "12345", "V176 - Bank/State/Branch number invalid"},
        {"V176", RuleV176, "012-001", "V176 - Bank/State/Branch number invalid"},
        {"V176", RuleV176, "-12001", "V176 - Bank/State/Branch number invalid"},
        {"V1200", RuleV1200, "51824753282", "V1200 - Invalid ABN"},
        {"V1200", RuleV1200, "00000000000", "V1200 - Invalid ABN"},
        {"V1200", RuleV1200, "51 824 753 281", ""},
        {"V1200", RuleV1200, "", ""},
        {"V1219", RuleV1219, "123456781", "V1219 - Invalid Excise Identification Number"},
        {"V1219", RuleV1219, "123456782", ""},
    };
    for (const Case& c : cases) {
        std::string target;
        // addLineBreak is false, so the expected text carries no trailing carriage return. The
        // return is true exactly when a message is expected.
        EXPECT_EQ(c.rule(c.value, target, false), *c.expected != '\0') << c.code << " " << c.value;
        EXPECT_EQ(target, c.expected) << c.code << " " << c.value;
    }
}

using TTestReturnRule = bool (*)(bool, std::string_view, std::string&, bool);

TEST(IdentifierRules, TestAndProductionNumbers) {
    struct Case {
        const char* code;
        TTestReturnRule rule;
        bool testReturn;
        const char* value;
        const char* expected;  // empty: passes
    };
    // A production return with a test number gets the coded message. A test return with a
    // production number gets a message with no code prefix. V1211 passes an invalid number on both
    // kinds of return.
    const Case cases[] = {
        {"V1203", RuleV1203, false, "1000001",
         "V1203 - Production returns cannot have test tax file numbers"},
        {"V1203", RuleV1203, true, "123456782",
         "Test returns cannot have production tax file numbers"},
        {"V1203", RuleV1203, true, "1000001", ""},
        {"V1203", RuleV1203, false, "123456782", ""},
        {"V1203", RuleV1203, true, "", ""},
        {"V1204", RuleV1204, false, "84111122223",
         "V1204 - Production returns cannot have test ABN's"},
        {"V1204", RuleV1204, true, "51824753281", "Test returns cannot have production ABN's"},
        {"V1204", RuleV1204, true, "84 111 122 223", ""},
        {"V1204", RuleV1204, false, "51824753281", ""},
        {"V1204", RuleV1204, true, "", ""},
        {"V1211", RuleV1211, false, "00013000",
         "V1211 - Production returns cannot have test tax agent numbers"},
        {"V1211", RuleV1211, true, "00013000", ""},
        {"V1211", RuleV1211, true, "13000",
         "Test returns cannot have production tax agent numbers"},
        {"V1211", RuleV1211, false, "13000", ""},
        // An invalid number is V21's to report, on either kind of return.
        {"V1211", RuleV1211, true, "00013001", ""},
        {"V1211", RuleV1211, false, "00013001", ""},
        {"V1211", RuleV1211, true, "", ""},
    };
    for (const Case& c : cases) {
        std::string target;
        // The test-return flag comes first, ahead of the value.
        EXPECT_EQ(c.rule(c.testReturn, c.value, target, false), *c.expected != '\0')
            << c.code << " " << c.testReturn << " " << c.value;
        EXPECT_EQ(target, c.expected) << c.code << " " << c.testReturn << " " << c.value;
    }
}

TEST(IdentifierRules, AppendWithCarriageReturnOnRequest) {
    // The target already holds a message; each rule appends after it and adds its own "\r".
    std::string target = "V20 - Invalid TFN\r";
    EXPECT_TRUE(RuleV1200("51824753282", target, true));
    EXPECT_EQ(target, "V20 - Invalid TFN\rV1200 - Invalid ABN\r");
    // "16" is a valid tax agent number not in the test list, so a test return reports it, and the
    // uncoded message still gets "\r".
    EXPECT_TRUE(RuleV1211(true, "16", target, true));
    EXPECT_EQ(target,
              "V20 - Invalid TFN\rV1200 - Invalid ABN\r"
              "Test returns cannot have production tax agent numbers\r");
}

}  // namespace
}  // namespace tn

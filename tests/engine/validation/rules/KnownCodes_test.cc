// Every code of the rule library reaches its own rule through the real controller: none is
// reported as unknown, and the codes that only the ATO's lodgment system can check never fail.
#include <gtest/gtest.h>

#include "FieldRuleHelpers.h"
#include "engine/text/Errors.h"
#include "engine/validation/rules/RuleDispatch.h"

namespace tn::testing {
namespace {

// A validator with one field listing the code under test; it answers every question a rule may
// ask of a form (address and name groups, installation settings).
class TOneCodeValidator : public TFieldRuleValidator {
  public:
    explicit TOneCodeValidator(const std::string& code)
        : TFieldRuleValidator({InGroup(Field("AAA", code), "AAA-AAA")}) {
        AddAddressGroup({"AAA", "", "", "", "", ""});
        AddNameGroup({"AAA", "", ""});
    }
    std::string GetSetting(const std::string&) override { return ""; }
};

// The messages of validating each text with only `code` listed; rules that need inputs this
// small form does not have may raise the engine's error instead, which is not a report.
std::vector<std::string> RunCode(const std::string& code) {
    std::vector<std::string> messages;
    for (const std::vector<std::string>& lines :
         {std::vector<std::string>{"^AAA"}, {"^AAAx"}, {"^AAA123456782", "^AAA01012008"}}) {
        TOneCodeValidator control(code);
        try {
            const std::vector<std::string> found = Validated(control, lines);
            messages.insert(messages.end(), found.begin(), found.end());
        } catch (const ETaxError& e) {
            // e.g. a group rule reading a tag this form's group does not have
            EXPECT_EQ(std::string(e.what()).find("Unknown VEdit"), std::string::npos) << code;
        }
    }
    return messages;
}

TEST(KnownCodes, NoCodeOfTheTablesIsUnknown) {
    std::vector<std::string> codes = VEditCodes();
    const std::vector<std::string> notes = NoteCodes();
    codes.insert(codes.end(), notes.begin(), notes.end());
    ASSERT_EQ(codes.size(), 255u + 9u);
    for (const std::string& code : codes) {
        for (const std::string& message : RunCode(code)) {
            EXPECT_EQ(message.find("Unknown VEdit"), std::string::npos) << code << ": " << message;
            EXPECT_EQ(message.find("Unknown Note"), std::string::npos) << code << ": " << message;
        }
    }
}

TEST(KnownCodes, CodesOutsideTheTablesAreReportedAsUnknown) {
    EXPECT_EQ(RunCode("V9999"), (std::vector<std::string>(3, "V9999 - Unknown VEdit V9999")));
    EXPECT_EQ(RunCode("M9999"), (std::vector<std::string>(3, "M9999 - Unknown Note M9999")));
}

TEST(KnownCodes, CodesOnlyTheLodgmentSystemChecksNeverFail) {
    for (const char* code : {"V85", "V133", "V964", "V39", "V112A", "V112B", "V113", "V450", "V454",
                             "V455", "V459", "V463", "V468", "V469", "V1632", "M517"}) {
        EXPECT_TRUE(RunCode(code).empty()) << code;
    }
}

}  // namespace
}  // namespace tn::testing

// The extractor reads each rule's message from small sources written the ways the rule
// library writes them.
#include "tools/helpgen/MessageExtractor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tn::helpgen {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Helpers as the rule families define them.
const char* kHelpers = R"src(
std::string InParentheses(std::string_view description) {
    return "(" + std::string(description) + ")";
}
std::string WithDesc(std::string_view text, const std::string& desc) {
    std::string message(text);
    message.append("(").append(desc).append(")");
    return message;
}
bool ReportDescribed(bool failed, std::string_view head, std::string_view description,
                     std::string& target, bool addLineBreak) {
    if (!failed) return false;
    std::string message;
    message.reserve(head.size() + description.size() + 1);
    message.append(head).append(description).push_back(')');
    return ReportIf(true, addLineBreak, message, target);
}
)src";

// Feeds kHelpers and a small source to a fresh TMessageExtractor and returns each message it finds
// for code as display text, prefixed "never: " when the message is marked as never reported. The
// cases show placeholders named after the parameter, local or member that supplies the text, and
// {value} where a conditional chooses between literals. Each source is given the helper bodies, so
// calls into InParentheses, WithDesc and ReportDescribed can be followed.
std::vector<std::string> Messages(const std::string& source, const std::string& code) {
    TMessageExtractor extractor;
    extractor.AddSource(kHelpers);
    extractor.AddSource(source);
    std::vector<std::string> texts;
    for (const TReportedMessage& m : extractor.MessagesOf(code)) {
        texts.push_back((m.NeverReported ? "never: " : "") + ToDisplay(m.Text));
    }
    return texts;
}

// Each case is one way a rule routine builds the text it hands to ReportIf: a plain literal,
// adjacent literals, concatenation, helper calls, an appended local, a constant false condition, a
// member or a conditional.
TEST(MessageExtractor, FollowsTheWaysRulesBuildTheirMessages) {
    const struct {
        const char* name;
        const char* source;
        const char* code;
        const char* message;
    } cases[] = {
        {"literal", R"src(bool RuleV20(std::string_view value, std::string& target, bool lb) {
             return ReportIf(!TFNValid(value), lb, "V20 - Invalid TFN", target);
         })src", "V20", "V20 - Invalid TFN"},
        {"adjacent literals", R"src(bool RuleV1(std::string& target, bool lb) {
             return ReportIf(true, lb, "V1 - one "
                                       "two", target);
         })src", "V1", "V1 - one two"},
        {"concatenated parameter", R"src(bool RuleV802(std::string_view value,
             std::string_view description, std::string& target, bool lb) {
             return ReportIf(value.find('~') != std::string_view::npos, lb,
                             "V802 - Value cannot be amended (" + std::string(description) + ")",
                             target);
         })src", "V802", "V802 - Value cannot be amended ({description})"},
        {"helper returning text", R"src(bool RuleV237(std::string_view d, std::string_view description,
             std::string& target, bool lb) {
             return ReportIf(d.empty(), lb, "V237 - Date " + InParentheses(description), target);
         })src", "V237", "V237 - Date ({description})"},
        {"helper building a local", R"src(bool RuleV409(const std::string& a, const std::string& desc,
             std::string& target, bool lb) {
             if (a.empty()) return false;
             return ReportIf(true, lb, WithDesc("V409 - Not required ", desc), target);
         })src", "V409", "V409 - Not required ({desc})"},
        {"reporting helper", R"src(bool RuleV23(std::string_view value, std::string_view description,
             std::string& target, bool lb) {
             return ReportDescribed(!value.empty(), "V23 - Bad amount (", description, target, lb);
         })src", "V23", "V23 - Bad amount ({description})"},
        {"local appended to", R"src(bool RuleV43(std::string_view value, std::string_view description,
             std::string& target, bool lb) {
             if (value == "Y") return false;
             std::string message = "V43 - Question (";
             message.append(description).append(") is not [Y, N]");
             message += "!";
             return ReportIf(true, lb, message, target);
         })src", "V43", "V43 - Question ({description}) is not [Y, N]!"},
        {"constant false condition", R"src(bool RuleV39(std::string& target, bool lb) {
             return ReportIf(false, lb, "V39 - Duplicate file number", target);
         })src", "V39", "never: V39 - Duplicate file number"},
        {"message without its code", R"src(bool RuleV253(const std::string& d, std::string& target,
             bool lb) {
             return ReportIf(d > "x", lb, "Date cannot be later than today", target);
         })src", "V253", "Date cannot be later than today"},
        {"member value", R"src(bool RuleV55(const Row& spec, std::string& target, bool lb) {
             return ReportIf(true, lb, "Too many (" + spec.Group + ")", target);
         })src", "V55", "Too many ({Group})"},
        {"conditional value", R"src(bool RuleV9(bool a, std::string& target, bool lb) {
             return ReportIf(true, lb, a ? "V9 - x" : "V9 - y", target);
         })src", "V9", "{value}"},
    };
    for (const auto& c : cases) {
        // ElementsAre also requires exactly one message for each case.
        EXPECT_THAT(Messages(c.source, c.code), ElementsAre(c.message)) << c.name;
    }
}

// A routine with two reporting branches lists both messages, while one that reports the same text
// twice lists it once.
TEST(MessageExtractor, ListsEveryMessageOfARoutineOnce) {
    const char* source = R"src(
bool RuleV1211(bool testReturn, bool isTest, std::string& target, bool lb) {
    if (testReturn && !isTest) {
        return ReportIf(true, lb, "Test returns cannot have production numbers", target);
    }
    return ReportIf(!testReturn && isTest, lb, "V1211 - Production returns", target);
}
bool RuleV7(std::string& target, bool lb) {
    ReportIf(true, lb, "V7 - a", target);
    return ReportIf(true, lb, "V7 - a", target);
}
)src";
    // Both messages keep their order in the routine, including the one without its code.
    EXPECT_THAT(Messages(source, "V1211"), ElementsAre("Test returns cannot have production numbers",
                                                        "V1211 - Production returns"));
    EXPECT_THAT(Messages(source, "V7"), ElementsAre("V7 - a"));
}

TEST(MessageExtractor, ControllerChecksAreFoundByTheirLiteralCode) {
    const char* source = R"src(
void TValidationControl::CheckTags() {
    for (int i = 0; i < n; ++i) {
        const std::string& tag = Tag(i);
        if (tag != "ZZZ") AddError("V3", "Invalid tag (" + tag + ")", tag);
    }
}
void TValidationControl::CheckFieldValue(const TTagItemDetail& item, int length) {
    std::string target;
    if (CheckMaxLength(item.Description, item.Value, length, true, target)) {
        AddError("V7", target, item.Tag);
    }
}
bool CheckMaxLength(std::string_view description, std::string_view value, int length,
                    bool addLineBreak, std::string& target) {
    char digits[16];
    std::string message = "V7 - Maximum field length of ";
    message.append(digits, end).append(" exceeded (").append(description).push_back(')');
    return ReportIf(true, addLineBreak, message, target);
}
)src";
    // The code comes from the literal first argument of AddError, and its second argument gives
    // the message, with tag as a placeholder.
    EXPECT_THAT(Messages(source, "V3"), ElementsAre("Invalid tag ({tag})"));
    // AddError passes on a text some routine built: the routine's report gives it.
    EXPECT_THAT(Messages(source, "V7"),
                ElementsAre("V7 - Maximum field length of {digits} exceeded ({description})"));
    TMessageExtractor extractor;
    extractor.AddSource(source);
    // AddErrorCodes lists the literal codes passed to AddError, in the order of the source.
    EXPECT_THAT(extractor.AddErrorCodes(), ElementsAre("V3", "V7"));
}

TEST(MessageExtractor, LetteredCodesOfASharedRoutineGetTheirCodeBound) {
    const char* source = R"src(
bool RuleV210(std::string_view code, const TAddressValues& address, std::string_view description,
              std::string& target, bool addLineBreak) {
    const TAddressCheck* check = FindAddressCheck(code);
    if (check == nullptr) {
        return ReportIf(true, addLineBreak, "Unknown address edit " + std::string(code), target);
    }
    return ReportIf(check->Fails(address), addLineBreak,
                    std::string(code) + std::string(check->Text) + std::string(description) + ")",
                    target);
}
)src";
    // The lettered code V210C is bound to the code parameter of RuleV210, so it appears as literal
    // text, while Text and description stay placeholders.
    EXPECT_THAT(Messages(source, "V210C"), ElementsAre("V210C{Text}{description})"));
    // The source holds no RuleV211, so V211C gives nothing.
    EXPECT_THAT(Messages(source, "V211C"), IsEmpty());
}

TEST(MessageExtractor, UnknownCodesAndBrokenSourcesGiveNothing) {
    // An empty source, or one cut off inside the ReportIf call, gives no message rather than an
    // error.
    EXPECT_THAT(Messages("", "V1"), IsEmpty());
    EXPECT_THAT(Messages("bool RuleV1(std::string& t, bool lb) { return ReportIf(", "V1"),
                IsEmpty());
    EXPECT_THAT(Messages("bool RuleV1(std::string& t, bool lb) { return ReportIf(a, b, \"x\", t",
                         "V1"),
                IsEmpty());
    // Calls that recurse end at the depth limit.
    EXPECT_THAT(Messages(R"src(bool RuleV2(std::string& t, bool lb) { return RuleV2(t, lb) ||
                         ReportIf(true, lb, "V2 - x", t); })src", "V2"),
                ElementsAre("V2 - x"));
}

}  // namespace
}  // namespace tn::helpgen

// The topics gathered from the real validation engine: every code it knows has its page, and
// each page shows the exact messages the validator reports.
#include "tools/helpgen/HelpProject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/help/TopicNames.h"
#include "engine/validation/DJFormValidation.h"
#include "engine/validation/rules/RuleDispatch.h"
#include "tools/helpgen/HelpWriter.h"

namespace tn::helpgen {
namespace {

using TLines = std::vector<std::string>;

// Scans every .cc file under the engine source tree once per suite, collects the help topics, and
// checks them against the rule tables and the live validator. Topic finds a page through the help
// number that HelpNumberOfCode gives a code. The last test runs TDJFormValidation on hand-built DJ
// returns. Every reported message must match one of its topic's message templates and, on a DJ
// field, appear in the generated page as HTML.
class HelpProjectTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        TMessageExtractor extractor;
        const std::filesystem::path dir = std::filesystem::path(TN_SOURCE_DIR) / "engine";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
            if (entry.path().extension() != ".cc") continue;
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            extractor.AddSource(text.str());
        }
        // The topics sit behind a static pointer, so the engine sources are read once for all
        // tests; TearDownTestSuite frees it.
        topics_ = new std::vector<TCodeTopic>(CollectTopics(extractor));
    }
    static void TearDownTestSuite() {
        delete topics_;
        topics_ = nullptr;
    }

    static const TCodeTopic* Topic(const std::string& code) {
        const int context = HelpNumberOfCode(code);
        // A linear search that returns null when no topic has that context; the tests use the null
        // result to show that a code has no page.
        for (const TCodeTopic& topic : *topics_) {
            if (topic.Context == context) return &topic;
        }
        return nullptr;
    }

    static std::vector<TCodeTopic>* topics_;
};

std::vector<TCodeTopic>* HelpProjectTest::topics_ = nullptr;

TEST_F(HelpProjectTest, EveryCodeOfTheRuleTablesHasItsOwnPage) {
    // Codes from both the edit table and the note table must each have a known topic.
    std::vector<std::string> codes = VEditCodes();
    const std::vector<std::string> notes = NoteCodes();
    codes.insert(codes.end(), notes.begin(), notes.end());
    for (const std::string& code : codes) {
        const TCodeTopic* topic = Topic(code);
        ASSERT_NE(topic, nullptr) << code;
        EXPECT_TRUE(topic->Known) << code;
        EXPECT_EQ(topic->Code, code);
        // The page name follows from the code's help number alone.
        EXPECT_EQ(topic->Page, NumberedTopicName(HelpNumberOfCode(code)));
    }
    // V41A shows the number padded to four digits, and M501 shows that M codes get W pages.
    EXPECT_EQ(Topic("V1200")->Page, "V1200.htm");
    EXPECT_EQ(Topic("V41A")->Page, "V0041A.htm");
    EXPECT_EQ(Topic("M501")->Page, "W0501.htm");
}

TEST_F(HelpProjectTest, EveryCodeThatChecksSomethingHasItsMessage) {
    // The routines of these codes check nothing and carry no message.
    const std::set<std::string> silent = {"V85",  "V133", "V964", "M517", "V450", "V454",
                                          "V455", "V459", "V463", "V468", "V469", "V1632"};
    for (const TCodeTopic& topic : *topics_) {
        if (!topic.Known) continue;
        // A topic has no messages exactly when its code is in the silent set, so a silent code
        // that gains a message also fails.
        EXPECT_EQ(topic.Messages.empty(), silent.count(topic.Code) == 1) << topic.Code;
        for (const TReportedMessage& message : topic.Messages) {
            for (const TMessagePart& part : message.Text) {
                // Every table text is resolved; what remains names the field or a value.
                EXPECT_NE(part.Text, "Text") << topic.Code;
            }
        }
    }
    // Parts flagged true are placeholders; the false at the end means the message can be reported.
    EXPECT_THAT(Topic("V210A")->Messages,
                ::testing::ElementsAre(TReportedMessage{
                    {{false, "V210A - Suburb/town contains numerics ("},
                     {true, "description"},
                     {false, ")"}},
                    false}));
    EXPECT_TRUE(Topic("V39")->Messages.at(0).NeverReported);
}

TEST_F(HelpProjectTest, ExtraTopicsAndWarningPagesAreThere) {
    int warnings = 0;
    // Counts the pages whose name starts with W.
    for (const TCodeTopic& topic : *topics_) warnings += topic.Page[0] == 'W';
    EXPECT_EQ(warnings, 48);
    // V2089A has a page though no rule knows it, while V2089 has none.
    ASSERT_NE(Topic("V2089A"), nullptr);
    EXPECT_EQ(Topic("V2089A")->Page, "V2089A.htm");
    EXPECT_FALSE(Topic("V2089A")->Known);
    ASSERT_NE(Topic("V2091"), nullptr);
    EXPECT_EQ(Topic("V2089"), nullptr);
    EXPECT_EQ(Topic("M504")->Page, "W0504.htm");
    // Topics come out ordered by help context number.
    EXPECT_TRUE(std::is_sorted(topics_->begin(), topics_->end(),
                               [](const TCodeTopic& a, const TCodeTopic& b) {
                                   return a.Context < b.Context;
                               }));
}

TEST_F(HelpProjectTest, DJFieldsAreNamedWithTheirChecks) {
    auto tags = [](const TCodeTopic* topic) {
        std::vector<std::string> found;
        for (const TFieldUse& use : topic->Uses) {
            // Only DJ field uses are kept, in the order the topic lists them.
            if (use.IsDJ) found.push_back(use.Tag);
        }
        return found;
    };
    using ::testing::ElementsAre;
    EXPECT_THAT(tags(Topic("V1200")), ElementsAre("EBN"));
    EXPECT_THAT(tags(Topic("V1930")), ElementsAre("IJM", "IJN"));
    EXPECT_THAT(tags(Topic("V55")), ElementsAre("IJK", "GLW"));
    EXPECT_THAT(tags(Topic("V11")), ElementsAre("IJM", "IJN", "FGO"));
    EXPECT_TRUE(Topic("V3")->ConcernsDJ());     // the text's structure
    EXPECT_FALSE(Topic("V1924A")->ConcernsDJ());  // another form's rule
}

// --- The validator's own reports, read back from the pages.

TLines ValidDJ() {
    // ABN 51824753281 and tax agent number 12345676 carry valid check digits.
    return {"^AWRDJ",   "^ABB2008",     "^AAE12345676", "^EBN51824753281",
            "^ECY001",  "^IJPPSO",      "^GMDCLAP",     "^IJISTD",
            "^IJOCLM",  "^IJM01072007", "^IJN30062008", "^IJKCAT1",
            "^GLW1000", "^FGO15072008", "^FCT30",       "^ZZZ"};
}

// Finds the first line whose three characters after the caret equal tag and replaces that whole
// line, tag included. Without such a line it records a non-fatal failure and returns the lines
// unchanged.
TLines Replaced(TLines lines, const std::string& tag, const std::string& line) {
    for (std::string& l : lines) {
        if (l.compare(1, 3, tag) == 0) {
            l = line;
            return lines;
        }
    }
    ADD_FAILURE() << "no line " << tag;
    return lines;
}

TLines Inserted(TLines lines, size_t at, const TLines& more) {
    // at counts the lines before the insert, so 16 appends after ^ZZZ in the sixteen-line return.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), more.begin(), more.end());
    return lines;
}

TLines Swapped(TLines lines, size_t a, size_t b) {
    std::swap(lines[a], lines[b]);
    return lines;
}

TLines WithoutLast(TLines lines) {
    // Drops the last line, which on ValidDJ is ^ZZZ.
    lines.pop_back();
    return lines;
}

// The message matches the template, each placeholder standing for any text.
bool Matches(std::string_view message, const TMessageTemplate& text, size_t part = 0) {
    // A fixed part must be an exact prefix, and a placeholder tries every length from zero up,
    // backtracking. For "V7 - " {x} ")" against "V7 - a)", the prefix is taken first. Length 0
    // then leaves "a)", which fails ")"; length 1 leaves ")", which matches with nothing left.
    if (part == text.size()) return message.empty();
    if (!text[part].Placeholder) {
        const std::string& fixed = text[part].Text;
        return message.substr(0, fixed.size()) == fixed &&
               Matches(message.substr(fixed.size()), text, part + 1);
    }
    for (size_t taken = 0; taken <= message.size(); ++taken) {
        if (Matches(message.substr(taken), text, part + 1)) return true;
    }
    return false;
}

// Turns &, <, > and double quotes into entities and trims trailing carriage returns and spaces, so
// the message can be looked for in the generated page.
std::string Html(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out.push_back(c);
    }
    while (!out.empty() && (out.back() == '\r' || out.back() == ' ')) out.pop_back();
    return out;
}

TEST_F(HelpProjectTest, PagesShowTheMessagesTheValidatorReports) {
    TLines twentyOne = ValidDJ();
    // Each of the twenty inserts goes in at index 11, ahead of the original IJK and GLW lines,
    // which gives the 21 pairs of the V55 case.
    for (int i = 0; i < 20; ++i) twentyOne = Inserted(twentyOne, 11, {"^IJKAB01", "^GLW5"});
    const struct {
        const char* code;
        TLines lines;
        bool testReturn;
    } cases[] = {
        {"V1200", Replaced(ValidDJ(), "EBN", "^EBN51824753280"), false},
        {"V1204", Replaced(ValidDJ(), "EBN", "^EBN84111122223"), false},
        {"V1204", ValidDJ(), true},
        {"V21", Replaced(ValidDJ(), "AAE", "^AAE12345675"), false},
        {"V1211", Replaced(ValidDJ(), "AAE", "^AAE00013000"), false},
        {"V35", Replaced(ValidDJ(), "ECY", "^ECY000"), false},
        {"V35", Replaced(ValidDJ(), "IJK", "^IJKCAT7"), false},
        {"V35", Replaced(ValidDJ(), "FCT", "^FCT0"), false},
        {"V1936", Inserted(ValidDJ(), 13, {"^IJKcat1", "^GLW5"}), false},
        {"V1930", Replaced(ValidDJ(), "IJN", "^IJN30062006"), false},
        {"V253", Replaced(ValidDJ(), "FGO", "^FGO01012099"), false},
        {"V17", Replaced(ValidDJ(), "ECY", "^ECY"), false},
        {"V17", Replaced(ValidDJ(), "GLW", "^GLW"), false},
        {"V7", Replaced(ValidDJ(), "FCT", "^FCT1234"), false},
        {"V44", Replaced(ValidDJ(), "GLW", "^GLW12a"), false},
        {"V11", Replaced(ValidDJ(), "IJM", "^IJM31022008"), false},
        {"V9", Replaced(ValidDJ(), "IJK", "^IJKC~T"), false},
        {"V55", twentyOne, false},
        {"V5", Replaced(ValidDJ(), "GLW", "^FCT1"), false},
        {"V77", Swapped(ValidDJ(), 0, 1), false},
        {"V145", Replaced(ValidDJ(), "ABB", "^ABB2003"), false},
        {"V3", Inserted(ValidDJ(), 4, {"^XYZ1"}), false},
        {"V4", WithoutLast(ValidDJ()), false},
        {"V76", Inserted(ValidDJ(), 16, {"^FCT30"}), false},
        {"V8", Inserted(ValidDJ(), 15, {"^FCT30"}), false},
    };
    // Each case uses a fresh validator with stop-on-first-error off. Every code the lines trigger
    // is then reported and checked, not just the one the case names.
    for (const auto& c : cases) {
        TDJFormValidation control;
        control.SetTestReturn(c.testReturn);
        control.SetELS(c.lines);
        control.SetStopOnFirstError(false);
        std::vector<std::array<std::string, 3>> reports;
        control.SetOnError([&reports](const std::string& code, const std::string& message,
                                      const std::string& tag) {
            reports.push_back({code, message, tag});
        });
        control.Validate();
        bool expected = false;
        for (const auto& [code, message, tag] : reports) {
            expected = expected || code == c.code;
            const TCodeTopic* topic = Topic(code);
            ASSERT_NE(topic, nullptr) << code;
            std::string shown = message;
            while (!shown.empty() && shown.back() == '\r') shown.pop_back();
            EXPECT_TRUE(std::any_of(topic->Messages.begin(), topic->Messages.end(),
                                    [&](const TReportedMessage& m) {
                                        return Matches(shown, AsReported(code, m.Text));
                                    }))
                << c.code << " case reports " << message;
            // On a DJ field the page gives the message in full.
            const bool djField = std::any_of(
                topic->Uses.begin(), topic->Uses.end(),
                [&](const TFieldUse& use) { return use.IsDJ && use.Tag == tag; });
            if (djField) {
                EXPECT_THAT(TopicPageHtml(*topic), ::testing::HasSubstr(Html(message)))
                    << c.code << " case reports " << message;
            }
        }
        // The case's own code must be among the reports.
        EXPECT_TRUE(expected) << c.code << " not reported";
    }
}

}  // namespace
}  // namespace tn::helpgen

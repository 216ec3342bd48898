// One controller validating text after text keeps storage from earlier texts (items, per-tag
// slots, the group object, rule inputs) to refill it. Nothing of an earlier text may answer
// for the current one: every run must come out as on a controller made for its text alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ElsTextHelpers.h"
#include "engine/validation/DJFormValidation.h"

namespace tn {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::TLines;
using testing::ValidDJLines;
using testing::WithClaimLines;
using testing::WithLineBefore;
using testing::Without;
using testing::WithValue;

TLines WithZSchedule(TLines lines) {
    for (const char* line : {"^XXXZ", "^GSI51824753556", "^GSJ001"}) {
        lines = WithLineBefore(std::move(lines), "ZZZ", line);
    }
    return lines;
}

TEST(ValidationControlReuse, EveryTextComesOutAsOnItsOwnController) {
    const std::vector<TLines> texts = {
        ValidDJLines(),
        WithValue(ValidDJLines(), "ECY", "XYZ"),
        WithClaimLines(ValidDJLines(), {{"CAT1", "1"}, {"cat1", "2"}, {"CAT2", "3"}}),
        WithLineBefore(ValidDJLines(), "IJK", "^GLW5"),  // claim line out of sequence
        Without(ValidDJLines(), "FCT"),
        {"^AWRDJ", "^QQQ1", "^qqq2", "^ZZZ"},
        WithLineBefore(ValidDJLines(), "FCT", "^ABB2008"),  // a tag twice
        WithZSchedule(ValidDJLines()),
        WithClaimLines(ValidDJLines(), {}),
        ValidDJLines(),
    };
    for (const bool stop : {false, true}) {
        TDJFormValidation reused;
        for (size_t i = 0; i < texts.size(); ++i) {
            reused.SetELS(texts[i]);
            reused.SetStopOnFirstError(stop);
            const bool valid = reused.Validate();
            const testing::TRunResult fresh = testing::ValidateDJ(texts[i], false, stop);
            EXPECT_EQ(valid, fresh.Valid) << "text " << i << " stop " << stop;
            EXPECT_EQ(reused.Errors(), fresh.Errors) << "text " << i << " stop " << stop;
            // A second run on the same text (the group left selected) gives the same.
            reused.Validate();
            EXPECT_EQ(reused.Errors(), fresh.Errors) << "again: text " << i << " stop " << stop;
        }
    }
}

TEST(ValidationControlReuse, TagsOfEarlierTextsAreGone) {
    TDJFormValidation control;
    control.SetELS({"^AWRDJ", "^QQQ1", "^QQQ2", "^ZZZ"});
    EXPECT_THAT(control.GetTagValues("qqq"), ElementsAre("1", "2"));
    control.SetELS({"^AWRDJ", "^ZZZ"});
    EXPECT_THAT(control.GetTagValues("QQQ"), IsEmpty());
    EXPECT_EQ(control.FindTagItem("QQQ"), nullptr);
    EXPECT_FALSE(control.IsTagInText("QQQ"));

    // Texts of tags never seen before, many more than any one text holds.
    std::string previous;
    for (int i = 0; i < 2000; ++i) {
        const std::string tag = {static_cast<char>('A' + i / 676 % 26),
                                 static_cast<char>('A' + i / 26 % 26),
                                 static_cast<char>('A' + i % 26)};
        control.SetELS({"^" + tag + "v" + std::to_string(i), "^ZZZ"});
        ASSERT_THAT(control.GetTagValues(tag), ElementsAre("v" + std::to_string(i)));
        ASSERT_NE(control.FindTagItem(tag), nullptr);
        ASSERT_TRUE(control.IsTagInText(tag));
        if (!previous.empty()) {
            ASSERT_THAT(control.GetTagValues(previous), IsEmpty()) << previous;
            ASSERT_EQ(control.FindTagItem(previous), nullptr) << previous;
            ASSERT_FALSE(control.IsTagInText(previous)) << previous;
        }
        previous = tag;
    }
}

TEST(ValidationControlReuse, TextPresenceIsTheTextAsWritten) {
    TDJFormValidation control;
    // The parse skips a line feed inside a tag: the item is ABC, the text holds no "^ABC".
    control.SetELS({"^A\nBCx", "^ZZZ"});
    EXPECT_NE(control.FindTagItem("ABC"), nullptr);
    EXPECT_FALSE(control.IsTagInText("ABC"));
    EXPECT_TRUE(control.IsTagInText("zzz"));
    control.SetELS({"^ABCx", "^abcy", "^ZZZ"});
    EXPECT_TRUE(control.IsTagInText("abc"));
    EXPECT_EQ(control.GetTagValue("abc"), "x");
    EXPECT_THAT(control.GetTagValues("Abc"), ElementsAre("x", "y"));
    control.SetELS({"^abcy", "^ZZZ"});  // only written in lower case: not "^ABC"
    EXPECT_FALSE(control.IsTagInText("ABC"));
    EXPECT_EQ(control.FindTagItem("ABC"), nullptr);
    EXPECT_THAT(control.GetTagValues("ABC"), ElementsAre("y"));
}

// Each text is listed once per run however often it is reported (OnError hears every report);
// a new run lists its messages afresh.
TEST(ValidationControlReuse, RepeatedReportsAreListedOncePerRun) {
    TDJFormValidation control;
    int raised = 0;
    control.SetOnError(
        [&](const std::string&, const std::string&, const std::string&) { ++raised; });
    control.AddError("", "", "REM");  // an empty text is a message as well
    control.AddError("", "", "REM");
    control.AddError("V20", "Invalid TFN", "GSK");
    control.AddError("V20", "Invalid TFN", "GSK");
    control.AddError("V20", "invalid tfn", "GSK");
    control.AddError("", "", "REM");
    EXPECT_THAT(control.Errors(), ElementsAre("", "V20 - Invalid TFN"));
    EXPECT_EQ(raised, 6);

    control.SetELS({"^AWRDJ", "^ZZZ"});
    control.Validate();
    EXPECT_THAT(control.Errors(), Not(Contains("V20 - Invalid TFN")));
    control.AddError("V20", "Invalid TFN", "GSK");
    control.AddError("V20", "Invalid TFN", "GSK");
    EXPECT_EQ(std::count(control.Errors().begin(), control.Errors().end(), "V20 - Invalid TFN"), 1);
}

}  // namespace
}  // namespace tn

// One validation of a DJ form object: a value holding "^" or a line break cannot add fields
// or lines to the lodgment text; a raw text keeps "^" and line breaks as separators.
#include "engine/validation/FormValidation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ElsTextHelpers.h"
#include "engine/formdata/TagItemList.h"
#include "engine/text/Errors.h"
#include "engine/validation/DJFormValidation.h"

namespace tn {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A claim that passes every rule: the form behind tn::testing::ValidDJLines().
void FillValidForm(TDJFormFileObject& form) {
    form.SetValue(djfield::kTaxAgentNumber, "12345676");
    form.SetValue(djfield::kAbn, "51 824 753 281");
    form.SetValue(djfield::kAbnDivision, "001");
    form.SetValue(djfield::kPeriodFrom, "01/07/2007");
    form.SetValue(djfield::kPeriodTo, "30/06/2008");
    form.SetValue(djfield::kDeclarationDate, "15/07/2008");
    form.SetValue(djfield::kMinutes, "30");
    form.SetList(djfield::kClaimLines, {"CAT1", "1000"});
}

// The tags of the valid form's lines, one claim line.
const std::vector<std::string> kFormTags = {"AWR", "ABB", "AAE", "EBN", "ECY", "IJP",
                                            "GMD", "IJI", "IJO", "IJM", "IJN", "IJK",
                                            "GLW", "FGO", "FCT", "ZZZ"};

TEST(ValidateDJForm, ValidFormGivesNoMessages) {
    TDJFormFileObject form;
    FillValidForm(form);
    const TValidationOutcome outcome = ValidateDJForm(form, false);
    EXPECT_TRUE(outcome.Valid);
    EXPECT_THAT(outcome.Messages, IsEmpty());
    EXPECT_EQ(form.ELSLines, testing::ValidDJLines());
}

struct TInjection {
    const char* Name;
    int Field;
    std::vector<std::string> Texts;  // one text for a plain field, the list for claim lines
    const char* Tag;                 // the field's tag, which carries the V9
    const char* Description;
};

class InjectedValue : public ::testing::TestWithParam<TInjection> {
  protected:
    void SetUp() override {
        FillValidForm(form_);
        const TInjection& c = GetParam();
        if (c.Field == djfield::kClaimLines) {
            form_.SetList(c.Field, c.Texts);
        } else {
            form_.SetValue(c.Field, c.Texts.front());
        }
    }
    std::string V9() const {
        return "V9 - Invalid text characters (" + std::string(GetParam().Description) + ")";
    }
    TDJFormFileObject form_;
};

TEST_P(InjectedValue, IsV9OnItsFieldAndAddsNoField) {
    const TInjection& c = GetParam();
    for (const bool stopOnFirstError : {true, false}) {
        const TValidationOutcome outcome = ValidateDJForm(form_, stopOnFirstError);
        EXPECT_FALSE(outcome.Valid);
        // The value before the caret or line break is sound: V9 is the only message.
        EXPECT_THAT(outcome.Messages, ElementsAre(V9())) << stopOnFirstError;
    }

    // The controller as ValidateDJForm runs it: the items are the form's own fields, and the
    // message is reported on the field's tag, first.
    form_.BuildELS();
    TDJFormValidation control;
    control.SetLinesFromFields(true);
    std::vector<std::pair<std::string, std::string>> reports;
    control.SetOnError([&](const std::string& code, const std::string& message,
                           const std::string& tag) { reports.emplace_back(code + " " + tag, message); });
    ASSERT_NO_THROW(control.SetELS(form_.ELSLines));
    std::vector<std::string> tags;
    for (int i = 0; i < control.Tags().Count(); ++i) tags.push_back(control.Tags().Items(i).Tag);
    EXPECT_THAT(tags, ElementsAreArray(kFormTags));
    EXPECT_FALSE(control.Validate());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), std::make_pair("V9 " + std::string(c.Tag), V9()));
}

INSTANTIATE_TEST_SUITE_P(
    FormValues, InjectedValue,
    ::testing::Values(
        TInjection{"CaretTagsInADate", djfield::kPeriodTo, {"30/06/2008^IJKCAT2^GLW999"}, "IJN",
                   "Claim Period To Date"},
        TInjection{"CaretTagInTheAbn", djfield::kAbn, {"51 824 753 281^IJKCAT9"}, "EBN",
                   "Australian Business Number"},
        TInjection{"CaretTagsInAClaimQuantity", djfield::kClaimLines,
                   {"CAT1", "1000^IJKCAT2^GLW999"}, "GLW", "Quantity"},
        TInjection{"LineBreakAndTagInTheMinutes", djfield::kMinutes, {"30\r\n^IJKCAT2"}, "FCT",
                   "Time taken to complete form (minutes)"},
        TInjection{"BareLineFeedInACategory", djfield::kClaimLines, {"CAT1\n^GLW5", "1000"},
                   "IJK", "Category number"},
        TInjection{"BareLineFeedInTheTaxAgentNumber", djfield::kTaxAgentNumber,
                   {"12345676\n99"}, "AAE", "Tax agent number"},
        // Read as written, "^AB" and its line end would raise a structural error.
        TInjection{"ShortTagAfterACaret", djfield::kMinutes, {"30^AB"}, "FCT",
                   "Time taken to complete form (minutes)"}),
    [](const ::testing::TestParamInfo<TInjection>& param) { return param.param.Name; });

TEST(ValidateDJLines, ReadsEveryCaretAsAFieldAsWritten) {
    // The same line as the injected claim period end, in a raw text: two claim lines.
    testing::TLines lines = testing::ValidDJLines();
    lines = testing::WithValue(lines, "IJN", "30062008^IJKCAT2^GLW999");
    const TValidationOutcome outcome = ValidateDJLines(lines, false, false);
    EXPECT_TRUE(outcome.Valid);
    EXPECT_THAT(outcome.Messages, IsEmpty());

    TDJFormValidation control;
    control.SetELS(lines);
    EXPECT_EQ(control.Tags().Count(), static_cast<int>(kFormTags.size()) + 2);
    EXPECT_EQ(control.GetTagValues("IJK"), (std::vector<std::string>{"CAT2", "CAT1"}));
    EXPECT_EQ(control.Lines(), lines);
    EXPECT_THROW(control.SetELS(testing::WithValue(lines, "FCT", "30^AB")), ETaxError);
}

}  // namespace
}  // namespace tn

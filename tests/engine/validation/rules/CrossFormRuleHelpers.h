// Running one cross-field rule through the real controller: a specification made for the test
// lists the rule on one field, the text carries the fields the rule reads, and the result is
// what Validate reports.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../ElsTextHelpers.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/RuleRow.h"

namespace tn::testing {

// A field of a test text, written as the ELS line "^" + tag + value.
using TField = std::pair<std::string, std::string>;
using TFields = std::vector<TField>;
// Installation settings by name (GetSetting).
using TSettings = std::map<std::string, std::string>;

// A row of a test specification: every field is optional FREE TEXT without a length limit.
struct TTestSpecRow {
    std::string Tag;
    std::string VEdits;  // codes separated by blanks
    std::string Group;   // "FIRST-LAST" for a repeating group, else empty
    std::string Description;
};

// A validator over a test specification. Fields outside a group may repeat; a group may hold
// up to 20 occurrences. GetSetting answers from the given settings, empty for any other name.
class TRuleTestValidation : public TValidationControl {
  public:
    explicit TRuleTestValidation(const std::vector<TTestSpecRow>& rows, TSettings settings = {});
    void CheckFormRules() override {}
    std::string GetSetting(const std::string& name) override;

  private:
    TSettings settings_;
};

// The description of the field that lists the rule under test.
inline constexpr std::string_view kRuleHostDescription = "Field under test";

// The ELS lines of fields, in order, followed by "^ZZZ".
TLines LinesOf(const TFields& fields);

// Validates the text of fields against a specification that lists code on a field of its own
// (tag "QQQ", absent from the text, described kRuleHostDescription) and has a row for every
// tag of fields.
TRunResult ValidateWithRule(std::string_view code, const TFields& fields, const TSettings& settings = {});

// Validates claim lines of a two-tag repeating group (first, second), each pair one
// occurrence, against a specification that lists code on the group's first tag.
TRunResult ValidateWithGroupRule(std::string_view code, std::pair<std::string, std::string> groupTags,
                        const std::vector<std::pair<std::string, std::string>>& occurrences);

// text + "(" + kRuleHostDescription + ")": the message of a rule that names the field's
// description.
std::string WithHostDescription(std::string_view text);

// One rule, a text on which it fails with exactly Message and a text on which it passes.
struct TRuleCase {
    std::string Code;
    TFields Fails;
    TFields Passes;
    std::string Message;
    TSettings Settings = {};
};
// Runs both texts of every case (ValidateWithRule) and expects the one message, and none.
void ExpectRuleCases(std::span<const TRuleCase> cases);

// One rule over a list of fields that each count on their own, given the other fields:
enum class TPresenceKind {
    AnyPresentFails,     // passes with none of Tags; fails with any one of them present
    AnyYesFails,         // passes with none of Tags; fails with any one of them "Y"
    AllPresentRequired,  // passes with all of Tags present; fails when any one is missing
    SomeYesRequired,     // fails with none of Tags; passes with any one of them "Y"
};
struct TPresenceCase {
    std::string Code;
    TPresenceKind Kind;
    TFields Given;
    std::vector<std::string> Tags;
    std::string Message;
};
void ExpectPresenceCases(std::span<const TPresenceCase> cases);

// The codes of cases, in order.
std::vector<std::string> CodesOf(std::span<const TRuleCase> cases);
// Every row of a family is the dispatcher's entry of its code, and every code is among
// testedCodes.
void ExpectFamilyDispatchedAndTested(std::span<const TRuleRow> rows,
                                     const std::vector<std::string>& testedCodes);

}  // namespace tn::testing

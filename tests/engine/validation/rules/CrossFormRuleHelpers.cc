/*
 * Builds throwaway validators from lists of specification rows, runs them on ELS lines and checks
 * what they report. The rows become a TTestSpecList, which TRuleTestValidation defines and hands
 * to the controller; Run then loads the lines, calls Validate and reads Errors, in that order.
 * ValidateWithRule and ValidateWithGroupRule turn tag/value pairs into both the rows and the
 * lines, so a caller only names a rule code and the fields it reads. ExpectRuleCases and
 * ExpectPresenceCases drive those runs from tables of cases, and ExpectFamilyDispatchedAndTested
 * checks a rule family against the dispatcher's table.
 */
#include "CrossFormRuleHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/validation/rules/RuleDispatch.h"

namespace tn::testing {
namespace {

// The host field lists the rule code but LinesOf never writes it, so the field carrying the rule
// stays absent and only the fields the rule reads come from the text.
constexpr std::string_view kHostTag = "QQQ";

// A specification list built from test rows; every row is defined as FREE TEXT, and only the
// occurrence limit, group, description and codes vary.
class TTestSpecList : public TELSFormSpecList {
  public:
    explicit TTestSpecList(std::vector<TTestSpecRow> rows) : rows_(std::move(rows)) {}

    void DefineSpecs() override {
        // Clearing first means a second call rebuilds the list from rows_ rather than adding to
        // it.
        Clear();
        for (const TTestSpecRow& row : rows_) {
            // A row outside a group gets "M" so it may repeat; a row in a group gets "20", which
            // caps the group at 20 occurrences.
            const std::string maxOccurs = row.Group.empty() ? "M" : "20";
            Define(row.Tag, "", "FREE TEXT", maxOccurs, row.Group, row.Description, "", row.VEdits,
                   "");
        }
    }

  private:
    std::vector<TTestSpecRow> rows_;
};

// SetELS must come before Validate; Valid and Errors are both read from that one Validate call.
TRunResult Run(TRuleTestValidation& control, const TLines& lines) {
    control.SetELS(lines);
    TRunResult result;
    result.Valid = control.Validate();
    result.Errors = control.Errors();
    return result;
}

}  // namespace

TRuleTestValidation::TRuleTestValidation(const std::vector<TTestSpecRow>& rows, TSettings settings)
    : settings_(std::move(settings)) {
    // DefineSpecs runs before SetSpec, so the controller takes ownership of a list that is already
    // filled.
    auto spec = std::make_unique<TTestSpecList>(rows);
    spec->DefineSpecs();
    SetSpec(std::move(spec));
}

// Any name not in the given settings answers an empty string rather than failing.
std::string TRuleTestValidation::GetSetting(const std::string& name) {
    const auto found = settings_.find(name);
    return found != settings_.end() ? found->second : std::string();
}

// Each pair becomes "^" + tag + value, and "^ZZZ" is always appended: {{"GRR","Y"}} gives
// {"^GRRY","^ZZZ"}, and no fields gives just {"^ZZZ"}.
TLines LinesOf(const TFields& fields) {
    TLines lines;
    for (const auto& [tag, value] : fields) lines.push_back("^" + tag + value);
    lines.push_back("^ZZZ");
    return lines;
}

// For fields {{"GRR","N"},{"GRS","y"}} the rows are QQQ (carrying code and the host description),
// GRR and GRS, and the lines are "^GRRN", "^GRSy", "^ZZZ".
TRunResult ValidateWithRule(std::string_view code, const TFields& fields, const TSettings& settings) {
    std::vector<TTestSpecRow> rows = {
        {std::string(kHostTag), std::string(code), "", std::string(kRuleHostDescription)}};
    // Seeding the set with the host tag and inserting each tag once gives one row per distinct
    // tag, even when a tag repeats in fields or is the host tag itself; repeated tags still each
    // get a line.
    std::set<std::string> defined = {std::string(kHostTag)};
    for (const auto& field : fields) {
        if (defined.insert(field.first).second) rows.push_back({field.first, "", "", ""});
    }
    TRuleTestValidation control(rows, settings);
    return Run(control, LinesOf(fields));
}

TRunResult ValidateWithGroupRule(std::string_view code, std::pair<std::string, std::string> groupTags,
                        const std::vector<std::pair<std::string, std::string>>& occurrences) {
    // With tags ("X","Y") the group is named "X-Y", and occurrences {{"1","2"},{"3","4"}} give the
    // lines "^X1", "^Y2", "^X3", "^Y4", "^ZZZ".
    const std::string group = groupTags.first + "-" + groupTags.second;
    TRuleTestValidation control(
        {{groupTags.first, std::string(code), group, ""}, {groupTags.second, "", group, ""}});
    TFields fields;
    for (const auto& [first, second] : occurrences) {
        fields.emplace_back(groupTags.first, first);
        fields.emplace_back(groupTags.second, second);
    }
    return Run(control, LinesOf(fields));
}

std::string WithHostDescription(std::string_view text) {
    // No space is inserted before the parenthesis, so "V1 - text " gives "V1 - text (Field under
    // test)" only when text ends with its own space.
    return std::string(text) + "(" + std::string(kRuleHostDescription) + ")";
}

// Each case runs twice under its message as trace: the failing text must yield exactly that one
// message and an invalid result, the passing text no message and a valid result.
void ExpectRuleCases(std::span<const TRuleCase> cases) {
    for (const TRuleCase& c : cases) {
        SCOPED_TRACE(c.Message);
        const TRunResult failing = ValidateWithRule(c.Code, c.Fails, c.Settings);
        EXPECT_EQ(failing.Errors, std::vector<std::string>{c.Message}) << "failing text";
        EXPECT_FALSE(failing.Valid);
        const TRunResult passing = ValidateWithRule(c.Code, c.Passes, c.Settings);
        EXPECT_EQ(passing.Errors, std::vector<std::string>{}) << "passing text";
        EXPECT_TRUE(passing.Valid);
    }
}

namespace {

// Takes fields by value, so adding a tag never alters the caller's Given list between iterations.
TFields With(TFields fields, const std::string& tag, const std::string& value) {
    fields.emplace_back(tag, value);
    return fields;
}

// Runs with no settings, so a presence rule that reads GetSetting always sees empty values here.
void ExpectOutcome(const TPresenceCase& c, const TFields& fields, bool fails,
                   const std::string& what) {
    SCOPED_TRACE(what);
    const TRunResult result = ValidateWithRule(c.Code, fields);
    if (fails) {
        EXPECT_EQ(result.Errors, std::vector<std::string>{c.Message});
    } else {
        EXPECT_EQ(result.Errors, std::vector<std::string>{});
    }
}

}  // namespace

// Each tag is tried alone on top of Given; for V1621 with four tags and SomeYesRequired that is
// five runs, one with none given that must fail and four with one tag "Y" that must pass.
void ExpectPresenceCases(std::span<const TPresenceCase> cases) {
    for (const TPresenceCase& c : cases) {
        SCOPED_TRACE(c.Code);
        switch (c.Kind) {
            case TPresenceKind::AnyPresentFails:
            case TPresenceKind::AnyYesFails: {
                // AnyPresentFails marks a field present with "X", so only presence is tested, not
                // a particular value.
                const std::string value = c.Kind == TPresenceKind::AnyYesFails ? "Y" : "X";
                ExpectOutcome(c, c.Given, false, "none given");
                for (const std::string& tag : c.Tags) {
                    ExpectOutcome(c, With(c.Given, tag, value), true, tag + " given");
                }
                break;
            }
            case TPresenceKind::AllPresentRequired: {
                // One run with every tag present must pass, then each tag is left out in turn
                // while the others stay, and each of those runs must fail.
                TFields all = c.Given;
                for (const std::string& tag : c.Tags) all.emplace_back(tag, "X");
                ExpectOutcome(c, all, false, "all given");
                for (const std::string& missing : c.Tags) {
                    TFields fields = c.Given;
                    for (const std::string& tag : c.Tags) {
                        if (tag != missing) fields.emplace_back(tag, "X");
                    }
                    ExpectOutcome(c, fields, true, missing + " missing");
                }
                break;
            }
            case TPresenceKind::SomeYesRequired:
                ExpectOutcome(c, c.Given, true, "none given");
                for (const std::string& tag : c.Tags) {
                    ExpectOutcome(c, With(c.Given, tag, "Y"), false, tag + " given");
                }
                break;
        }
    }
}

// Keeps the order of cases and any duplicate codes.
std::vector<std::string> CodesOf(std::span<const TRuleCase> cases) {
    std::vector<std::string> codes;
    for (const TRuleCase& c : cases) codes.push_back(c.Code);
    return codes;
}

void ExpectFamilyDispatchedAndTested(std::span<const TRuleRow> rows,
                                     const std::vector<std::string>& testedCodes) {
    for (const TRuleRow& row : rows) {
        const std::string code(row.Code);
        const TRuleEntry* entry = FindVEditRule(code);
        // ASSERT_NE returns from this function on the first code the dispatcher does not know, so
        // later rows go unchecked in that run.
        ASSERT_NE(entry, nullptr) << code;
        // Compares routine pointers, so a code routed to another family's routine fails here even
        // when that routine gives the same answer.
        EXPECT_EQ(entry->Routine, row.Routine) << code << " is dispatched elsewhere";
        // A linear search of testedCodes; each row's code must appear at least once.
        EXPECT_NE(std::find(testedCodes.begin(), testedCodes.end(), code), testedCodes.end())
            << code << " has no case";
    }
}

}  // namespace tn::testing

// A validator for testing field rules through the real controller: a small specification of
// FREE TEXT fields (so no format check interferes) listing the rules under test, and the
// address and name groups the address and name rules ask the validator for.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "engine/validation/ValidationControl.h"

namespace tn::testing {

// One specification row: FREE TEXT, optional, no length limit.
struct TFieldDef {
    std::string Tag;
    std::string VEdits;  // blank-separated codes
    std::string Notes;
    std::string Description;
    std::string MaxOccurs;  // "" for once only
    std::string Group;      // "FIRST-LAST" for a repeating group
};

// A field listing codes: those beginning "M" become notes, the others V edits. The description
// is "Field " + tag unless given.
TFieldDef Field(std::string tag, std::string_view codes = "", std::string description = "");
// The same field allowed maxOccurs times in a row.
TFieldDef Repeated(TFieldDef field, std::string maxOccurs);
// The same field as a member of the repeating group ("FIRST-LAST", up to maxOccurs occurrences).
TFieldDef InGroup(TFieldDef field, std::string group, std::string maxOccurs = "10");

class TFieldRuleValidator : public TValidationControl {
  public:
    explicit TFieldRuleValidator(const std::vector<TFieldDef>& fields);

    // Each non-empty tag of the group answers GetAddressTags with the group.
    void AddAddressGroup(const TAddressTags& group);
    // Each non-empty tag of the group answers GetNameTags with the group.
    void AddNameGroup(const TNameTags& group);

    // Empty roles for a tag of no group.
    TAddressTags GetAddressTags(const std::string& tag) override;
    TNameTags GetNameTags(const std::string& tag) override;
    void CheckFormRules() override {}

  private:
    std::unordered_map<std::string, TAddressTags> addressGroups_;
    std::unordered_map<std::string, TNameTags> nameGroups_;
};

// Validates the lines ("^ZZZ" appended) and returns the messages.
std::vector<std::string> Validated(TFieldRuleValidator& control, std::vector<std::string> lines);

// A table case of a field rule: a specification, the text's lines, the messages expected.
struct TFieldRuleCase {
    std::string Name;  // the test's name: letters, digits and "_"
    std::vector<TFieldDef> Fields;
    std::vector<std::string> Lines;
    std::vector<std::string> Errors;
};

void PrintTo(const TFieldRuleCase& c, std::ostream* os);

// Names the instances of a table of cases that have a Name: INSTANTIATE_TEST_SUITE_P(...,
// TCaseName()).
struct TCaseName {
    template <class TCase>
    std::string operator()(const ::testing::TestParamInfo<TCase>& param) const {
        return param.param.Name;
    }
};

// Validates the case's lines under its specification (no address or name groups).
std::vector<std::string> ValidatedCase(const TFieldRuleCase& c);

}  // namespace tn::testing

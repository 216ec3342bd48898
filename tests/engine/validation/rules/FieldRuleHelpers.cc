/*
 * Builds the validator used by the field-rule tests. Field, Repeated and InGroup assemble
 * TFieldDef rows. TFieldRuleValidator turns those rows into a TFieldRuleSpec, installs it on the
 * controller, and answers the controller's address and name lookups from two maps filled by
 * AddAddressGroup and AddNameGroup. Validated appends the "^ZZZ" line, loads the lines with
 * SetELS, runs Validate and returns Errors. ValidatedCase does all of this for one table case with
 * no groups registered.
 */
#include "FieldRuleHelpers.h"

#include <algorithm>
#include <memory>
#include <ostream>
#include <utility>

namespace tn::testing {
namespace {

// Defines each row as FREE TEXT, passing empty strings for the columns the helpers do not set.
class TFieldRuleSpec : public TELSFormSpecList {
  public:
    explicit TFieldRuleSpec(std::vector<TFieldDef> fields) : fields_(std::move(fields)) {}

    void DefineSpecs() override {
        Clear();
        for (const TFieldDef& f : fields_) {
            Define(f.Tag, "", "FREE TEXT", f.MaxOccurs, f.Group, f.Description, "", f.VEdits,
                   f.Notes);
        }
    }

  private:
    std::vector<TFieldDef> fields_;
};

// Joins codes with single blanks; the first code gets no leading blank.
void Append(std::string& list, std::string_view code) {
    if (!list.empty()) list += ' ';
    list += code;
}

}  // namespace

TFieldDef Field(std::string tag, std::string_view codes, std::string description) {
    TFieldDef field;
    // The description is worked out before the tag is moved away, because the default "Field " +
    // tag reads the tag.
    field.Description = description.empty() ? "Field " + tag : std::move(description);
    field.Tag = std::move(tag);
    size_t at = 0;
    while (at < codes.size()) {
        // find returns npos when no blank remains, and min clamps that to the end. Example: "V11
        // M3" yields "V11", an empty code from the double blank that is skipped, and "M3", which
        // goes to Notes.
        const size_t end = std::min(codes.find(' ', at), codes.size());
        const std::string_view code = codes.substr(at, end - at);
        if (!code.empty()) Append(code[0] == 'M' ? field.Notes : field.VEdits, code);
        // After the last code, end + 1 passes codes.size() and ends the loop.
        at = end + 1;
    }
    return field;
}

TFieldDef Repeated(TFieldDef field, std::string maxOccurs) {
    field.MaxOccurs = std::move(maxOccurs);
    return field;
}

TFieldDef InGroup(TFieldDef field, std::string group, std::string maxOccurs) {
    field.Group = std::move(group);
    field.MaxOccurs = std::move(maxOccurs);
    return field;
}

TFieldRuleValidator::TFieldRuleValidator(const std::vector<TFieldDef>& fields) {
    // DefineSpecs runs before SetSpec takes ownership, so the installed spec already holds its
    // rows.
    auto spec = std::make_unique<TFieldRuleSpec>(fields);
    spec->DefineSpecs();
    SetSpec(std::move(spec));
}

void TFieldRuleValidator::AddAddressGroup(const TAddressTags& group) {
    for (const std::string* tag : {&group.Line1, &group.Line2, &group.Suburb, &group.State,
                                   &group.Postcode, &group.Country}) {
        // A tag registered in two groups answers with the group added last.
        if (!tag->empty()) addressGroups_[*tag] = group;
    }
}

void TFieldRuleValidator::AddNameGroup(const TNameTags& group) {
    for (const std::string* tag : {&group.FamilyName, &group.FirstName, &group.OtherGivenNames}) {
        if (!tag->empty()) nameGroups_[*tag] = group;
    }
}

TAddressTags TFieldRuleValidator::GetAddressTags(const std::string& tag) {
    const auto found = addressGroups_.find(tag);
    // An unknown tag gets a default-constructed TAddressTags whose roles are empty.
    return found != addressGroups_.end() ? found->second : TAddressTags{};
}

TNameTags TFieldRuleValidator::GetNameTags(const std::string& tag) {
    const auto found = nameGroups_.find(tag);
    return found != nameGroups_.end() ? found->second : TNameTags{};
}

std::vector<std::string> Validated(TFieldRuleValidator& control, std::vector<std::string> lines) {
    // `lines` is taken by value, so appending the "^ZZZ" line leaves the caller's vector
    // unchanged.
    lines.push_back("^ZZZ");
    control.SetELS(lines);
    control.Validate();
    return control.Errors();
}

// Lets gtest print a case by its Name instead of dumping the struct.
void PrintTo(const TFieldRuleCase& c, std::ostream* os) {
    *os << c.Name;
}

std::vector<std::string> ValidatedCase(const TFieldRuleCase& c) {
    TFieldRuleValidator control(c.Fields);
    return Validated(control, c.Lines);
}

}  // namespace tn::testing

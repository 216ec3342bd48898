/*
 * Builds the four schedule controllers and the factory that picks one by schedule name. Each
 * controller points at its kind's shared specification tables and answers the name- and
 * address-tag queries for its fields.
 */
#include "engine/validation/ScheduleValidation.h"

#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"
#include "engine/validation/ScheduleSpecLists.h"

namespace tn {
namespace {

// The name group of tag when tag is one of the group's three tags, else all empty.
TNameTags NameGroupOf(const std::string& tag, const TNameTags& group) {
    // The comparison is exact: "GSP" gives the GSN/GSP/GSQ group, while "gsp" or "GSR" gives all
    // empty.
    if (tag == group.FamilyName || tag == group.FirstName || tag == group.OtherGivenNames) {
        return group;
    }
    return {};
}

}  // namespace

TLScheduleValidation::TLScheduleValidation() {
    // A function-local static is built once, on the first construction, and shared by every later
    // instance of this kind.
    static const auto tables = MakeSpecTables(MakeSpecList<TLScheduleSpecList>());
    ShareSpec(tables);
}

TAddressTags TLScheduleValidation::GetAddressTags(const std::string&) {
    // No field of this schedule belongs to an address group.
    return {};
}

TZScheduleValidation::TZScheduleValidation() {
    static const auto tables = MakeSpecTables(MakeSpecList<TZScheduleSpecList>());
    ShareSpec(tables);
}

TAddressTags TZScheduleValidation::GetAddressTags(const std::string&) {
    return {};
}

TNameTags TZScheduleValidation::GetNameTags(const std::string& tag) {
    return NameGroupOf(tag, {"GSN", "GSP", "GSQ"});
}

TBHScheduleValidation::TBHScheduleValidation() {
    static const auto tables = MakeSpecTables(MakeSpecList<TBHScheduleSpecList>());
    ShareSpec(tables);
}

TAddressTags TBHScheduleValidation::GetAddressTags(const std::string&) {
    return {};
}

TNameTags TBHScheduleValidation::GetNameTags(const std::string& tag) {
    return NameGroupOf(tag, {"FDY", "FEA", "FED"});
}

TAScheduleValidation::TAScheduleValidation() {
    static const auto tables = MakeSpecTables(MakeSpecList<TAScheduleSpecList>());
    ShareSpec(tables);
}

TAddressTags TAScheduleValidation::GetAddressTags(const std::string&) {
    return {};
}

std::unique_ptr<TScheduleValidation> CreateScheduleValidation(const std::string& name) {
    // The name is upper-cased first, so "bh" picks BH and the error shows the name in upper case.
    const std::string upper = UpperAscii(name);
    if (upper == "L") return std::make_unique<TLScheduleValidation>();
    if (upper == "Z") return std::make_unique<TZScheduleValidation>();
    if (upper == "BH") return std::make_unique<TBHScheduleValidation>();
    if (upper == "A") return std::make_unique<TAScheduleValidation>();
    throw EUnknownSchedule("Unknown schedule \"" + upper + "\" found in ELS file.");
}

}  // namespace tn

/*
 * Maps DJ field numbers to descriptive names through a fixed table of number and name pairs, which
 * DJFieldName searches from start to end.
 */
#include "engine/formdata/DJFieldNames.h"

#include <array>
#include <utility>

#include "engine/formdata/DJFormFileObject.h"

namespace tn {
namespace {

using namespace djfield;

// The table has one entry for each djfield constant; order does not affect the result, because the
// search compares every entry's number.
constexpr std::array<std::pair<int, std::string_view>, 20> kNames = {{
    {kTestReturn, "test return"},
    {kTaxAgentNumber, "tax agent number"},
    {kAbnForEls, "ABN without spaces (derived)"},
    {kAbnDivision, "ABN division part"},
    {kClaimType, "claim application type"},
    {kDeclarationEls, "declaration date DDMMCCYY (derived)"},
    {kMinutes, "minutes taken to complete"},
    {kClientReference, "client reference"},
    {kClientName, "client name"},
    {kAbn, "client's ABN"},
    {kPeriodFrom, "claim period from"},
    {kPeriodTo, "claim period to"},
    {kDeclarationDate, "declaration date"},
    {kPeriodFromEls, "claim period from DDMMCCYY (derived)"},
    {kPeriodToEls, "claim period to DDMMCCYY (derived)"},
    {kClaimLines, "claim lines"},
    {kSigned, "signed"},
    {kContactName, "tax agent's contact name"},
    {kContactArea, "tax agent's telephone area code"},
    {kContactPhone, "tax agent's telephone number"},
}};

}  // namespace

std::string_view DJFieldName(int n) {
    for (const auto& [field, name] : kNames) {
        if (field == n) return name;
    }
    // Numbers with no entry, such as 1, 6, 7, 11 or anything above 24, give an empty view.
    return {};
}

}  // namespace tn

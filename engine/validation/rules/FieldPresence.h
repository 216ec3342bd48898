// Value tests shared by the cross-field rules, which require or forbid fields depending on
// the answers to other fields.
//
// A value is present when it is not empty; nothing is trimmed, so a blank counts as present.
// Answers ("Y", "N", codes) compare exactly, letter case counting.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "engine/validation/rules/RuleTypes.h"

namespace tn {

// The values of several fields, or every value of one field.
using TFieldValues = std::span<const std::string>;

inline bool IsPresent(std::string_view value) {
    return !value.empty();
}

// At least one value is present (false for no values).
bool AnyPresent(TFieldValues values);
// Every value is present (true for no values).
bool AllPresent(TFieldValues values);
// At least one value equals answer.
bool AnyIs(TFieldValues values, std::string_view answer);
// value equals one of choices.
bool IsOneOf(std::string_view value, std::span<const std::string_view> choices);
// The number of present values, counting no further than limit (so a caller asking "exactly
// one" or "more than one" reads only as far as the second present value).
size_t CountPresent(TFieldValues values, size_t limit);

// The count text inputs of a dispatched rule from position first on, in row order.
// Raises ETaxError when the row names fewer (a fault of the rule's row).
TFieldValues TextRange(const TRuleArgs& args, size_t first, size_t count);

}  // namespace tn

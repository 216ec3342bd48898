/*
 * Implements the presence and answer tests of the cross-field rules over spans of field values,
 * plus TextRange, which cuts a rule's text inputs out of its dispatch arguments.
 */
#include "engine/validation/rules/FieldPresence.h"

#include <algorithm>

#include "engine/text/Errors.h"

namespace tn {

bool AnyPresent(TFieldValues values) {
    return std::ranges::any_of(values, [](const std::string& v) { return IsPresent(v); });
}

bool AllPresent(TFieldValues values) {
    return std::ranges::all_of(values, [](const std::string& v) { return IsPresent(v); });
}

bool AnyIs(TFieldValues values, std::string_view answer) {
    return std::ranges::any_of(values, [answer](const std::string& v) { return v == answer; });
}

bool IsOneOf(std::string_view value, std::span<const std::string_view> choices) {
    return std::ranges::find(choices, value) != choices.end();
}

size_t CountPresent(TFieldValues values, size_t limit) {
    size_t count = 0;
    for (const std::string& value : values) {
        // The limit is checked before the value, so limit 0 gives 0 and reaching the limit stops
        // the walk; e.g. limit 2 over "a", "", "b", "c" returns 2 without reading "c".
        if (count >= limit) break;
        if (IsPresent(value)) ++count;
    }
    return count;
}

TFieldValues TextRange(const TRuleArgs& args, size_t first, size_t count) {
    if (first + count > args.Texts.size()) {
        throw ETaxError("Rule reads more inputs than its row names");
    }
    return TFieldValues(args.Texts).subspan(first, count);
}

}  // namespace tn

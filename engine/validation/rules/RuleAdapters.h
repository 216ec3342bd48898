// Adapters between the dispatch table and typed rule routines.
//
// Most rule routines take nothing but texts (the item's value and description, values of
// other fields): bool Rule(text0, ..., textN-1, std::string& target, bool addLineBreak).
// FromTexts<Rule> is the TRuleRoutine that calls such a routine with the row's text inputs
// in the order the row names them, so a row reads
//     {"V238", "DYX DYY desc", FromTexts<RuleV238>}
// and the row's input words and the routine's parameters line up one to one. A row that names
// fewer texts than the routine takes raises std::out_of_range when run.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/validation/rules/RuleTypes.h"

namespace tn {
namespace rule_adapter_detail {

template <typename TRoutine>
struct TTextInputCount;

template <typename... TParams>
struct TTextInputCount<bool (*)(TParams...)> {
    static_assert(sizeof...(TParams) >= 2, "a rule routine ends with (target, addLineBreak)");
    static constexpr std::size_t value = sizeof...(TParams) - 2;
};

template <auto Rule, std::size_t... I>
bool CallWithTexts(const TRuleArgs& args, std::string& target, bool addLineBreak,
                   std::index_sequence<I...>) {
    return Rule(args.Text(I)..., target, addLineBreak);
}

}  // namespace rule_adapter_detail

template <auto Rule>
bool FromTexts(const TRuleArgs& args, std::string& target, bool addLineBreak) {
    using TCount = rule_adapter_detail::TTextInputCount<decltype(Rule)>;
    return rule_adapter_detail::CallWithTexts<Rule>(args, target, addLineBreak,
                                                    std::make_index_sequence<TCount::value>{});
}

}  // namespace tn

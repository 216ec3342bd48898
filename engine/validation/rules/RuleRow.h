// One row of the rule dispatch table, as each rule family writes its rows: the code, the
// inputs the dispatcher reads for it (see RuleDispatch.h for the words), the routine and
// flags. A family exposes its rows as a span; the dispatcher joins the families' rows into
// its V-edit and note tables, built once.
#pragma once

#include <span>
#include <string_view>

#include "engine/validation/rules/RuleTypes.h"

namespace tn {

inline constexpr unsigned kRuleLineBreak = 1;  // run with addLineBreak true (V41A, V41B)
inline constexpr unsigned kRuleGroupWide = 2;  // reads only the current group's value columns

struct TRuleRow {
    std::string_view Code;
    std::string_view Inputs;
    TRuleRoutine Routine;
    unsigned Flags = 0;
};

}  // namespace tn

// The dispatch table of the rule library: every V-edit and M-note code the engine knows,
// with the rule routine that checks it and the inputs the dispatcher reads for it. Each rule
// family supplies its rows (TRuleRow, RuleRow.h); the tables join them once, on first use.
//
// A table row names its inputs as a blank-separated text, read in order:
//   value   the tag item's value            desc  the tag item's description
//   tag     the tag item's tag
//   ABC     GetTagValue("ABC") of the controller (group-aware)
//   ^ABC    GetTagValue("ABC") of the Parent controller (empty without a parent)
//   *ABC    GetTagValues("ABC"): every value of the tag in the text
//   #ABC    TagValues("ABC") of the repeating group being walked
// Words of the first four kinds become TRuleArgs::Texts, the last two TRuleArgs::Lists, each
// in the order written. A routine may also use args.Control and args.Item directly (the
// TestReturn flag, the tag list, schedules, parent).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/validation/rules/RuleTypes.h"

namespace tn {

struct TRuleInput {
    enum class Kind { Value, Description, Tag, TagValue, ParentValue, TagValues, GroupValues };
    Kind Source = Kind::Value;
    std::string Tag;  // for the last four kinds
};

struct TRuleEntry {
    std::string Code;
    TRuleRoutine Routine = nullptr;
    std::vector<TRuleInput> Inputs;
    // The routine is run with addLineBreak true (V41A, V41B).
    bool AddLineBreak = false;
    // The rule reads nothing but the current group's value columns, so within one group walk
    // it gives the same result on every occurrence and is computed once.
    bool GroupWide = false;
};

// The entry of a V-edit code (compared exactly), or null for an unknown code.
const TRuleEntry* FindVEditRule(std::string_view code);
// The entry of an M-note code (compared exactly), or null for an unknown code.
const TRuleEntry* FindNoteRule(std::string_view code);
// Every V-edit code of the table, in table order.
std::vector<std::string> VEditCodes();
// Every M-note code of the table, in table order.
std::vector<std::string> NoteCodes();

// Reads the entry's inputs for item from control and runs its routine, appending to target.
// Raises ETaxError when the entry reads group values and no repeating group is being walked.
bool RunRule(const TRuleEntry& entry, TValidationControl& control, const TTagItemDetail& item,
             std::string& target);

// RunRule reading the inputs into buffers (taken for the call; a rule run from inside a
// routine finds them empty and works as well).
bool RunRule(const TRuleEntry& entry, TValidationControl& control, const TTagItemDetail& item,
             std::string& target, TRuleInputBuffers& buffers);

}  // namespace tn

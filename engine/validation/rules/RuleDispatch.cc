/*
 * Builds two code-indexed tables, one for V edits and one for notes, from the rule families' rows
 * and runs a single rule against an item. Each table is assembled once on first use: input strings
 * are parsed into TRuleInput lists and flags into booleans, and a code found twice in one table
 * throws. RunRule resolves every input against the item, the control, its parent or its group,
 * fills TRuleArgs and calls the row's routine.
 */
#include "engine/validation/rules/RuleDispatch.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <unordered_map>

#include "engine/formdata/AssociatedGroupList.h"
#include "engine/formdata/TagItemList.h"
#include "engine/text/Errors.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/AbnApplicationRules.h"
#include "engine/validation/rules/AddressRules.h"
#include "engine/validation/rules/AgentPreferenceRules.h"
#include "engine/validation/rules/BankRules.h"
#include "engine/validation/rules/ClientUpdateRules.h"
#include "engine/validation/rules/ContactRules.h"
#include "engine/validation/rules/DJRules.h"
#include "engine/validation/rules/DateRules.h"
#include "engine/validation/rules/FieldFormat.h"
#include "engine/validation/rules/FuelAccountRules.h"
#include "engine/validation/rules/FuelClaimLineRules.h"
#include "engine/validation/rules/IdentifierRules.h"
#include "engine/validation/rules/NameRules.h"
#include "engine/validation/rules/ReportRequestRules.h"
#include "engine/validation/rules/RuleRow.h"
#include "engine/validation/rules/ScheduleRules.h"
#include "engine/validation/rules/ValueRules.h"

namespace tn {
namespace {

// --- Adapters from the table's inputs to the routines' own parameters.

bool EditV11(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV11(a.Text(0), a.Text(1), t, lb);  // passes an empty value
}
bool EditV19(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV19(a.Text(0), t, lb);
}
bool EditV20(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV20(a.Text(0), t, lb);
}
bool EditV21(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV21(a.Text(0), t, lb);
}
bool EditV176(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV176(a.Text(0), t, lb);
}
bool EditV1200(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1200(a.Text(0), t, lb);
}
bool EditV1219(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1219(a.Text(0), t, lb);
}
bool EditV1203(const TRuleArgs& a, std::string& t, bool lb) {
    // The control's test-return flag goes first, before the value, matching these routines'
    // parameter order.
    return RuleV1203(a.Control.TestReturn(), a.Text(0), t, lb);
}
bool EditV1204(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1204(a.Control.TestReturn(), a.Text(0), t, lb);
}
bool EditV1211(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1211(a.Control.TestReturn(), a.Text(0), t, lb);
}

// clang-format off
const TRuleRow kFormatAndIdentifierRows[] = {
    // The DATE8 check run as a V edit.
    {"V11", "value desc", EditV11},
    // Identifiers: check digits, and test against production numbers.
    {"V19", "value", EditV19},
    {"V20", "value", EditV20},
    {"V21", "value", EditV21},
    {"V176", "value", EditV176},
    {"V1200", "value", EditV1200},
    {"V1203", "value", EditV1203},
    {"V1204", "value", EditV1204},
    {"V1211", "value", EditV1211},
    {"V1219", "value", EditV1219},
};
// clang-format on

std::vector<TRuleInput> ParseInputs(std::string_view inputs) {
    // Words are split on single spaces: "value", "desc" and "tag" name the item's own fields, a
    // leading ^ a tag of the parent control, * all values of a tag, # a tag's values in the
    // repeating group, and anything else one tag's value; for example "BGA ^AAE *DYX" gives
    // TagValue BGA, ParentValue AAE and TagValues DYX.
    std::vector<TRuleInput> parsed;
    size_t at = 0;
    while (at < inputs.size()) {
        // find returns npos when no space follows, and min clamps it to the end; at then moves
        // past the end and ends the loop.
        const size_t end = std::min(inputs.find(' ', at), inputs.size());
        const std::string_view word = inputs.substr(at, end - at);
        at = end + 1;
        // Consecutive, leading or trailing spaces yield empty words, which are skipped; this also
        // keeps word[0] below in range.
        if (word.empty()) continue;
        TRuleInput input;
        if (word == "value") {
            input.Source = TRuleInput::Kind::Value;
        } else if (word == "desc") {
            input.Source = TRuleInput::Kind::Description;
        } else if (word == "tag") {
            input.Source = TRuleInput::Kind::Tag;
        } else if (word[0] == '^') {
            input = {TRuleInput::Kind::ParentValue, std::string(word.substr(1))};
        } else if (word[0] == '*') {
            input = {TRuleInput::Kind::TagValues, std::string(word.substr(1))};
        } else if (word[0] == '#') {
            input = {TRuleInput::Kind::GroupValues, std::string(word.substr(1))};
        } else {
            input = {TRuleInput::Kind::TagValue, std::string(word)};
        }
        parsed.push_back(std::move(input));
    }
    return parsed;
}

class TRuleTable {
  public:
    // The rows of the families, in order. A code defined twice raises ETaxError.
    explicit TRuleTable(std::initializer_list<std::span<const TRuleRow>> families) {
        // Entries are collected in full before indexing, because byCode_ holds pointers and views
        // into entries_ that a reallocating push_back would leave dangling.
        for (std::span<const TRuleRow> rows : families) {
            for (const TRuleRow& row : rows) {
                TRuleEntry entry;
                entry.Code = std::string(row.Code);
                entry.Routine = row.Routine;
                entry.Inputs = ParseInputs(row.Inputs);
                entry.AddLineBreak = (row.Flags & kRuleLineBreak) != 0;
                entry.GroupWide = (row.Flags & kRuleGroupWide) != 0;
                entries_.push_back(std::move(entry));
            }
        }
        // The map's keys view each entry's own Code string; they stay valid because entries_ is
        // not changed after the constructor.
        for (const TRuleEntry& entry : entries_) {
            if (!byCode_.emplace(entry.Code, &entry).second) {
                // A duplicate aborts construction of the whole table; the check is per table, so a
                // code may appear once among V edits and once among notes.
                throw ETaxError("Rule " + entry.Code + " is defined twice");
            }
        }
    }

    const TRuleEntry* Find(std::string_view code) const {
        // The map is keyed by string_view, so the lookup needs no temporary string.
        const auto found = byCode_.find(code);
        return found != byCode_.end() ? found->second : nullptr;
    }

    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        codes.reserve(entries_.size());
        // Codes come back in family order and, within a family, in row order.
        for (const TRuleEntry& entry : entries_) codes.push_back(entry.Code);
        return codes;
    }

  private:
    std::vector<TRuleEntry> entries_;
    std::unordered_map<std::string_view, const TRuleEntry*> byCode_;
};

// The rule families: each gives its rows (RuleRow.h); a code may be known to one family only.
const TRuleTable& VEditTable() {
    // The function-local static is built on the first call and then shared; if the constructor
    // throws, the next call tries again.
    static const TRuleTable table(
        {kFormatAndIdentifierRows, DJRuleRows(), NameRuleRows(), AddressRuleRows(),
         ContactRuleRows(), BankRuleRows(), DateRuleRows(), ValueRuleRows(), ScheduleRuleRows(),
         AbnApplicationRuleRows(), ReportRequestRuleRows(), ClientUpdateRuleRows(),
         AgentPreferenceRuleRows(), FuelAccountRuleRows(), FuelClaimLineRuleRows()});
    return table;
}

const TRuleTable& NoteTable() {
    static const TRuleTable table(
        {NeverFailingNoteRows(), NameNoteRows(), AddressNoteRows(), BankNoteRows()});
    return table;
}

}  // namespace

const TRuleEntry* FindVEditRule(std::string_view code) {
    return VEditTable().Find(code);
}

const TRuleEntry* FindNoteRule(std::string_view code) {
    return NoteTable().Find(code);
}

std::vector<std::string> VEditCodes() {
    return VEditTable().Codes();
}

std::vector<std::string> NoteCodes() {
    return NoteTable().Codes();
}

bool RunRule(const TRuleEntry& entry, TValidationControl& control, const TTagItemDetail& item,
             std::string& target) {
    // Fresh buffers on each call; callers running many rules can use the overload below to keep
    // the storage.
    TRuleInputBuffers buffers;
    return RunRule(entry, control, item, target, buffers);
}

bool RunRule(const TRuleEntry& entry, TValidationControl& control, const TTagItemDetail& item,
             std::string& target, TRuleInputBuffers& buffers) {
    // The buffers' vectors move into the arguments and back after the routine: their storage,
    // and that of the texts, is reused. Texts are assigned in place (keeping each string's
    // storage); Texts ends up with exactly the entry's text inputs.
    TRuleArgs args{control, item, std::move(buffers.Texts), std::move(buffers.Lists)};
    // Lists moved in from the previous run are dropped, while Texts keeps its old strings so they
    // can be overwritten in place.
    args.Lists.clear();
    // A missing tag, parent or item leaves the text pointing at this static empty string, which
    // outlives every call.
    static const std::string kEmpty;
    size_t texts = 0;
    for (const TRuleInput& input : entry.Inputs) {
        const std::string* text = &kEmpty;
        switch (input.Source) {
            case TRuleInput::Kind::Value:
                text = &item.Value;
                break;
            case TRuleInput::Kind::Description:
                text = &item.Description;
                break;
            case TRuleInput::Kind::Tag:
                text = &item.Tag;
                break;
            case TRuleInput::Kind::TagValue:
                // GetTagValue without the copy.
                if (const TTagItemDetail* found = control.FindTagItem(input.Tag)) {
                    text = &found->Value;
                }
                break;
            case TRuleInput::Kind::ParentValue:
                if (const TValidationControl* parent = control.Parent()) {
                    if (const TTagItemDetail* found = parent->FindTagItem(input.Tag)) {
                        text = &found->Value;
                    }
                }
                break;
            case TRuleInput::Kind::TagValues:
                // List inputs go to Lists and take no text slot; for inputs "BGA *DYX BGB" the
                // routine sees Text(0) BGA, Text(1) BGB and Lists[0] DYX.
                args.Lists.push_back(&control.GetTagValues(input.Tag));
                continue;
            case TRuleInput::Kind::GroupValues:
                // A # input works only inside a repeating group; elsewhere the run stops with
                // ETaxError rather than handing over an empty list.
                if (control.Group() == nullptr) {
                    throw ETaxError("Rule " + entry.Code + " needs a repeating group");
                }
                args.Lists.push_back(&control.Group()->TagValues(input.Tag));
                continue;
        }
        // Slots left from an earlier run are assigned over, reusing their storage; only a longer
        // run appends.
        if (texts < args.Texts.size()) {
            args.Texts[texts] = *text;
        } else {
            args.Texts.push_back(*text);
        }
        ++texts;
    }
    // Drops texts beyond this entry's count that a longer earlier run left behind.
    args.Texts.resize(texts);
    const bool failed = entry.Routine(args, target, entry.AddLineBreak);
    // The vectors go back to the caller's buffers so the next run reuses their capacity.
    buffers.Texts = std::move(args.Texts);
    buffers.Lists = std::move(args.Lists);
    return failed;
}

}  // namespace tn

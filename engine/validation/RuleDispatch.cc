/*
 * Maps rule codes to the routines that check them and runs one rule for one field. Two constant
 * row tables, one of V edits and one of M notes, become TRuleTable objects on first use; each
 * parses its rows' input words and indexes the rows by code. A caller looks a code up with
 * FindVEditRule or FindNoteRule and passes the entry to RunRule. RunRule gathers the rule's
 * arguments from the current field, the controller, its parent or its repeating group, then calls
 * the routine. Adapter functions turn the gathered arguments into the parameter lists of the rule
 * routines.
 */
#include "engine/validation/RuleDispatch.h"

#include <span>
#include <unordered_map>

#include "engine/formdata/AssociatedGroupList.h"
#include "engine/formdata/TagItemList.h"
#include "engine/text/Errors.h"
#include "engine/validation/DJRules.h"
#include "engine/validation/FieldFormat.h"
#include "engine/validation/IdentifierRules.h"
#include "engine/validation/PendingRules.h"
#include "engine/validation/ValidationControl.h"

namespace tn {
namespace {

// Flags are separate bits, so one row may set both; the TRuleTable constructor tests each on its
// own and ignores any other bit.
constexpr unsigned kLineBreak = 1;  // run with addLineBreak true
// Copied to TRuleEntry::GroupWide. V1936 is the only row that sets it and the only row with a '#'
// input, which RunRule reads from the controller's current group.
constexpr unsigned kGroupWide = 2;  // reads only the current group's value columns

// One row of a table: code, inputs (see RuleDispatch.h), routine, flags.
struct TRuleRow {
    // The code as the specification writes it, e.g. "V1936". Lookup is an exact, case-sensitive
    // match on this text.
    std::string_view Code;
    // Space-separated input words, parsed by ParseInputs. An empty text gives the routine no texts
    // and no lists.
    std::string_view Inputs;
    // Called by RunRule with the gathered arguments; its bool result becomes RunRule's result.
    TRuleRoutine Routine;
    // Zero unless given, so rows written with three members leave both flags off.
    unsigned Flags = 0;
};

// --- Adapters from the table's inputs to the routines' own parameters.

bool EditV11(const TRuleArgs& a, std::string& t, bool lb) {
    // Text indices follow the order in which RunRule pushes texts, which is the order of the row's
    // words. So for "value desc", 0 is the field value and 1 its description.
    return RuleV11(a.Text(0), a.Text(1), t, lb);  // passes an empty value
}
bool EditV19(const TRuleArgs& a, std::string& t, bool lb) {
    // Each single-identifier adapter relies on its row listing exactly "value", so Text(0) is the
    // current field's value.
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
    // V1203, V1204 and V1211 also receive the controller's test-return flag. It is read at call
    // time rather than through the row's inputs.
    return RuleV1203(a.Control.TestReturn(), a.Text(0), t, lb);
}
bool EditV1204(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1204(a.Control.TestReturn(), a.Text(0), t, lb);
}
bool EditV1211(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1211(a.Control.TestReturn(), a.Text(0), t, lb);
}

bool EditV35(const TRuleArgs& a, std::string& t, bool lb) {
    // The row "tag value desc" yields the field's tag, value and description in that order, which
    // is RuleV35's parameter order.
    return RuleV35(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV77(const TRuleArgs& a, std::string& t, bool lb) {
    // V77 reads the first three items of the whole tag list, not the current field, so its row
    // lists no inputs.
    const TTagItemList& tags = a.Control.Tags();
    // With fewer than three tags, Items is not indexed; three empty tags go to RuleV77 instead,
    // which cannot match and so fail.
    if (tags.Count() < 3) return RuleV77("", "", "", t, lb);
    return RuleV77(tags.Items(0).Tag, tags.Items(1).Tag, tags.Items(2).Tag, t, lb);
}
bool EditV145(const TRuleArgs& a, std::string& t, bool lb) {
    // The row "AWR ABB BGF" fetches those three tags' values through GetTagValue, giving form
    // type, year and version in RuleV145's order.
    return RuleV145(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV253(const TRuleArgs& a, std::string& t, bool lb) {
    // The current day is taken afresh on each call, not once per validation.
    return RuleV253(a.Text(0), TodayDayNumber(), t, lb);
}
bool EditV1930(const TRuleArgs& a, std::string& t, bool lb) {
    // Text(0) comes from IJM and is passed as the from-date; Text(1) comes from IJN and is passed
    // as the to-date.
    return RuleV1930(a.Text(0), a.Text(1), t, lb);
}
bool EditV1936(const TRuleArgs& a, std::string& t, bool lb) {
    // List(0) is the group's IJK column, pushed for the "#IJK" input. Lists are counted apart from
    // texts, so index 0 here does not clash with any text.
    return RuleV1936(a.List(0), t, lb);
}

// These four adapters take nothing from the row, and their routines always give ReportIf a false
// verdict.
bool EditV39(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV39(t, lb);
}
bool EditV112A(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV112A(t, lb);
}
bool EditV112B(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV112B(t, lb);
}
bool EditV113(const TRuleArgs&, std::string& t, bool lb) {
    return RuleV113(t, lb);
}

// Codes listed for completeness that check nothing.
bool NoCheck(const TRuleArgs&, std::string&, bool) {
    // Returns false and leaves the target untouched. Having a row still makes the code known to
    // FindVEditRule and to VEditCodes.
    return false;
}
// Checks that only the ATO's lodgment system can make; they always pass here.
bool CheckedByLodgmentSystem(const TRuleArgs&, std::string&, bool) {
    // Behaves exactly like NoCheck; only the name differs, which groups these rows by reason in
    // the table.
    return false;
}

// clang-format off
const TRuleRow kVEditRows[] = {
    // Data-type check run as a V edit.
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

    // The DJ form's rules.
    {"V35", "tag value desc", EditV35},
    {"V77", "", EditV77},
    {"V145", "AWR ABB BGF", EditV145},
    {"V253", "value", EditV253},
    {"V1930", "IJM IJN", EditV1930},
    {"V1936", "#IJK", EditV1936, kGroupWide},

    // No check, and checks left to the lodgment system.
    {"V85", "", NoCheck},
    {"V133", "", NoCheck},
    {"V964", "", NoCheck},
    {"V39", "", EditV39},
    {"V112A", "", EditV112A},
    {"V112B", "", EditV112B},
    {"V113", "", EditV113},
    {"V450", "", CheckedByLodgmentSystem},
    {"V454", "", CheckedByLodgmentSystem},
    {"V455", "", CheckedByLodgmentSystem},
    {"V459", "", CheckedByLodgmentSystem},
    {"V463", "", CheckedByLodgmentSystem},
    {"V468", "", CheckedByLodgmentSystem},
    {"V469", "", CheckedByLodgmentSystem},
    {"V1632", "", CheckedByLodgmentSystem},

    // Names, addresses, telephone/fax/e-mail, bank details and dates (not built yet).
    {"V41A", "", PendingNameAddressContactRule, kLineBreak},
    {"V41B", "", PendingNameAddressContactRule, kLineBreak},
    {"V137A", "", PendingNameAddressContactRule},
    {"V137B", "", PendingNameAddressContactRule},
    {"V137C", "", PendingNameAddressContactRule},
    {"V137D", "", PendingNameAddressContactRule},
    {"V137E", "", PendingNameAddressContactRule},
    {"V138A", "", PendingNameAddressContactRule},
    {"V138B", "", PendingNameAddressContactRule},
    {"V138C", "", PendingNameAddressContactRule},
    {"V139", "", PendingNameAddressContactRule},
    {"V140", "", PendingNameAddressContactRule},
    {"V141", "", PendingNameAddressContactRule},
    {"V173A", "", PendingNameAddressContactRule},
    {"V173B", "", PendingNameAddressContactRule},
    {"V197", "", PendingNameAddressContactRule},
    {"V199", "", PendingNameAddressContactRule},
    {"V210A", "", PendingNameAddressContactRule},
    {"V210B", "", PendingNameAddressContactRule},
    {"V210C", "", PendingNameAddressContactRule},
    {"V210D", "", PendingNameAddressContactRule},
    {"V210E", "", PendingNameAddressContactRule},
    {"V210F", "", PendingNameAddressContactRule},
    {"V210G", "", PendingNameAddressContactRule},
    {"V210H", "", PendingNameAddressContactRule},
    {"V210I", "", PendingNameAddressContactRule},
    {"V210K", "", PendingNameAddressContactRule},
    {"V210M", "", PendingNameAddressContactRule},
    {"V222A", "", PendingNameAddressContactRule},
    {"V235A", "", PendingNameAddressContactRule},
    {"V235B", "", PendingNameAddressContactRule},
    {"V237", "", PendingNameAddressContactRule},
    {"V238", "", PendingNameAddressContactRule},
    {"V239", "", PendingNameAddressContactRule},
    {"V243A", "", PendingNameAddressContactRule},
    {"V243B", "", PendingNameAddressContactRule},
    {"V301D", "", PendingNameAddressContactRule},
    {"V312", "", PendingNameAddressContactRule},
    {"V342", "", PendingNameAddressContactRule},
    {"V344", "", PendingNameAddressContactRule},
    {"V375A", "", PendingNameAddressContactRule},
    {"V375B", "", PendingNameAddressContactRule},
    {"V382", "", PendingNameAddressContactRule},
    {"V416A", "", PendingNameAddressContactRule},
    {"V416B", "", PendingNameAddressContactRule},
    {"V481", "", PendingNameAddressContactRule},
    {"V482", "", PendingNameAddressContactRule},
    {"V489A", "", PendingNameAddressContactRule},
    {"V489B", "", PendingNameAddressContactRule},
    {"V498", "", PendingNameAddressContactRule},
    {"V499A", "", PendingNameAddressContactRule},
    {"V499B", "", PendingNameAddressContactRule},
    {"V571A", "", PendingNameAddressContactRule},
    {"V571B", "", PendingNameAddressContactRule},
    {"V802", "", PendingNameAddressContactRule},
    {"V1212", "", PendingNameAddressContactRule},
    {"V1213", "", PendingNameAddressContactRule},
    {"V1214", "", PendingNameAddressContactRule},
    {"V1215", "", PendingNameAddressContactRule},
    {"V1216", "", PendingNameAddressContactRule},
    {"V1217", "", PendingNameAddressContactRule},
    {"V1509", "", PendingNameAddressContactRule},
    {"V1572A", "", PendingNameAddressContactRule},
    {"V1572B", "", PendingNameAddressContactRule},
    {"V1572C", "", PendingNameAddressContactRule},
    {"V1572D", "", PendingNameAddressContactRule},
    {"V1572E", "", PendingNameAddressContactRule},
    {"V1572F", "", PendingNameAddressContactRule},
    {"V1572G", "", PendingNameAddressContactRule},
    {"V1627", "", PendingNameAddressContactRule},
    {"V1636A", "", PendingNameAddressContactRule},
    {"V1636B", "", PendingNameAddressContactRule},
    {"V1637A", "", PendingNameAddressContactRule},
    {"V1637B", "", PendingNameAddressContactRule},
    {"V1956", "", PendingNameAddressContactRule},

    // Rules involving schedules (not built yet).
    {"V117J", "", PendingScheduleRule},
    {"V360", "", PendingScheduleRule},
    {"V364", "", PendingScheduleRule},
    {"V368", "", PendingScheduleRule},
    {"V403", "", PendingScheduleRule},
    {"V404", "", PendingScheduleRule},
    {"V480A", "", PendingScheduleRule},
    {"V480B", "", PendingScheduleRule},
    {"V480D", "", PendingScheduleRule},
    {"V480E", "", PendingScheduleRule},
    {"V480G", "", PendingScheduleRule},
    {"V480H", "", PendingScheduleRule},
    {"V480I", "", PendingScheduleRule},
    {"V480K", "", PendingScheduleRule},
    {"V480L", "", PendingScheduleRule},
    {"V485A", "", PendingScheduleRule},
    {"V485B", "", PendingScheduleRule},
    {"V513", "", PendingScheduleRule},
    {"V1623", "", PendingScheduleRule},
    {"V1624A", "", PendingScheduleRule},
    {"V1624B", "", PendingScheduleRule},
    {"V1624C", "", PendingScheduleRule},
    {"V1624D", "", PendingScheduleRule},
    {"V1624E", "", PendingScheduleRule},
    {"V1628", "", PendingScheduleRule},
    {"V1629", "", PendingScheduleRule},
    {"V1634", "", PendingScheduleRule},
    {"V1635A", "", PendingScheduleRule},
    {"V1635B", "", PendingScheduleRule},
    {"V1939", "", PendingScheduleRule},

    // Cross-field rules of the other ATO forms (not built yet).
    {"V322", "", PendingCrossFormRule},
    {"V325", "", PendingCrossFormRule},
    {"V380A", "", PendingCrossFormRule},
    {"V380B", "", PendingCrossFormRule},
    {"V383A", "", PendingCrossFormRule},
    {"V383B", "", PendingCrossFormRule},
    {"V389", "", PendingCrossFormRule},
    {"V390", "", PendingCrossFormRule},
    {"V391", "", PendingCrossFormRule},
    {"V392", "", PendingCrossFormRule},
    {"V394A", "", PendingCrossFormRule},
    {"V394B", "", PendingCrossFormRule},
    {"V394C", "", PendingCrossFormRule},
    {"V395", "", PendingCrossFormRule},
    {"V396B", "", PendingCrossFormRule},
    {"V396D", "", PendingCrossFormRule},
    {"V397A", "", PendingCrossFormRule},
    {"V405A", "", PendingCrossFormRule},
    {"V405B", "", PendingCrossFormRule},
    {"V406A", "", PendingCrossFormRule},
    {"V409", "", PendingCrossFormRule},
    {"V410", "", PendingCrossFormRule},
    {"V430A", "", PendingCrossFormRule},
    {"V430B", "", PendingCrossFormRule},
    {"V451", "", PendingCrossFormRule},
    {"V452", "", PendingCrossFormRule},
    {"V453", "", PendingCrossFormRule},
    {"V456", "", PendingCrossFormRule},
    {"V457A", "", PendingCrossFormRule},
    {"V457B", "", PendingCrossFormRule},
    {"V458A", "", PendingCrossFormRule},
    {"V458B", "", PendingCrossFormRule},
    {"V460A", "", PendingCrossFormRule},
    {"V460B", "", PendingCrossFormRule},
    {"V461", "", PendingCrossFormRule},
    {"V464", "", PendingCrossFormRule},
    {"V471A", "", PendingCrossFormRule},
    {"V471B", "", PendingCrossFormRule},
    {"V479A", "", PendingCrossFormRule},
    {"V479B", "", PendingCrossFormRule},
    {"V486", "", PendingCrossFormRule},
    {"V487", "", PendingCrossFormRule},
    {"V488A", "", PendingCrossFormRule},
    {"V488B", "", PendingCrossFormRule},
    {"V490", "", PendingCrossFormRule},
    {"V491", "", PendingCrossFormRule},
    {"V492A", "", PendingCrossFormRule},
    {"V492B", "", PendingCrossFormRule},
    {"V493A", "", PendingCrossFormRule},
    {"V493B", "", PendingCrossFormRule},
    {"V494A", "", PendingCrossFormRule},
    {"V494B", "", PendingCrossFormRule},
    {"V495A", "", PendingCrossFormRule},
    {"V495B", "", PendingCrossFormRule},
    {"V1099A", "", PendingCrossFormRule},
    {"V1099B", "", PendingCrossFormRule},
    {"V1128C", "", PendingCrossFormRule},
    {"V1132", "", PendingCrossFormRule},
    {"V1133", "", PendingCrossFormRule},
    {"V1136", "", PendingCrossFormRule},
    {"V1139", "", PendingCrossFormRule},
    {"V1141", "", PendingCrossFormRule},
    {"V1142", "", PendingCrossFormRule},
    {"V1178", "", PendingCrossFormRule},
    {"V1195", "", PendingCrossFormRule},
    {"V1565B", "", PendingCrossFormRule},
    {"V1565C", "", PendingCrossFormRule},
    {"V1621", "", PendingCrossFormRule},
    {"V1622A", "", PendingCrossFormRule},
    {"V1622B", "", PendingCrossFormRule},
    {"V1626A", "", PendingCrossFormRule},
    {"V1626B", "", PendingCrossFormRule},
    {"V1630", "", PendingCrossFormRule},
    {"V1633A", "", PendingCrossFormRule},
    {"V1633B", "", PendingCrossFormRule},
    {"V1638A", "", PendingCrossFormRule},
    {"V1638B", "", PendingCrossFormRule},
    {"V1924A", "", PendingCrossFormRule},
    {"V1924B", "", PendingCrossFormRule},
    {"V1924C", "", PendingCrossFormRule},
    {"V1924D", "", PendingCrossFormRule},
    {"V1924E", "", PendingCrossFormRule},
    {"V1924F", "", PendingCrossFormRule},
    {"V1924G", "", PendingCrossFormRule},
    {"V1925A", "", PendingCrossFormRule},
    {"V1925B", "", PendingCrossFormRule},
    {"V1925C", "", PendingCrossFormRule},
    {"V1925D", "", PendingCrossFormRule},
    {"V1925E", "", PendingCrossFormRule},
    {"V1925F", "", PendingCrossFormRule},
    {"V1926A", "", PendingCrossFormRule},
    {"V1926B", "", PendingCrossFormRule},
    {"V1927A", "", PendingCrossFormRule},
    {"V1927B", "", PendingCrossFormRule},
    {"V1928A", "", PendingCrossFormRule},
    {"V1928B", "", PendingCrossFormRule},
    {"V1929", "", PendingCrossFormRule},
    {"V1931", "", PendingCrossFormRule},
    {"V1932", "", PendingCrossFormRule},
    {"V1933A", "", PendingCrossFormRule},
    {"V1933B", "", PendingCrossFormRule},
    {"V1934A", "", PendingCrossFormRule},
    {"V1934B", "", PendingCrossFormRule},
    {"V1934C", "", PendingCrossFormRule},
    {"V1934D", "", PendingCrossFormRule},
    {"V1934E", "", PendingCrossFormRule},
    {"V1934F", "", PendingCrossFormRule},
    {"V1934G", "", PendingCrossFormRule},
    {"V1934H", "", PendingCrossFormRule},
    {"V1935", "", PendingCrossFormRule},
    {"V1938", "", PendingCrossFormRule},
    {"V1957", "", PendingCrossFormRule},
    {"V1958A", "", PendingCrossFormRule},
    {"V1958B", "", PendingCrossFormRule},
    {"V1959", "", PendingCrossFormRule},
    {"V1963", "", PendingCrossFormRule},
    {"V1964", "", PendingCrossFormRule},
    {"V1987", "", PendingCrossFormRule},
    {"V2069B", "", PendingCrossFormRule},
};

// Codes may repeat between this table and kVEditRows, because each table has its own index. A
// repeat within one table makes the TRuleTable constructor throw on first use.
const TRuleRow kNoteRows[] = {
    {"M517", "", NoCheck},
    // Name, address and contact notes (not built yet).
    {"M501", "", PendingNameAddressContactRule},
    {"M502", "", PendingNameAddressContactRule},
    {"M503", "", PendingNameAddressContactRule},
    {"M505", "", PendingNameAddressContactRule},
    {"M506", "", PendingNameAddressContactRule},
    {"M569", "", PendingNameAddressContactRule},
    {"M570", "", PendingNameAddressContactRule},
    {"M571", "", PendingNameAddressContactRule},
};
// clang-format on

std::vector<TRuleInput> ParseInputs(std::string_view inputs) {
    // Words map to sources as follows: "value", "desc" and "tag" read the current field. "^X"
    // reads tag X from the parent controller, "*X" reads all values of tag X, and "#X" reads tag
    // X's column in the current group. Any other word reads the value of tag X.
    std::vector<TRuleInput> parsed;
    size_t at = 0;
    while (at < inputs.size()) {
        // find returns npos when no space follows, and min clamps that to the end so the last word
        // is taken whole. For "IJM IJN": end=3, the word is "IJM" and at becomes 4; then find
        // gives npos, end=7, the word is "IJN" and at becomes 8, which ends the loop.
        const size_t end = std::min(inputs.find(' ', at), inputs.size());
        const std::string_view word = inputs.substr(at, end - at);
        // end is at most size, so at reaches at most size+1, which the loop condition stops.
        at = end + 1;
        // Leading, trailing or doubled spaces make empty words, which are skipped, so "" and "  "
        // both yield no inputs.
        if (word.empty()) continue;
        // Keyword words set only Source and leave Tag empty; prefixed and plain words also set
        // Tag.
        TRuleInput input;
        if (word == "value") {
            input.Source = TRuleInput::Kind::Value;
        } else if (word == "desc") {
            input.Source = TRuleInput::Kind::Description;
        } else if (word == "tag") {
            input.Source = TRuleInput::Kind::Tag;
        } else if (word[0] == '^') {
            // The prefix is dropped, so "^ABC" gives Tag "ABC", and a lone "^" gives an empty tag
            // name.
            input = {TRuleInput::Kind::ParentValue, std::string(word.substr(1))};
        } else if (word[0] == '*') {
            input = {TRuleInput::Kind::TagValues, std::string(word.substr(1))};
        } else if (word[0] == '#') {
            input = {TRuleInput::Kind::GroupValues, std::string(word.substr(1))};
        } else {
            // A word that matches no keyword and has no prefix is taken as a tag name, so "values"
            // becomes a lookup of tag "values".
            input = {TRuleInput::Kind::TagValue, std::string(word)};
        }
        parsed.push_back(std::move(input));
    }
    return parsed;
}

// An index over one row table that does not change after construction. entries_ keeps parsed
// copies in row order, and byCode_ maps each code to its entry.
class TRuleTable {
  public:
    explicit TRuleTable(std::span<const TRuleRow> rows) {
        entries_.reserve(rows.size());
        for (const TRuleRow& row : rows) {
            TRuleEntry entry;
            entry.Code = std::string(row.Code);
            entry.Routine = row.Routine;
            entry.Inputs = ParseInputs(row.Inputs);
            // Each flag bit is tested on its own, and other bits are ignored.
            entry.AddLineBreak = (row.Flags & kLineBreak) != 0;
            entry.GroupWide = (row.Flags & kGroupWide) != 0;
            entries_.push_back(std::move(entry));
        }
        // The index is built only after entries_ is complete, so growth of the vector cannot move
        // the strings its keys view or the entries its pointers hold. entries_ must not change
        // afterwards.
        for (const TRuleEntry& entry : entries_) {
            // emplace refuses an existing key, so a code listed twice throws ETaxError. The tables
            // are function-local statics, so the throw reaches the first lookup, and the next call
            // tries to build the table again.
            if (!byCode_.emplace(entry.Code, &entry).second) {
                throw ETaxError("Rule " + entry.Code + " is defined twice");
            }
        }
    }

    // An exact, case-sensitive match; an unknown code gives nullptr.
    const TRuleEntry* Find(std::string_view code) const {
        const auto found = byCode_.find(code);
        return found != byCode_.end() ? found->second : nullptr;
    }

    // Returns a copy of the codes in the table's row order, not the hash map's order.
    std::vector<std::string> Codes() const {
        std::vector<std::string> codes;
        codes.reserve(entries_.size());
        for (const TRuleEntry& entry : entries_) codes.push_back(entry.Code);
        return codes;
    }

  private:
    std::vector<TRuleEntry> entries_;
    // Keys are views of the Code strings held in entries_.
    std::unordered_map<std::string_view, const TRuleEntry*> byCode_;
};

// Built on the first call. C++ runs a local static's initialization once, even when several
// threads make the first call at the same time.
const TRuleTable& VEditTable() {
    static const TRuleTable table(kVEditRows);
    return table;
}

// Kept apart from the V-edit table, so M codes are found only through FindNoteRule.
const TRuleTable& NoteTable() {
    static const TRuleTable table(kNoteRows);
    return table;
}

}  // namespace

// The entry lives in a function-local static, so the returned pointer stays valid for the rest of
// the program.
const TRuleEntry* FindVEditRule(std::string_view code) {
    return VEditTable().Find(code);
}

const TRuleEntry* FindNoteRule(std::string_view code) {
    return NoteTable().Find(code);
}

// Returns a fresh vector on each call, in row order.
std::vector<std::string> VEditCodes() {
    return VEditTable().Codes();
}

std::vector<std::string> NoteCodes() {
    return NoteTable().Codes();
}

// Builds the arguments in the order of the entry's inputs. Texts go to Texts and lists go to
// Lists, so text and list indices each count only their own kind.
bool RunRule(const TRuleEntry& entry, TValidationControl& control, const TTagItemDetail& item,
             std::string& target) {
    // Texts and Lists start empty and grow one entry per input.
    TRuleArgs args{control, item, {}, {}};
    for (const TRuleInput& input : entry.Inputs) {
        switch (input.Source) {
            case TRuleInput::Kind::Value:
                args.Texts.push_back(item.Value);
                break;
            case TRuleInput::Kind::Description:
                args.Texts.push_back(item.Description);
                break;
            case TRuleInput::Kind::Tag:
                args.Texts.push_back(item.Tag);
                break;
            case TRuleInput::Kind::TagValue:
                // Each text case pushes exactly one entry, whatever GetTagValue returns, so later
                // indices stay aligned.
                args.Texts.push_back(control.GetTagValue(input.Tag));
                break;
            case TRuleInput::Kind::ParentValue:
                // Without a parent controller the text is empty rather than an error, which keeps
                // the index aligned.
                args.Texts.push_back(control.Parent() != nullptr
                                         ? control.Parent()->GetTagValue(input.Tag)
                                         : std::string());
                break;
            case TRuleInput::Kind::TagValues:
                // Stores the address of the controller's list, so the routine reads it as it
                // stands during this call.
                args.Lists.push_back(&control.GetTagValues(input.Tag));
                break;
            case TRuleInput::Kind::GroupValues:
                // A '#' input needs a current repeating group to read its column from. Without
                // one, RunRule throws ETaxError naming the rule instead of passing an empty list.
                if (control.Group() == nullptr) {
                    throw ETaxError("Rule " + entry.Code + " needs a repeating group");
                }
                args.Lists.push_back(&control.Group()->TagValues(input.Tag));
                break;
        }
    }
    // The row's line-break flag is handed to the routine, and the routine's result is returned
    // unchanged.
    return entry.Routine(args, target, entry.AddLineBreak);
}

}  // namespace tn

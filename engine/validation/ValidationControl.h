// The validation controller: checks the ELS text of one form (and of the schedules it
// carries) against the ATO's electronic lodgment rules and collects the validation messages.
//
// A message is a code, " - " and a text ("V20 - Invalid TFN"). A code beginning with "V" is
// an error and makes the run invalid; an "M" code (a note) or an empty code is a warning.
//
// Use: construct a concrete validator (TDJFormValidation), SetTestReturn, SetELS(lines),
// optionally set StopOnFirstError and the events, then Validate(); Errors() lists the
// messages of the run. A controller may validate many texts, one after another.
//
// Faults of the text's structure (SetELS), of a specification or an unknown data type raise
// ETaxError (or EUnknownSchedule); faults of the form's data only ever become messages.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/formdata/ELSFormSpec.h"
#include "engine/validation/RuleDispatch.h"
#include "engine/validation/ScheduleValidationList.h"

namespace tn {

class TTagItemDetail;
class TTagItemList;
class TAssociatedGroupList;

// The six fields of an address group, by role (used by the address rules).
struct TAddressTags {
    std::string Line1, Line2, Suburb, State, Postcode, Country;
};

// The fields of an individual's name group, by role (used by the name notes).
struct TNameTags {
    std::string FamilyName, FirstName, OtherGivenNames;
};

class TValidationControl {
  public:
    using TNotifyEvent = std::function<void(TValidationControl& sender)>;
    using TErrorEvent = std::function<void(const std::string& code, const std::string& message,
                                           const std::string& tag)>;

    TValidationControl();
    virtual ~TValidationControl();
    TValidationControl(const TValidationControl&) = delete;
    TValidationControl& operator=(const TValidationControl&) = delete;

    // --- Operations a form or schedule validator supplies.
    // A validator whose specification lists address rules returns the address group of tag.
    // The base raises ETaxError "Abstract Error".
    virtual TAddressTags GetAddressTags(const std::string& tag);
    // A validator whose specification lists the name notes returns the name group of tag.
    // The base raises ETaxError "Abstract Error".
    virtual TNameTags GetNameTags(const std::string& tag);
    // V17: every mandatory row must be present with a value.
    virtual void CheckMandatoryFields();
    // Form-specific checks, run after the field walk.
    virtual void CheckFormRules() = 0;
    // An installation setting by name. The base raises ETaxError "Abstract Error".
    virtual std::string GetSetting(const std::string& name);

    // --- Settings of a run; each is passed on to the schedule validators.
    void SetTestReturn(bool flag);
    bool TestReturn() const { return testReturn_; }
    void SetOnBeforeValidate(TNotifyEvent handler);
    void SetOnAfterValidate(TNotifyEvent handler);
    // Called for every reported message, also for one already listed in Errors().
    void SetOnError(TErrorEvent handler);
    // When set, the run stops at the first error ("V" message); warnings do not stop it.
    // Not passed on to schedule validators.
    void SetStopOnFirstError(bool flag) { stopOnFirstError_ = flag; }
    bool StopOnFirstError() const { return stopOnFirstError_; }

    // When set, SetELS takes each line as a form's own field built it: "^", the tag and the
    // value, one line per field. A value holding "^", a carriage return or a line feed would
    // otherwise add fields or lines that are not in the form; such a line is cut before the
    // first of them in its value, so nothing after it is parsed (and no structural exception
    // can come from it), and Validate reports, before any other check,
    // "V9 - Invalid text characters (" + the tag's description + ")" on the line's tag.
    // Off by default: a text read as it was written (a .ELS file) keeps "^" and line breaks
    // as field and line separators. Not passed on to schedule validators; it applies to the
    // lines of the schedules split off by this controller's SetELS.
    void SetLinesFromFields(bool flag) { linesFromFields_ = flag; }
    bool LinesFromFields() const { return linesFromFields_; }

    // Takes the ELS lines of a form: splits off the schedules ("^XXX" + name up to the
    // closing "^ZZZ") into new schedule validators and parses every line into tag items.
    // Raises ETaxError "Tag file is invalid" when the text does not begin with "^",
    // "Invalid tag value found. Tag is not 3 characters in length" for a line break inside a
    // tag, and EUnknownSchedule for a schedule name other than L, Z, BH or A.
    void SetELS(const std::vector<std::string>& lines);

    // Runs every check on the text given to SetELS; returns Valid().
    bool Validate();
    bool Valid() const { return valid_; }
    // The messages of the last run: this controller's own in reporting order, each text once
    // (letter case ignored), then each schedule validator's as they are.
    const std::vector<std::string>& Errors() const { return errors_; }

    // The single reporting operation: prefixes code + " - " unless the message already
    // begins with the code, lists the message once, makes the run invalid for a "V" code,
    // raises OnError and, with StopOnFirstError, ends the run at an error.
    void AddError(std::string_view code, std::string_view message, std::string_view tag);

    // --- Tag access for the rules.
    // The item of tag (taken in upper case): inside the repeating group being walked, the
    // item of the current occurrence; otherwise the first item of the text. Null when absent.
    const TTagItemDetail* FindTagItem(std::string_view tag) const;
    // Value of FindTagItem, empty when absent.
    std::string GetTagValue(std::string_view tag) const;
    // Every value of tag in text order (tag compared without letter case; not group-aware).
    const std::vector<std::string>& GetTagValues(std::string_view tag) const;
    // The specification row's description, "Invalid / unknown item" for a tag without a row.
    std::string GetTagDescription(std::string_view tag) const;
    // True when "^" + tag in upper case occurs in the text of Lines().
    bool IsTagInText(std::string_view tag) const;

    // --- Schedules.
    bool IsSchedule() const;
    // The schedule's name: the value of its XXX tag.
    std::string GetScheduleName() const;
    // Creates the validator for schedule name and adds it to Schedules(); returns its index.
    // Raises ETaxError in a schedule validator, EUnknownSchedule for an unknown name.
    int AddSchedule(const std::string& name);
    // Names of the schedule validators in order. Raises ETaxError in a schedule validator.
    const std::vector<std::string>& GetScheduleNames();
    // The schedule validators whose name equals name exactly (a list this controller keeps
    // and refills on every call).
    TScheduleValidationList& GetSchedulesByName(std::string_view name);

    // --- Rule dispatch: runs the V edits / notes listed in a specification row on item.
    void RunVEdits(const TTagItemDetail& item, const std::vector<std::string>& codes);
    void RunNotes(const TTagItemDetail& item, const std::vector<std::string>& codes);

    // --- State.
    // The form's controller of a schedule validator; null for a form's controller.
    TValidationControl* Parent() const { return parent_; }
    // The form's own lines (schedule lines excluded).
    const std::vector<std::string>& Lines() const { return lines_; }
    const TELSFormSpecList& Spec() const { return *spec_; }
    const TTagItemList& Tags() const { return *tags_; }
    // The repeating group being walked (or left selected by the last walk, until the next
    // SetELS); may be null. Its occurrences refer to the items of Tags().
    TAssociatedGroupList* Group() const { return group_.get(); }
    const TScheduleValidationList& Schedules() const { return schedules_; }

  protected:
    // Installs the field specification; called by the concrete validator's constructor. The
    // specification is complete when installed and is not changed afterwards: the rule codes
    // of its rows are resolved against the dispatch tables here, once.
    void SetSpec(std::unique_ptr<TELSFormSpecList> spec);

  private:
    friend class TScheduleValidationList;  // sets parent_

    // A rule code of a specification row (trimmed) and its dispatch entry; Entry is null for a
    // code the dispatch tables do not know.
    struct TResolvedRule {
        std::string Code;
        const TRuleEntry* Entry = nullptr;
    };
    // The resolved codes of one specification row in resolvedRules_: its V edits in
    // [First, NotesFirst), its notes (only the "M" codes, the ones that run) in
    // [NotesFirst, End).
    struct TRowRules {
        size_t First = 0;
        size_t NotesFirst = 0;
        size_t End = 0;
        // TagKey of the row's tag when it is a plain tag (three characters, none a lower-case
        // letter, caret or line break), else 0: the row's item is then found by its key.
        std::uint32_t PlainKey = 0;
    };
    // What the text holds of one tag, taken in upper case. Slots outlive the text they were
    // filled for, so that refilling them does not allocate; a slot whose Text is not
    // textSerial_ describes an earlier text and stands for a tag the text lacks.
    struct TTagSlot {
        std::uint32_t Key = 0;  // TagKey of the tag
        // Every value of the tag, in text order: the first ValueCount while the text is parsed
        // (entries beyond are left from an earlier text), cut to them when the parse ends.
        std::vector<std::string> Values;
        size_t ValueCount = 0;
        std::uint64_t Text = 0;
        // Position of the first item whose tag is the upper-case tag as written; -1 for none.
        int FirstExact = -1;
        // The specification row of the upper-case tag (spec_->FindTag), looked up when the
        // slot is made: a field specification does not change once set.
        const TELSFormSpecDetail* Row = nullptr;
        // The tag's first position in the group being built, valid while GroupBuild is
        // groupBuildSerial_.
        int GroupPosition = 0;
        std::uint64_t GroupBuild = 0;
    };
    // What BuildGroup noted of one occurrence of the group: how many items it holds and
    // whether each was the group tag of its place (TagNames, in order).
    struct TOccurrenceShape {
        size_t Items = 0;
        bool InSequence = true;
    };
    // What the parse learnt of one item of Tags() (same position).
    struct TItemFacts {
        const TELSFormSpecDetail* Row = nullptr;  // the item's specification row, if any
        std::uint32_t Slot = 0;                   // the slot of the item's tag, in tagSlots_
        bool Repeated = false;  // an earlier item has the same tag (letter case ignored)
    };

    void ResolveRowRules();
    // Puts each line into Lines() (from position formLines on, counting) or into the schedule
    // validator it belongs to.
    void SplitSchedules(const std::vector<std::string>& lines, size_t& formLines);
    void ClearParsedText();
    void ParseTags();
    // Adds the item of tag (its value is read into it next).
    TTagItemDetail& StartItem(std::string_view tag);
    // Completes the last item added, its value read: slot, facts and description.
    void FinishItem(TTagItemDetail& item, bool last);
    // The slot of key (TagKey) in tagSlots_, -1 when there is none.
    int FindSlot(std::uint32_t key) const;
    // The slot of key, the TagKey of tag, made when there is none.
    std::uint32_t SlotOf(std::uint32_t key, std::string_view tag);
    // Enters slot number into slotTable_ (REQUIRES a free entry).
    void EnterSlot(std::uint32_t number);
    // The slot of key when the current text has its tag, else null.
    const TTagSlot* CurrentSlot(std::uint32_t key) const;
    // The first item whose tag is, exactly, the upper-case tag of key; null for none.
    const TTagItemDetail* FirstItemOf(std::uint32_t key) const;
    // Position of the first item whose tag is tag exactly (letter case counts); -1 for none.
    int FirstItemOf(std::string_view tag) const;

    // V9 for every line SetELS cut (SetLinesFromFields).
    void CheckFieldLines();
    void CheckTags();
    void CheckEndTag();
    void CheckDuplicateTags();
    void CheckFieldFormats();
    void CheckFieldValue(const TTagItemDetail& item, TATODataType dataType, int length);
    void CheckFields();
    void LoadGroupTags(int row);
    void BuildGroup(int row);
    void CheckGroup(int row);
    void CheckField(int row);
    void RunRules(const TTagItemDetail& item, int row);
    void CheckOccurrences(const TTagItemDetail& item, int row);
    void RunVEdit(const TTagItemDetail& item, const TResolvedRule& rule);
    void RunNote(const TTagItemDetail& item, const TResolvedRule& rule);
    const std::string& GroupRuleResult(const TRuleEntry& entry, const TTagItemDetail& item);
    void SelectNoGroup();
    void SelectGroup();
    void ValidateSchedules();

    std::vector<std::string> lines_;
    bool linesFromFields_ = false;
    // The tags of the lines the last SetELS cut, in line order (SetLinesFromFields).
    std::vector<std::string> cutLineTags_;
    TNotifyEvent onBeforeValidate_;
    TErrorEvent onError_;
    bool testReturn_ = false;
    TNotifyEvent onAfterValidate_;
    bool valid_ = false;
    bool stopOnFirstError_ = false;
    std::vector<std::string> errors_;
    TValidationControl* parent_ = nullptr;
    TScheduleValidationList selectedSchedules_;
    std::vector<std::string> scheduleNames_;
    std::unique_ptr<TELSFormSpecList> spec_;
    std::unique_ptr<TTagItemList> tags_;
    std::unique_ptr<TAssociatedGroupList> group_;
    TScheduleValidationList schedules_;

    // Upper-case texts of errors_, for listing each message once.
    std::unordered_set<std::string> errorKeys_;
    // Storage AddError builds a message and its key in, kept from call to call, and the text
    // it reported last when hasLastError_ (listed in errors_; forgotten with errorKeys_).
    std::string errorText_;
    std::string errorKey_;
    std::string lastErrorText_;
    bool hasLastError_ = false;
    // The text of Lines() as parsed (lines joined with CR LF), and its length (kept by SetELS
    // as it fills Lines()).
    std::string text_;
    size_t textSize_ = 0;
    // True when the parse ran to the end and every tag was read from the three characters
    // after its "^": then a three-character tag is in the text exactly when an item has it.
    bool tagsAsWritten_ = false;
    // True when the parse ran to the end: GetTagValues answers only then.
    bool tagValuesReady_ = false;

    // Per item of Tags(), by position.
    std::vector<TItemFacts> itemFacts_;
    // The slots of the tags of the current text and, up to a bound proportional to it, of
    // earlier texts; liveSlots_ lists those of the last text parsed.
    std::vector<TTagSlot> tagSlots_;
    std::vector<std::uint32_t> liveSlots_;
    // Hash table of tagSlots_ by Key, open addressing with linear probing: an entry is 1 + the
    // slot's number, 0 when free. Its size is a power of two and more than twice the slots, so
    // every probe run ends at a free entry.
    std::vector<std::uint32_t> slotTable_;
    std::uint64_t textSerial_ = 0;        // counts the texts parsed
    std::uint64_t groupBuildSerial_ = 0;  // counts the groups built

    // The resolved rule codes of every specification row (SetSpec); rowRules_ is indexed like
    // the field specification rows.
    std::vector<TResolvedRule> resolvedRules_;
    std::vector<TRowRules> rowRules_;
    // Reused for the inputs of every rule run.
    TRuleInputBuffers ruleInputs_;
    // The shape of each occurrence of the group last built, in order (CheckGroup).
    std::vector<TOccurrenceShape> occurrenceShapes_;
    // A group object kept for the next group after the walk left one: a new selection starts
    // from it emptied instead of a new allocation.
    std::unique_ptr<TAssociatedGroupList> spareGroup_;
    // Results of the group-wide rules for the group being walked: such a rule reads only the
    // group's value columns, so it gives the same message for every occurrence. Few entries
    // (the group-wide codes of one group's rows), searched in order.
    std::vector<std::pair<const TRuleEntry*, std::string>> groupRuleResults_;
};

}  // namespace tn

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

#include <algorithm>
#include <cstddef>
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
#include "engine/formdata/TagItemList.h"
#include "engine/formdata/TagItemSource.h"
#include "engine/validation/ScheduleValidationList.h"
#include "engine/validation/rules/RuleTypes.h"

namespace tn {

struct TRuleEntry;  // a row of the rule dispatch table (rules/RuleDispatch.h)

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
    // tag, EUnknownSchedule for a schedule name other than L, Z, BH or A, and ETaxError
    // "ELS text too large ..." when the lines joined with CR LF exceed SetMaxTextBytes.
    void SetELS(const std::vector<std::string>& lines);
    // The same for the text of a .ELS file: lines ending in LF or CR LF, a final line end
    // adding no line. The text is given up (freed) before it is parsed, so a large file is
    // not held twice.
    void SetELSText(std::string text);
    // The largest text SetELS takes, counting CR LF after every line: far beyond any form's
    // lodgment text, and within what the parsed items' 32-bit positions address.
    static constexpr std::size_t kMaxTextBytes = std::size_t{256} << 20;
    // Lowers the largest text SetELS and SetELSText take (at most, and initially,
    // kMaxTextBytes); a larger one raises ETaxError "ELS text too large (more than " + the
    // limit + " characters)" before it is parsed. Not passed on to schedule validators.
    void SetMaxTextBytes(std::size_t size) { maxTextBytes_ = std::min(size, kMaxTextBytes); }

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
    // The parsed items by position, in text order, without making tag items of them.
    // REQUIRES 0 <= position < ItemCount() for ItemTag and ItemValue.
    int ItemCount() const { return static_cast<int>(items_.size()); }
    std::string_view ItemTag(int position) const;
    std::string_view ItemValue(int position) const;
    // The item of tag (taken in upper case): inside the repeating group being walked, the
    // item of the current occurrence; otherwise the first item of the text. Null when absent.
    const TTagItemDetail* FindTagItem(std::string_view tag) const;
    // The item after item (one a rule is given, or one FindTagItem or NextItem returned): the
    // next in the text or, for an item of the group's occurrence being walked, the next in
    // that occurrence; null when there is none. For an item of a list, its Next().
    const TTagItemDetail* NextItem(const TTagItemDetail& item) const;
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
    // The form's own lines (schedule lines excluded), made from the text on every call.
    std::vector<std::string> Lines() const;
    const TELSFormSpecList& Spec() const { return *specTables_->Spec; }
    // Every parsed item as a tag item list. The list is made at the first call after SetELS
    // (a copy of the whole text): the checks and rules read the items without it.
    const TTagItemList& Tags() const;
    // The repeating group being walked (or left selected by the last walk, until the next
    // SetELS); may be null. Its occurrences refer to the parsed items.
    TAssociatedGroupList* Group() const { return group_.get(); }
    const TScheduleValidationList& Schedules() const { return schedules_; }

  protected:
    struct TSpecTables;
    // A complete field specification with the rule codes of its rows resolved against the
    // dispatch tables, and its tag index built: from then on nothing changes it, so any number
    // of controllers (in any threads) may share it.
    static std::shared_ptr<const TSpecTables> MakeSpecTables(std::unique_ptr<TELSFormSpecList> spec);
    // Installs the field specification; called by the concrete validator's constructor. The
    // specification is complete when installed and is not changed afterwards.
    void SetSpec(std::unique_ptr<TELSFormSpecList> spec);
    // Installs tables shared with other controllers of the same specification: a validator
    // made once per schedule of a text keeps one set of tables per kind of schedule.
    void ShareSpec(std::shared_ptr<const TSpecTables> tables);

  private:
    friend class TScheduleValidationList;  // sets parent_

    // A rule code of a specification row (trimmed) and its dispatch entry; Entry is null for a
    // code the dispatch tables do not know.
    struct TResolvedRule {
        std::string Code;
        const TRuleEntry* Entry = nullptr;
    };
    // The resolved codes of one specification row in TSpecTables::Rules: its V edits in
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

  protected:
    struct TSpecTables {
        std::unique_ptr<const TELSFormSpecList> Spec;
        // The resolved rule codes of every row; Rows is indexed like the rows of Spec.
        std::vector<TResolvedRule> Rules;
        std::vector<TRowRules> Rows;
    };

  private:
    // One parsed item, 16 bytes: its tag as written and where its value stands. A value is a
    // piece of text_, or of joinedValues_ when the parse joined it from several lines.
    struct TParsedItem {
        std::uint32_t ValueBegin = 0;
        std::uint32_t ValueSize = 0;
        std::uint32_t Slot = 0;  // the slot of the tag in upper case, in tagSlots_
        char Tag[3] = {};
        std::uint8_t Bits = 0;  // the tag's length (kTagSizeMask) and the flags below
    };
    static constexpr std::uint8_t kTagSizeMask = 3;
    static constexpr std::uint8_t kJoined = 4;      // the value is in joinedValues_
    static constexpr std::uint8_t kRepeated = 8;    // an earlier item has the tag (case ignored)
    static constexpr std::uint8_t kEndOfFile = 16;  // the closing ZZZ, the last item
    static constexpr std::uint8_t kLowerCase = 32;  // the tag has a lower-case letter
    // The values of a tag (GetTagValues), made when asked for.
    struct TSlotValues {
        std::vector<std::string> Values;
        std::uint64_t Text = 0;  // textSerial_ of the text they were made for
    };
    // What the text holds of one tag, taken in upper case. Slots outlive the text they were
    // filled for, so that refilling them does not allocate; a slot whose Text is not
    // textSerial_ describes an earlier text and stands for a tag the text lacks.
    struct TTagSlot {
        std::uint32_t Key = 0;    // TagKey of the tag
        std::uint32_t Count = 0;  // items of the tag
        std::uint64_t Text = 0;
        // Position of the first item whose tag is the upper-case tag as written; -1 for none.
        int FirstExact = -1;
        // The tag's first position in the group being built, and whether the group has a
        // name that is the tag in upper case exactly (the names FindTagItem looks up in the
        // group), valid while GroupBuild is groupBuildSerial_.
        int GroupPosition = 0;
        bool GroupNameAsKey = false;
        std::uint64_t GroupBuild = 0;
        // The specification row of the upper-case tag (Spec().FindTag), looked up when the
        // slot is made: a field specification does not change once set.
        const TELSFormSpecDetail* Row = nullptr;
        // The item at FirstExact as a tag item, made when a rule asks for it (valid while
        // FirstText is textSerial_), and the tag's values.
        mutable std::unique_ptr<TTagItemDetail> First;
        mutable std::uint64_t FirstText = 0;
        mutable std::unique_ptr<TSlotValues> Values;
    };
    // What BuildGroup noted of one occurrence of the group: how many items it holds and
    // whether each was the group tag of its place (TagNames, in order).
    struct TOccurrenceShape {
        std::uint32_t Items = 0;
        bool InSequence = true;
    };
    // The parsed items as the group sees them: by position, made into tag items only when a
    // rule asks for one of the occurrence being walked.
    class TItemSource final : public TTagItemSource {
      public:
        explicit TItemSource(const TValidationControl& control) : control_(control) {}
        std::string_view ItemTag(int position) const override { return control_.ItemTag(position); }
        std::string_view ItemValue(int position) const override {
            return control_.ItemValue(position);
        }
        const TTagItemDetail& Item(int position) const override {
            return control_.GroupItem(position);
        }
        void CopyItem(int position, TTagItemDetail& item) const override {
            control_.FillItem(position, item);
        }

      private:
        const TValidationControl& control_;
    };
    // Where SetELS puts the lines: the form or the schedule being split off.
    struct TSplitState {
        std::string ScheduleName;
        int ScheduleIndex = -1;
        size_t Size = 0;  // of the lines taken, each with its CR LF
    };

    // Empties the text, its lines and schedules before a new one is taken.
    void BeginText();
    // Raises ETaxError "ELS text too large ..." when size exceeds maxTextBytes_.
    void CheckTextSize(size_t size) const;
    // Puts one line into this controller's text or into the schedule validator it belongs to.
    void TakeLine(std::string_view line, TSplitState& state);
    // Appends one line and its CR LF to the text.
    void AppendLine(std::string_view line);
    // Parses this controller's text and every schedule validator's.
    void ParseAll();
    void ClearParsedText();
    void ParseTags();
    // Adds the item of tag (its value is read into it next).
    void StartItem(const char* tag, size_t size);
    // Adds size characters of text_ from begin, or a joining space, to the value of the item
    // being read.
    void AppendValue(size_t begin, size_t size);
    void AppendJoiningSpace();
    // Moves the value of the item being read to joinedValues_, where the rest is joined to it.
    void StartJoinedValue(TParsedItem& item);
    // Completes the last item added, its value read: slot and flags.
    void FinishItem(bool last);

    // The item's specification row, if any, and its description.
    const TELSFormSpecDetail* ItemRow(int position) const;
    std::string_view ItemDescription(int position) const;
    // Copies the item at position into item.
    void FillItem(int position, TTagItemDetail& item) const;
    // The first item of the slot as a tag item (TTagSlot::First).
    const TTagItemDetail& FirstItem(const TTagSlot& slot) const;
    // The item at position, of the group's occurrence being walked, as a tag item.
    const TTagItemDetail& GroupItem(int position) const;
    // The position of an item made from the text (by FirstItem, GroupItem, CheckOccurrences or
    // NextItem); -1 for any other item.
    int PositionOf(const TTagItemDetail& item) const;

    // The slot of key (TagKey) in tagSlots_, -1 when there is none.
    int FindSlot(std::uint32_t key) const;
    // The slot of key, the TagKey of tag, made when there is none.
    std::uint32_t SlotOf(std::uint32_t key, std::string_view tag);
    // Enters slot number into slotTable_ (REQUIRES a free entry).
    void EnterSlot(std::uint32_t number);
    // The slot of key when the current text has its tag, else null.
    const TTagSlot* CurrentSlot(std::uint32_t key) const;
    // Position of the first item whose tag is, exactly, the upper-case tag of key; -1 for
    // none.
    int FirstPositionOf(std::uint32_t key) const;
    // The first item whose tag is, exactly, the upper-case tag of key; null for none.
    const TTagItemDetail* FirstItemOf(std::uint32_t key) const;
    // Position of the first item whose tag is tag exactly (letter case counts); -1 for none.
    int FirstItemOf(std::string_view tag) const;
    // True when the text has an item of key (TagKey) and no value of its items is blank.
    bool AllValuesPresent(std::uint32_t key) const;

    // V9 for every line SetELS cut (SetLinesFromFields).
    void CheckFieldLines();
    void CheckTags();
    void CheckEndTag();
    void CheckDuplicateTags();
    void CheckFieldFormats();
    void CheckFieldValue(std::string_view description, std::string_view value, std::string_view tag,
                         TATODataType dataType, int length);
    void CheckFields();
    void LoadGroupTags(int row);
    void BuildGroup(int row);
    void CheckGroup(int row);
    void CheckField(int row);
    void RunRules(const TTagItemDetail& item, int row);
    void CheckOccurrences(int position, int row);
    void RunVEdit(const TTagItemDetail& item, const TResolvedRule& rule);
    void RunNote(const TTagItemDetail& item, const TResolvedRule& rule);
    const std::string& GroupRuleResult(const TRuleEntry& entry, const TTagItemDetail& item);
    void SelectNoGroup();
    void SelectGroup();
    void ValidateSchedules();

    bool linesFromFields_ = false;
    std::size_t maxTextBytes_ = kMaxTextBytes;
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
    std::shared_ptr<const TSpecTables> specTables_;
    std::unique_ptr<TAssociatedGroupList> group_;
    TScheduleValidationList schedules_;
    TItemSource itemSource_{*this};

    // Upper-case texts of errors_, for listing each message once.
    std::unordered_set<std::string> errorKeys_;
    // Storage AddError builds a message and its key in, kept from call to call, and the text
    // it reported last when hasLastError_ (listed in errors_; forgotten with errorKeys_).
    std::string errorText_;
    std::string errorKey_;
    std::string lastErrorText_;
    bool hasLastError_ = false;

    // The text of Lines(): every line followed by CR LF. The lines are kept apart as well only
    // when one of them holds a CR LF itself (keepsLines_), as then the text does not show them.
    std::string text_;
    std::vector<std::string> lines_;
    bool keepsLines_ = false;
    // The parsed items, and the values the parse joined from several lines.
    std::vector<TParsedItem> items_;
    std::string joinedValues_;
    // True when the parse ran to the end and every tag was read from the three characters
    // after its "^": then a three-character tag is in the text exactly when an item has it.
    bool tagsAsWritten_ = false;
    // True when the parse ran to the end: GetTagValues answers only then.
    bool tagValuesReady_ = false;
    // Tags() as made for the text of tagsText_.
    mutable std::unique_ptr<TTagItemList> tags_;
    mutable std::uint64_t tagsText_ = 0;
    // The items of the group's occurrence being walked made into tag items (GroupItem), the
    // first walkItemCount_ of them; they describe the occurrence walkOccurrence_ of the group
    // build walkBuild_ of the text walkText_.
    mutable std::vector<std::pair<int, std::unique_ptr<TTagItemDetail>>> walkItems_;
    mutable size_t walkItemCount_ = 0;
    mutable int walkOccurrence_ = -1;
    mutable std::uint64_t walkBuild_ = 0;
    mutable std::uint64_t walkText_ = 0;
    // A repeat of a field walked by CheckOccurrences, and the last item NextItem gave, as tag
    // items, with their positions.
    TTagItemDetail repeatItem_;
    int repeatPosition_ = -1;
    mutable TTagItemDetail nextItem_;
    mutable int nextPosition_ = -1;

    // The slots of the tags of the current text and, up to a bound proportional to it, of
    // earlier texts; liveSlots_ counts those of the last text parsed.
    std::vector<TTagSlot> tagSlots_;
    size_t liveSlots_ = 0;
    // Hash table of tagSlots_ by Key, open addressing with linear probing: an entry is 1 + the
    // slot's number, 0 when free. Its size is a power of two and more than twice the slots, so
    // every probe run ends at a free entry.
    std::vector<std::uint32_t> slotTable_;
    std::uint64_t textSerial_ = 0;        // counts the texts parsed
    std::uint64_t groupBuildSerial_ = 0;  // counts the groups built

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

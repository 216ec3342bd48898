#include "engine/validation/ValidationControl.h"

#include <algorithm>
#include <bit>
#include <string>
#include <utility>

#include "engine/formdata/AssociatedGroupList.h"
#include "engine/formdata/ELSFile.h"
#include "engine/formdata/LookupKeys.h"
#include "engine/formdata/TagItemList.h"
#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"
#include "engine/validation/ScheduleValidation.h"
#include "engine/validation/rules/FieldFormat.h"
#include "engine/validation/rules/RuleDispatch.h"

namespace tn {
namespace {

// Thrown by AddError to end a run in StopOnFirstError mode; caught only by Validate. It is
// not an ETaxError, so no caller's error handling can swallow it.
struct TAbortSignal {};

constexpr std::string_view kUnknownItemDescription = "Invalid / unknown item";
constexpr std::string_view kEndOfFileDescription = "End of file";

// The characters that end a field's value in a line built from a form's field.
constexpr std::string_view kFieldValueEnds("^\r\n", 3);

// Slots of tags missing from the current text are kept for later texts up to this many beyond
// twice the last text's tags; past that all are dropped before the next text.
constexpr size_t kSpareTagSlots = 64;

// A tag of one to three characters taken in upper case ('a'..'z' only), as one number: its
// length and its characters. Any other tag gives 0, which no slot has: an item's tag has one to
// three characters.
std::uint32_t TagKey(std::string_view tag) {
    if (tag.empty() || tag.size() > 3) return 0;
    std::uint32_t key = static_cast<std::uint32_t>(tag.size());
    for (char c : tag) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
        key = key << 8 | static_cast<unsigned char>(c);
    }
    return key;
}

// The home entry of key in a slot table of mask + 1 entries (Fibonacci hashing).
size_t SlotHome(std::uint32_t key, size_t mask) {
    return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
}

const std::vector<std::string>& EmptyValues() {
    static const std::vector<std::string> empty;
    return empty;
}

// True when text holds a letter 'a'..'z'.
bool HasLowerAscii(std::string_view text) {
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') return true;
    }
    return false;
}

// tag in upper case ('a'..'z' only): tag itself when it has no lower-case letter, else a copy
// made in buffer.
std::string_view UpperTag(std::string_view tag, std::string& buffer) {
    if (!HasLowerAscii(tag)) return tag;
    buffer = AsciiUpperKey(tag);
    return buffer;
}

// Neither a line break nor a caret: a character the parse takes into a tag or value as it is.
bool IsPlainChar(char c) {
    return c != '^' && c != '\r' && c != '\n';
}

// The TagKey of a plain tag - a tag as the parse reads it from a text: three plain characters,
// none a lower-case letter - and 0 for any other tag. A plain tag is its own upper case, so
// the FirstExact of its key's slot is the first item whose tag it is exactly.
std::uint32_t PlainTagKey(std::string_view tag) {
    if (tag.size() != 3) return 0;
    std::uint32_t key = 3;
    for (const char c : tag) {
        if ((c >= 'a' && c <= 'z') || !IsPlainChar(c)) return 0;
        key = key << 8 | static_cast<unsigned char>(c);
    }
    return key;
}

// Trim(text).empty() without building the trimmed text.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 32; });
}

[[noreturn]] void ThrowAbstractError() {
    throw ETaxError("Abstract Error");
}

}  // namespace

TValidationControl::TValidationControl()
    : selectedSchedules_(this, false), schedules_(this, true) {}

TValidationControl::~TValidationControl() = default;

std::shared_ptr<const TValidationControl::TSpecTables> TValidationControl::MakeSpecTables(
    std::unique_ptr<TELSFormSpecList> spec) {
    auto tables = std::make_shared<TSpecTables>();
    tables->Rows.reserve(static_cast<size_t>(spec->Count()));
    for (int i = 0; i < spec->Count(); ++i) {
        const TELSFormSpecDetail& row = spec->Items(i);
        TRowRules rules;
        rules.First = tables->Rules.size();
        for (const std::string& entry : row.VEdits) {
            std::string code = Trim(entry);
            const TRuleEntry* rule = FindVEditRule(code);
            tables->Rules.push_back({std::move(code), rule});
        }
        rules.NotesFirst = tables->Rules.size();
        for (const std::string& entry : row.Notes) {
            std::string code = Trim(entry);
            // Other entries (the ATO's "N" code-list references) are carried, not run.
            if (code.empty() || code[0] != 'M') continue;
            const TRuleEntry* rule = FindNoteRule(code);
            tables->Rules.push_back({std::move(code), rule});
        }
        rules.End = tables->Rules.size();
        rules.PlainKey = PlainTagKey(row.Tag);
        tables->Rows.push_back(rules);
    }
    // The list builds its tag index at the first look-up: build it now, while the list is
    // still this thread's alone.
    spec->FindTag("");
    tables->Spec = std::move(spec);
    return tables;
}

void TValidationControl::SetSpec(std::unique_ptr<TELSFormSpecList> spec) {
    ShareSpec(MakeSpecTables(std::move(spec)));
}

void TValidationControl::ShareSpec(std::shared_ptr<const TSpecTables> tables) {
    specTables_ = std::move(tables);
}

TAddressTags TValidationControl::GetAddressTags(const std::string&) {
    ThrowAbstractError();
}

TNameTags TValidationControl::GetNameTags(const std::string&) {
    ThrowAbstractError();
}

std::string TValidationControl::GetSetting(const std::string&) {
    ThrowAbstractError();
}

// ---------------------------------------------------------------------------------------------
// Settings

void TValidationControl::SetTestReturn(bool flag) {
    testReturn_ = flag;
    for (TValidationControl* schedule : schedules_) schedule->SetTestReturn(flag);
}

void TValidationControl::SetOnBeforeValidate(TNotifyEvent handler) {
    onBeforeValidate_ = std::move(handler);
    for (TValidationControl* schedule : schedules_)
        schedule->SetOnBeforeValidate(onBeforeValidate_);
}

void TValidationControl::SetOnAfterValidate(TNotifyEvent handler) {
    onAfterValidate_ = std::move(handler);
    for (TValidationControl* schedule : schedules_) schedule->SetOnAfterValidate(onAfterValidate_);
}

void TValidationControl::SetOnError(TErrorEvent handler) {
    onError_ = std::move(handler);
    for (TValidationControl* schedule : schedules_) schedule->SetOnError(onError_);
}

// ---------------------------------------------------------------------------------------------
// Splitting and parsing

void TValidationControl::SetELS(const std::vector<std::string>& lines) {
    BeginText();
    size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    CheckTextSize(size);
    text_.reserve(size);  // the form takes every line unless schedules take some
    TSplitState state;
    for (const std::string& line : lines) TakeLine(line, state);
    ParseAll();
}

void TValidationControl::SetELSText(std::string text) {
    BeginText();
    // Each line gains a CR before its LF at most, and the last line a CR LF.
    const size_t lineFeeds = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    text_.reserve(std::min(text.size() + lineFeeds + 2, maxTextBytes_));
    TSplitState state;
    ForEachElsLine(text, [this, &state](std::string_view line) { TakeLine(line, state); });
    std::string().swap(text);  // the lines are in text_ now
    ParseAll();
}

void TValidationControl::CheckTextSize(size_t size) const {
    if (size > maxTextBytes_) {
        throw ETaxError("ELS text too large (more than " + std::to_string(maxTextBytes_) +
                        " characters)");
    }
}

void TValidationControl::BeginText() {
    ClearParsedText();
    schedules_.Clear();
    cutLineTags_.clear();
    text_.clear();
    lines_.clear();
    keepsLines_ = false;
}

void TValidationControl::TakeLine(std::string_view line, TSplitState& state) {
    if (linesFromFields_) {
        // A field's line is "^" + tag + value: the value ends at its first caret or line
        // break, which only an injected field or line could follow.
        const size_t cut = line.find_first_of(kFieldValueEnds, 4);
        if (cut != std::string_view::npos) {
            cutLineTags_.emplace_back(line.substr(1, 3));
            line = line.substr(0, cut);
        }
    }
    const std::string_view head = line.substr(0, 4);
    // (The second character rules out most lines before the whole head is compared.)
    if (head.size() == 4 && (head[1] == 'X' || head[1] == 'x') &&
        SameKeyIgnoringCase(head, "^XXX")) {
        state.ScheduleName = line.substr(4);
        state.ScheduleIndex = AddSchedule(state.ScheduleName);
    } else if (!state.ScheduleName.empty() && SameKeyIgnoringCase(head, "^ZZZ")) {
        // The closing line ends the schedule and belongs to the form.
        state.ScheduleName.clear();
    }
    state.Size += line.size() + 2;
    CheckTextSize(state.Size);
    if (!state.ScheduleName.empty()) {
        schedules_.Items(state.ScheduleIndex).AppendLine(line);
    } else {
        AppendLine(line);
    }
}

void TValidationControl::AppendLine(std::string_view line) {
    if (!keepsLines_ && line.find("\r\n") != std::string_view::npos) {
        // The text no longer shows where lines end: they are kept as they are from here on.
        lines_ = Lines();
        keepsLines_ = true;
    }
    if (keepsLines_) lines_.emplace_back(line);
    text_.append(line).append("\r\n");
}

std::vector<std::string> TValidationControl::Lines() const {
    if (keepsLines_) return lines_;
    // No line holds a CR LF: each one ends at the first CR LF after its start.
    std::vector<std::string> lines;
    const std::string_view text = text_;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find("\r\n", start);
        lines.emplace_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

void TValidationControl::ParseAll() {
    ParseTags();
    for (TValidationControl* schedule : schedules_) schedule->ParseTags();
}

void TValidationControl::ClearParsedText() {
    // A group left selected by a walk refers to the items of the text it was walked on.
    SelectNoGroup();
    items_.clear();
    joinedValues_.clear();
    tagsAsWritten_ = false;
    tagValuesReady_ = false;
    walkItemCount_ = 0;
    repeatPosition_ = -1;
    nextPosition_ = -1;
    ++textSerial_;  // every slot, kept item and made list now describes an earlier text
}

void TValidationControl::ParseTags() {
    ClearParsedText();
    if (tagSlots_.size() > 2 * liveSlots_ + kSpareTagSlots) {
        // Each drop follows more slot additions than it removes slots: linear over all texts.
        tagSlots_.clear();
        slotTable_.clear();
    }
    liveSlots_ = 0;
    if (text_.empty() || text_[0] != '^') throw ETaxError("Tag file is invalid");
    // Every item begins at a caret.
    items_.reserve(static_cast<size_t>(std::count(text_.begin(), text_.end(), '^')));

    // Every "^" ends the item being read and starts a tag: the next three characters other
    // than line feeds (a line feed among them means the tag is not written as "^" + tag).
    // The rest up to the next "^" is the value, each line break inside it becoming one space
    // when more text follows on the next line. An item is added once its tag is complete (or
    // ends short), so a fault leaves only the items before it.
    bool tagSplit = false;
    char tag[3];
    size_t tagSize = 0;
    bool reading = false;  // an item's tag is complete and its value is being read
    const size_t end = text_.size();
    for (size_t i = 0; i < end; ++i) {
        const char c = text_[i];
        if (c == '\n') {
            if (!reading) tagSplit = true;
            continue;
        }
        if (c == '\r') {
            if (!reading) {
                throw ETaxError("Invalid tag value found. Tag is not 3 characters in length");
            }
            if (items_.back().ValueSize > 0 && i + 2 < end && text_[i + 2] != '^') {
                AppendJoiningSpace();
            }
        } else if (c == '^') {
            if (!reading && tagSize > 0) {
                StartItem(tag, tagSize);
                reading = true;
            }
            if (reading) FinishItem(false);
            reading = false;
            tagSize = 0;
            // The usual case at once: three tag characters, none a line break or caret.
            if (i + 3 < end && IsPlainChar(text_[i + 1]) && IsPlainChar(text_[i + 2]) &&
                IsPlainChar(text_[i + 3])) {
                StartItem(text_.data() + i + 1, 3);
                reading = true;
                i += 3;
            }
        } else if (!reading) {
            tag[tagSize++] = c;
            if (tagSize == 3) {
                StartItem(tag, tagSize);
                reading = true;
            }
        } else {
            // The value's characters up to the next line break or "^", at once.
            size_t stop = i + 1;
            while (stop < end && IsPlainChar(text_[stop])) ++stop;
            AppendValue(i, stop - i);
            i = stop - 1;
        }
    }
    if (!reading && tagSize > 0) {
        StartItem(tag, tagSize);
        reading = true;
    }
    if (reading) FinishItem(true);
    tagsAsWritten_ = !tagSplit;
    tagValuesReady_ = true;
}

void TValidationControl::StartItem(const char* tag, size_t size) {
    TParsedItem& item = items_.emplace_back();
    std::copy(tag, tag + size, item.Tag);
    item.Bits = static_cast<std::uint8_t>(size);
}

void TValidationControl::AppendValue(size_t begin, size_t size) {
    TParsedItem& item = items_.back();
    if ((item.Bits & kJoined) == 0) {
        // A value read from one piece of the text stays there.
        if (item.ValueSize == 0) {
            item.ValueBegin = static_cast<std::uint32_t>(begin);
            item.ValueSize = static_cast<std::uint32_t>(size);
            return;
        }
        StartJoinedValue(item);
    }
    joinedValues_.append(text_, begin, size);
    item.ValueSize += static_cast<std::uint32_t>(size);
}

void TValidationControl::AppendJoiningSpace() {
    TParsedItem& item = items_.back();
    if ((item.Bits & kJoined) == 0) StartJoinedValue(item);
    joinedValues_ += ' ';
    ++item.ValueSize;
}

void TValidationControl::StartJoinedValue(TParsedItem& item) {
    const size_t begin = joinedValues_.size();
    joinedValues_.append(text_, item.ValueBegin, item.ValueSize);
    item.ValueBegin = static_cast<std::uint32_t>(begin);
    item.Bits |= kJoined;
}

void TValidationControl::FinishItem(bool last) {
    const int position = ItemCount() - 1;
    TParsedItem& item = items_.back();
    const std::string_view tag = ItemTag(position);

    // The slot of the tag in upper case.
    const std::uint32_t slotNumber = SlotOf(TagKey(tag), tag);
    TTagSlot& slot = tagSlots_[slotNumber];
    if (slot.Text != textSerial_) {
        slot.Text = textSerial_;
        slot.Count = 0;
        slot.FirstExact = -1;
        ++liveSlots_;
    }
    ++slot.Count;
    item.Slot = slotNumber;
    if (slot.Count > 1) item.Bits |= kRepeated;
    if (HasLowerAscii(tag)) {
        item.Bits |= kLowerCase;
    } else if (slot.FirstExact < 0) {
        slot.FirstExact = position;
    }
    if (last && tag == "ZZZ") item.Bits |= kEndOfFile;
}

std::string_view TValidationControl::ItemTag(int position) const {
    const TParsedItem& item = items_[static_cast<size_t>(position)];
    return std::string_view(item.Tag, item.Bits & kTagSizeMask);
}

std::string_view TValidationControl::ItemValue(int position) const {
    const TParsedItem& item = items_[static_cast<size_t>(position)];
    const std::string& text = (item.Bits & kJoined) != 0 ? joinedValues_ : text_;
    return std::string_view(text).substr(item.ValueBegin, item.ValueSize);
}

const TELSFormSpecDetail* TValidationControl::ItemRow(int position) const {
    const TParsedItem& item = items_[static_cast<size_t>(position)];
    // A tag in upper case has its slot's row; another is looked up as written.
    return (item.Bits & kLowerCase) != 0 ? Spec().FindTag(ItemTag(position))
                                         : tagSlots_[item.Slot].Row;
}

std::string_view TValidationControl::ItemDescription(int position) const {
    if ((items_[static_cast<size_t>(position)].Bits & kEndOfFile) != 0) {
        return kEndOfFileDescription;
    }
    const TELSFormSpecDetail* row = ItemRow(position);
    return row != nullptr ? std::string_view(row->Description) : kUnknownItemDescription;
}

void TValidationControl::FillItem(int position, TTagItemDetail& item) const {
    // Assigned over the item's texts, keeping their storage.
    item.Description.assign(ItemDescription(position));
    item.Tag.assign(ItemTag(position));
    item.Value.assign(ItemValue(position));
}

const TTagItemDetail& TValidationControl::FirstItem(const TTagSlot& slot) const {
    if (!slot.First) slot.First = std::make_unique<TTagItemDetail>();
    if (slot.FirstText != textSerial_) {
        FillItem(slot.FirstExact, *slot.First);
        slot.FirstText = textSerial_;
    }
    return *slot.First;
}

const TTagItemDetail& TValidationControl::GroupItem(int position) const {
    const TTagSlot& slot = tagSlots_[items_[static_cast<size_t>(position)].Slot];
    if (slot.FirstExact == position) return FirstItem(slot);
    // The items made for an occurrence last while it is the one being walked.
    const int occurrence = group_ ? group_->CurrentOccurrence : -1;
    if (walkText_ != textSerial_ || walkBuild_ != groupBuildSerial_ ||
        walkOccurrence_ != occurrence) {
        walkItemCount_ = 0;
        walkText_ = textSerial_;
        walkBuild_ = groupBuildSerial_;
        walkOccurrence_ = occurrence;
    }
    for (size_t i = 0; i < walkItemCount_; ++i) {
        if (walkItems_[i].first == position) return *walkItems_[i].second;
    }
    if (walkItemCount_ == walkItems_.size()) {
        walkItems_.emplace_back(0, std::make_unique<TTagItemDetail>());
    }
    auto& [made, item] = walkItems_[walkItemCount_++];
    made = position;
    FillItem(position, *item);
    return *item;
}

int TValidationControl::PositionOf(const TTagItemDetail& item) const {
    if (&item == &repeatItem_) return repeatPosition_;
    if (&item == &nextItem_) return nextPosition_;
    for (size_t i = 0; i < walkItemCount_; ++i) {
        if (walkItems_[i].second.get() == &item) return walkItems_[i].first;
    }
    if (const TTagSlot* slot = CurrentSlot(TagKey(item.Tag))) {
        if (slot->First.get() == &item && slot->FirstText == textSerial_) return slot->FirstExact;
    }
    return -1;
}

const TTagItemDetail* TValidationControl::NextItem(const TTagItemDetail& item) const {
    if (item.Owner() != nullptr) return item.Next();
    const int position = PositionOf(item);
    if (position < 0) return nullptr;
    int next = position + 1;
    if (group_ && group_->CurrentOccurrence >= 0 && group_->CurrentOccurrence < group_->Count()) {
        // An item of the occurrence being walked is followed by the occurrence's next item.
        const int occurrence = group_->CurrentOccurrence;
        const int count = group_->ItemCount(occurrence);
        for (int k = 0; k < count; ++k) {
            if (group_->ItemPosition(occurrence, k) != position) continue;
            next = k + 1 < count ? group_->ItemPosition(occurrence, k + 1) : -1;
            break;
        }
    }
    if (next < 0 || next >= ItemCount()) return nullptr;
    FillItem(next, nextItem_);
    nextPosition_ = next;
    return &nextItem_;
}

const TTagItemList& TValidationControl::Tags() const {
    if (!tags_) tags_ = std::make_unique<TTagItemList>();
    if (tagsText_ != textSerial_) {
        tags_->ClearForRefill();
        for (int i = 0; i < ItemCount(); ++i) FillItem(i, tags_->NewItem());
        tagsText_ = textSerial_;
    }
    return *tags_;
}

int TValidationControl::FindSlot(std::uint32_t key) const {
    if (key == 0 || slotTable_.empty()) return -1;
    const size_t mask = slotTable_.size() - 1;
    for (size_t entry = SlotHome(key, mask);; entry = (entry + 1) & mask) {
        const std::uint32_t slot = slotTable_[entry];
        if (slot == 0) return -1;
        if (tagSlots_[slot - 1].Key == key) return static_cast<int>(slot - 1);
    }
}

std::uint32_t TValidationControl::SlotOf(std::uint32_t key, std::string_view tag) {
    if (const int found = FindSlot(key); found >= 0) return static_cast<std::uint32_t>(found);
    const auto number = static_cast<std::uint32_t>(tagSlots_.size());
    TTagSlot& slot = tagSlots_.emplace_back();
    slot.Key = key;
    std::string buffer;
    slot.Row = Spec().FindTag(UpperTag(tag, buffer));
    if (slotTable_.size() <= 2 * tagSlots_.size()) {
        // Made anew at four times the slots, so this happens when the slots have doubled.
        slotTable_.assign(std::bit_ceil(4 * tagSlots_.size()), 0);
        for (std::uint32_t i = 0; i < tagSlots_.size(); ++i) EnterSlot(i);
    } else {
        EnterSlot(number);
    }
    return number;
}

void TValidationControl::EnterSlot(std::uint32_t number) {
    const size_t mask = slotTable_.size() - 1;
    size_t entry = SlotHome(tagSlots_[number].Key, mask);
    while (slotTable_[entry] != 0) entry = (entry + 1) & mask;
    slotTable_[entry] = number + 1;
}

// ---------------------------------------------------------------------------------------------
// Running

bool TValidationControl::Validate() {
    errors_.clear();
    errorKeys_.clear();
    hasLastError_ = false;
    groupRuleResults_.clear();
    if (onBeforeValidate_) onBeforeValidate_(*this);
    valid_ = true;
    try {
        CheckFieldLines();
        CheckTags();
        CheckEndTag();
        CheckDuplicateTags();
        CheckMandatoryFields();
        CheckFieldFormats();
        CheckFields();
        CheckFormRules();
        ValidateSchedules();
    } catch (const TAbortSignal&) {
        valid_ = false;
    }
    if (onAfterValidate_) onAfterValidate_(*this);
    return valid_;
}

void TValidationControl::ValidateSchedules() {
    for (TValidationControl* schedule : schedules_) {
        schedule->SetOnBeforeValidate(onBeforeValidate_);
        schedule->SetOnAfterValidate(onAfterValidate_);
        schedule->SetOnError(onError_);
        if (!schedule->Validate()) valid_ = false;
        errors_.insert(errors_.end(), schedule->errors_.begin(), schedule->errors_.end());
        if (!valid_ && stopOnFirstError_) break;
    }
}

void TValidationControl::AddError(std::string_view code, std::string_view message,
                                  std::string_view tag) {
    // The text is built in storage kept from call to call; taken for the call, so that a report
    // made from inside OnError builds its own.
    std::string text = std::move(errorText_);
    if (message.substr(0, code.size()) == code) {
        text.assign(message);
    } else {
        text.assign(code).append(" - ").append(message);
    }
    // Address messages end in the field's description in parentheses; a description that
    // itself holds " - " is cut there and the parenthesis closed.
    if (code.substr(0, 4) == "V210" && text.size() > 8) {
        const size_t cut = text.find(" - ", 8);
        if (cut != std::string::npos) {
            text.resize(cut);
            text += ')';
        }
    }
    // Listed once, letter case ignored (a repeated message costs no allocation). The text
    // reported last is listed already: a message repeated for every occurrence of a group
    // skips the key.
    if (!hasLastError_ || text != lastErrorText_) {
        errorKey_.assign(text);
        for (char& c : errorKey_) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
        }
        if (errorKeys_.find(errorKey_) == errorKeys_.end()) {
            errorKeys_.insert(errorKey_);
            errors_.push_back(text);
        }
        lastErrorText_ = text;
        hasLastError_ = true;
    }
    if (!code.empty() && code[0] == 'V') valid_ = false;
    if (onError_) onError_(std::string(code), text, std::string(tag));
    errorText_ = std::move(text);
    if (stopOnFirstError_ && !valid_) throw TAbortSignal{};
}

// ---------------------------------------------------------------------------------------------
// Structural checks

void TValidationControl::CheckFieldLines() {
    for (const std::string& tag : cutLineTags_) {
        std::string description = GetTagDescription(tag);
        if (description.empty()) description = tag;
        AddError("V9", "V9 - Invalid text characters (" + description + ")", tag);
    }
}

void TValidationControl::CheckTags() {
    for (int i = 0; i < ItemCount(); ++i) {
        if (ItemRow(i) != nullptr) continue;
        const std::string_view tag = ItemTag(i);
        if (tag != "ZZZ") AddError("V3", "Invalid tag (" + std::string(tag) + ")", tag);
    }
}

void TValidationControl::CheckEndTag() {
    if (IsSchedule()) return;  // a schedule's lines end before the closing ZZZ
    const int end = FirstItemOf("ZZZ");
    if (end < 0) {
        AddError("V4", "Missing tag ZZZ", "ZZZ");
    } else if (end != ItemCount() - 1) {
        AddError("V76", "No data should appear after tag ZZZ", "ZZZ");
    }
}

void TValidationControl::CheckDuplicateTags() {
    for (int i = 0; i < ItemCount(); ++i) {
        if ((items_[static_cast<size_t>(i)].Bits & kRepeated) == 0) continue;
        const TELSFormSpecDetail* row = ItemRow(i);
        if (row != nullptr && row->MaxOccurs == 0) {
            const std::string_view tag = ItemTag(i);
            AddError("V8", "Duplicate tag (" + std::string(tag) + ")", tag);
        }
    }
}

void TValidationControl::CheckMandatoryFields() {
    for (int i = 0; i < Spec().Count(); ++i) {
        const TELSFormSpecDetail& row = Spec().Items(i);
        if (!row.Mandatory) continue;
        bool present;
        if (row.Group.empty()) {
            const TTagItemDetail* item = nullptr;
            if (tagsAsWritten_ && !group_ && specTables_->Rows[static_cast<size_t>(i)].PlainKey != 0) {
                // IsTagInText and FindTagItem of a plain tag outside a group: both its slot.
                const int position = FirstPositionOf(specTables_->Rows[static_cast<size_t>(i)].PlainKey);
                present = position >= 0 && !ItemValue(position).empty();
            } else {
                present = IsTagInText(row.Tag) && (item = FindTagItem(row.Tag)) != nullptr &&
                          !item->Value.empty();
            }
        } else {
            // GetTagValues(tag) not empty and none of its values blank.
            present = AllValuesPresent(TagKey(row.Tag));
        }
        if (!present) {
            const std::string& name = row.Description.empty() ? row.Tag : row.Description;
            AddError("V17", "Mandatory field not present or complete (" + name + ")", row.Tag);
        }
    }
}

void TValidationControl::CheckFieldFormats() {
    for (int i = 0; i < ItemCount(); ++i) {
        if (const TELSFormSpecDetail* row = ItemRow(i)) {
            CheckFieldValue(ItemDescription(i), ItemValue(i), ItemTag(i), row->DataType,
                            row->Length);
        }
    }
}

void TValidationControl::CheckFieldValue(std::string_view description, std::string_view value,
                                         std::string_view tag, TATODataType dataType, int length) {
    if (value.empty()) return;
    if (length > 0) {
        std::string target;
        if (CheckMaxLength(description, value, length, true, target)) AddError("V7", target, tag);
    }
    std::string message;
    std::string code;
    CheckDataType(description, value, dataType, message, code);
    if (!message.empty()) AddError(code, message, tag);
}

// ---------------------------------------------------------------------------------------------
// Field walk

void TValidationControl::CheckFields() {
    int i = 0;
    while (i < Spec().Count()) {
        if (Spec().Items(i).Group.empty()) {
            SelectNoGroup();
            CheckField(i);
            ++i;
            continue;
        }
        SelectGroup();
        BuildGroup(i);
        CheckGroup(i);
        const int names = static_cast<int>(group_->TagNames.size());
        for (int k = i; k < i + names; ++k) {
            if (group_->Count() == 0) {
                CheckField(k);
                continue;
            }
            for (int o = 0; o < group_->Count(); ++o) {
                group_->CurrentOccurrence = o;
                CheckField(k);
            }
        }
        i += names;
    }
    // A group selected at the end stays selected, on its last occurrence.
}

void TValidationControl::SelectNoGroup() {
    if (!group_) return;
    group_->ClearOccurrences();
    spareGroup_ = std::move(group_);
}

void TValidationControl::SelectGroup() {
    // A group still selected (the rows of one group follow another's) is kept as it is.
    if (group_) return;
    if (!spareGroup_) {
        group_ = std::make_unique<TAssociatedGroupList>();
        return;
    }
    // As a new group: no tags, no occurrences, none current.
    group_ = std::move(spareGroup_);
    group_->TagNames.clear();
    group_->ClearOccurrences();
    group_->CurrentOccurrence = -1;
}

void TValidationControl::LoadGroupTags(int row) {
    const std::string endTag = Spec().Items(row).GroupEndTag();
    for (int k = row; k < Spec().Count(); ++k) {
        const std::string& tag = Spec().Items(k).Tag;
        group_->TagNames.push_back(tag);
        if (tag == endTag) return;
    }
    throw ETaxError("End tag \"" + endTag + "\" in multivalue group in ELS spec not found");
}

void TValidationControl::BuildGroup(int row) {
    group_->ClearOccurrences();
    occurrenceShapes_.clear();
    groupRuleResults_.clear();
    LoadGroupTags(row);
    const std::vector<std::string>& names = group_->TagNames;
    const int n = static_cast<int>(names.size());

    // Marks of an earlier build no longer count.
    const std::uint64_t build = ++groupBuildSerial_;

    // The group starts at the first item of its first row that occurs in the text.
    int start = -1;
    for (int k = row; k < row + n && start < 0; ++k) {
        start = FirstItemOf(Spec().Items(k).Tag);
    }
    if (start < 0) return;

    // Each name's first position in the group, kept in the slot of its upper-case tag: an item
    // is in the group when its tag's slot is marked for this build (letter case ignored).
    for (int j = 0; j < n; ++j) {
        const std::string& name = names[static_cast<size_t>(j)];
        const int found = FindSlot(TagKey(name));
        if (found < 0) continue;  // no item has the tag
        TTagSlot& slot = tagSlots_[static_cast<size_t>(found)];
        if (slot.GroupBuild != build) {
            slot.GroupBuild = build;
            slot.GroupPosition = j;
            slot.GroupNameAsKey = false;
        }
        if (!HasLowerAscii(name)) slot.GroupNameAsKey = true;
    }
    const auto positionOf = [this, build](int at) {
        const TTagSlot& slot = tagSlots_[items_[static_cast<size_t>(at)].Slot];
        return slot.GroupBuild == build ? slot.GroupPosition : -1;
    };
    // Foreign items are kept up to the last item of the group, so the sequence check sees them.
    int lastGroupItem = -1;
    for (int at = ItemCount() - 1; at >= start; --at) {
        if (positionOf(at) >= 0) {
            lastGroupItem = at;
            break;
        }
    }

    // Each item added (by its position: no copy) is also noted in its occurrence's shape, for
    // the sequence check.
    const auto add = [this, &names](int at, int occurrence) {
        group_->AddItemAt(itemSource_, at, occurrence);
        const auto number = static_cast<size_t>(occurrence);
        if (number >= occurrenceShapes_.size()) occurrenceShapes_.resize(number + 1);
        TOccurrenceShape& shape = occurrenceShapes_[number];
        const size_t j = shape.Items++;
        if (j >= names.size() || ItemTag(at) != names[j]) shape.InSequence = false;
    };
    int occurrence = 0;
    int expected = 0;
    for (int at = start; at < ItemCount(); ++at) {
        const int position = positionOf(at);
        if (position >= 0) {
            if (position < expected) ++occurrence;  // the tag repeats: a new occurrence
            add(at, occurrence);
            expected = position + 1;
        } else if (at <= lastGroupItem) {
            add(at, occurrence);
        }
    }
}

void TValidationControl::CheckGroup(int row) {
    const TELSFormSpecDetail& spec = Spec().Items(row);
    const int limit = std::max(1, spec.MaxOccurs);
    if (group_->Count() > limit) {
        AddError("V55", "Number of occurrences for this field exceeded (" + spec.Group + ")",
                 spec.Tag);
    }
    // An occurrence is in sequence when it holds the group's tags in order, each once: what
    // BuildGroup noted of it as it was filled.
    const size_t names = group_->TagNames.size();
    for (const TOccurrenceShape& shape : occurrenceShapes_) {
        if (!shape.InSequence || shape.Items != names) {
            AddError("V5",
                     "Tag missing or out of sequence in associated group (" + spec.Group + ")",
                     spec.Tag);
            return;
        }
    }
}

void TValidationControl::CheckField(int row) {
    const TELSFormSpecDetail& spec = Spec().Items(row);
    const TRowRules& rules = specTables_->Rows[static_cast<size_t>(row)];
    const bool countsOccurrences = spec.MaxOccurs > 0 && spec.Group.empty();
    // A row without rules whose repeats are not counted has nothing to check.
    if (rules.First == rules.End && !countsOccurrences) return;
    const TTagItemDetail* item =
        rules.PlainKey != 0 && !group_ ? FirstItemOf(rules.PlainKey) : FindTagItem(spec.Tag);
    if (item != nullptr) {
        RunRules(*item, row);
        if (countsOccurrences) {
            // Outside a group the item found is the first of the tag in upper case.
            std::string buffer;
            CheckOccurrences(FirstPositionOf(TagKey(UpperTag(spec.Tag, buffer))), row);
        }
        return;
    }
    // Rules of an absent field run on an empty value.
    TTagItemDetail absent;
    absent.Tag = spec.Tag;
    absent.Description = spec.Description;
    RunRules(absent, row);
}

void TValidationControl::RunRules(const TTagItemDetail& item, int row) {
    const TRowRules& rules = specTables_->Rows[static_cast<size_t>(row)];
    for (size_t k = rules.First; k < rules.NotesFirst; ++k) RunVEdit(item, specTables_->Rules[k]);
    for (size_t k = rules.NotesFirst; k < rules.End; ++k) RunNote(item, specTables_->Rules[k]);
}

void TValidationControl::CheckOccurrences(int position, int row) {
    const TELSFormSpecDetail& spec = Spec().Items(row);
    int count = 1;
    const std::string_view tag = ItemTag(position);
    for (int next = position + 1; next < ItemCount() && ItemTag(next) == tag; ++next) {
        FillItem(next, repeatItem_);
        repeatPosition_ = next;
        RunRules(repeatItem_, row);
        ++count;
    }
    if (count > spec.MaxOccurs) {
        AddError("V55", "Number of occurrences for this field exceeded (" + spec.Description + ")",
                 spec.Tag);
    }
}

// ---------------------------------------------------------------------------------------------
// Rule dispatch

void TValidationControl::RunVEdits(const TTagItemDetail& item,
                                   const std::vector<std::string>& codes) {
    for (const std::string& entry : codes) {
        TResolvedRule rule{Trim(entry), nullptr};
        rule.Entry = FindVEditRule(rule.Code);
        RunVEdit(item, rule);
    }
}

void TValidationControl::RunNotes(const TTagItemDetail& item,
                                  const std::vector<std::string>& codes) {
    for (const std::string& entry : codes) {
        TResolvedRule rule{Trim(entry), nullptr};
        // Other entries (the ATO's "N" code-list references) are carried, not run.
        if (rule.Code.empty() || rule.Code[0] != 'M') continue;
        rule.Entry = FindNoteRule(rule.Code);
        RunNote(item, rule);
    }
}

void TValidationControl::RunVEdit(const TTagItemDetail& item, const TResolvedRule& rule) {
    std::string target;
    if (rule.Entry == nullptr) {
        target = "Unknown VEdit " + rule.Code;
    } else if (rule.Entry->GroupWide && group_) {
        target = GroupRuleResult(*rule.Entry, item);
    } else {
        RunRule(*rule.Entry, *this, item, target, ruleInputs_);
    }
    if (!target.empty()) AddError(rule.Code, target, item.Tag);
}

void TValidationControl::RunNote(const TTagItemDetail& item, const TResolvedRule& rule) {
    std::string target;
    if (rule.Entry != nullptr) {
        RunRule(*rule.Entry, *this, item, target, ruleInputs_);
    } else {
        target = "Unknown Note " + rule.Code;
    }
    if (!target.empty()) AddError(rule.Code, target, item.Tag);
}

const std::string& TValidationControl::GroupRuleResult(const TRuleEntry& entry,
                                                       const TTagItemDetail& item) {
    for (const auto& [cached, result] : groupRuleResults_) {
        if (cached == &entry) return result;
    }
    std::string result;
    RunRule(entry, *this, item, result, ruleInputs_);
    groupRuleResults_.emplace_back(&entry, std::move(result));
    return groupRuleResults_.back().second;
}

// ---------------------------------------------------------------------------------------------
// Tag access

const TTagItemDetail* TValidationControl::FindTagItem(std::string_view tag) const {
    // Outside a group, a plain tag (the usual) is found by its key alone.
    if (!group_) {
        if (const std::uint32_t key = PlainTagKey(tag)) return FirstItemOf(key);
    }
    std::string buffer;
    const std::string_view upper = UpperTag(tag, buffer);
    const int found = FindSlot(TagKey(upper));
    // Without an item of the tag (letter case ignored) neither the group nor the text has one.
    if (found < 0) return nullptr;
    const TTagSlot& slot = tagSlots_[static_cast<size_t>(found)];
    if (slot.Text != textSerial_) return nullptr;
    if (group_ && slot.GroupBuild == groupBuildSerial_ && slot.GroupNameAsKey) {
        // A tag of the group: its item in the occurrence being walked, the first whose tag is
        // upper exactly (the slot's, written in upper case).
        const int current = group_->CurrentOccurrence;
        if (current < 0 || current >= group_->Count()) return nullptr;
        for (const int position : group_->Positions(current)) {
            const TParsedItem& item = items_[static_cast<size_t>(position)];
            if (item.Slot == static_cast<std::uint32_t>(found) && (item.Bits & kLowerCase) == 0) {
                return &GroupItem(position);
            }
        }
        return nullptr;
    }
    // upper has no lower-case letter: the slot's first item as written is the one.
    return slot.FirstExact >= 0 ? &FirstItem(slot) : nullptr;
}

const TValidationControl::TTagSlot* TValidationControl::CurrentSlot(std::uint32_t key) const {
    const int found = FindSlot(key);
    if (found < 0) return nullptr;
    const TTagSlot& slot = tagSlots_[static_cast<size_t>(found)];
    return slot.Text == textSerial_ ? &slot : nullptr;
}

int TValidationControl::FirstPositionOf(std::uint32_t key) const {
    const TTagSlot* slot = CurrentSlot(key);
    return slot != nullptr ? slot->FirstExact : -1;
}

const TTagItemDetail* TValidationControl::FirstItemOf(std::uint32_t key) const {
    const TTagSlot* slot = CurrentSlot(key);
    return slot != nullptr && slot->FirstExact >= 0 ? &FirstItem(*slot) : nullptr;
}

int TValidationControl::FirstItemOf(std::string_view tag) const {
    // Slots record the first item of each tag written in upper case; a tag with a lower-case
    // letter is searched for.
    if (HasLowerAscii(tag)) {
        for (int i = 0; i < ItemCount(); ++i) {
            if (ItemTag(i) == tag) return i;
        }
        return -1;
    }
    return FirstPositionOf(TagKey(tag));
}

bool TValidationControl::AllValuesPresent(std::uint32_t key) const {
    if (!tagValuesReady_) return false;
    const int found = FindSlot(key);
    if (found < 0 || tagSlots_[static_cast<size_t>(found)].Text != textSerial_) return false;
    const auto slot = static_cast<std::uint32_t>(found);
    for (int i = 0; i < ItemCount(); ++i) {
        if (items_[static_cast<size_t>(i)].Slot == slot && IsBlank(ItemValue(i))) return false;
    }
    return true;
}

std::string TValidationControl::GetTagValue(std::string_view tag) const {
    const TTagItemDetail* item = FindTagItem(tag);
    return item != nullptr ? item->Value : std::string();
}

const std::vector<std::string>& TValidationControl::GetTagValues(std::string_view tag) const {
    if (!tagValuesReady_) return EmptyValues();
    const int found = FindSlot(TagKey(tag));
    if (found < 0) return EmptyValues();
    const TTagSlot& slot = tagSlots_[static_cast<size_t>(found)];
    if (slot.Text != textSerial_) return EmptyValues();
    // Made at the first call for the text, assigned over an earlier text's values.
    if (!slot.Values) slot.Values = std::make_unique<TSlotValues>();
    TSlotValues& values = *slot.Values;
    if (values.Text != textSerial_) {
        values.Values.resize(slot.Count);
        size_t k = 0;
        const auto number = static_cast<std::uint32_t>(found);
        for (int i = 0; i < ItemCount() && k < slot.Count; ++i) {
            if (items_[static_cast<size_t>(i)].Slot == number) values.Values[k++] = ItemValue(i);
        }
        values.Text = textSerial_;
    }
    return values.Values;
}

std::string TValidationControl::GetTagDescription(std::string_view tag) const {
    const TELSFormSpecDetail* row = Spec().FindTag(tag);
    return row != nullptr ? row->Description : std::string(kUnknownItemDescription);
}

bool TValidationControl::IsTagInText(std::string_view tag) const {
    std::string buffer;
    const std::string_view upper = UpperTag(tag, buffer);
    // Every "^" of the text starts an item, whose tag is the three characters after it
    // (tagsAsWritten_). So a plain tag is in the text exactly when an item has it as written;
    // any other tag is searched for.
    if (tagsAsWritten_) {
        if (const std::uint32_t key = PlainTagKey(upper)) return FirstPositionOf(key) >= 0;
    }
    return text_.find("^" + std::string(upper)) != std::string::npos;
}

// ---------------------------------------------------------------------------------------------
// Schedules

bool TValidationControl::IsSchedule() const {
    return dynamic_cast<const TScheduleValidation*>(this) != nullptr;
}

std::string TValidationControl::GetScheduleName() const {
    return GetTagValue("XXX");
}

int TValidationControl::AddSchedule(const std::string& name) {
    if (IsSchedule()) throw ETaxError("Can not add a schedule to a schedule");
    std::unique_ptr<TScheduleValidation> schedule = CreateScheduleValidation(name);
    schedule->SetOnBeforeValidate(onBeforeValidate_);
    schedule->SetOnAfterValidate(onAfterValidate_);
    schedule->SetOnError(onError_);
    schedule->SetTestReturn(testReturn_);
    return schedules_.Add(schedule.release());
}

const std::vector<std::string>& TValidationControl::GetScheduleNames() {
    if (IsSchedule()) {
        throw ETaxError("GetScheduleNames may not be called from within a schedule");
    }
    scheduleNames_.clear();
    for (const TValidationControl* schedule : schedules_) {
        scheduleNames_.push_back(schedule->GetScheduleName());
    }
    return scheduleNames_;
}

TScheduleValidationList& TValidationControl::GetSchedulesByName(std::string_view name) {
    selectedSchedules_.Clear();
    for (TValidationControl* schedule : schedules_) {
        if (schedule->GetScheduleName() == name) selectedSchedules_.Add(schedule);
    }
    return selectedSchedules_;
}

}  // namespace tn

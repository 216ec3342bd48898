#include "engine/validation/ValidationControl.h"

#include <algorithm>
#include <utility>

#include "engine/formdata/AssociatedGroupList.h"
#include "engine/formdata/TagItemList.h"
#include "engine/formdata/TagMultiValueList.h"
#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"
#include "engine/validation/FieldFormat.h"
#include "engine/validation/RuleDispatch.h"
#include "engine/validation/ScheduleValidation.h"

namespace tn {
namespace {

// Thrown by AddError to end a run in StopOnFirstError mode; caught only by Validate. It is
// not an ETaxError, so no caller's error handling can swallow it.
struct TAbortSignal {};

constexpr std::string_view kUnknownItemDescription = "Invalid / unknown item";
constexpr std::string_view kEndOfFileDescription = "End of file";

const std::vector<std::string>& EmptyValues() {
    static const std::vector<std::string> empty;
    return empty;
}

[[noreturn]] void ThrowAbstractError() {
    throw ETaxError("Abstract Error");
}

}  // namespace

TValidationControl::TValidationControl()
    : selectedSchedules_(this, false),
      tags_(std::make_unique<TTagItemList>()),
      schedules_(this, true),
      multiValues_(std::make_unique<TTagMultiValueList>()) {}

TValidationControl::~TValidationControl() = default;

void TValidationControl::SetSpec(std::unique_ptr<TELSFormSpecList> spec) {
    spec_ = std::move(spec);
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
    lines_.clear();
    tags_->Clear();
    multiValues_->Clear();
    text_.clear();
    textTagHeads_.clear();
    schedules_.Clear();
    std::string scheduleName;
    int scheduleIndex = -1;
    for (const std::string& line : lines) {
        const std::string head = UpperAscii(std::string_view(line).substr(0, 4));
        if (head == "^XXX") {
            scheduleName = line.substr(4);
            scheduleIndex = AddSchedule(scheduleName);
        } else if (head == "^ZZZ" && !scheduleName.empty()) {
            // The closing line ends the schedule and belongs to the form.
            scheduleName.clear();
        }
        if (!scheduleName.empty()) {
            schedules_.Items(scheduleIndex).lines_.push_back(line);
        } else {
            lines_.push_back(line);
        }
    }
    ParseTags();
    for (TValidationControl* schedule : schedules_) schedule->ParseTags();
}

void TValidationControl::ParseTags() {
    tags_->Clear();
    multiValues_->Clear();
    text_.clear();
    for (const std::string& line : lines_) {
        text_ += line;
        text_ += "\r\n";
    }
    IndexText();
    if (text_.empty() || text_[0] != '^') throw ETaxError("Tag file is invalid");

    std::string tag;
    std::string value;
    for (size_t i = 0; i < text_.size(); ++i) {
        const char c = text_[i];
        if (c == '\n') continue;
        if (c == '\r') {
            if (tag.size() < 3) {
                throw ETaxError("Invalid tag value found. Tag is not 3 characters in length");
            }
            // A value continued on the next line is joined with one space.
            if (!value.empty() && i + 2 < text_.size() && text_[i + 2] != '^') value += ' ';
        } else if (c == '^') {
            if (!tag.empty()) {
                AddParsedItem(tag, value, false);
                tag.clear();
                value.clear();
            }
        } else if (tag.size() < 3) {
            tag += c;
        } else {
            value += c;
        }
    }
    if (!tag.empty()) AddParsedItem(tag, value, true);

    // All values of every tag, for GetTagValues: one pass over the items.
    for (int i = 0; i < tags_->Count(); ++i) {
        const TTagItemDetail& item = tags_->Items(i);
        std::vector<std::string>* values = multiValues_->FindValues(item.Tag);
        if (values == nullptr) {
            auto detail = std::make_unique<TTagMultiValueDetail>();
            detail->Tag = item.Tag;
            values = &detail->Values;
            multiValues_->Add(std::move(detail));
        }
        values->push_back(item.Value);
    }
}

void TValidationControl::AddParsedItem(const std::string& tag, const std::string& value,
                                       bool last) {
    TTagItemDetail& item = tags_->NewItem();
    item.Tag = tag;
    item.Value = value;
    item.Description =
        last && tag == "ZZZ" ? std::string(kEndOfFileDescription) : GetTagDescription(tag);
}

void TValidationControl::IndexText() {
    textTagHeads_.clear();
    for (size_t at = text_.find('^'); at != std::string::npos; at = text_.find('^', at + 1)) {
        for (size_t length = 0; length <= 3 && at + 1 + length <= text_.size(); ++length) {
            textTagHeads_.insert(text_.substr(at + 1, length));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Running

bool TValidationControl::Validate() {
    errors_.clear();
    errorKeys_.clear();
    groupRuleResults_.clear();
    if (onBeforeValidate_) onBeforeValidate_(*this);
    valid_ = true;
    try {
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
    std::string text(message);
    if (text.compare(0, code.size(), code) != 0) {
        text = std::string(code) + " - " + text;
    }
    // Address messages end in the field's description in parentheses; a description that
    // itself holds " - " is cut there and the parenthesis closed.
    if (code.substr(0, 4) == "V210" && text.size() > 8) {
        const size_t cut = text.find(" - ", 8);
        if (cut != std::string::npos) text = text.substr(0, cut) + ")";
    }
    if (errorKeys_.insert(UpperAscii(text)).second) errors_.push_back(text);
    if (!code.empty() && code[0] == 'V') valid_ = false;
    if (onError_) onError_(std::string(code), text, std::string(tag));
    if (stopOnFirstError_ && !valid_) throw TAbortSignal{};
}

// ---------------------------------------------------------------------------------------------
// Structural checks

void TValidationControl::CheckTags() {
    for (int i = 0; i < tags_->Count(); ++i) {
        const std::string& tag = tags_->Items(i).Tag;
        if (tag != "ZZZ" && spec_->FindTag(tag) == nullptr) {
            AddError("V3", "Invalid tag (" + tag + ")", tag);
        }
    }
}

void TValidationControl::CheckEndTag() {
    if (IsSchedule()) return;  // a schedule's lines end before the closing ZZZ
    const int end = tags_->IndexOfTag("ZZZ");
    if (end < 0) {
        AddError("V4", "Missing tag ZZZ", "ZZZ");
    } else if (end != tags_->Count() - 1) {
        AddError("V76", "No data should appear after tag ZZZ", "ZZZ");
    }
}

void TValidationControl::CheckDuplicateTags() {
    std::unordered_set<std::string> seen;
    for (int i = 0; i < tags_->Count(); ++i) {
        const std::string& tag = tags_->Items(i).Tag;
        if (seen.insert(UpperAscii(tag)).second) continue;
        const TELSFormSpecDetail* row = spec_->FindTag(tag);
        if (row != nullptr && row->MaxOccurs == 0) {
            AddError("V8", "Duplicate tag (" + tag + ")", tag);
        }
    }
}

void TValidationControl::CheckMandatoryFields() {
    for (int i = 0; i < spec_->Count(); ++i) {
        const TELSFormSpecDetail& row = spec_->Items(i);
        if (!row.Mandatory) continue;
        bool present;
        if (row.Group.empty()) {
            present = IsTagInText(row.Tag) && !GetTagValue(row.Tag).empty();
        } else {
            const std::vector<std::string>& values = GetTagValues(row.Tag);
            present = !values.empty() &&
                      std::none_of(values.begin(), values.end(),
                                   [](const std::string& v) { return Trim(v).empty(); });
        }
        if (!present) {
            const std::string& name = row.Description.empty() ? row.Tag : row.Description;
            AddError("V17", "Mandatory field not present or complete (" + name + ")", row.Tag);
        }
    }
}

void TValidationControl::CheckFieldFormats() {
    for (int i = 0; i < tags_->Count(); ++i) {
        const TTagItemDetail& item = tags_->Items(i);
        if (const TELSFormSpecDetail* row = spec_->FindTag(item.Tag)) {
            CheckFieldValue(item, row->DataType, row->Length);
        }
    }
}

void TValidationControl::CheckFieldValue(const TTagItemDetail& item, TATODataType dataType,
                                         int length) {
    if (item.Value.empty()) return;
    if (length > 0) {
        std::string target;
        if (CheckMaxLength(item.Description, item.Value, length, true, target)) {
            AddError("V7", target, item.Tag);
        }
    }
    std::string message;
    std::string code;
    CheckDataType(item.Description, item.Value, dataType, message, code);
    if (!message.empty()) AddError(code, message, item.Tag);
}

// ---------------------------------------------------------------------------------------------
// Field walk

void TValidationControl::CheckFields() {
    int i = 0;
    while (i < spec_->Count()) {
        if (spec_->Items(i).Group.empty()) {
            group_.reset();
            CheckField(i);
            ++i;
            continue;
        }
        if (!group_) group_ = std::make_unique<TAssociatedGroupList>();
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

void TValidationControl::LoadGroupTags(int row) {
    const std::string endTag = spec_->Items(row).GroupEndTag();
    for (int k = row; k < spec_->Count(); ++k) {
        const std::string& tag = spec_->Items(k).Tag;
        group_->TagNames.push_back(tag);
        if (tag == endTag) return;
    }
    throw ETaxError("End tag \"" + endTag + "\" in multivalue group in ELS spec not found");
}

void TValidationControl::BuildGroup(int row) {
    group_->ClearOccurrences();
    groupRuleResults_.clear();
    LoadGroupTags(row);
    const std::vector<std::string>& names = group_->TagNames;
    const int n = static_cast<int>(names.size());

    // The group starts at the first item of its first row that occurs in the text.
    int start = -1;
    for (int k = row; k < row + n && start < 0; ++k) {
        start = tags_->IndexOfTag(spec_->Items(k).Tag);
    }
    if (start < 0) return;

    std::unordered_map<std::string, int> position;  // upper-case tag -> first position
    for (int j = 0; j < n; ++j) position.try_emplace(UpperAscii(names[static_cast<size_t>(j)]), j);
    // Foreign items are kept up to the last item of the group, so the sequence check sees them.
    int lastGroupItem = -1;
    for (int at = tags_->Count() - 1; at >= start; --at) {
        if (position.count(UpperAscii(tags_->Items(at).Tag)) != 0) {
            lastGroupItem = at;
            break;
        }
    }

    int occurrence = 0;
    int expected = 0;
    for (int at = start; at < tags_->Count(); ++at) {
        const TTagItemDetail& item = tags_->Items(at);
        const auto found = position.find(UpperAscii(item.Tag));
        if (found != position.end()) {
            if (found->second < expected) ++occurrence;  // the tag repeats: a new occurrence
            group_->AddItem(item, occurrence);
            expected = found->second + 1;
        } else if (at <= lastGroupItem) {
            group_->AddItem(item, occurrence);
        }
    }
}

void TValidationControl::CheckGroup(int row) {
    const TELSFormSpecDetail& spec = spec_->Items(row);
    const int limit = std::max(1, spec.MaxOccurs);
    if (group_->Count() > limit) {
        AddError("V55", "Number of occurrences for this field exceeded (" + spec.Group + ")",
                 spec.Tag);
    }
    const std::vector<std::string>& names = group_->TagNames;
    for (int o = 0; o < group_->Count(); ++o) {
        const TTagItemList& occurrence = group_->Occurrence(o);
        bool inSequence = occurrence.Count() == static_cast<int>(names.size());
        for (int j = 0; inSequence && j < occurrence.Count(); ++j) {
            inSequence = occurrence.Items(j).Tag == names[static_cast<size_t>(j)];
        }
        if (!inSequence) {
            AddError("V5",
                     "Tag missing or out of sequence in associated group (" + spec.Group + ")",
                     spec.Tag);
            return;
        }
    }
}

void TValidationControl::CheckField(int row) {
    const TELSFormSpecDetail& spec = spec_->Items(row);
    if (const TTagItemDetail* item = FindTagItem(spec.Tag)) {
        RunRules(*item, spec);
        if (spec.MaxOccurs > 0 && spec.Group.empty()) CheckOccurrences(*item, spec);
        return;
    }
    // Rules of an absent field run on an empty value.
    TTagItemDetail absent;
    absent.Tag = spec.Tag;
    absent.Description = spec.Description;
    RunRules(absent, spec);
}

void TValidationControl::RunRules(const TTagItemDetail& item, const TELSFormSpecDetail& spec) {
    RunVEdits(item, spec.VEdits);
    RunNotes(item, spec.Notes);
}

void TValidationControl::CheckOccurrences(const TTagItemDetail& item,
                                          const TELSFormSpecDetail& spec) {
    int count = 1;
    for (const TTagItemDetail* next = tags_->NextItem(&item);
         next != nullptr && next->Tag == item.Tag; next = tags_->NextItem(next)) {
        RunRules(*next, spec);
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
    std::string target;
    for (const std::string& entry : codes) {
        const std::string code = Trim(entry);
        target.clear();
        const TRuleEntry* rule = FindVEditRule(code);
        if (rule == nullptr) {
            target = "Unknown VEdit " + code;
        } else if (rule->GroupWide && group_) {
            auto [cached, added] = groupRuleResults_.try_emplace(code);
            if (added) RunRule(*rule, *this, item, cached->second);
            target = cached->second;
        } else {
            RunRule(*rule, *this, item, target);
        }
        if (!target.empty()) AddError(code, target, item.Tag);
    }
}

void TValidationControl::RunNotes(const TTagItemDetail& item,
                                  const std::vector<std::string>& codes) {
    std::string target;
    for (const std::string& entry : codes) {
        const std::string code = Trim(entry);
        target.clear();
        // Other entries (the ATO's "N" code-list references) are carried, not run.
        if (code.empty() || code[0] != 'M') continue;
        if (const TRuleEntry* rule = FindNoteRule(code)) {
            RunRule(*rule, *this, item, target);
        } else {
            target = "Unknown Note " + code;
        }
        if (!target.empty()) AddError(code, target, item.Tag);
    }
}

// ---------------------------------------------------------------------------------------------
// Tag access

const TTagItemDetail* TValidationControl::FindTagItem(std::string_view tag) const {
    const std::string upper = UpperAscii(tag);
    if (group_) {
        const std::vector<std::string>& names = group_->TagNames;
        if (std::find(names.begin(), names.end(), upper) != names.end()) {
            const int current = group_->CurrentOccurrence;
            if (current < 0 || current >= group_->Count()) return nullptr;
            return group_->Occurrence(current).FindTag(upper);
        }
    }
    return tags_->FindTag(upper);
}

std::string TValidationControl::GetTagValue(std::string_view tag) const {
    const TTagItemDetail* item = FindTagItem(tag);
    return item != nullptr ? item->Value : std::string();
}

const std::vector<std::string>& TValidationControl::GetTagValues(std::string_view tag) const {
    const std::vector<std::string>* values = std::as_const(*multiValues_).FindValues(tag);
    return values != nullptr ? *values : EmptyValues();
}

std::string TValidationControl::GetTagDescription(std::string_view tag) const {
    const TELSFormSpecDetail* row = spec_->FindTag(tag);
    return row != nullptr ? row->Description : std::string(kUnknownItemDescription);
}

bool TValidationControl::IsTagInText(std::string_view tag) const {
    const std::string upper = UpperAscii(tag);
    if (upper.size() <= 3) return textTagHeads_.count(upper) != 0;
    return text_.find("^" + upper) != std::string::npos;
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

/*
 * Stores the entries by value in a vector. Every index-taking call goes through Entry, so Strings,
 * SetString and Delete share its EListError check. Adding or deleting may move entries, so a
 * reference from Entry or Append lasts only until the list next grows or shrinks.
 */
#include "engine/formdata/ValueList.h"

#include "engine/text/Errors.h"

namespace tn {

// Defined here, where TValueList is complete, because destroying or move-assigning the unique_ptr
// member needs the complete type.
TValueEntry::TValueEntry() = default;
TValueEntry::TValueEntry(std::string text) : Text(std::move(text)) {}
TValueEntry::TValueEntry(TValueEntry&&) noexcept = default;
TValueEntry& TValueEntry::operator=(TValueEntry&&) noexcept = default;
TValueEntry::~TValueEntry() = default;

TValueList::TValueList(std::initializer_list<std::string> texts) {
    entries_.reserve(texts.size());
    for (const std::string& text : texts) entries_.emplace_back(text);
}

TValueEntry& TValueList::Entry(int index) {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return entries_[static_cast<size_t>(index)];
}

const TValueEntry& TValueList::Entry(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return entries_[static_cast<size_t>(index)];
}

const std::string& TValueList::Strings(int index) const {
    return Entry(index).Text;
}

void TValueList::SetString(int index, std::string text) {
    Entry(index).Text = std::move(text);
}

int TValueList::Add(std::string text) {
    entries_.emplace_back(std::move(text));
    return Count() - 1;
}

TValueEntry& TValueList::Append(TValueEntry entry) {
    entries_.push_back(std::move(entry));
    return entries_.back();
}

void TValueList::Delete(int index) {
    // The result is discarded: the call only throws for a bad index before erase runs.
    Entry(index);  // range check
    entries_.erase(entries_.begin() + index);
}

void TValueList::Extend(int index) {
    // For index 4 on a list of 2, the resize to 5 adds three empty entries. A negative index is
    // never >= Count(), so it changes nothing.
    if (index >= Count()) entries_.resize(static_cast<size_t>(index) + 1);
}

std::vector<std::string> TValueList::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const TValueEntry& entry : entries_) texts.push_back(entry.Text);
    return texts;
}

// Entries are rebuilt from text alone, so any list held by an old entry is destroyed here.
void TValueList::Assign(const std::vector<std::string>& texts) {
    entries_.clear();
    entries_.reserve(texts.size());
    for (const std::string& text : texts) entries_.emplace_back(text);
}

}  // namespace tn

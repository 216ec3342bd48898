#include "engine/formdata/AssociatedGroupList.h"

#include "engine/formdata/LookupKeys.h"
#include "engine/text/Errors.h"

namespace tn {

int TAssociatedGroupList::AddOccurrence(std::unique_ptr<TTagItemList> occurrence) {
    if (referencing_) throw ETaxError("Group holds references");
    lists_.push_back(std::move(occurrence));
    return Count() - 1;
}

TTagItemList& TAssociatedGroupList::NewOccurrence() {
    return Occurrence(AddOccurrence(std::make_unique<TTagItemList>()));
}

void TAssociatedGroupList::AddItem(const TTagItemDetail& item, int occurrence) {
    if (referencing_) throw ETaxError("Group holds references");
    if (occurrence < 0) ThrowListIndexError(occurrence);
    while (Count() <= occurrence) NewOccurrence();
    Occurrence(occurrence).Add(std::make_unique<TTagItemDetail>(item));
}

void TAssociatedGroupList::AddItemRef(const TTagItemDetail& item, int occurrence) {
    if (!referencing_) {
        if (!lists_.empty()) throw ETaxError("Group holds copies");
        referencing_ = true;
    }
    if (occurrence < Count() - 1 || occurrence < 0) ThrowListIndexError(occurrence);
    while (Count() <= occurrence) starts_.push_back(refs_.size());
    refs_.push_back(&item);
    // Copies made of the last occurrence no longer show all of it.
    const auto k = static_cast<size_t>(occurrence);
    if (k < lists_.size()) lists_[k].reset();
}

void TAssociatedGroupList::ClearOccurrences() {
    lists_.clear();
    refs_.clear();
    starts_.clear();
    referencing_ = false;
}

int TAssociatedGroupList::ItemCount(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    const auto k = static_cast<size_t>(index);
    if (!referencing_) return lists_[k]->Count();
    return static_cast<int>(RefsEnd(k) - RefsBegin(k));
}

const TTagItemDetail* TAssociatedGroupList::FindItem(int index, std::string_view tag) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    const auto k = static_cast<size_t>(index);
    if (!referencing_) return lists_[k]->FindTag(tag);
    for (size_t i = RefsBegin(k), end = RefsEnd(k); i < end; ++i) {
        if (refs_[i]->Tag == tag) return refs_[i];
    }
    return nullptr;
}

TTagItemList& TAssociatedGroupList::Occurrence(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    const auto k = static_cast<size_t>(index);
    if (!referencing_) return *lists_[k];
    if (lists_.size() <= k) lists_.resize(starts_.size());
    std::unique_ptr<TTagItemList>& list = lists_[k];
    if (!list) {
        list = std::make_unique<TTagItemList>();
        for (size_t i = RefsBegin(k), end = RefsEnd(k); i < end; ++i) {
            list->Add(std::make_unique<TTagItemDetail>(*refs_[i]));
        }
    }
    return *list;
}

const std::vector<std::string>& TAssociatedGroupList::TagValues(std::string_view tag) {
    if (columns_.size() != TagNames.size()) {
        columns_.clear();
        columns_.resize(TagNames.size());
    }
    size_t column = 0;
    while (column < TagNames.size() && !SameKeyIgnoringCase(TagNames[column], tag)) ++column;
    if (column == TagNames.size())
        throw ETaxError("Unknown or invalid tag found in TagValues function");

    std::vector<std::string>& values = columns_[column];
    const int count = Count();
    values.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const TTagItemDetail* item = FindItem(k, tag);
        // Assigned over the column's earlier entries, keeping their storage.
        if (item != nullptr) {
            values[static_cast<size_t>(k)] = item->Value;
        } else {
            values[static_cast<size_t>(k)].clear();
        }
    }
    return values;
}

}  // namespace tn

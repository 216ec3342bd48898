/*
 * Splits one repeating group's items into occurrences, held either as owned lists of copies or as
 * position ranges into a single source. In reference mode positions_ is one flat array, starts_[k]
 * marks where occurrence k begins, and an occurrence ends where the next one begins or at the
 * array's end. lists_ then serves as a cache of copies: Occurrence fills it on demand, and
 * AddItemAt drops the entry of the occurrence it grows. Whether source_ is set decides how every
 * lookup answers, and ClearOccurrences unsets it so that the next add picks the mode again.
 */
#include "engine/formdata/AssociatedGroupList.h"

#include "engine/formdata/LookupKeys.h"
#include "engine/text/Errors.h"

namespace tn {

int TAssociatedGroupList::AddOccurrence(std::unique_ptr<TTagItemList> occurrence) {
    // Copies cannot join a group of references, because Count reads starts_ once source_ is set,
    // so a list pushed here would never be counted.
    if (source_) throw ETaxError("Group holds references");
    lists_.push_back(std::move(occurrence));
    return Count() - 1;
}

TTagItemList& TAssociatedGroupList::NewOccurrence() {
    // AddOccurrence returns Count() - 1, so Occurrence hands back the list that was just pushed.
    return Occurrence(AddOccurrence(std::make_unique<TTagItemList>()));
}

void TAssociatedGroupList::AddItem(const TTagItemDetail& item, int occurrence) {
    if (source_) throw ETaxError("Group holds references");
    // The check comes first so that a negative occurrence fails before any empty occurrence is
    // appended.
    if (occurrence < 0) ThrowListIndexError(occurrence);
    while (Count() <= occurrence) NewOccurrence();
    // For example, occurrence 2 on an empty group appends lists 0, 1 and 2, and the copy goes into
    // the third.
    Occurrence(occurrence).Add(std::make_unique<TTagItemDetail>(item));
}

void TAssociatedGroupList::AddItemAt(const TTagItemSource& source, int position, int occurrence) {
    // An empty group of copies takes this source and becomes a group of references; if lists_
    // already holds copies, the call is refused.
    if (source_ == nullptr) {
        if (!lists_.empty()) throw ETaxError("Group holds copies");
        source_ = &source;
    } else if (source_ != &source) {
        throw ETaxError("Group refers to another source");
    }
    // Only the last occurrence can grow, because each occurrence's positions must stay contiguous
    // in positions_; a larger occurrence number starts new occurrences.
    if (occurrence < Count() - 1 || occurrence < 0) ThrowListIndexError(occurrence);
    while (Count() <= occurrence) starts_.push_back(positions_.size());
    // With Count() 2 and occurrence 3, the loop above pushes starts for occurrences 2 and 3, both
    // equal to positions_.size(), so occurrence 2 stays empty and the position goes to 3.
    positions_.push_back(position);
    // Copies made of the last occurrence no longer show all of it.
    const auto k = static_cast<size_t>(occurrence);
    // Earlier occurrences can no longer change, so their cached copies stay; if k is past
    // lists_.size(), no copy has been made yet.
    if (k < lists_.size()) lists_[k].reset();
}

void TAssociatedGroupList::ClearOccurrences() {
    lists_.clear();
    positions_.clear();
    starts_.clear();
    // source_ is reset last, so the next AddItem or AddItemAt can choose either mode.
    source_ = nullptr;
}

int TAssociatedGroupList::ItemCount(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    const auto k = static_cast<size_t>(index);
    if (source_ == nullptr) return lists_[k]->Count();
    // The count is the width of the occurrence's range in positions_: starts {0, 3} over five
    // positions give occurrence 0 three items and occurrence 1 two.
    return static_cast<int>(PositionsEnd(k) - PositionsBegin(k));
}

std::span<const int> TAssociatedGroupList::Positions(int occurrence) const {
    if (occurrence < 0 || occurrence >= Count()) ThrowListIndexError(occurrence);
    // A group of copies keeps no positions, so every valid occurrence gets an empty span.
    if (source_ == nullptr) return {};
    const auto k = static_cast<size_t>(occurrence);
    return std::span<const int>(positions_).subspan(PositionsBegin(k),
                                                   PositionsEnd(k) - PositionsBegin(k));
}

int TAssociatedGroupList::ItemPosition(int occurrence, int index) const {
    // ItemCount also rejects a bad occurrence, so both indexes are checked before positions_ is
    // read.
    if (index < 0 || index >= ItemCount(occurrence)) ThrowListIndexError(index);
    if (source_ == nullptr) return -1;
    return positions_[PositionsBegin(static_cast<size_t>(occurrence)) + static_cast<size_t>(index)];
}

const TTagItemDetail* TAssociatedGroupList::FindItem(int index, std::string_view tag) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    const auto k = static_cast<size_t>(index);
    // In reference mode the tags are read from the source one position at a time, and no copy is
    // made.
    if (source_ == nullptr) return lists_[k]->FindTag(tag);
    for (size_t i = PositionsBegin(k), end = PositionsEnd(k); i < end; ++i) {
        if (source_->ItemTag(positions_[i]) == tag) return &source_->Item(positions_[i]);
    }
    return nullptr;
}

TTagItemList& TAssociatedGroupList::Occurrence(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    const auto k = static_cast<size_t>(index);
    if (source_ == nullptr) return *lists_[k];
    // lists_ can be shorter than Count(), because AddItemAt appends no cache entries; it grows
    // with null entries up to the number of occurrences.
    if (lists_.size() <= k) lists_.resize(starts_.size());
    std::unique_ptr<TTagItemList>& list = lists_[k];
    // A null entry means the occurrence has not been copied since it was last filled.
    if (!list) {
        list = std::make_unique<TTagItemList>();
        for (size_t i = PositionsBegin(k), end = PositionsEnd(k); i < end; ++i) {
            source_->CopyItem(positions_[i], list->NewItem());
        }
    }
    return *list;
}

const std::vector<std::string>& TAssociatedGroupList::TagValues(std::string_view tag) {
    // Columns are matched to TagNames by position, so when the number of tags changes, every
    // column is dropped and made empty again.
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
    // The column follows Count(), shrinking or growing from its size at the last call.
    values.resize(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        // Assigned over the column's earlier entries, keeping their storage.
        std::string& value = values[static_cast<size_t>(k)];
        value.clear();
        if (source_ == nullptr) {
            if (const TTagItemDetail* item = lists_[static_cast<size_t>(k)]->FindTag(tag)) {
                value = item->Value;
            }
            continue;
        }
        // The values are read from the source: no item is made.
        for (size_t i = PositionsBegin(static_cast<size_t>(k)),
                    end = PositionsEnd(static_cast<size_t>(k));
             i < end; ++i) {
            if (source_->ItemTag(positions_[i]) == tag) {
                value = source_->ItemValue(positions_[i]);
                // The break keeps the first matching item, as FindItem does.
                break;
            }
        }
    }
    // The reference stays valid until a call changes the size of TagNames, which rebuilds
    // columns_.
    return values;
}

}  // namespace tn

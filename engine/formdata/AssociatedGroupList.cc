#include "engine/formdata/AssociatedGroupList.h"

#include "engine/formdata/LookupKeys.h"
#include "engine/text/Errors.h"

namespace tn {

int TAssociatedGroupList::AddOccurrence(std::unique_ptr<TTagItemList> occurrence) {
    occurrences_.push_back(std::move(occurrence));
    return Count() - 1;
}

TTagItemList& TAssociatedGroupList::NewOccurrence() {
    return Occurrence(AddOccurrence(std::make_unique<TTagItemList>()));
}

void TAssociatedGroupList::AddItem(const TTagItemDetail& item, int occurrence) {
    if (occurrence < 0) ThrowListIndexError(occurrence);
    while (Count() <= occurrence) NewOccurrence();
    Occurrence(occurrence).Add(std::make_unique<TTagItemDetail>(item));
}

void TAssociatedGroupList::ClearOccurrences() {
    occurrences_.clear();
}

TTagItemList& TAssociatedGroupList::Occurrence(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *occurrences_[static_cast<size_t>(index)];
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
    values.clear();
    values.reserve(occurrences_.size());
    for (const auto& occurrence : occurrences_) {
        const TTagItemDetail* item = occurrence->FindTag(tag);
        values.push_back(item ? item->Value : std::string());
    }
    return values;
}

}  // namespace tn

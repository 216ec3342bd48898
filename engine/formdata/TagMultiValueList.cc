/*
 * Keeps the details in a vector of owned pointers, plus a hash map from the upper-cased tag to the
 * first detail added with that tag, so FindValues takes one hash lookup. Add and Clear change both
 * containers together, so the map never points at a destroyed detail.
 */
#include "engine/formdata/TagMultiValueList.h"

#include "engine/text/Errors.h"

namespace tn {

void TTagMultiValueDetail::Clear() {
    Tag.clear();
    Values.clear();
}

int TTagMultiValueList::Add(std::unique_ptr<TTagMultiValueDetail> detail) {
    // try_emplace leaves an existing key alone, so a later detail with the same tag in any letter
    // case is kept in the list but never returned by FindValues.
    firstByTag_.try_emplace(AsciiUpperKey(detail->Tag), detail.get());
    details_.push_back(std::move(detail));
    return Count() - 1;
}

void TTagMultiValueList::Clear() {
    details_.clear();
    firstByTag_.clear();
}

TTagMultiValueDetail& TTagMultiValueList::Items(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *details_[static_cast<size_t>(index)];
}

const std::vector<std::string>* TTagMultiValueList::FindValues(std::string_view tag) const {
    auto it = firstByTag_.find(AsciiUpperKey(tag));
    return it == firstByTag_.end() ? nullptr : &it->second->Values;
}

std::vector<std::string>* TTagMultiValueList::FindValues(std::string_view tag) {
    auto it = firstByTag_.find(AsciiUpperKey(tag));
    return it == firstByTag_.end() ? nullptr : &it->second->Values;
}

}  // namespace tn

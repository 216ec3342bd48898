#include "engine/formdata/TagItemList.h"

#include "engine/text/Errors.h"

namespace tn {

TTagItemDetail::TTagItemDetail(const TTagItemDetail& source)
    : Description(source.Description), Tag(source.Tag), Value(source.Value) {}

TTagItemDetail& TTagItemDetail::operator=(const TTagItemDetail& source) {
    Assign(source);
    return *this;
}

void TTagItemDetail::Assign(const TTagItemDetail& source) {
    if (this == &source) return;
    Description = source.Description;
    Tag = source.Tag;
    Value = source.Value;
}

void TTagItemDetail::Clear() {
    Description.clear();
    Tag.clear();
    Value.clear();
}

TTagItemDetail* TTagItemDetail::Next() const {
    return owner_ ? owner_->NextItem(this) : nullptr;
}

int TTagItemList::Add(std::unique_ptr<TTagItemDetail> item) {
    item->owner_ = this;
    item->position_ = Count();
    items_.push_back(std::move(item));
    return Count() - 1;
}

TTagItemDetail& TTagItemList::NewItem() {
    return Items(Add(std::make_unique<TTagItemDetail>()));
}

void TTagItemList::Clear() {
    items_.clear();
    firstByTag_.clear();
    indexed_ = 0;
}

TTagItemDetail& TTagItemList::Items(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *items_[static_cast<size_t>(index)];
}

void TTagItemList::IndexNewItems() const {
    for (; indexed_ < items_.size(); ++indexed_)
        firstByTag_.try_emplace(items_[indexed_]->Tag, static_cast<int>(indexed_));
}

int TTagItemList::IndexOfTag(std::string_view tag) const {
    IndexNewItems();
    auto it = firstByTag_.find(tag);
    return it == firstByTag_.end() ? -1 : it->second;
}

TTagItemDetail* TTagItemList::FindTag(std::string_view tag) const {
    const int index = IndexOfTag(tag);
    return index < 0 ? nullptr : items_[static_cast<size_t>(index)].get();
}

TTagItemDetail* TTagItemList::NextItem(const TTagItemDetail* item) const {
    if (item == nullptr || item->owner_ != this) return nullptr;
    const size_t next = static_cast<size_t>(item->position_) + 1;
    return next < items_.size() ? items_[next].get() : nullptr;
}

}  // namespace tn

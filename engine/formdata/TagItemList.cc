#include "engine/formdata/TagItemList.h"

#include <bit>

#include "engine/text/Errors.h"

namespace tn {
namespace {

// Lists of up to this many items are searched item by item: cheaper than hashing the tag, and
// such a list (an occurrence of a repeating group) needs no index storage at all.
constexpr size_t kDirectSearchItems = 8;

}  // namespace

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
    if (spare_.empty()) return Items(Add(std::make_unique<TTagItemDetail>()));
    std::unique_ptr<TTagItemDetail> item = std::move(spare_.back());
    spare_.pop_back();
    item->Clear();  // keeps the texts' storage
    return Items(Add(std::move(item)));
}

void TTagItemList::Clear() {
    items_.clear();
    spare_.clear();
    slots_.clear();
    indexed_ = 0;
}

void TTagItemList::ClearForRefill() {
    // Handed out again in list order, so an item takes back the storage of the item that had
    // its position (a text refilled with similar lines reuses texts of fitting size).
    spare_.reserve(spare_.size() + items_.size());
    for (auto item = items_.rbegin(); item != items_.rend(); ++item) {
        spare_.push_back(std::move(*item));
    }
    items_.clear();
    slots_.clear();
    indexed_ = 0;
}

TTagItemDetail& TTagItemList::Items(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *items_[static_cast<size_t>(index)];
}

void TTagItemList::IndexItem(size_t position) const {
    const std::string& tag = items_[position]->Tag;
    const size_t mask = slots_.size() - 1;
    const size_t hash = TKeyHash{}(tag);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const size_t entry = slots_[slot];
        if (entry == 0) {
            slots_[slot] = position + 1;
            return;
        }
        if (items_[entry - 1]->Tag == tag) return;  // an earlier item has the tag
    }
}

void TTagItemList::IndexNewItems() const {
    if (indexed_ == items_.size()) return;
    if (slots_.size() < 2 * items_.size()) {
        // Grown to four times the items, so the table is rebuilt only when the list doubles.
        // Rebuilding enters the items in list order: each tag keeps its first item.
        slots_.assign(std::bit_ceil(4 * items_.size()), 0);
        indexed_ = 0;
    }
    for (; indexed_ < items_.size(); ++indexed_) IndexItem(indexed_);
}

int TTagItemList::IndexOfTag(std::string_view tag) const {
    if (items_.size() <= kDirectSearchItems) {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i]->Tag == tag) return static_cast<int>(i);
        }
        return -1;
    }
    IndexNewItems();
    const size_t mask = slots_.size() - 1;
    const size_t hash = TKeyHash{}(tag);
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const size_t entry = slots_[slot];
        if (entry == 0) return -1;
        if (items_[entry - 1]->Tag == tag) return static_cast<int>(entry - 1);
    }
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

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
    if (count_ < items_.size()) {
        // The spare storage at count_ moves to the end.
        items_.push_back(std::move(items_[count_]));
        items_[count_] = std::move(item);
    } else {
        // Room for a few items at once: most lists are short (an occurrence of a group).
        if (items_.capacity() == 0) items_.reserve(kDirectSearchItems / 2);
        items_.push_back(std::move(item));
    }
    return static_cast<int>(count_++);
}

TTagItemDetail& TTagItemList::NewItem() {
    if (count_ == items_.size()) return Items(Add(std::make_unique<TTagItemDetail>()));
    TTagItemDetail& item = *items_[count_];
    item.Clear();  // keeps the texts' storage
    item.owner_ = this;
    item.position_ = static_cast<int>(count_++);
    return item;
}

void TTagItemList::Clear() {
    items_.clear();
    count_ = 0;
    slots_.clear();
    indexed_ = 0;
}

void TTagItemList::ClearForRefill() {
    count_ = 0;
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
            slots_[slot] = static_cast<std::uint32_t>(position + 1);
            return;
        }
        if (items_[entry - 1]->Tag == tag) return;  // an earlier item has the tag
    }
}

void TTagItemList::IndexNewItems() const {
    if (indexed_ == count_) return;
    if (slots_.size() < 2 * count_) {
        // Grown to four times the items, so the table is rebuilt only when the list doubles.
        // Rebuilding enters the items in list order: each tag keeps its first item.
        slots_.assign(std::bit_ceil(4 * count_), 0);
        indexed_ = 0;
    }
    for (; indexed_ < count_; ++indexed_) IndexItem(indexed_);
}

int TTagItemList::IndexOfTag(std::string_view tag) const {
    if (count_ <= kDirectSearchItems) {
        for (size_t i = 0; i < count_; ++i) {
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
    return next < count_ ? items_[next].get() : nullptr;
}

}  // namespace tn

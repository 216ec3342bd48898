// Tag items: one parsed "^" line of an ELS text (tag, value and the field's description), and
// the ordered list of a text's items, which owns them.
//
// The list answers the rules' lookups in constant time: the first item of a tag through a hash
// index, and an item's successor through the position the item keeps from its Add.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/formdata/LookupKeys.h"

namespace tn {

class TTagItemList;

class TTagItemDetail {
  public:
    // The field's description; "Invalid / unknown item" for a tag without a specification row,
    // "End of file" for the closing ZZZ.
    std::string Description;
    // The three-letter ELS tag as it appeared in the text.
    std::string Tag;
    // The value; may be empty.
    std::string Value;

    TTagItemDetail() = default;
    // A copy carries Description, Tag and Value only: it belongs to no list.
    TTagItemDetail(const TTagItemDetail& source);
    // Same as Assign: the item stays in the list it belongs to.
    TTagItemDetail& operator=(const TTagItemDetail& source);

    // Copies Description, Tag and Value; Owner is not copied.
    void Assign(const TTagItemDetail& source);
    // Empties Description, Tag and Value.
    void Clear();

    // The list the item was added to; null for an item of no list.
    TTagItemList* Owner() const { return owner_; }
    // The item after this one in its Owner list; null for the last item or an item of no list.
    TTagItemDetail* Next() const;

  private:
    friend class TTagItemList;
    TTagItemList* owner_ = nullptr;
    int position_ = -1;  // position in owner_, set by TTagItemList::Add
};

// An ordered list of tag items, in order of addition (text order). It owns its items; lookups
// return pointers that stay owned by the list.
//
// The tag index reads an item's Tag at the first lookup after the item was added, so set Tag
// before that (before Add, or right after NewItem) and do not change it afterwards.
class TTagItemList {
  public:
    TTagItemList() = default;
    // Items point back at their list, so a list is neither copied nor moved.
    TTagItemList(const TTagItemList&) = delete;
    TTagItemList& operator=(const TTagItemList&) = delete;

    // Appends item (REQUIRES non-null), makes this list its Owner; returns its position.
    int Add(std::unique_ptr<TTagItemDetail> item);
    // Appends an empty item and returns it.
    TTagItemDetail& NewItem();
    // Destroys every item.
    void Clear();
    // Empties the list as Clear does, but keeps the items' storage: the following NewItem calls
    // hand it out again (emptied), so a list that is refilled over and over stops allocating.
    // The removed items must no longer be used, as after Clear.
    void ClearForRefill();

    int Count() const { return static_cast<int>(count_); }
    // REQUIRES 0 <= index < Count(), else EListError.
    TTagItemDetail& Items(int index) const;

    // Position of the first item whose Tag equals tag exactly (letter case counts); -1 if none.
    int IndexOfTag(std::string_view tag) const;
    // The item at IndexOfTag(tag); null if none.
    TTagItemDetail* FindTag(std::string_view tag) const;
    // The item after item; null when item is null, the last item, or not an item of this list.
    TTagItemDetail* NextItem(const TTagItemDetail* item) const;

  private:
    // Adds the items appended since the last lookup to the index, growing it as needed.
    void IndexNewItems() const;
    // Enters the item at position into the index unless an earlier item has its tag.
    void IndexItem(size_t position) const;

    // The list's items in [0, count_); beyond count_ the storage of items removed by
    // ClearForRefill, handed out again by NewItem in the same order.
    std::vector<std::unique_ptr<TTagItemDetail>> items_;
    size_t count_ = 0;
    // The tag index of items_[0, indexed_): an open-addressed hash table (linear probing) of
    // positions. A slot holds 1 + the position of the first item of a tag, 0 when free. Its size
    // is a power of two and at least twice the indexed items, so every probe run ends at a free
    // slot. Lists of few items are searched directly and leave it empty.
    mutable std::vector<std::uint32_t> slots_;
    mutable size_t indexed_ = 0;
};

}  // namespace tn

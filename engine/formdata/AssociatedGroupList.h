// One repeating group of an ELS text (such as the DJ claim lines IJK and GLW) split into its
// occurrences, with a value column per tag of the group.
//
// A group holds its occurrences' items in one of two ways, chosen by the first item added after
// ClearOccurrences: as copies (AddItem, AddOccurrence, NewOccurrence), or as positions of items
// of a source (AddItemAt), which is how the validation controller splits a parsed text without
// copying it. Lookups (Count, ItemCount, FindItem, TagValues) answer alike for both.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formdata/TagItemList.h"
#include "engine/formdata/TagItemSource.h"

namespace tn {

class TAssociatedGroupList {
  public:
    // The group's tags in specification order (for DJ: "IJK", "GLW").
    std::vector<std::string> TagNames;
    // The occurrence that group-aware lookups use; -1 for none.
    int CurrentOccurrence = -1;

    TAssociatedGroupList() = default;
    TAssociatedGroupList(const TAssociatedGroupList&) = delete;
    TAssociatedGroupList& operator=(const TAssociatedGroupList&) = delete;

    // Appends an occurrence (REQUIRES non-null); returns its position. A group holding
    // references fails with ETaxError "Group holds references", as do NewOccurrence and AddItem.
    int AddOccurrence(std::unique_ptr<TTagItemList> occurrence);
    // Appends a new empty occurrence and returns it.
    TTagItemList& NewOccurrence();
    // Appends empty occurrences until occurrence exists, then appends to it a copy of item
    // (Description, Tag and Value). occurrence < 0 fails with EListError.
    void AddItem(const TTagItemDetail& item, int occurrence);
    // Appends the item at position of source, not a copy, to occurrence, which is the last
    // occurrence or a new one (empty occurrences are appended up to it): no copy and no
    // allocation per item. The source must keep its items, unchanged, until ClearOccurrences,
    // and every item of the group must come from the same source. occurrence before the last
    // one fails with EListError; a group holding copies fails with ETaxError "Group holds
    // copies", another source with ETaxError "Group refers to another source".
    void AddItemAt(const TTagItemSource& source, int position, int occurrence);
    // Destroys every occurrence (and forgets the items referred to); TagNames,
    // CurrentOccurrence and the columns stay. The storage is kept for the next filling.
    void ClearOccurrences();

    int Count() const { return static_cast<int>(source_ ? starts_.size() : lists_.size()); }
    // Number of items of an occurrence. REQUIRES 0 <= index < Count(), else EListError.
    int ItemCount(int index) const;
    // The first item of occurrence index whose Tag equals tag exactly (letter case counts);
    // null when it has none. REQUIRES 0 <= index < Count(), else EListError. An item referred
    // to is the source's Item, valid as long as the source says.
    const TTagItemDetail* FindItem(int index, std::string_view tag) const;
    // The positions in the source of the items of an occurrence referred to, in order; empty
    // in a group of copies. REQUIRES 0 <= occurrence < Count(), else EListError.
    std::span<const int> Positions(int occurrence) const;
    // The position in the source of item index (0 <= index < ItemCount(occurrence)) of an
    // occurrence referred to; -1 in a group of copies. Bad positions fail with EListError.
    int ItemPosition(int occurrence, int index) const;
    // The occurrence as a tag item list. REQUIRES 0 <= index < Count(), else EListError.
    // For an occurrence referred to it is a list of copies of its items, made at the first
    // call after the occurrence was filled (for readers of the whole list; lookups use
    // FindItem).
    TTagItemList& Occurrence(int index) const;

    // The column of tag: one entry per occurrence, in order, holding the Value of the
    // occurrence's first item of tag (compared exactly), or empty text when it has none.
    // tag is looked up in TagNames without regard to ASCII letter case; a tag that is not
    // there fails with ETaxError "Unknown or invalid tag found in TagValues function".
    // The column stays owned by the group and is refilled by the next call for the same tag;
    // all columns are made anew when TagNames has changed in size since the last call.
    const std::vector<std::string>& TagValues(std::string_view tag);

  private:
    // The positions of occurrence index: [PositionsBegin, PositionsEnd) of positions_.
    size_t PositionsBegin(size_t index) const { return starts_[index]; }
    size_t PositionsEnd(size_t index) const {
        return index + 1 < starts_.size() ? starts_[index + 1] : positions_.size();
    }

    // Occurrences of copies, or (source_ set) the copies Occurrence made of occurrences
    // referred to.
    mutable std::vector<std::unique_ptr<TTagItemList>> lists_;
    // The source of the items referred to; null for a group of copies (or an empty group).
    const TTagItemSource* source_ = nullptr;
    // Positions in source_ of the items of every occurrence in order; occurrence k's begin at
    // starts_[k].
    std::vector<int> positions_;
    std::vector<size_t> starts_;
    std::vector<std::vector<std::string>> columns_;  // one per entry of TagNames
};

}  // namespace tn

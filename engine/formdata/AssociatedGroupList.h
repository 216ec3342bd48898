// One repeating group of an ELS text (such as the DJ claim lines IJK and GLW) split into its
// occurrences, with a value column per tag of the group.
//
// A group holds its occurrences' items in one of two ways, chosen by the first item added after
// ClearOccurrences: as copies (AddItem, AddOccurrence, NewOccurrence), or as references to
// items owned by another list (AddItemRef), which is how the validation controller splits a
// parsed text without copying it. Lookups (Count, FindItem, TagValues) answer alike for both.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/formdata/TagItemList.h"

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
    // Appends item itself, not a copy, to occurrence, which is the last occurrence or a new
    // one (empty occurrences are appended up to it): no copy and no allocation per item. The
    // item stays owned by its list, which must keep it, unchanged, until ClearOccurrences.
    // occurrence before the last one fails with EListError; a group holding copies fails with
    // ETaxError "Group holds copies".
    void AddItemRef(const TTagItemDetail& item, int occurrence);
    // Destroys every occurrence (and forgets the referenced items); TagNames,
    // CurrentOccurrence and the columns stay. The storage is kept for the next filling.
    void ClearOccurrences();

    int Count() const { return static_cast<int>(referencing_ ? starts_.size() : lists_.size()); }
    // Number of items of an occurrence. REQUIRES 0 <= index < Count(), else EListError.
    int ItemCount(int index) const;
    // The first item of occurrence index whose Tag equals tag exactly (letter case counts);
    // null when it has none. REQUIRES 0 <= index < Count(), else EListError.
    const TTagItemDetail* FindItem(int index, std::string_view tag) const;
    // The occurrence as a tag item list. REQUIRES 0 <= index < Count(), else EListError.
    // For an occurrence of references it is a list of copies of its items, made at the first
    // call after the group was filled (for readers of the whole list; lookups use FindItem).
    TTagItemList& Occurrence(int index) const;

    // The column of tag: one entry per occurrence, in order, holding the Value of the
    // occurrence's first item of tag (compared exactly), or empty text when it has none.
    // tag is looked up in TagNames without regard to ASCII letter case; a tag that is not
    // there fails with ETaxError "Unknown or invalid tag found in TagValues function".
    // The column stays owned by the group and is refilled by the next call for the same tag;
    // all columns are made anew when TagNames has changed in size since the last call.
    const std::vector<std::string>& TagValues(std::string_view tag);

  private:
    // The items of occurrence index: [first, last) of refs_. REQUIRES referencing_.
    size_t RefsBegin(size_t index) const { return starts_[index]; }
    size_t RefsEnd(size_t index) const {
        return index + 1 < starts_.size() ? starts_[index + 1] : refs_.size();
    }

    // Occurrences of copies, or (referencing_) the copies Occurrence made of referenced ones.
    mutable std::vector<std::unique_ptr<TTagItemList>> lists_;
    // Referenced items of every occurrence in order; occurrence k's begin at starts_[k].
    std::vector<const TTagItemDetail*> refs_;
    std::vector<size_t> starts_;
    bool referencing_ = false;
    std::vector<std::vector<std::string>> columns_;  // one per entry of TagNames
};

}  // namespace tn

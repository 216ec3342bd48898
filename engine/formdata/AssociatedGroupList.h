// One repeating group of an ELS text (such as the DJ claim lines IJK and GLW) split into its
// occurrences, with a value column per tag of the group.
#pragma once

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

    // Appends an occurrence (REQUIRES non-null); returns its position.
    int AddOccurrence(std::unique_ptr<TTagItemList> occurrence);
    // Appends a new empty occurrence and returns it.
    TTagItemList& NewOccurrence();
    // Appends empty occurrences until occurrence exists, then appends to it a copy of item
    // (Description, Tag and Value). occurrence < 0 fails with EListError.
    void AddItem(const TTagItemDetail& item, int occurrence);
    // Destroys every occurrence; TagNames, CurrentOccurrence and the columns stay.
    void ClearOccurrences();

    int Count() const { return static_cast<int>(occurrences_.size()); }
    // REQUIRES 0 <= index < Count(), else EListError.
    TTagItemList& Occurrence(int index) const;

    // The column of tag: one entry per occurrence, in order, holding the Value of the
    // occurrence's first item of tag (compared exactly), or empty text when it has none.
    // tag is looked up in TagNames without regard to ASCII letter case; a tag that is not
    // there fails with ETaxError "Unknown or invalid tag found in TagValues function".
    // The column stays owned by the group and is refilled by the next call for the same tag;
    // all columns are made anew when TagNames has changed in size since the last call.
    const std::vector<std::string>& TagValues(std::string_view tag);

  private:
    std::vector<std::unique_ptr<TTagItemList>> occurrences_;
    std::vector<std::vector<std::string>> columns_;  // one per entry of TagNames
};

}  // namespace tn

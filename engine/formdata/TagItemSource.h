// Tag items read by position from a store that does not keep each of them as a TTagItemDetail
// (the validation controller's parsed text), so that a repeating group can refer to them
// instead of holding copies.
#pragma once

#include <string_view>

namespace tn {

class TTagItemDetail;

class TTagItemSource {
  public:
    virtual ~TTagItemSource() = default;

    // REQUIRES 0 <= position < the source's number of items, for every operation.
    virtual std::string_view ItemTag(int position) const = 0;
    virtual std::string_view ItemValue(int position) const = 0;
    // The item at position as a tag item of no list. The reference stays valid while the
    // source's text stays the same and no other occurrence of the group being walked is
    // selected.
    virtual const TTagItemDetail& Item(int position) const = 0;
    // Copies the item at position (Description, Tag and Value) into item.
    virtual void CopyItem(int position, TTagItemDetail& item) const = 0;

  protected:
    TTagItemSource() = default;
    TTagItemSource(const TTagItemSource&) = default;
    TTagItemSource& operator=(const TTagItemSource&) = default;
};

}  // namespace tn

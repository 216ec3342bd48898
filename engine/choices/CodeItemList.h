// Code choice lists: the codes a user may pick for one coded ELS field, each with the
// description shown beside it, checked once at construction to cover that field's valid values
// in the ATO table exactly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tn {

class TItemDetailList;

class TCodeItem {
  public:
    TCodeItem(std::string code, std::string description)
        : Code(std::move(code)), CodeDescription(std::move(description)) {}

    std::string Code;             // as sent in the ELS text, e.g. "CAT1"
    std::string CodeDescription;  // what the user sees beside the code
};

// A list of code items for one tag. A subclass defines its items in DefineItems; its
// constructor calls Build, so a constructed list is complete and verified and never changes.
class TCodeItemList {
  public:
    virtual ~TCodeItemList() = default;
    TCodeItemList(const TCodeItemList&) = delete;
    TCodeItemList& operator=(const TCodeItemList&) = delete;

    const std::string& Tag() const { return tag_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // REQUIRES 0 <= index < Count(), else EListError.
    const TCodeItem& Items(int index) const;

    // The first item whose code equals `code` without regard to ASCII letter case, written
    // through `format` with the item's code for the first "%s" and its description for the
    // second ("%s - %s" gives "CAT1 - Re-refined Base Oil"); empty when no item matches.
    std::string DisplayText(std::string_view code, std::string_view format) const;
    // The code of the first item whose DisplayText equals `displayText` without regard to
    // ASCII letter case; empty when none does.
    std::string CodeOf(std::string_view displayText, std::string_view format) const;

  protected:
    TCodeItemList() = default;

    // Sets the tag and adds the items.
    virtual void DefineItems() = 0;

    // Runs DefineItems, then verifies the items against the valid values of the tag in the
    // shared F05 table (or in `table` when given). Raises ETaxError (EConvertError for a code
    // that must be a number and is not) when they do not cover those values exactly.
    void Build(const TItemDetailList* table = nullptr);

    void SetTag(std::string_view tag) { tag_ = tag; }
    // Appends an item with the texts as given. Raises ETaxError "Cannot add code item when
    // either item or value is empty" when either is empty after trimming.
    void AddCode(std::string_view code, std::string_view description);

  private:
    std::string tag_;
    std::vector<std::unique_ptr<TCodeItem>> items_;
};

// Writes `format` with `first` in place of its first "%s" and `second` in place of its second;
// "%%" gives "%", any other '%' and further "%s" are copied as they stand.
std::string FormatCodeText(std::string_view format, std::string_view first,
                           std::string_view second);

}  // namespace tn

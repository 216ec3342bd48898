// Keyed reference-table entries and the ordered list of a table's entries.
//
// An entry's value specification is its allowed values as written in the table: items
// separated by commas and blanks, each a single value or an integer range "lo..hi". The items
// are split out once, when the entry is set, so lookups only compare.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/formdata/LookupKeys.h"

namespace tn {

class TItemDetail {
  public:
    TItemDetail() = default;
    TItemDetail(std::string_view key, std::string_view valueSpec) { SetItem(key, valueSpec); }
    virtual ~TItemDetail() = default;

    // Empties Key and ValueSpec and drops their items.
    virtual void Clear();
    // Sets both texts and splits valueSpec into its items:
    // - separators are commas and blanks (' '); blanks around a comma, and runs of blanks,
    //   count as one separator; blanks at both ends are ignored;
    // - an item may be enclosed in double quotes to hold commas or blanks ("" inside quotes
    //   stands for one quote; a quote left open runs to the end of the text);
    // - consecutive commas enclose an empty item, and a comma at the end (trailing blanks
    //   aside) adds an empty item.
    // "01, 03..10" gives "01" and "03..10".
    void SetItem(std::string_view key, std::string_view valueSpec);

    const std::string& Key() const { return key_; }
    const std::string& ValueSpec() const { return valueSpec_; }
    // The items of ValueSpec in order.
    const std::vector<std::string>& Values() const { return values_; }

    // True when one of the items matches value:
    // - an item without ".." when it equals value exactly (letter case counts, no trimming);
    // - a range item (lo before its first "..", hi after it) when value, lo and hi are all
    //   integers (optional leading blanks, optional sign, decimal digits), lo <= value <= hi,
    //   and, when lo has more than one character and begins with '0', value is written with
    //   exactly as many digits as lo, zero-padded: "05" matches "01..12" but "5" does not,
    //   while "05" matches "1..12".
    bool Matches(std::string_view value) const;

  private:
    // How an item of Values() is matched.
    struct TMatchRule {
        bool IsRange = false;
        bool RangeUsable = false;  // lo and hi are both integers
        long long Lo = 0;
        long long Hi = 0;
        size_t PadWidth = 0;  // digits a value must be written with; 0: any
    };

    std::string key_;
    std::string valueSpec_;
    std::vector<std::string> values_;
    std::vector<TMatchRule> rules_;  // parallel to values_
    bool hasUsableRange_ = false;
};

// A row of a fixed table: key and value specification, both static text. A null ValueSpec
// marks a key whose values have not been entered yet.
struct TTableRow {
    const char* Key;
    const char* ValueSpec;
};

// An ordered list of entries, which it owns. Each table subclass fills it in LoadItems, run
// by its constructor, so a table object is complete from construction on.
//
// Lookups go to the first entry of a key through hash indexes kept by Add: entries are
// immutable once added.
class TItemDetailList {
  public:
    virtual ~TItemDetailList() = default;
    TItemDetailList(const TItemDetailList&) = delete;
    TItemDetailList& operator=(const TItemDetailList&) = delete;

    // Replaces the contents with the table's fixed entries.
    virtual void LoadItems() = 0;

    // Destroys every entry.
    void Clear();
    // Appends entry (REQUIRES non-null); returns its position.
    int Add(std::unique_ptr<TItemDetail> entry);
    // Appends a new entry made of key and valueSpec and returns it.
    const TItemDetail& NewItem(std::string_view key, std::string_view valueSpec);

    int Count() const { return static_cast<int>(entries_.size()); }
    // REQUIRES 0 <= index < Count(), else EListError.
    const TItemDetail& Items(int index) const;

    // Matches(value) of the first entry whose Key equals key exactly (letter case counts);
    // false when there is none.
    bool IsValid(std::string_view key, std::string_view value) const;
    // Position of the first entry whose Key equals key without regard to ASCII letter case;
    // -1 when there is none.
    int IndexOf(std::string_view key) const;
    // For the first entry whose Key equals key without regard to ASCII letter case: replaces
    // target's contents with the entry's Values() and returns true. Else returns false and
    // leaves target unchanged.
    bool ValuesOf(std::string_view key, std::vector<std::string>& target) const;

  protected:
    TItemDetailList() = default;

  private:
    using TKeyIndex = std::unordered_map<std::string, int, TKeyHash, std::equal_to<>>;

    std::vector<std::unique_ptr<TItemDetail>> entries_;
    TKeyIndex firstByKey_;       // exact key -> position of its first entry
    TKeyIndex firstByUpperKey_;  // upper-case key -> position of its first entry
};

}  // namespace tn

// The value store of a form: an ordered list of entries, each a text that may also hold a
// list of its own (a list-valued field such as the DJ claim lines). Lists nest: an item of a
// list may hold a list too, which the form file format keeps.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tn {

class TValueList;

struct TValueEntry {
    std::string Text;
    std::unique_ptr<TValueList> List;  // owned; null when the entry holds no list

    TValueEntry();
    explicit TValueEntry(std::string text);
    TValueEntry(TValueEntry&&) noexcept;
    TValueEntry& operator=(TValueEntry&&) noexcept;
    ~TValueEntry();
};

class TValueList {
  public:
    TValueList() = default;
    TValueList(std::initializer_list<std::string> texts);
    TValueList(const TValueList&) = delete;
    TValueList& operator=(const TValueList&) = delete;

    int Count() const { return static_cast<int>(entries_.size()); }
    // REQUIRES 0 <= index < Count(), else EListError "List index out of bounds (index)".
    const std::string& Strings(int index) const;
    void SetString(int index, std::string text);
    int Add(std::string text);
    void Delete(int index);
    void Clear() { entries_.clear(); }
    void Reserve(int count) { entries_.reserve(static_cast<size_t>(count)); }
    // Appends empty entries until position index exists (does nothing for index < Count()).
    void Extend(int index);

    TValueEntry& Entry(int index);
    const TValueEntry& Entry(int index) const;
    TValueEntry& Append(TValueEntry entry);

    // The texts in order, and replacement of the whole list by texts (nested lists dropped).
    std::vector<std::string> Texts() const;
    void Assign(const std::vector<std::string>& texts);

  private:
    std::vector<TValueEntry> entries_;
};

}  // namespace tn

// The cache of all values of a tag: one detail per tag, holding the tag's values in text
// order, and the list of those details, which owns them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/formdata/LookupKeys.h"

namespace tn {

class TTagMultiValueDetail {
  public:
    std::string Tag;
    std::vector<std::string> Values;  // in text order

    virtual ~TTagMultiValueDetail() = default;
    // Empties Tag and Values.
    virtual void Clear();
};

// The tag index reads a detail's Tag when the detail is added: set Tag before Add and do not
// change it afterwards. Values may be filled at any time.
class TTagMultiValueList {
  public:
    TTagMultiValueList() = default;
    TTagMultiValueList(const TTagMultiValueList&) = delete;
    TTagMultiValueList& operator=(const TTagMultiValueList&) = delete;

    // Appends detail (REQUIRES non-null); returns its position.
    int Add(std::unique_ptr<TTagMultiValueDetail> detail);
    // Destroys every detail.
    void Clear();

    int Count() const { return static_cast<int>(details_.size()); }
    // REQUIRES 0 <= index < Count(), else EListError.
    TTagMultiValueDetail& Items(int index) const;

    // The Values of the first detail whose Tag equals tag without regard to ASCII letter
    // case; null when there is none.
    const std::vector<std::string>* FindValues(std::string_view tag) const;
    std::vector<std::string>* FindValues(std::string_view tag);

  private:
    std::vector<std::unique_ptr<TTagMultiValueDetail>> details_;
    // Upper-case tag -> its first detail.
    std::unordered_map<std::string, TTagMultiValueDetail*, TKeyHash, std::equal_to<>> firstByTag_;
};

}  // namespace tn

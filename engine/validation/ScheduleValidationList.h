// A list of schedule validators. The controller keeps two: Schedules, which owns one validator
// per schedule of its ELS text, and SelectedSchedules, a non-owning result list.
#pragma once

#include <vector>

namespace tn {

class TValidationControl;

class TScheduleValidationList {
  public:
    // owner: the controller that created the list. ownsItems: the list frees its items and
    // makes owner their Parent.
    TScheduleValidationList(TValidationControl* owner, bool ownsItems);
    ~TScheduleValidationList();
    TScheduleValidationList(const TScheduleValidationList&) = delete;
    TScheduleValidationList& operator=(const TScheduleValidationList&) = delete;

    // Appends item and returns its position. An owning list takes over item (which must have
    // been allocated with new) and sets its Parent to the owner.
    int Add(TValidationControl* item);
    // Empties the list; an owning list frees its items first.
    void Clear();

    int Count() const { return static_cast<int>(items_.size()); }
    // REQUIRES 0 <= index < Count(), else EListError.
    TValidationControl& Items(int index) const;

    TValidationControl* Owner() const { return owner_; }
    bool OwnsItems() const { return ownsItems_; }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

  private:
    std::vector<TValidationControl*> items_;
    TValidationControl* owner_;
    bool ownsItems_;
};

}  // namespace tn

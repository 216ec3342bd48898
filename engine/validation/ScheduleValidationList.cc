/*
 * Holds schedule controllers by pointer; only an owning list sets their Parent and deletes them.
 */
#include "engine/validation/ScheduleValidationList.h"

#include "engine/text/Errors.h"
#include "engine/validation/ValidationControl.h"

namespace tn {

TScheduleValidationList::TScheduleValidationList(TValidationControl* owner, bool ownsItems)
    : owner_(owner), ownsItems_(ownsItems) {}

TScheduleValidationList::~TScheduleValidationList() {
    Clear();
}

int TScheduleValidationList::Add(TValidationControl* item) {
    if (ownsItems_) item->parent_ = owner_;
    items_.push_back(item);
    return Count() - 1;
}

void TScheduleValidationList::Clear() {
    // A non-owning list just forgets its pointers and leaves the validators to the owning list.
    if (ownsItems_) {
        for (TValidationControl* item : items_) delete item;
    }
    items_.clear();
}

TValidationControl& TScheduleValidationList::Items(int index) const {
    // Index -1 and index Count() both raise the list error.
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *items_[static_cast<size_t>(index)];
}

}  // namespace tn

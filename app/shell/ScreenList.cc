/*
 * Names the screen classes, builds the DJ form's fixed screen list under a size limit, and forms
 * the error text for a screen index that names no screen class.
 */
#include "app/shell/ScreenList.h"

#include "engine/text/Errors.h"

namespace tn {

const char* ScreenClassName(TScreenClass screenClass) {
    switch (screenClass) {
        case TScreenClass::Details:
            return "TfmDetails";
        case TScreenClass::Validation:
            return "TfmValidation";
        case TScreenClass::Finalisation:
            return "TfmFinalisation";
    }
    // Only for a value outside the enumeration.
    return "";
}

void TScreenList::Add(TScreenEntry entry) {
    // Checked before the push, so at most kMaxScreenEntries (5) entries are kept; the DJ list
    // below adds four.
    if (static_cast<int>(entries_.size()) >= kMaxScreenEntries)
        throw ETaxError("ScreenArray size mismatch");
    entries_.push_back(std::move(entry));
}

TScreenList BuildDJScreenList() {
    TScreenList list;
    list.Add({"Claim Details", "0", "", true, 1});
    list.Add({"Validation", "1", "", true, 1});
    list.Add({"Finalise Form", "2", "", true, 1});
    list.Add({"Print", kPrintTag, "", true, 1});
    return list;
}

std::string ScreenIndexError(int n) {
    // For example n 2 gives an empty string, n 3 or -1 gives "Screen index (3) out of bounds" or
    // "Screen index (-1) out of bounds".
    if (n >= 0 && n < kScreenClassCount) return {};
    return "Screen index (" + std::to_string(n) + ") out of bounds";
}

}  // namespace tn

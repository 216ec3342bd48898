/*
 * Keeps only the first finding for each message text, using the set of texts already listed; later
 * duplicates return false and are not appended.
 */
#include "app/shell/ValidationScreenErrorList.h"

namespace tn {

bool TValidationScreenErrorList::Add(const std::string& code, const std::string& text,
                                     const std::string& tag, int occurrence) {
    if (!texts_.insert(text).second) return false;
    entries_.emplace_back(tag, code, text, occurrence);
    return true;
}

}  // namespace tn

/*
 * Builds the one message text used for a bad list position.
 */
#include "engine/text/Errors.h"

namespace tn {

void ThrowListIndexError(long long index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace tn

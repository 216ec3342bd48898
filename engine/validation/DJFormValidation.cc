/*
 * Builds the DJ validator over specification tables that are made once and shared.
 */
#include "engine/validation/DJFormValidation.h"

namespace tn {

TDJFormValidation::TDJFormValidation() {
    static const auto tables = MakeSpecTables(MakeSpecList<TDJFormSpecList>());
    ShareSpec(tables);
}

}  // namespace tn

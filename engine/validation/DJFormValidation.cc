#include "engine/validation/DJFormValidation.h"

namespace tn {

TDJFormValidation::TDJFormValidation() {
    SetSpec(MakeSpecList<TDJFormSpecList>());
}

}  // namespace tn

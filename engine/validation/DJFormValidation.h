// The validator of the DJ form (Product Stewardship (Oil) claim): the generic controller
// with the DJ field specification. The DJ rules all run from the field walk; the form adds
// no checks of its own, and it has no address, name or installation-setting rules.
#pragma once

#include "engine/validation/ValidationControl.h"

namespace tn {

class TDJFormValidation : public TValidationControl {
  public:
    TDJFormValidation();
    void CheckFormRules() override {}
};

}  // namespace tn

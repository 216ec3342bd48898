// The error of the FoxPro table reader: a table or index that is missing, truncated or
// damaged, or a tag, field or key expression it does not have.
#pragma once

#include "engine/text/Errors.h"

namespace tn::dbf {

class EDbfError : public ETaxError {
  public:
    using ETaxError::ETaxError;
    const char* ClassName() const noexcept override { return "EDbfError"; }
};

}  // namespace tn::dbf

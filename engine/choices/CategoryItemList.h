// The oil categories of a DJ claim line (tag IJK), shown in the claim grid and the report.
#pragma once

#include "engine/choices/CodeItemList.h"

namespace tn {

class TCategoryItemList final : public TCodeItemList {
  public:
    // Raises ETaxError when the categories no longer match the IJK values of the F05 table.
    TCategoryItemList() { Build(); }

  protected:
    void DefineItems() override;
};

}  // namespace tn

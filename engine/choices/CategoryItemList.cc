/*
 * Defines the ten claim categories (tag IJK) with the descriptions shown beside them. Build in the
 * base constructor runs this and then checks the codes against the IJK values of the F05 table, so
 * adding, dropping or renaming a code raises ETaxError.
 */
#include "engine/choices/CategoryItemList.h"

namespace tn {

void TCategoryItemList::DefineItems() {
    // The tag must be set before the items are checked, or construction fails with "Tag has not
    // been set".
    SetTag("IJK");
    AddCode("CAT1", "Re-refined Base Oil");
    AddCode("CAT2", "Other Re-refined Base Oils");
    AddCode("CAT3", "Diesel Fuels");
    AddCode("CAT4", "Diesel Extenders");
    AddCode("CAT5", "High Grade Industrial  Burner Oils");  // two blanks, as the ATO names it
    AddCode("CAT6", "Low Grade Industrial Burner Oils");
    AddCode("CAT8", "Eligible Oil for a Specified Use");
    AddCode("AB01", "Additional Benefit for FY 2006/07");
    AddCode("AB02", "Additional Benefit for FY 2007/08");
    AddCode("AB03", "Additional Benefit for FY 2008/09");
}

}  // namespace tn

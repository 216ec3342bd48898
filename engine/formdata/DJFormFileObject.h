// The form file object of the ATO DJ form (Product Stewardship (Oil) claim, 2008).
#pragma once

#include "engine/formdata/FormFileObject.h"

namespace tn {

// Field numbers of the DJ form.
namespace djfield {
inline constexpr int kTestReturn = 2;      // "Y" for a test return
inline constexpr int kTaxAgentNumber = 3;  // AAE
inline constexpr int kAbnForEls = 4;       // EBN, derived from kAbn
inline constexpr int kAbnDivision = 5;     // ECY
inline constexpr int kClaimType = 8;       // IJO, always "CLM"
inline constexpr int kDeclarationEls = 9;  // FGO, derived from kDeclarationDate
inline constexpr int kMinutes = 10;        // FCT
inline constexpr int kClientReference = 12;
inline constexpr int kClientName = 13;
inline constexpr int kAbn = 14;              // as entered, may hold spaces
inline constexpr int kPeriodFrom = 15;       // dd/mm/yyyy
inline constexpr int kPeriodTo = 16;         // dd/mm/yyyy
inline constexpr int kDeclarationDate = 17;  // dd/mm/yyyy
inline constexpr int kPeriodFromEls = 18;    // IJM, derived from kPeriodFrom
inline constexpr int kPeriodToEls = 19;      // IJN, derived from kPeriodTo
inline constexpr int kClaimLines = 20;       // list: code, quantity, code, quantity, ...
inline constexpr int kSigned = 21;
inline constexpr int kContactName = 22;
inline constexpr int kContactArea = 23;
inline constexpr int kContactPhone = 24;
}  // namespace djfield

class TDJFormFileObject : public TFormFileObject {
  public:
    // Registers the DJ specification list and sets field 8 to "CLM". A following Load of an
    // existing or missing file empties the values again, "CLM" included.
    TDJFormFileObject();

    void SetTestReturn(bool flag) override;
    // Follows field 2: true exactly when it holds "Y".
    bool GetTestReturn() override;
    // Derives fields 18, 19, 9 (dates without "/") and 4 (ABN without spaces).
    void PrepareELS() override;
    void BuildELSLines() override;
    void RegisterELSSpecs() override;
};

}  // namespace tn

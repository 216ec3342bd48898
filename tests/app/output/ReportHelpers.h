// Helpers for tests of the claim report: a DJ form with claim lines, the category list, and
// searches of a page model.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/output/TdmPrintDJ.h"
#include "engine/choices/CategoryItemList.h"
#include "engine/formdata/DJFormFileObject.h"

namespace tn::test {

// The program's category list as the report sees it.
class ClaimCategories : public report::TCategoryLookup {
  public:
    std::string DisplayText(const std::string& code, const std::string& format) const override {
        return list_.DisplayText(code, format);
    }

  private:
    TCategoryItemList list_;
};

// A complete claim with `lines` claim lines (codes CAT1, CAT2, ... in turn, quantities 1000,
// 1001, ...).
void FillCompleteClaim(TDJFormFileObject& form, int lines);

// The report of the form, printed at a fixed time.
report::TReportDocument PrintClaim(TDJFormFileObject& form, bool formIsValid,
                                   const report::TCategoryLookup* categories);

struct FoundText {
    int Page = -1;
    const report::TReportText* Item = nullptr;
};
// The first text item equal to `text`, searching from page 0.
FoundText FindText(const report::TReportDocument& doc, const std::string& text);
int CountText(const report::TReportDocument& doc, const std::string& text);

}  // namespace tn::test

// Helpers for tests of the claim report: a DJ form with claim lines, a category lookup that
// behaves like the program's list, and searches of a page model.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/output/TdmPrintDJ.h"
#include "engine/formdata/DJFormFileObject.h"

namespace tn::test {

// The ten oil categories; codes compare without regard to case, the text keeps the code as
// the list holds it.
class FakeCategories : public report::TCategoryLookup {
  public:
    std::string DisplayText(const std::string& code, const std::string& format) const override;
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

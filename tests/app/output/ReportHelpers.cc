/*
 * Fills a DJ form with fixed values and a chosen number of claim lines, prints it through
 * TdmPrintDJ into a page model, and finds or counts text items in that model by exact match.
 */
#include "ReportHelpers.h"

namespace tn::test {

void FillCompleteClaim(TDJFormFileObject& form, int lines) {
    form.SetValue(djfield::kTaxAgentNumber, "12345678");
    form.SetValue(djfield::kAbn, "51 824 753 556");
    form.SetValue(djfield::kAbnDivision, "001");
    form.SetValue(djfield::kMinutes, "45");
    form.SetValue(djfield::kClientReference, "CLIENT-7");
    form.SetValue(djfield::kClientName, "Acme Oil Recyclers Pty Ltd");
    form.SetValue(djfield::kPeriodFrom, "01/07/2007");
    form.SetValue(djfield::kPeriodTo, "30/06/2008");
    form.SetValue(djfield::kDeclarationDate, "15/08/2008");
    form.SetValue(djfield::kContactName, "Jo Bloggs");
    form.SetValue(djfield::kContactArea, "02");
    form.SetValue(djfield::kContactPhone, "9876 5432");
    std::vector<std::string> claim;
    // The eight codes are cycled, so a ninth line uses CAT1 again with quantity 1008.
    const char* codes[] = {"CAT1", "CAT2", "CAT3", "CAT4", "CAT5", "CAT6", "CAT8", "AB01"};
    for (int i = 0; i < lines; ++i) {
        // The claim list is flat, a code then its quantity per line: three lines give six entries.
        claim.push_back(codes[i % 8]);
        claim.push_back(std::to_string(1000 + i));
    }
    form.SetList(djfield::kClaimLines, claim);
}

report::TReportDocument PrintClaim(TDJFormFileObject& form, bool formIsValid,
                                   const report::TCategoryLookup* categories) {
    report::TdmPrintDJ data;
    data.SetForm(form);
    data.SetCategoryList(categories);
    data.SetFormIsValid(formIsValid);
    // A fixed print time keeps the printed pages the same from run to run.
    data.SetPrintedAt("15/08/2008 10:30:00");
    return data.Print();
}

// The item pointer points into doc and lives only as long as it; when nothing matches, Page stays
// -1 and Item null.
FoundText FindText(const report::TReportDocument& doc, const std::string& text) {
    for (size_t p = 0; p < doc.Pages.size(); ++p)
        for (const auto& item : doc.Pages[p].Texts)
            if (item.Text == text) return {static_cast<int>(p), &item};
    return {};
}

// Only whole texts count; a text that merely contains `text` is not counted.
int CountText(const report::TReportDocument& doc, const std::string& text) {
    int count = 0;
    for (const auto& page : doc.Pages)
        for (const auto& item : page.Texts) count += item.Text == text ? 1 : 0;
    return count;
}

}  // namespace tn::test

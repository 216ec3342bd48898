// The claim report of a complete form with 20 claim lines: the page model built from the
// form, and the model written as PDF, Rich Text and Excel (in memory; the file sizes are
// reported as counters).
#include <benchmark/benchmark.h>

#include "app/output/RtfWriter.h"
#include "app/output/TdmPrintDJ.h"
#include "app/output/XlsWriter.h"
#include "app/output/qt/OffscreenGui.h"
#include "app/output/qt/PdfWriter.h"
#include "engine/choices/CategoryItemList.h"
#include "engine/formdata/DJFormFileObject.h"

namespace {

using namespace tn;

// Builds the form on the heap with twelve fields and 20 claim lines. The categories cycle through
// CAT1 to CAT6: i = 0 gives CAT1, i = 5 gives CAT6 and i = 6 gives CAT1 again, so each category
// appears several times.
std::unique_ptr<TDJFormFileObject> CompleteForm() {
    auto form = std::make_unique<TDJFormFileObject>();
    const std::pair<int, const char*> fields[] = {
        {djfield::kTaxAgentNumber, "12345678"}, {djfield::kAbn, "51 824 753 556"},
        {djfield::kAbnDivision, "001"},         {djfield::kMinutes, "45"},
        {djfield::kClientName, "Acme Oil Recyclers Pty Ltd"},
        {djfield::kClientReference, "CLIENT-7"}, {djfield::kPeriodFrom, "01/07/2007"},
        {djfield::kPeriodTo, "30/06/2008"},      {djfield::kDeclarationDate, "15/08/2008"},
        {djfield::kContactName, "Jo Bloggs"},    {djfield::kContactArea, "02"},
        {djfield::kContactPhone, "9876 5432"}};
    for (const auto& [n, text] : fields) form->SetValue(n, text);
    std::vector<std::string> claim;
    // The claim list is flat, a code followed by its amount, so 20 lines make 40 entries. The
    // amounts run from 1000 to 1000 + 37 × 19 = 1703.
    for (int i = 0; i < 20; ++i) {
        claim.push_back("CAT" + std::to_string(1 + i % 6));
        claim.push_back(std::to_string(1000 + 37 * i));
    }
    form->SetList(djfield::kClaimLines, claim);
    return form;
}

report::TReportDocument Report(TDJFormFileObject& form) {
    // Both statics are built on the first call only, so later iterations do not repeat the
    // category list's construction or its check against the F05 table.
    static const TCategoryItemList categories;
    static const report::TCategoryLookupOf<TCategoryItemList> categoryTexts(categories);
    report::TdmPrintDJ data;
    data.SetForm(form);
    data.SetCategoryList(&categoryTexts);
    // The report is told the form is valid; no validation is run here.
    data.SetFormIsValid(true);
    data.SetPrintedAt("15/08/2008 10:30:00");
    return data.Print();
}

void BM_BuildReport(benchmark::State& state) {
    auto form = CompleteForm();
    for (auto _ : state) benchmark::DoNotOptimize(Report(*form));
}
BENCHMARK(BM_BuildReport)->Unit(benchmark::kMicrosecond);

template <class Render>
void RunWriter(benchmark::State& state, Render render) {
    auto form = CompleteForm();
    size_t bytes = 0;
    for (auto _ : state) {
        const report::TReportDocument doc = Report(*form);
        bytes = static_cast<size_t>(render(doc).size());
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}

void BM_WritePdf(benchmark::State& state) {
    // Of the three writers here, only the PDF one calls EnsureGuiApplication first.
    report::EnsureGuiApplication();
    RunWriter(state, [](const report::TReportDocument& doc) { return report::RenderPdf(doc); });
}
BENCHMARK(BM_WritePdf)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& state) {
    RunWriter(state, [](const report::TReportDocument& doc) { return report::RenderRtf(doc); });
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

void BM_WriteXls(benchmark::State& state) {
    RunWriter(state, [](const report::TReportDocument& doc) { return report::RenderXls(doc); });
}
BENCHMARK(BM_WriteXls)->Unit(benchmark::kMillisecond);

}  // namespace

// Validation speed: a complete DJ form as the program validates it after every change, and
// the scaling of long texts validated with every message collected.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/validation/DJFormValidation.h"

namespace {

using Lines = std::vector<std::string>;

// kHead and kTail frame the claim lines. Each entry is one ELS text line, written with "^" before
// its tag and value.
const Lines kHead = {"^AWRDJ",  "^ABB2008",     "^AAE12345676", "^EBN51824753556",
                     "^ECY001", "^IJPPSO",      "^GMDCLAP",     "^IJISTD",
                     "^IJOCLM", "^IJM01072007", "^IJN30062008"};
const Lines kTail = {"^FGO15072008", "^FCT30"};

// Fills the same kind of claim directly on the form object, with two claim lines, CAT1 125000 and
// CAT3 40000. BuildELS turns it into text.
void FillSampleForm(tn::TDJFormFileObject& form) {
    form.SetValue(tn::djfield::kTaxAgentNumber, "12345676");
    form.SetValue(tn::djfield::kAbn, "51 824 753 556");
    form.SetValue(tn::djfield::kAbnDivision, "001");
    form.SetValue(tn::djfield::kPeriodFrom, "01/07/2007");
    form.SetValue(tn::djfield::kPeriodTo, "30/06/2008");
    form.SetValue(tn::djfield::kDeclarationDate, "15/07/2008");
    form.SetValue(tn::djfield::kMinutes, "30");
    form.SetList(tn::djfield::kClaimLines, {"CAT1", "125000", "CAT3", "40000"});
}

// A DJ text with `claims` claim lines (over 20 is invalid: V55) and the given schedule lines.
Lines DJText(int claims, const Lines& schedules = {}) {
    // The text is laid out as head, claim pairs ("^IJK" code, "^GLW" amount), tail, schedules and
    // a final "^ZZZ". For example, 1000 claims give 11 + 2000 + 2 + 1 = 2014 lines.
    Lines lines = kHead;
    // The seven codes repeat, so a claim count over seven repeats categories; claims = 8 gives
    // CAT1 twice.
    static const char* kCodes[] = {"CAT1", "CAT2", "CAT3", "CAT4", "CAT5", "CAT6", "CAT8"};
    for (int i = 0; i < claims; ++i) {
        lines.push_back(std::string("^IJK") + kCodes[i % 7]);
        lines.push_back("^GLW" + std::to_string(1000 + i));
    }
    lines.insert(lines.end(), kTail.begin(), kTail.end());
    lines.insert(lines.end(), schedules.begin(), schedules.end());
    lines.push_back("^ZZZ");
    return lines;
}

// Each schedule adds seven lines starting with "^XXXZ", so 100 schedules add 700 lines.
Lines ZSchedules(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) {
        const Lines one = {"^XXXZ", "^GSI51824753556", "^GSJ001", "^GSRHarbour Oil Recyclers",
                           "^GRWA", "^GRX1",           "^GRYA"};
        lines.insert(lines.end(), one.begin(), one.end());
    }
    return lines;
}

// BH schedules of complete associates (every tag of the associate group).
Lines BHSchedules(int count, int associates) {
    // Each schedule adds one "^XXXBH" line plus nine lines per associate. With 100 associates, 10
    // schedules add 10 × 901 = 9010 lines.
    Lines lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("^XXXBH");
        for (int a = 0; a < associates; ++a) {
            const Lines one = {"^FEGM",       "^FDXMR",       "^FDYCITIZEN", "^FDZJNR",
                               "^FEAJOHN",    "^FEDPAUL",     "^FEN01011970", "^FEI123456782",
                               "^FEJDIR"};
            lines.insert(lines.end(), one.begin(), one.end());
        }
    }
    return lines;
}

void BM_CompleteDJForm(benchmark::State& state) {
    tn::TDJFormFileObject form;
    FillSampleForm(form);
    tn::TDJFormValidation validation;
    // A single validation object is reused across iterations. BuildELS regenerates ELSLines from
    // the form on each pass, so building the text is part of the timing.
    validation.SetStopOnFirstError(true);
    for (auto _ : state) {
        form.BuildELS();
        validation.SetELS(form.ELSLines);
        benchmark::DoNotOptimize(validation.Validate());
    }
}
BENCHMARK(BM_CompleteDJForm);

void RunAll(benchmark::State& state, const Lines& lines) {
    tn::TDJFormValidation validation;
    // Validation does not stop at the first error, so every message is collected. The messages
    // counter holds the error count left by the last iteration.
    validation.SetStopOnFirstError(false);
    for (auto _ : state) {
        // The lines are passed in again on every iteration, so the cost of SetELS is included in
        // the timing.
        validation.SetELS(lines);
        benchmark::DoNotOptimize(validation.Validate());
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["messages"] = static_cast<double>(validation.Errors().size());
}

void BM_ClaimLines(benchmark::State& state) {
    RunAll(state, DJText(static_cast<int>(state.range(0))));
}
// 100000 claims give 200014 lines of text.
BENCHMARK(BM_ClaimLines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ZSchedules(benchmark::State& state) {
    RunAll(state, DJText(2, ZSchedules(static_cast<int>(state.range(0)))));
}
BENCHMARK(BM_ZSchedules)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_BHSchedules(benchmark::State& state) {
    RunAll(state, DJText(2, BHSchedules(static_cast<int>(state.range(0)), 100)));
}
BENCHMARK(BM_BHSchedules)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

// What the library's commands do: a controller made and freed for every validation.
void BM_CompleteDJFormFreshController(benchmark::State& state) {
    tn::TDJFormFileObject form;
    FillSampleForm(form);
    // The only difference from BM_CompleteDJForm is that the validation object is constructed and
    // destroyed inside the loop. Comparing the two shows that cost.
    for (auto _ : state) {
        tn::TDJFormValidation validation;
        validation.SetStopOnFirstError(true);
        form.BuildELS();
        validation.SetELS(form.ELSLines);
        benchmark::DoNotOptimize(validation.Validate());
    }
}
BENCHMARK(BM_CompleteDJFormFreshController);

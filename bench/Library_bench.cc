// The library as a host calls it: validating the open sample form through tnDoCommand, to
// compare with the engine's own figure (Validation_bench BM_CompleteDJForm) and to show what
// the call's frame (lock, host check, fresh controller) adds; and a field read.
#include <benchmark/benchmark.h>

#include <string>

#include "fieldlib/TN2008DJdll.h"

namespace {

const std::string kSample = std::string(TN_SOURCE_DIR) + "/samples/jobs/1234.FRM";

void BM_LibraryValidateSample(benchmark::State& state) {
    if (tnDoCommand(TN_CMD_OPEN, kSample.c_str(), 0) != TN_OK) state.SkipWithError("open");
    for (auto _ : state) benchmark::DoNotOptimize(tnDoCommand(TN_CMD_VALIDATE, nullptr, 0));
    tnDoCommand(TN_CMD_CLOSE, nullptr, 0);
}
BENCHMARK(BM_LibraryValidateSample);

void BM_LibraryGetField(benchmark::State& state) {
    if (tnDoCommand(TN_CMD_OPEN, kSample.c_str(), 0) != TN_OK) state.SkipWithError("open");
    for (auto _ : state) benchmark::DoNotOptimize(GetFieldPCharAll(13));
    tnDoCommand(TN_CMD_CLOSE, nullptr, 0);
}
BENCHMARK(BM_LibraryGetField);

}  // namespace

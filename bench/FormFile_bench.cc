// Load and save of a large form file against copying the same bytes.
//
// The form: the DJ fields, a claim-line list of 65535 items and four values of 60 KB, about
// 0.5 MB on disk. The baseline copies the saved file with std::filesystem::copy_file, which
// is what cp does (open, read, write, close).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/formdata/DJFormFileObject.h"

namespace {

namespace fs = std::filesystem;

struct LargeForm {
    fs::path dir;
    fs::path file;
    fs::path copy;

    LargeForm() {
        dir = fs::temp_directory_path() / ("tn-bench-" + std::to_string(std::random_device()()));
        fs::create_directories(dir);
        file = dir / "large.FRM";
        copy = dir / "copy.FRM";
        tn::TDJFormFileObject form;
        form.FileName = file.string();
        for (int n = 0; n < 20; ++n) form.SetValue(n, "value " + std::to_string(n));
        std::vector<std::string> lines;
        lines.reserve(65535);
        for (int i = 0; i < 65535; ++i) lines.push_back(i % 2 ? std::to_string(i * 7) : "CAT1");
        form.SetList(20, lines);
        for (int n = 30; n < 34; ++n)
            form.SetValue(n, std::string(60 * 1024, static_cast<char>('a' + n % 26)));
        form.Save();
    }
    ~LargeForm() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

const LargeForm& Fixture() {
    static const LargeForm fixture;
    return fixture;
}

void BM_LoadLargeForm(benchmark::State& state) {
    const LargeForm& f = Fixture();
    for (auto _ : state) {
        tn::TDJFormFileObject form;
        form.FileName = f.file.string();
        benchmark::DoNotOptimize(form.Load());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(f.file)));
}
BENCHMARK(BM_LoadLargeForm)->Unit(benchmark::kMicrosecond);

void BM_SaveLargeForm(benchmark::State& state) {
    const LargeForm& f = Fixture();
    tn::TDJFormFileObject form;
    form.FileName = f.file.string();
    form.Load();
    form.FileName = (f.dir / "saved.FRM").string();
    for (auto _ : state) benchmark::DoNotOptimize(form.Save());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(f.file)));
}
BENCHMARK(BM_SaveLargeForm)->Unit(benchmark::kMicrosecond);

void BM_CopySameBytes(benchmark::State& state) {
    const LargeForm& f = Fixture();
    for (auto _ : state) fs::copy_file(f.file, f.copy, fs::copy_options::overwrite_existing);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(f.file)));
}
BENCHMARK(BM_CopySameBytes)->Unit(benchmark::kMicrosecond);

}  // namespace

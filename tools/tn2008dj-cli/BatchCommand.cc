/*
 * Turns a batch command line into a run of RunBatch: the thread count comes from --jobs or the
 * cores, the operands are expanded into items, and three callbacks join the worker threads to the
 * output. Workers format each result into its Report. The calling thread tallies the results in
 * order, gathers their text in pending and writes it in pieces, while idle flushes pending to a
 * terminal and advances the progress line. After the run, the summary line (text output only) is
 * written and the tally gives the exit code.
 */
#include "tools/tn2008dj-cli/BatchCommand.h"

#include <charconv>
#include <ostream>
#include <thread>

#include "tools/tn2008dj-cli/BatchReport.h"
#include "tools/tn2008dj-cli/ProgressLine.h"

namespace tn::cli {
namespace {

constexpr int kMaxJobs = 256;
// Output is gathered and written in pieces of about this size (each piece at once when
// standard output is a terminal).
constexpr std::size_t kOutputPiece = 64 * 1024;

// Without --jobs, one thread per core up to kMaxJobs, and 1 when the core count is unknown (0). A
// given value must be the whole text as a decimal: "8" gives 8, while "8x", " 8", "0" and "300"
// are refused.
int Jobs(const TCommandLine& line) {
    if (!line.Has("--jobs")) {
        const unsigned cores = std::thread::hardware_concurrency();
        return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, kMaxJobs));
    }
    const std::string text = line.Value("--jobs", "");
    int jobs = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (ec != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > kMaxJobs)
        throw UsageError("--jobs takes a number from 1 to " + std::to_string(kMaxJobs) + ", not " +
                         text);
    return jobs;
}

}  // namespace

std::vector<TOptionSpec> BatchOptions() {
    return {{"--json", false}, {"--recursive", false}, {"--jobs", true}};
}

// One named file with no batch option stays a single-file run; a lone folder operand makes a
// batch.
bool IsBatchRun(const TCommandLine& line) {
    if (line.Operands.size() > 1 || line.Has("--json") || line.Has("--recursive") ||
        line.Has("--jobs"))
        return true;
    return line.Operands.size() == 1 && IsFolder(line.Operands[0]);
}

int RunBatchCommand(const TCommandLine& line, const TBatchSettings& settings,
                    const std::string& extension, TConsole& console) {
    const int jobs = Jobs(line);
    const bool json = line.Has("--json");
    const bool listMessages = line.Has("--all");
    const std::vector<TBatchItem> items =
        ExpandOperands(line.Operands, extension, line.Has("--recursive"));
    if (items.empty()) throw UsageError("no " + extension + " files found");

    TProgressLine progress(console.Err, items.size(), console.ErrIsTerminal, console.OutIsTerminal);
    TBatchTally tally;
    std::string pending;
    const auto write = [&] {
        progress.BeforeOutput();
        console.Out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
        if (console.OutIsTerminal) console.Out.flush();
        pending.clear();
        return static_cast<bool>(console.Out);
    };
    // Each result is formatted in the thread that checked it, and what only the formatting
    // needed is released there too.
    const auto prepare = [json, listMessages](TBatchResult& result) {
        if (json) {
            AppendJsonResult(result.Report, result);
        } else {
            AppendTextResult(result.Report, result, listMessages);
        }
        result.File = {};
        result.Messages = {};
    };
    const auto deliver = [&](TBatchResult& result) {
        if (!console.Out) return false;
        tally.Add(result);
        pending += result.Report;
        // pending is written only once it reaches kOutputPiece; with reports of about 100 bytes,
        // that is some 650 files per write. A failed write stops the run.
        return pending.size() < kOutputPiece || write();
    };
    const auto idle = [&](std::size_t delivered) {
        if (!pending.empty() && console.OutIsTerminal && !write()) return;
        progress.Update(delivered);
    };
    const bool completed = RunBatch(items, settings, jobs, prepare, deliver, idle);
    progress.Finish();
    // A stopped run writes neither what is still pending nor the summary.
    if (!completed) return 2;
    if (!json) pending += tally.Summary(settings.Kind == TBatchKind::Form ? "form" : "file") + "\n";
    write();
    return tally.ExitCode();
}

}  // namespace tn::cli

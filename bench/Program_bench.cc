// The form program: start-up to the first screen painted as a whole process (offscreen, and on
// X11 under Xvfb when it is installed), with the process's peak memory as a counter; the change
// callback's revalidation of a complete claim with 10 claim lines (valid) and 20 (repeated
// categories); and switching screens from Claim Details to Validation (with its error list)
// and back.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QTreeWidget>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/shell/Main.h"
#include "app/shell/ChildForm.h"
#include "engine/formdata/DJFormFileObject.h"
#include "tools/xvfb/XvfbServer.h"

extern char** environ;

namespace {

using namespace tn;
namespace fs = std::filesystem;

const std::string kProgram = std::string(TN_BINARY_DIR) + "/bin/TN2008DJ";

// A folder of its own for the run's settings, host link and job.
struct BenchFolder {
    BenchFolder() {
        path = fs::temp_directory_path() / ("tn-program-bench-" + std::to_string(getpid()));
        fs::create_directories(path / "run");
        fs::permissions(path / "run", fs::perms::owner_all);
        fs::create_directories(path / "job");
        setenv("TN_USER_APPDATA", (path / "user").c_str(), 1);
        setenv("TN_COMMON_APPDATA", (path / "common").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (path / "run").c_str(), 1);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// The ten claim categories; a valid claim names each at most once.
const char* const kCategories[] = {"CAT1", "CAT2", "CAT3", "CAT4", "CAT5",
                                   "CAT6", "CAT8", "AB01", "AB02", "AB03"};

// A complete claim with the given number of claim lines. Up to ten lines it is valid; more
// lines repeat categories, which the claim line rules report.
void FillCompleteClaim(TDJFormFileObject& form, const char* badCode = nullptr, int lines = 20) {
    const std::pair<int, const char*> fields[] = {
        {djfield::kTaxAgentNumber, "12345676"}, {djfield::kAbn, "51 824 753 556"},
        {djfield::kAbnDivision, "001"},         {djfield::kMinutes, "45"},
        {djfield::kClientName, "Acme Oil Recyclers Pty Ltd"},
        {djfield::kClientReference, "CLIENT-7"}, {djfield::kPeriodFrom, "01/07/2007"},
        {djfield::kPeriodTo, "30/06/2008"},      {djfield::kDeclarationDate, "15/08/2008"}};
    for (const auto& [n, text] : fields) form.SetValue(n, text);
    std::vector<std::string> claim;
    for (int i = 0; i < lines; ++i) {
        claim.push_back(badCode && i % 2 ? badCode : kCategories[i % 10]);
        claim.push_back(std::to_string(1000 + 37 * i));
    }
    form.SetList(djfield::kClaimLines, claim);
}

// The job 1234 of the folder: a complete claim with 20 claim lines.
std::string WriteJob() {
    TDJFormFileObject form;
    FillCompleteClaim(form);
    form.FileName = (Folder().path / "job" / "1234.FRM").string();
    form.Save();
    return (Folder().path / "job").string();
}

// Starts the program to quit after its first screen is painted; returns its peak memory (KiB)
// or -1 when it failed.
long RunProgramOnce(const std::string& platform, const std::string& display) {
    static const std::string job = WriteJob();
    std::vector<std::string> env = {"TN_QUIT_AFTER_FIRST_PAINT=1", "QT_QPA_PLATFORM=" + platform};
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("QT_QPA_PLATFORM=", 0) == 0 || entry.rfind("DISPLAY=", 0) == 0 ||
            entry.rfind("TN_QUIT_AFTER_FIRST_PAINT=", 0) == 0)
            continue;
        env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string a0 = kProgram, a1 = "RETURN=1234", a2 = "DIR=" + job;
    char* argv[] = {a0.data(), a1.data(), a2.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss;
}

void RunStartup(benchmark::State& state, const std::string& platform, const std::string& display) {
    double peakKiB = 0;
    for (auto _ : state) {
        const long peak = RunProgramOnce(platform, display);
        if (peak < 0) {
            state.SkipWithError("the program did not start and quit");
            return;
        }
        peakKiB = std::max(peakKiB, static_cast<double>(peak));
    }
    state.counters["peak_MiB"] = peakKiB / 1024.0;
}

void BM_StartupToFirstPaintOffscreen(benchmark::State& state) {
    RunStartup(state, "offscreen", "");
}
BENCHMARK(BM_StartupToFirstPaintOffscreen)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_StartupToFirstPaintX11(benchmark::State& state) {
    static xvfb::TXvfbServer server;
    if (server.Display().empty()) {
        state.SkipWithError("Xvfb is not available");
        for (auto _ : state) {
        }
        return;
    }
    RunStartup(state, "xcb", server.Display());
}
BENCHMARK(BM_StartupToFirstPaintX11)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// --- In-process measurements on one offscreen main window.

QApplication& App() {
    static int argc = 1;
    static char name[] = "Program_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// The main window on the folder's job, Claim Details shown.
std::unique_ptr<TfmMain> OpenMain() {
    App();
    static const std::string job = WriteJob();
    auto main = std::make_unique<TfmMain>(std::vector<std::string>{"RETURN=1234", "DIR=" + job},
                                          TProgramServices{});
    main->show();
    Settle();
    return main;
}

// Argument: the number of claim lines (10: a valid claim, validated to its end; 20: the
// claim line rules report the repeated categories).
void BM_RevalidateAfterAChange(benchmark::State& state) {
    auto main = OpenMain();
    TDJFormFileObject& form = *main->Session().Form();
    FillCompleteClaim(form, nullptr, static_cast<int>(state.range(0)));
    int minutes = 10;
    for (auto _ : state) {
        // What a screen does when a field is left: write the field, call the change callback.
        form.SetValue(djfield::kMinutes, std::to_string(minutes));
        minutes = minutes == 99 ? 10 : minutes + 1;
        main->Revalidate();
    }
    state.counters["valid"] = main->Session().LastValid() ? 1 : 0;
}
BENCHMARK(BM_RevalidateAfterAChange)->Arg(10)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_SwitchDetailsValidationDetails(benchmark::State& state) {
    auto main = OpenMain();
    // Errors for the validation screen to list: a bad ABN, time and period, and unknown
    // categories on every second line.
    TDJFormFileObject& form = *main->Session().Form();
    FillCompleteClaim(form, "CAT9");
    form.SetValue(djfield::kAbn, "12 345 678 901");
    form.SetValue(djfield::kMinutes, "9999");
    form.SetValue(djfield::kPeriodFrom, "31/02/2008");
    form.SetValue(djfield::kDeclarationDate, "1/1/1");
    form.SetValue(djfield::kAbnDivision, "A");
    int lines = 0;
    for (auto _ : state) {
        main->SelectEntry("Validation", "1");
        Settle();
        lines = main->ShownScreen()->findChild<QTreeWidget*>("lstbxErrors")->topLevelItemCount();
        main->SelectEntry("Claim Details", "0");
        Settle();
    }
    state.counters["error_lines"] = lines;
}
BENCHMARK(BM_SwitchDetailsValidationDetails)->Unit(benchmark::kMillisecond);

}  // namespace

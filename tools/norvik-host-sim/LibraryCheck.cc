/*
 * Loads the field-access library at run time and drives it through its exported functions. It
 * installs the message handler, runs open, validate and close in that order on one form file while
 * printing each result, and removes the handler before unloading. With a central version, it
 * copies the running executable into a fresh temporary folder as NorvikCentral.exe, with a
 * .version file beside it, runs that copy without a version, and returns its exit code.
 */
#include <dlfcn.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fieldlib/TN2008DJdll.h"
#include "platform/ProcessInfo.h"
#include "tools/norvik-host-sim/HostSim.h"

extern char** environ;

namespace tn::hostsim {
namespace {
namespace fs = std::filesystem;

// text may be null; carriage returns become newlines, and the flush keeps library messages in
// order with the printed results.
void OnLibraryMessage(const char* text, int32_t kind) {
    std::string shown = text ? text : "";
    for (char& c : shown)
        if (c == '\r') c = '\n';
    std::printf("library message %d: %s\n", kind, shown.c_str());
    std::fflush(stdout);
}

// Runs this program again as <temp>/NorvikCentral.exe with a version note of `version`.
int RunAsCentral(const std::string& library, const std::string& formFile,
                 const std::string& version) {
    // mkdtemp fills in the XXXXXX in place, so pattern then names the created folder.
    char pattern[] = "/tmp/norvik-host-sim-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        std::perror("norvik-host-sim: mkdtemp");
        return 2;
    }
    const fs::path folder(pattern);
    const fs::path exe = folder / "NorvikCentral.exe";
    std::error_code ec;
    // A copy failure is kept in ec and skips the spawn.
    fs::copy_file(platform::ExecutablePath(), exe, ec);
    std::ofstream(exe.string() + ".version") << version << "\n";
    int code = 2;
    if (!ec) {
        // An absolute path makes the child's dlopen load that file instead of searching for the
        // name.
        std::vector<std::string> args{exe.string(), "library", fs::absolute(library).string(),
                                      formFile};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::fflush(stdout);
        pid_t child = 0;
        int status = 0;
        // code stays 2 if the spawn or wait fails or the child dies by a signal.
        if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
            waitpid(child, &status, 0) == child && WIFEXITED(status))
            code = WEXITSTATUS(status);
    } else {
        std::fprintf(stderr, "norvik-host-sim: %s\n", ec.message().c_str());
    }
    // The folder and the copy are removed whether or not the child ran.
    fs::remove_all(folder, ec);
    return code;
}

}  // namespace

int LibraryCheck(const std::string& library, const std::string& formFile,
                 const std::string& centralVersion) {
    if (!centralVersion.empty()) return RunAsCentral(library, formFile, centralVersion);
    // RTLD_NOW resolves every symbol at load time, so unresolved dependencies fail here rather
    // than during a command.
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "norvik-host-sim: %s\n", dlerror());
        return 2;
    }
    // decltype of the header's declarations gives the pointers the exports' exact signatures.
    auto setHandler =
        reinterpret_cast<decltype(&tnSetMessageHandler)>(dlsym(handle, "tnSetMessageHandler"));
    auto doCommand = reinterpret_cast<decltype(&tnDoCommand)>(dlsym(handle, "tnDoCommand"));
    if (setHandler == nullptr || doCommand == nullptr) {
        std::fprintf(stderr, "norvik-host-sim: %s lacks the library's exports\n", library.c_str());
        dlclose(handle);
        return 2;
    }
    // Installed before open, so messages from all three commands reach OnLibraryMessage.
    setHandler(OnLibraryMessage);
    std::printf("host %s\n", platform::ExecutablePath().c_str());
    std::printf("open -> %d\n", doCommand(TN_CMD_OPEN, formFile.c_str(), 0));
    std::printf("validate -> %d\n", doCommand(TN_CMD_VALIDATE, nullptr, 0));
    std::printf("close -> %d\n", doCommand(TN_CMD_CLOSE, nullptr, 0));
    // Cleared before dlclose, so the library keeps no handler as it unloads.
    setHandler(nullptr);
    dlclose(handle);
    // Returns 0 whatever the commands returned; only loading failures give 2.
    return 0;
}

}  // namespace tn::hostsim

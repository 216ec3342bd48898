/*
 * Carries out shell operations on a POSIX system: opening, printing or exploring a file, folder or
 * address. A target that exists is run directly when it is an executable regular file; otherwise
 * it is handed to an opener program (xdg-open, or lp for printing). ShellExecute first stats the
 * target to pick either a path or an error code, and RunOpener waits briefly for the opener's exit
 * status. Children still running are kept in a shared list guarded by a mutex, and each later
 * ShellExecute call reaps the ones that have ended.
 */
#include "platform/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <ctime>
#include <mutex>

// Passed to posix_spawn so that every child inherits this process's environment.
extern char** environ;

namespace tn::platform {
namespace {

using namespace shell_result;

// Openers still running when we stopped waiting; reaped on later calls so none stays a zombie
// for long.
std::mutex gPendingMutex;
std::vector<pid_t> gPending;

void ReapFinished() {
    std::lock_guard<std::mutex> lock(gPendingMutex);
    std::erase_if(gPending, [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 while the child still runs, so only running children stay in the list.
        return waitpid(pid, &status, WNOHANG) != 0;  // finished, or not our child any more
    });
}

void KeepPending(pid_t pid) {
    std::lock_guard<std::mutex> lock(gPendingMutex);
    gPending.push_back(pid);
}

// Any errno not listed, such as EIO, is reported as kOutOfResources.
int FromErrno(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return kFileNotFound;
        case EACCES:
        case EPERM:
            return kAccessDenied;
        case ENOEXEC:
            return kBadFormat;
        case ENOMEM:
            return kOutOfMemory;
        default:
            return kOutOfResources;
    }
}

// Starts the program with the arguments (argv[0] included); searches PATH when `search`.
// Returns 0 or the error number.
int Spawn(const std::vector<std::string>& args, bool search, pid_t* pid) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    // The pointers refer into args' strings, so args must outlive the spawn; the list ends with
    // the null that posix_spawn requires.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // posix_spawn returns the error number itself rather than setting errno.
    return search ? posix_spawnp(pid, argv[0], nullptr, nullptr, argv.data(), environ)
                  : posix_spawn(pid, argv[0], nullptr, nullptr, argv.data(), environ);
}

// The opener's exit status as a shell result (xdg-open: 2 file missing, 3 no tool, 4 failed).
int FromExitStatus(int status) {
    if (WIFEXITED(status)) {
        switch (WEXITSTATUS(status)) {
            case 0:
                return kSuccess;
            case 2:
                return kFileNotFound;
            default:
                return kNoAssociation;
        }
    }
    // A child killed by a signal is also reported as having no association.
    return kNoAssociation;
}

// Runs an opener program and waits a short while for its verdict.
int RunOpener(const std::vector<std::string>& args) {
    pid_t pid = 0;
    if (const int error = Spawn(args, true, &pid); error != 0)
        return error == ENOENT ? kNoAssociation : FromErrno(error);
    // 200 steps of 10 ms give the opener about two seconds before its verdict is given up.
    constexpr int kSteps = 200;  // 10 ms each
    for (int step = 0; step < kSteps; ++step) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return FromExitStatus(status);
        if (done < 0) return kSuccess;  // reaped elsewhere (SIGCHLD ignored): no verdict
        timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
    // Still running, so it counts as launched; the pid is reaped on a later call.
    KeepPending(pid);
    return kSuccess;
}

// "https://...", "mailto:...": a scheme of two or more characters and a colon.
bool IsAddress(const std::string& text) {
    const std::size_t colon = text.find(':');
    // A one-letter scheme is rejected: "C:x" has its colon at 1 and is not an address, while
    // "ab:x" is.
    if (colon == std::string::npos || colon < 2) return false;
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isAlpha(text[0])) return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const char c = text[i];
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

std::string AbsolutePath(const std::string& file) {
    // A relative "doc.txt" with /home/u as the current folder becomes "/home/u/doc.txt"; ".."
    // parts are left as they are.
    if (!file.empty() && file.front() == '/') return file;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return file;
    return std::string(cwd) + "/" + file;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "a.txt" gives ".", "/a.txt" gives "/", "/x/a.txt" gives "/x".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

// Quotes toggle grouping and are dropped: `a "b c" ""` gives a, b c and an empty argument, because
// `any` lets an empty quoted pair count; x"y z" gives xy z.
std::vector<std::string> SplitParameters(const std::string& parameters) {
    std::vector<std::string> out;
    std::string current;
    bool inQuotes = false, any = false;
    for (const char c : parameters) {
        if (c == '"') {
            inQuotes = !inQuotes;
            any = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (any) out.push_back(current);
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) out.push_back(current);
    return out;
}

int ShellExecute(ShellOperation operation, const std::string& file, const std::string& parameters) {
    ReapFinished();
    if (file.empty()) return kFileNotFound;
    struct stat st {};
    if (stat(file.c_str(), &st) != 0) {
        const int error = errno;
        // Addresses are tried only after stat fails, so an existing file named like an address is
        // treated as a file.
        if (IsAddress(file))
            return operation == ShellOperation::Open ? RunOpener({"xdg-open", file})
                                                     : kNoAssociation;
        // Tells a missing file in an existing folder apart from a missing folder.
        if (error == ENOENT || error == ENOTDIR) {
            struct stat folder {};
            return stat(FolderOf(file).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)
                       ? kFileNotFound
                       : kPathNotFound;
        }
        return FromErrno(error);
    }
    const std::string path = AbsolutePath(file);
    const bool isFolder = S_ISDIR(st.st_mode);
    switch (operation) {
        case ShellOperation::Open:
            // Only executable regular files get the split parameters; anything else goes to
            // xdg-open, which is given no parameters.
            if (S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0) {
                std::vector<std::string> args{path};
                for (auto& p : SplitParameters(parameters)) args.push_back(std::move(p));
                pid_t pid = 0;
                if (const int error = Spawn(args, false, &pid); error != 0) return FromErrno(error);
                KeepPending(pid);
                return kSuccess;
            }
            return RunOpener({"xdg-open", path});
        case ShellOperation::Print:
            if (isFolder) return kNoAssociation;
            // Checked first because lp's exit status would otherwise map to no association.
            if (access(path.c_str(), R_OK) != 0) return kAccessDenied;
            return RunOpener({"lp", "--", path});
        case ShellOperation::Explore:
            return isFolder ? RunOpener({"xdg-open", path}) : kNoAssociation;
    }
    return kNoAssociation;
}

}  // namespace tn::platform

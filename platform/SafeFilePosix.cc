/*
 * Linux implementation of the safe file operations, built on descriptors and *at calls relative to
 * the target's folder. ReplaceFile resolves the final symbolic links, checks the target and clears
 * temporary files left by dead processes. It then either writes a private temporary file and
 * renames it over the target, or, for hard-linked files and owners it cannot keep, rewrites the
 * file in place behind a synced backup copy. Reads use a non-blocking open whose descriptor is
 * checked again with fstat. Failures raise EInOutError carrying the caller's path and the system's
 * error text.
 */
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/text/Errors.h"
#include "platform/SafeFile.h"
#include "platform/TempNames.h"

namespace tn::platform {
namespace {

// With depth running from 0 to 40, a chain of up to 40 links resolves; a 41st link gives ELOOP.
constexpr int kMaxLinkDepth = 40;

// The message holds the caller's path as given and strerror of the passed number; the function
// never returns.
[[noreturn]] void Fail(const char* what, const std::string& path, int error) {
    throw EInOutError(std::string(what) + " \"" + path + "\": " + std::strerror(error));
}

// A file descriptor closed with its owner.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Copying is deleted so that no descriptor is closed twice.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes any held descriptor before taking the new one.
    void reset(int fd) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

// Folder part for *at calls: "." for a bare name, "/" for a file in the root; "/a/b" gives "/a".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// "dir/" gives an empty name, which ReplaceFile refuses.
std::string BaseOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a path finally names: symbolic links of the last component are followed (up to the
// system's usual depth), each relative target taken from the folder of its link. Links inside
// the folder part are left to the kernel. A dangling link gives the path it points to.
std::string ResolveFinalLinks(const std::string& path) {
    std::string current = path;
    for (int depth = 0; depth <= kMaxLinkDepth; ++depth) {
        struct stat st{};
        // Only a missing path ends the walk quietly; ExamineTarget then treats it as a new file.
        // Other lstat errors, such as EACCES, raise.
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT) return current;
            Fail("Cannot open file", path, errno);
        }
        if (!S_ISLNK(st.st_mode)) return current;
        // A link's st_size is the length of its target; a zero size falls back to PATH_MAX, and
        // one extra byte is allocated.
        std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0) Fail("Cannot open file", path, errno);
        target.resize(static_cast<size_t>(length));
        // A relative target continues from the link's own folder: link "/etc/x" pointing to "y"
        // continues at "/etc/y".
        current = !target.empty() && target[0] == '/' ? target : FolderOf(current) + "/" + target;
    }
    Fail("Cannot open file", path, ELOOP);
}

std::string HostName() {
    char name[256] = {};
    // The last array byte is never passed to gethostname, so the name stays terminated; an error
    // gives an empty name.
    if (::gethostname(name, sizeof name - 1) != 0) return std::string();
    return name;
}

std::string TempPrefixFor(const std::string& base) {
    // Looked up once per process and reused for every later prefix.
    static const std::string host = HostName();
    return TempNamePrefix(base, host);
}

std::string NewTempName(const std::string& prefix, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    // Name is prefix, pid, "-", counter, suffix: prefix P in process 1234 with counter 0 gives
    // "P1234-0.tmp". The atomic counter keeps names distinct across threads.
    return prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + suffix;
}

// Removes temporary files of this target whose process (on this machine) no longer runs and
// that belong to this user. Copies of old content (".bak") are left alone: after a killed
// in-place rewrite they may be the only good copy.
void RemoveStaleTemps(int folder, const std::string& prefix) {
    // A separate descriptor is opened because closedir closes the one fdopendir took, and the
    // caller's folder descriptor must stay open.
    const int scan = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Cleanup is best effort: failures here are skipped without an error.
    if (scan < 0) return;
    DIR* dir = ::fdopendir(scan);
    if (!dir) {
        ::close(scan);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Only names of the form prefix, at least one byte, ".tmp" qualify; ".bak" copies fail
        // this test.
        if (name.substr(0, prefix.size()) != prefix || name.size() < prefix.size() + 5 ||
            name.substr(name.size() - 4) != ".tmp")
            continue;
        // The pid is the text between the prefix and the next "-"; with no "-", npos makes substr
        // take the rest, such as "1234.tmp", which strtol then rejects.
        const std::string pidText(name.substr(prefix.size(), name.find('-', prefix.size()) -
                                                                 prefix.size()));
        char* end = nullptr;
        const long pid = std::strtol(pidText.c_str(), &end, 10);
        // Empty, non-numeric and non-positive pids are skipped, and so is this process's own pid,
        // whose temp files may be in use.
        if (pidText.empty() || *end != '\0' || pid <= 0 || pid == ::getpid()) continue;
        // Signal 0 only probes. A running process, or any answer but ESRCH (such as EPERM for
        // another user's process), keeps the file.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        struct stat st{};
        // Links are not followed, and only a regular file owned by the effective user is removed.
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may store fewer bytes than asked, so the loop continues from the count written;
        // EINTR retries.
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write file", path, errno);
        }
        done += static_cast<size_t>(n);
    }
}

void WriteAllAt(int fd, std::string_view bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        // Writes from offset 0 whatever the descriptor's position, so content read through it
        // beforehand does not shift the start.
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write file", path, errno);
        }
        done += static_cast<size_t>(n);
    }
    // Truncating to the new length drops any tail of longer old content: 10 bytes over a 30-byte
    // file leave exactly 10.
    if (::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        Fail("Cannot write file", path, errno);
}

std::string ReadAll(int fd, size_t sizeHint, size_t maxBytes, const std::string& path) {
    std::string bytes;
    // The reservation is capped by maxBytes, so a large reported size cannot force a large
    // allocation.
    bytes.reserve(std::min(sizeHint, maxBytes) + 1);
    char buffer[65536];
    // Reads until end of file instead of trusting the size, which may change between fstat and
    // read; passing maxBytes at any point raises.
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read file", path, errno);
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<size_t>(n) > maxBytes)
            throw EInOutError("File \"" + path + "\" is too large");
        bytes.append(buffer, static_cast<size_t>(n));
    }
    return bytes;
}

// The mode a new file gets: 0666 less the process's umask (read without changing it).
mode_t NewFileMode() {
    // The umask is read from /proc/self/status because umask() can only be queried by setting it,
    // which other threads could observe. Without a Umask line the mode is 0644.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The field is octal: "Umask:\t0022" gives 0666 & ~0022 = 0644.
        if (line.rfind("Umask:", 0) == 0) return 0666 & ~static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    return 0644;
}

// The target's state before a replacement.
struct TargetState {
    bool Exists = false;
    // Filled by stat and meaningful only when Exists is true.
    struct stat Stat{};
};

TargetState ExamineTarget(const std::string& target, const std::string& path) {
    TargetState state;
    // stat follows links; ENOENT means a new file, and other errors raise.
    if (::stat(target.c_str(), &state.Stat) != 0) {
        if (errno != ENOENT) Fail("Cannot write file", path, errno);
        return state;
    }
    state.Exists = true;
    if (!S_ISREG(state.Stat.st_mode))
        throw EInOutError("Cannot write file \"" + path + "\": not a regular file");
    // A file without the owner write bit is refused whatever the process's privileges.
    if ((state.Stat.st_mode & S_IWUSR) == 0)
        throw EInOutError("File access denied: \"" + path + "\"");
    return state;
}

// Writes bytes to a new private file in the folder and renames it over the target.
// Returns false, leaving nothing behind, when the old file's owner or group cannot be given
// to the new one.
bool ReplaceByRename(int folder, const std::string& folderPath, const std::string& base,
                     const std::string& prefix, const TargetState& old, std::string_view bytes,
                     const std::string& path) {
    bool named = false;
    std::string tempName = NewTempName(prefix, ".tmp");
    // O_TMPFILE gives an unnamed file in the folder that disappears if the process dies before it
    // is linked.
    Fd temp(::open(folderPath.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!temp.valid()) {
        // File systems without unnamed files: a named private one, removed on failure.
        temp.reset(::openat(folder, tempName.c_str(),
                            O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!temp.valid()) Fail("Cannot create file", path, errno);
        named = true;
    }
    // Cleanup unlinks the temp name while named is true: from the start for the fallback file, and
    // after linking for an unnamed one. It covers both an early return and an exception.
    struct Cleanup {
        int folder;
        const std::string& name;
        bool& active;
        ~Cleanup() {
            if (active) ::unlinkat(folder, name.c_str(), 0);
        }
    } cleanup{folder, tempName, named};

    WriteAll(temp.get(), bytes, path);
    // chown is tried only when the old owner or group differs from the effective ids. EPERM makes
    // the caller rewrite in place instead, and Cleanup removes any named temp.
    if (old.Exists && (old.Stat.st_uid != ::geteuid() || old.Stat.st_gid != ::getegid()) &&
        ::fchown(temp.get(), old.Stat.st_uid, old.Stat.st_gid) != 0) {
        if (errno == EPERM) return false;
        Fail("Cannot write file", path, errno);
    }
    // 07777 keeps the permission, setuid, setgid and sticky bits; the mode is set after fchown,
    // which can clear setuid and setgid.
    const mode_t mode = old.Exists ? (old.Stat.st_mode & 07777) : NewFileMode();
    if (::fchmod(temp.get(), mode) != 0) Fail("Cannot write file", path, errno);
    // The data is synced before the file gets the target's name, so a crash after the rename
    // cannot expose partial content.
    if (::fsync(temp.get()) != 0) Fail("Cannot write file", path, errno);
    if (!named) {
        // The unnamed file gets its name by linking its /proc/self/fd entry with
        // AT_SYMLINK_FOLLOW.
        const std::string self = "/proc/self/fd/" + std::to_string(temp.get());
        if (::linkat(AT_FDCWD, self.c_str(), folder, tempName.c_str(), AT_SYMLINK_FOLLOW) != 0)
            Fail("Cannot write file", path, errno);
        named = true;
    }
    // The rename swaps the name in one step: readers see the old content or the new, never a mix.
    if (::renameat(folder, tempName.c_str(), folder, base.c_str()) != 0)
        Fail("Cannot write file", path, errno);
    // From here the temp name is the target, so Cleanup must not unlink it; the folder is then
    // synced to make the rename durable.
    named = false;
    ::fsync(folder);
    return true;
}

// Rewrites the target in place, guarded by a private copy of its old content.
void ReplaceInPlace(int folder, const std::string& base, const std::string& prefix,
                    const TargetState& old, std::string_view bytes, const std::string& path) {
    // Opened by name in the folder without following links or blocking, then matched by fstat
    // against the device and inode seen before, so a file swapped meanwhile is refused.
    Fd target(::openat(folder, base.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!target.valid()) Fail("Cannot write file", path, errno);
    struct stat st{};
    if (::fstat(target.get(), &st) != 0 || st.st_dev != old.Stat.st_dev ||
        st.st_ino != old.Stat.st_ino || !S_ISREG(st.st_mode))
        throw EInOutError("Cannot write file \"" + path + "\": it changed while being saved");
    // The old content is read through the same descriptor, with a limit that does not bind in
    // practice.
    const std::string previous =
        ReadAll(target.get(), static_cast<size_t>(st.st_size), SIZE_MAX / 2, path);

    // The copy ends in ".bak", which RemoveStaleTemps never deletes.
    const std::string copyName = NewTempName(prefix, ".bak");
    {
        Fd copy(::openat(folder, copyName.c_str(),
                         O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!copy.valid()) Fail("Cannot create file", path, errno);
        // If the copy cannot be fully written and synced, it is removed and the target is left
        // untouched.
        try {
            WriteAll(copy.get(), previous, path);
            if (::fsync(copy.get()) != 0) Fail("Cannot write file", path, errno);
        } catch (...) {
            ::unlinkat(folder, copyName.c_str(), 0);
            throw;
        }
    }
    ::fsync(folder);
    // The target is overwritten only after the copy and the folder holding it are synced.
    try {
        WriteAllAt(target.get(), bytes, path);
        if (::fsync(target.get()) != 0) Fail("Cannot write file", path, errno);
    } catch (const EInOutError& error) {
        try {
            WriteAllAt(target.get(), previous, path);
            ::fsync(target.get());
        } catch (...) {
            throw EInOutError(std::string(error.what()) + "; the previous content is kept in \"" +
                              FolderOf(path) + "/" + copyName + "\"");
        }
        ::unlinkat(folder, copyName.c_str(), 0);
        throw;
    }
    ::unlinkat(folder, copyName.c_str(), 0);
    ::fsync(folder);
}

}  // namespace

// stat follows every link, so ENOENT covers both a missing path and a dangling link; other errors
// raise instead of reading as missing.
PathKind ExaminePath(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return PathKind::Missing;
        Fail("Cannot open file", path, errno);
    }
    if (!S_ISREG(st.st_mode))
        throw EInOutError("Cannot open file \"" + path + "\": not a regular file");
    return PathKind::Regular;
}

bool IsMarkedReadOnly(const std::string& path) {
    struct stat st{};
    // A failed stat or a non-regular file gives false rather than an error.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

std::string ReadRegularFile(const std::string& path, size_t maxBytes) {
    // The path check runs first so a missing file gets ENOENT's message.
    if (ExaminePath(path) == PathKind::Missing) Fail("Cannot open file", path, ENOENT);
    // Non-blocking, so that a file swapped for a FIFO after the check cannot hang the open;
    // the descriptor's own status then decides.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.valid()) Fail("Cannot open file", path, errno);
    struct stat st{};
    if (::fstat(fd.get(), &st) != 0) Fail("Cannot read file", path, errno);
    if (!S_ISREG(st.st_mode))
        throw EInOutError("Cannot open file \"" + path + "\": not a regular file");
    // Refused before reading; ReadAll checks again in case the file grows while it is read.
    if (static_cast<uint64_t>(st.st_size) > maxBytes)
        throw EInOutError("File \"" + path + "\" is too large");
    return ReadAll(fd.get(), static_cast<size_t>(st.st_size), maxBytes, path);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) throw EInOutError("Cannot create file \"\"");
    // Steps in order: resolve links, check the target, open its folder, clear stale temps, then
    // choose how to write.
    const std::string target = ResolveFinalLinks(path);
    const TargetState old = ExamineTarget(target, path);
    const std::string folderPath = FolderOf(target);
    const std::string base = BaseOf(target);
    // The resolved last component must be a real name to rename over; "dir/" gives "" and is
    // refused.
    if (base.empty() || base == "." || base == "..")
        throw EInOutError("Cannot create file \"" + path + "\"");
    Fd folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.valid()) Fail("Cannot create file", path, errno);

    const std::string prefix = TempPrefixFor(base);
    RemoveStaleTemps(folder.get(), prefix);
    // A file with several hard links is rewritten in place, since a rename would give this name a
    // new inode and split it from its other links.
    if (old.Exists && old.Stat.st_nlink > 1) {
        ReplaceInPlace(folder.get(), base, prefix, old, bytes, path);
        return;
    }
    // A false result means the owner or group could not be kept on a new file, so the old file is
    // rewritten in place.
    if (!ReplaceByRename(folder.get(), folderPath, base, prefix, old, bytes, path))
        ReplaceInPlace(folder.get(), base, prefix, old, bytes, path);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat sa{}, sb{};
    // A failed stat on either path, including a missing file, gives false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

std::string TemporaryNamePrefix(const std::string& target) {
    // Built from the last component of target as given, through the same cached host name.
    return TempPrefixFor(BaseOf(target));
}

}  // namespace tn::platform

// The safe file layer under hostile conditions: special files, unreadable paths, links,
// ownership, modes, leftovers and long names.
#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/text/Errors.h"
#include "platform/SafeFile.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

namespace fs = std::filesystem;

struct stat StatOf(const std::string& path) {
    struct stat st{};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st;
}

// Names in the folder other than the ones given.
std::vector<std::string> Leftovers(const fs::path& folder, std::vector<std::string> known) {
    std::vector<std::string> extra;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) extra.push_back(name);
    }
    return extra;
}

// Runs body in a child process with a time limit: a call that blocks counts as a failure
// instead of hanging the suite. Returns the child's exit code, or -1 when it was killed.
int InChild(const std::function<int()>& body, unsigned seconds = 10) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool RaisesInOutError(const std::function<void()>& call) {
    try {
        call();
    } catch (const EInOutError&) {
        return true;
    }
    return false;
}

// Every kind of file that is not regular is refused by every operation, without blocking and
// without being replaced.
TEST(SafeFile, SpecialFilesAreRefusedWithoutBlockingOrBeingReplaced) {
    TempDir dir;
    const std::string fifo = dir.File("fifo.FRM");
    const std::string folder = dir.File("folder.FRM");
    const std::string socketPath = dir.File("socket.FRM");
    const std::string device = dir.File("null.FRM");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath.c_str());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    std::vector<std::string> specials{fifo, folder, socketPath};
    // A device node (the null device's numbers) can be made only by root.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) specials.push_back(device);
    // A link to a FIFO is refused as the FIFO is.
    fs::create_symlink(fifo, dir.File("link.FRM"));
    specials.push_back(dir.File("link.FRM"));

    for (const std::string& path : specials) {
        const mode_t kind = StatOf(path).st_mode & S_IFMT;
        const int code = InChild([&] {
            const bool examine = RaisesInOutError([&] { platform::ExaminePath(path); });
            const bool read = RaisesInOutError([&] { platform::ReadRegularFile(path, 1 << 20); });
            const bool replace = RaisesInOutError([&] { platform::ReplaceFile(path, "data"); });
            return examine && read && replace ? 0 : 1;
        });
        EXPECT_EQ(code, 0) << path << (code == -1 ? ": blocked" : ": not refused");
        EXPECT_EQ(StatOf(path).st_mode & S_IFMT, kind) << path << " was replaced";
    }
    ::close(sock);
}

// A path that cannot be examined is an error, not a missing file; only a path whose file does
// not exist is missing.
TEST(SafeFile, UnreadablePathsAreErrorsAndOnlyMissingFilesAreMissing) {
    TempDir dir;
    fs::create_symlink("loop-b", dir.File("loop-a"));
    fs::create_symlink("loop-a", dir.File("loop-b"));
    fs::create_directory(dir.File("locked"));
    WriteBytes(dir.File("plain"), "x");

    struct Case {
        const char* what;
        std::string path;
    };
    std::vector<Case> unreadable{
        {"symbolic link loop", dir.File("loop-a")},
        {"10,000-character path", dir.File(std::string(10000, 'a'))},
        {"a file used as a folder", dir.File("plain/x.FRM")},
    };
    if (::geteuid() != 0) {  // root searches any folder
        fs::permissions(dir.File("locked"), fs::perms::none);
        unreadable.push_back({"folder without search permission", dir.File("locked/x.FRM")});
    }
    for (const Case& c : unreadable) {
        EXPECT_TRUE(RaisesInOutError([&] { platform::ExaminePath(c.path); })) << c.what;
        EXPECT_TRUE(RaisesInOutError([&] { platform::ReplaceFile(c.path, "x"); })) << c.what;
    }
    fs::permissions(dir.File("locked"), fs::perms::owner_all);

    EXPECT_EQ(platform::ExaminePath(dir.File("absent.FRM")), platform::PathKind::Missing);
    fs::create_symlink("absent-target", dir.File("dangling"));
    EXPECT_EQ(platform::ExaminePath(dir.File("dangling")), platform::PathKind::Missing);
    EXPECT_EQ(platform::ExaminePath(dir.File("plain")), platform::PathKind::Regular);
}

TEST(SafeFile, ReadsAreBoundedBySize) {
    TempDir dir;
    WriteBytes(dir.File("f"), std::string(1000, 'x'));
    EXPECT_EQ(platform::ReadRegularFile(dir.File("f"), 1000).size(), 1000u);
    EXPECT_TRUE(RaisesInOutError([&] { platform::ReadRegularFile(dir.File("f"), 999); }));
}

// Saving through links: a symbolic link stays a link and its target gets the new content; a
// hard link stays joined; the mode is kept; a dangling link creates its target.
TEST(SafeFile, ReplacementKeepsLinksAndMode) {
    TempDir dir;
    fs::create_directory(dir.File("real"));
    WriteBytes(dir.File("real/form.FRM"), "old");
    fs::permissions(dir.File("real/form.FRM"), fs::perms(0640));
    fs::create_symlink("real/form.FRM", dir.File("link.FRM"));
    fs::create_symlink(dir.File("link.FRM"), dir.File("link-to-link.FRM"));
    fs::create_hard_link(dir.File("real/form.FRM"), dir.File("hard.FRM"));

    platform::ReplaceFile(dir.File("link-to-link.FRM"), "new");
    EXPECT_TRUE(fs::is_symlink(dir.File("link.FRM")));
    EXPECT_TRUE(fs::is_symlink(dir.File("link-to-link.FRM")));
    EXPECT_EQ(ReadBytes(dir.File("real/form.FRM")), "new");
    EXPECT_EQ(ReadBytes(dir.File("hard.FRM")), "new");
    EXPECT_EQ(StatOf(dir.File("real/form.FRM")).st_nlink, 2u);
    EXPECT_EQ(StatOf(dir.File("real/form.FRM")).st_mode & 07777, 0640u);

    platform::ReplaceFile(dir.File("hard.FRM"), "newer, and longer than before");
    EXPECT_EQ(ReadBytes(dir.File("real/form.FRM")), "newer, and longer than before");
    platform::ReplaceFile(dir.File("hard.FRM"), "short");
    EXPECT_EQ(ReadBytes(dir.File("real/form.FRM")), "short");

    fs::create_symlink("made-by-save.FRM", dir.File("dangling.FRM"));
    platform::ReplaceFile(dir.File("dangling.FRM"), "created");
    EXPECT_TRUE(fs::is_symlink(dir.File("dangling.FRM")));
    EXPECT_EQ(ReadBytes(dir.File("made-by-save.FRM")), "created");
    EXPECT_EQ(Leftovers(dir.Path(), {"real", "link.FRM", "link-to-link.FRM", "hard.FRM",
                                     "dangling.FRM", "made-by-save.FRM"}),
              std::vector<std::string>{});
}

TEST(SafeFile, NewFileGetsTheUmaskModeAndReadOnlyFilesAreRefused) {
    TempDir dir;
    const mode_t old = ::umask(027);
    platform::ReplaceFile(dir.File("new.FRM"), "x");
    ::umask(old);
    EXPECT_EQ(StatOf(dir.File("new.FRM")).st_mode & 07777, 0640u);

    fs::permissions(dir.File("new.FRM"), fs::perms::owner_read);
    EXPECT_TRUE(RaisesInOutError([&] { platform::ReplaceFile(dir.File("new.FRM"), "y"); }));
    EXPECT_EQ(ReadBytes(dir.File("new.FRM")), "x");
}

// Owner and group are kept. As root, a file of another user gets a new file with that owner;
// as that other user saving a file of root's in a shared folder, the file cannot be given
// away, so it is rewritten in place: the owner stays and nothing is left beside it.
TEST(SafeFile, OwnerAndGroupAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    TempDir dir;
    fs::permissions(dir.Path(), fs::perms(01777));  // a shared practice folder

    WriteBytes(dir.File("theirs.FRM"), "old");
    ASSERT_EQ(::chown(dir.File("theirs.FRM").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    platform::ReplaceFile(dir.File("theirs.FRM"), "new by root");
    EXPECT_EQ(ReadBytes(dir.File("theirs.FRM")), "new by root");
    EXPECT_EQ(StatOf(dir.File("theirs.FRM")).st_uid, nobody->pw_uid);
    EXPECT_EQ(StatOf(dir.File("theirs.FRM")).st_gid, nobody->pw_gid);

    WriteBytes(dir.File("roots.FRM"), "old");
    fs::permissions(dir.File("roots.FRM"), fs::perms(0666));
    const int code = InChild([&] {
        if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) return 2;
        try {
            platform::ReplaceFile(dir.File("roots.FRM"), "new by nobody");
        } catch (...) {
            return 1;
        }
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(ReadBytes(dir.File("roots.FRM")), "new by nobody");
    EXPECT_EQ(StatOf(dir.File("roots.FRM")).st_uid, 0u);
    EXPECT_EQ(StatOf(dir.File("roots.FRM")).st_mode & 07777, 0666u);
    EXPECT_EQ(Leftovers(dir.Path(), {"theirs.FRM", "roots.FRM"}), std::vector<std::string>{});
}

// Temporary files of a process that died are removed by the next save of the same target;
// those of a running process, of another target and old-content copies are left alone.
TEST(SafeFile, StaleTemporaryFilesOfTheTargetAreRemoved) {
    TempDir dir;
    const std::string prefix = platform::TemporaryNamePrefix(dir.File("form.FRM"));
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string stale = prefix + std::to_string(dead) + "-0.tmp";
    const std::string live = prefix + std::to_string(::getppid()) + "-0.tmp";
    const std::string copy = prefix + std::to_string(dead) + "-1.bak";
    const std::string other =
        platform::TemporaryNamePrefix(dir.File("other.FRM")) + std::to_string(dead) + "-0.tmp";
    for (const std::string& name : {stale, live, copy, other}) WriteBytes(dir.File(name), "x");

    platform::ReplaceFile(dir.File("form.FRM"), "form");
    EXPECT_FALSE(fs::exists(dir.File(stale)));
    EXPECT_TRUE(fs::exists(dir.File(live)));
    EXPECT_TRUE(fs::exists(dir.File(copy)));
    EXPECT_TRUE(fs::exists(dir.File(other)));
}

// Temporary names are short, so a target whose name is as long as the file system allows
// can be saved.
TEST(SafeFile, LongestFileNamesCanBeSaved) {
    TempDir dir;
    for (size_t length : {240u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".FRM";
        platform::ReplaceFile(dir.File(name), "first");
        platform::ReplaceFile(dir.File(name), "second");
        EXPECT_EQ(ReadBytes(dir.File(name)), "second") << length;
    }
}

TEST(SafeFile, SameFileComparesIdentityNotNames) {
    TempDir dir;
    WriteBytes(dir.File("a.FRM"), "x");
    WriteBytes(dir.File("b.FRM"), "x");
    fs::create_hard_link(dir.File("a.FRM"), dir.File("a.ELS"));
    fs::create_symlink("a.FRM", dir.File("s.FRM"));
    EXPECT_TRUE(platform::IsSameFile(dir.File("a.FRM"), dir.File("a.ELS")));
    EXPECT_TRUE(platform::IsSameFile(dir.File("s.FRM"), dir.File("a.ELS")));
    EXPECT_FALSE(platform::IsSameFile(dir.File("a.FRM"), dir.File("b.FRM")));
    EXPECT_FALSE(platform::IsSameFile(dir.File("a.FRM"), dir.File("absent")));
}

}  // namespace
}  // namespace tn::test

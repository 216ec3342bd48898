// Form files on disk, handled so that no data is lost:
// - only regular files (and symbolic links to them) are read or replaced; folders, FIFOs,
//   devices and sockets are refused without being opened, so nothing blocks on them;
// - a path that cannot be examined (a link loop, a folder without search permission, a name
//   too long) is an error, never a missing file;
// - a replacement is whole or not at all, and keeps what the file system says of the file:
//   it is written through symbolic links to their target, keeps owner, group and mode, and
//   leaves hard links joined.
// Errors raise EInOutError naming the file.
//
// Linux implementation: SafeFilePosix.cc. Windows: SafeFileWin32.cc, with the system's own
// terms: regular means a disk file that is no folder, device or special file (device names
// such as NUL or \\.\pipe\ are refused unopened); "read-only" is the file's read-only
// attribute; a replacement goes through ReplaceFileW, which keeps attributes and security in
// place of owner, group and mode; the same file is the same volume serial and file index.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tn::platform {

enum class PathKind { Missing, Regular };

// Regular when path names a regular file (following symbolic links); Missing when nothing is
// there (the path or the target of a dangling link does not exist). Anything else, and any
// other failure to examine the path, raises EInOutError.
PathKind ExaminePath(const std::string& path);

// True when path names an existing regular file without owner write permission.
bool IsMarkedReadOnly(const std::string& path);

// The whole content of a regular file. EInOutError for a missing file, one that is not
// regular, one that cannot be read, or one larger than maxBytes.
std::string ReadRegularFile(const std::string& path, size_t maxBytes);

// Replaces the content of the file at path (created when missing) with bytes.
// The path's symbolic links are followed to the file they name. Normally the bytes go to a
// private unnamed file in the same folder (mode 0600 from the start), which is synced, given
// the old file's owner, group and mode (a new file: 0666 less the umask), linked in under a
// short temporary name and renamed over the target; the folder is synced after the rename.
// When the old file has more than one hard link, or its owner or group cannot be given to a
// new file, the file is instead rewritten in place, guarded by a private copy of the old
// content beside it that is removed once the new content is synced (and kept, named in the
// error, if the old content could not be put back after a failure).
// Temporary files of this target left by a killed process of this machine are removed.
// A target that is not a regular file, or is marked read-only, is refused untouched.
void ReplaceFile(const std::string& path, std::string_view bytes);

// True when both paths name the same existing file (the same device and inode, links
// followed).
bool IsSameFile(const std::string& a, const std::string& b);

// The name prefix of the temporary files ReplaceFile makes for target (without folder), for
// tests that look for leftovers.
std::string TemporaryNamePrefix(const std::string& target);

}  // namespace tn::platform

// The safe file layer on Windows (see SafeFile.h). Paths are system code page text, passed to
// the wide system calls. What the file system says of a file is kept by ReplaceFileW, which
// gives the new content the replaced file's attributes, security and streams; symbolic links
// are followed to the file they name; hard links are kept joined by rewriting in place.
#include <windows.h>
// windows.h names ReplaceFileW ReplaceFile too; ours is the one of SafeFile.h.
#undef ReplaceFile

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>

#include "engine/text/Errors.h"
#include "platform/SafeFile.h"
#include "platform/TempNames.h"
#include "platform/WideText.h"

namespace tn::platform {
namespace {

// Reparse tags of files that Windows does not open as data: Linux special files kept by WSL
// (socket, FIFO, character and block devices).
constexpr DWORD kSpecialFileTags[] = {0x80000023, 0x80000024, 0x80000025, 0x80000026};

// Attributes a replacement keeps (read-only files are never replaced).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

[[noreturn]] void Fail(const char* what, const std::string& path, DWORD error) {
    throw EInOutError(std::string(what) + " \"" + path + "\": " + SystemErrorText(error));
}

[[noreturn]] void NotRegular(const char* what, const std::string& path) {
    throw EInOutError(std::string(what) + " \"" + path + "\": not a regular file");
}

// A handle closed with its owner.
class Handle {
  public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void reset(HANDLE handle = INVALID_HANDLE_VALUE) {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
        handle_ = handle;
    }

  private:
    HANDLE handle_;
};

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool EqualNoCase(std::string a, std::string b) {
    const auto upper = [](std::string& s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    };
    upper(a);
    upper(b);
    return a == b;
}

// The folder part of a path, with the separator kept where it is the root ("C:\", "\").
std::string FolderOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) {
        return path.size() >= 2 && path[1] == ':' ? path.substr(0, 2) : std::string(".");
    }
    if (separator == 0 || path[separator - 1] == ':') return path.substr(0, separator + 1);
    return path.substr(0, separator);
}

std::string BaseOf(const std::string& path) {
    const size_t separator = path.find_last_of("\\/");
    if (separator != std::string::npos) return path.substr(separator + 1);
    return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (!folder.empty() && (IsSeparator(folder.back()) || folder.back() == ':'))
        return folder + name;
    return folder + "\\" + name;
}

// Paths that name devices rather than files, refused before anything opens them (opening a
// pipe would connect to its server, a console or serial port may wait): the device namespace
// "\\.\", "\\?\" other than a drive or share, the pipe and mailslot shares, and the reserved
// DOS device names, which stand for the device in any folder and with any extension.
bool IsDevicePath(const std::string& path) {
    if (path.size() >= 4 && IsSeparator(path[0]) && IsSeparator(path[1]) &&
        (path[2] == '.' || path[2] == '?') && IsSeparator(path[3])) {
        if (path[2] == '.') return true;
        const std::string rest = path.substr(4);
        const bool drive = rest.size() >= 3 && rest[1] == ':' && IsSeparator(rest[2]);
        const bool unc = rest.size() >= 4 && EqualNoCase(rest.substr(0, 3), "UNC") &&
                         IsSeparator(rest[3]);
        if (!drive && !unc) return true;
    }
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
        const size_t hostEnd = path.find_first_of("\\/", 2);
        if (hostEnd != std::string::npos) {
            const size_t shareEnd = path.find_first_of("\\/", hostEnd + 1);
            const std::string share = path.substr(hostEnd + 1, shareEnd == std::string::npos
                                                                   ? std::string::npos
                                                                   : shareEnd - hostEnd - 1);
            if (EqualNoCase(share, "PIPE") || EqualNoCase(share, "MAILSLOT")) return true;
        }
    }
    std::string name = BaseOf(path);
    name = name.substr(0, name.find('.'));
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    static const char* const kDevices[] = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$",
                                           "CLOCK$"};
    for (const char* device : kDevices)
        if (EqualNoCase(name, device)) return true;
    if (name.size() == 4 && name[3] >= '1' && name[3] <= '9' &&
        (EqualNoCase(name.substr(0, 3), "COM") || EqualNoCase(name.substr(0, 3), "LPT")))
        return true;
    return false;
}

// Opens a path for its attributes only, following symbolic links; folders open too, so that
// they can be told apart. INVALID_HANDLE_VALUE with GetLastError() on failure.
HANDLE OpenForQuery(const std::string& path) {
    return ::CreateFileW(ToWide(path).c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool IsMissingError(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// What an open handle is; false unless it is a regular file: a disk file that is neither a
// folder nor a device, nor a special file the system keeps as a reparse point.
bool IsRegular(HANDLE handle, BY_HANDLE_FILE_INFORMATION& info) {
    if (::GetFileType(handle) != FILE_TYPE_DISK) return false;
    if (!::GetFileInformationByHandle(handle, &info)) return false;
    if (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) return false;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        FILE_ATTRIBUTE_TAG_INFO tag{};
        if (!::GetFileInformationByHandleEx(handle, FileAttributeTagInfo, &tag, sizeof tag))
            return false;
        // A link the system did not follow, or a special file.
        if (IsReparseTagNameSurrogate(tag.ReparseTag)) return false;
        if (std::find(std::begin(kSpecialFileTags), std::end(kSpecialFileTags),
                      tag.ReparseTag) != std::end(kSpecialFileTags))
            return false;
    }
    return true;
}

// The state of a path: missing, or a regular file with its information and the path of the
// file it finally names (links followed). Anything else raises EInOutError.
struct Examined {
    bool Exists = false;
    BY_HANDLE_FILE_INFORMATION Info{};
    std::string FinalPath;
};

std::string FinalPathOf(HANDLE handle, const std::string& fallback) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DWORD length = ::GetFinalPathNameByHandleW(
            handle, buffer.data(), static_cast<DWORD>(buffer.size()),
            FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return fallback;
        if (length < buffer.size()) {
            buffer.resize(length);
            // Characters outside the system code page would not survive the way back.
            const std::string narrow = FromWide(buffer);
            return ToWide(narrow) == buffer ? narrow : fallback;
        }
        buffer.resize(length + 1);
    }
    return fallback;
}

Examined Examine(const std::string& path, const char* what) {
    Examined state;
    if (IsDevicePath(path)) NotRegular(what, path);
    Handle handle(OpenForQuery(path));
    if (!handle.valid()) {
        const DWORD error = ::GetLastError();
        if (IsMissingError(error)) return state;
        Fail(what, path, error);
    }
    if (!IsRegular(handle.get(), state.Info)) NotRegular(what, path);
    state.Exists = true;
    state.FinalPath = FinalPathOf(handle.get(), path);
    return state;
}

// The absolute form of a path (relative to the current folder), or the path itself.
std::string FullPathOf(const std::string& path) {
    const std::wstring wide = ToWide(path);
    const DWORD length = ::GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (length == 0) return path;
    std::wstring full(length, L'\0');
    const DWORD written = ::GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length) return path;
    full.resize(written);
    const std::string narrow = FromWide(full);
    return ToWide(narrow) == full ? narrow : path;
}

bool SameIdentity(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

std::string HostName() {
    char name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD size = sizeof name;
    return ::GetComputerNameA(name, &size) ? std::string(name, size) : std::string();
}

std::string TempPrefixFor(const std::string& base) {
    static const std::string host = HostName();
    return TempNamePrefix(base, host);
}

std::string NewTempName(const std::string& prefix, const char* suffix) {
    static std::atomic<unsigned> counter{0};
    return prefix + std::to_string(::GetCurrentProcessId()) + "-" + std::to_string(counter++) +
           suffix;
}

bool ProcessIsGone(DWORD pid) {
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return ::GetLastError() == ERROR_INVALID_PARAMETER;
    DWORD code = 0;
    const bool exited = ::GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    ::CloseHandle(process);
    return exited;
}

// Removes temporary files of this target whose process (on this machine) has ended. Copies
// of old content (".bak") are left alone: after a killed in-place rewrite they may be the
// only good copy.
void RemoveStaleTemps(const std::string& folder, const std::string& prefix) {
    WIN32_FIND_DATAW found{};
    HANDLE search = ::FindFirstFileW(ToWide(Join(folder, prefix + "*.tmp")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        const std::string name = FromWide(found.cFileName);
        if (name.size() < prefix.size() + 5 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string pidText =
            name.substr(prefix.size(), name.find('-', prefix.size()) - prefix.size());
        char* end = nullptr;
        const unsigned long pid = std::strtoul(pidText.c_str(), &end, 10);
        if (pidText.empty() || *end != '\0' || pid == 0 || pid == ::GetCurrentProcessId())
            continue;
        if (ProcessIsGone(static_cast<DWORD>(pid)))
            ::DeleteFileW(ToWide(Join(folder, name)).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

void WriteAll(HANDLE handle, std::string_view bytes, const std::string& path) {
    size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        DWORD written = 0;
        if (!::WriteFile(handle, bytes.data() + done, chunk, &written, nullptr) || written == 0)
            Fail("Cannot write file", path, ::GetLastError());
        done += written;
    }
}

std::string ReadAll(HANDLE handle, size_t sizeHint, size_t maxBytes, const std::string& path) {
    std::string bytes;
    bytes.reserve(std::min(sizeHint, maxBytes) + 1);
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!::ReadFile(handle, buffer, sizeof buffer, &read, nullptr))
            Fail("Cannot read file", path, ::GetLastError());
        if (read == 0) break;
        if (bytes.size() + read > maxBytes)
            throw EInOutError("File \"" + path + "\" is too large");
        bytes.append(buffer, read);
    }
    return bytes;
}

// Writes bytes over the whole content of an open file, from its start, and cuts it there.
void OverwriteAll(HANDLE handle, std::string_view bytes, const std::string& path) {
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(handle, start, nullptr, FILE_BEGIN))
        Fail("Cannot write file", path, ::GetLastError());
    WriteAll(handle, bytes, path);
    if (!::SetEndOfFile(handle)) Fail("Cannot write file", path, ::GetLastError());
}

// Creates a new file of this process in the folder. INVALID_HANDLE_VALUE on failure.
HANDLE CreateNew(const std::string& path) {
    return ::CreateFileW(ToWide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Error codes of ReplaceFileW after which the old file is still in place, unchanged, and
// could be rewritten where it is: its name cannot be taken over (no right to delete or
// rename in the folder), though the file itself may be writable.
bool MayRewriteInPlace(DWORD error) {
    return error == ERROR_ACCESS_DENIED || error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

enum class RenameResult { Done, RewriteInPlace };

// Writes bytes to a new file in the target's folder, flushes it and moves it into the
// target's place: ReplaceFileW over an existing file (its attributes, security and streams go
// to the new content), MoveFileExW with write-through for a new one.
RenameResult ReplaceByRename(const std::string& folder, const std::string& target,
                             const std::string& prefix, const Examined& old,
                             std::string_view bytes, const std::string& path) {
    const std::string tempPath = Join(folder, NewTempName(prefix, ".tmp"));
    Handle temp(CreateNew(tempPath));
    if (!temp.valid()) Fail("Cannot create file", path, ::GetLastError());
    struct Cleanup {
        const std::string& name;
        bool active = true;
        ~Cleanup() {
            if (active) ::DeleteFileW(ToWide(name).c_str());
        }
    } cleanup{tempPath};

    WriteAll(temp.get(), bytes, path);
    if (!::FlushFileBuffers(temp.get())) Fail("Cannot write file", path, ::GetLastError());
    temp.reset();

    const std::wstring wideTemp = ToWide(tempPath);
    const std::wstring wideTarget = ToWide(target);
    if (old.Exists) {
        // ReplaceFileW carries the attributes over itself; given to the new file beforehand
        // they hold also where it does not (Wine).
        const DWORD kept = old.Info.dwFileAttributes & kKeptAttributes;
        ::SetFileAttributesW(wideTemp.c_str(), kept ? kept : FILE_ATTRIBUTE_NORMAL);
        if (!::ReplaceFileW(wideTarget.c_str(), wideTemp.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr)) {
            const DWORD error = ::GetLastError();
            if (MayRewriteInPlace(error)) return RenameResult::RewriteInPlace;
            Fail("Cannot write file", path, error);
        }
    } else if (!::MoveFileExW(wideTemp.c_str(), wideTarget.c_str(),
                              MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Fail("Cannot write file", path, ::GetLastError());
    }
    cleanup.active = false;
    return RenameResult::Done;
}

// Rewrites the target in place, guarded by a copy of its old content beside it.
void ReplaceInPlace(const std::string& folder, const std::string& target,
                    const std::string& prefix, const BY_HANDLE_FILE_INFORMATION& old,
                    std::string_view bytes, const std::string& path) {
    Handle file(::CreateFileW(ToWide(target).c_str(), GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
    if (!file.valid()) Fail("Cannot write file", path, ::GetLastError());
    BY_HANDLE_FILE_INFORMATION now{};
    if (!IsRegular(file.get(), now) || !SameIdentity(now, old))
        throw EInOutError("Cannot write file \"" + path + "\": it changed while being saved");
    const uint64_t size = (uint64_t{now.nFileSizeHigh} << 32) | now.nFileSizeLow;
    const std::string previous =
        ReadAll(file.get(), static_cast<size_t>(size), SIZE_MAX / 2, path);

    const std::string copyPath = Join(folder, NewTempName(prefix, ".bak"));
    {
        Handle copy(CreateNew(copyPath));
        if (!copy.valid()) Fail("Cannot create file", path, ::GetLastError());
        try {
            WriteAll(copy.get(), previous, path);
            if (!::FlushFileBuffers(copy.get()))
                Fail("Cannot write file", path, ::GetLastError());
        } catch (...) {
            copy.reset();
            ::DeleteFileW(ToWide(copyPath).c_str());
            throw;
        }
    }
    try {
        OverwriteAll(file.get(), bytes, path);
        if (!::FlushFileBuffers(file.get())) Fail("Cannot write file", path, ::GetLastError());
    } catch (const EInOutError& error) {
        try {
            OverwriteAll(file.get(), previous, path);
            ::FlushFileBuffers(file.get());
        } catch (...) {
            throw EInOutError(std::string(error.what()) + "; the previous content is kept in \"" +
                              copyPath + "\"");
        }
        ::DeleteFileW(ToWide(copyPath).c_str());
        throw;
    }
    ::DeleteFileW(ToWide(copyPath).c_str());
}

}  // namespace

PathKind ExaminePath(const std::string& path) {
    return Examine(path, "Cannot open file").Exists ? PathKind::Regular : PathKind::Missing;
}

bool IsMarkedReadOnly(const std::string& path) {
    if (IsDevicePath(path)) return false;
    Handle handle(OpenForQuery(path));
    BY_HANDLE_FILE_INFORMATION info{};
    return handle.valid() && IsRegular(handle.get(), info) &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

std::string ReadRegularFile(const std::string& path, size_t maxBytes) {
    if (!Examine(path, "Cannot open file").Exists)
        Fail("Cannot open file", path, ERROR_FILE_NOT_FOUND);
    Handle file(::CreateFileW(ToWide(path).c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN,
                              nullptr));
    if (!file.valid()) Fail("Cannot open file", path, ::GetLastError());
    // The handle's own status decides: the path may have been swapped after the check.
    BY_HANDLE_FILE_INFORMATION info{};
    if (!IsRegular(file.get(), info)) NotRegular("Cannot open file", path);
    const uint64_t size = (uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow;
    if (size > maxBytes) throw EInOutError("File \"" + path + "\" is too large");
    return ReadAll(file.get(), static_cast<size_t>(size), maxBytes, path);
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    if (path.empty()) throw EInOutError("Cannot create file \"\"");
    const Examined old = Examine(path, "Cannot write file");
    if (old.Exists && (old.Info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        throw EInOutError("File access denied: \"" + path + "\"");
    const std::string target = old.Exists ? old.FinalPath : FullPathOf(path);
    const std::string folder = FolderOf(target);
    const std::string base = BaseOf(target);
    if (base.empty() || base == "." || base == "..")
        throw EInOutError("Cannot create file \"" + path + "\"");

    const std::string prefix = TempPrefixFor(base);
    RemoveStaleTemps(folder, prefix);
    if (old.Exists && old.Info.nNumberOfLinks > 1) {
        ReplaceInPlace(folder, target, prefix, old.Info, bytes, path);
        return;
    }
    if (ReplaceByRename(folder, target, prefix, old, bytes, path) ==
        RenameResult::RewriteInPlace)
        ReplaceInPlace(folder, target, prefix, old.Info, bytes, path);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    if (IsDevicePath(a) || IsDevicePath(b)) return false;
    Handle first(OpenForQuery(a));
    Handle second(OpenForQuery(b));
    BY_HANDLE_FILE_INFORMATION infoA{}, infoB{};
    return first.valid() && second.valid() && ::GetFileInformationByHandle(first.get(), &infoA) &&
           ::GetFileInformationByHandle(second.get(), &infoB) && SameIdentity(infoA, infoB);
}

std::string TemporaryNamePrefix(const std::string& target) {
    return TempPrefixFor(BaseOf(target));
}

}  // namespace tn::platform

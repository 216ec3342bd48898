/*
 * Lists a folder with opendir and readdir, using the type the listing reports for each entry. A
 * status call is made only for links and for entries of unknown type. KindByStatus looks through a
 * link to see whether its target is a folder. Any read error drops the partial list and returns
 * the system's message instead.
 */
#include "platform/FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tn::platform {
namespace {

// The kind of an entry whose type the listing did not give, or that is a link.
TEntryKind KindByStatus(int folderFd, const char* name, bool knownLink) {
    struct stat st {};
    // With no type from the listing, the entry itself is examined first without following it.
    // Anything that is neither a folder nor a link becomes Other.
    if (!knownLink) {
        if (fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return TEntryKind::Other;
        if (S_ISDIR(st.st_mode)) return TEntryKind::Folder;
        if (!S_ISLNK(st.st_mode)) return TEntryKind::Other;
    }
    // A second call follows the link. A dangling link, or a link to anything other than a folder,
    // becomes Other.
    if (fstatat(folderFd, name, &st, 0) == 0 && S_ISDIR(st.st_mode))
        return TEntryKind::LinkToFolder;
    return TEntryKind::Other;
}

}  // namespace

bool ListFolder(const std::string& folder, std::vector<TFolderEntry>& entries, std::string& error) {
    entries.clear();
    error.clear();
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        error = std::generic_category().message(errno);
        return false;
    }
    const int fd = dirfd(dir);
    for (;;) {
        // readdir returns null both at the end and on an error. Clearing errno first is the only
        // way to tell the two apart afterwards.
        errno = 0;
        const dirent* entry = readdir(dir);
        if (!entry) break;
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        TEntryKind kind = TEntryKind::Other;
        switch (entry->d_type) {
            case DT_DIR:
                kind = TEntryKind::Folder;
                break;
            case DT_LNK:
                kind = KindByStatus(fd, name, true);
                break;
            case DT_UNKNOWN:
                kind = KindByStatus(fd, name, false);
                break;
            default:
                break;
        }
        // Types such as DT_REG or DT_FIFO fall through to Other without any status call.
        entries.push_back({name, kind});
    }
    // errno is saved before closedir, because closedir may change it.
    const int readError = errno;
    closedir(dir);
    if (readError != 0) {
        // Entries already gathered are thrown away, so a false result always comes with an empty
        // list.
        entries.clear();
        error = std::generic_category().message(readError);
        return false;
    }
    return true;
}

}  // namespace tn::platform

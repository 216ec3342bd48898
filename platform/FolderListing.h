// The entries of a folder, with their kind taken from the listing itself where the file
// system gives it (no status call per entry), for walks over folders of many files.
#pragma once

#include <string>
#include <vector>

namespace tn::platform {

enum class TEntryKind {
    Folder,        // a folder itself (not a link to one)
    LinkToFolder,  // a symbolic link whose target is a folder
    Other,         // a file, a link to one, a dangling link, a FIFO, a device...
};

struct TFolderEntry {
    std::string Name;  // without the folder
    TEntryKind Kind = TEntryKind::Other;
};

// The entries of folder other than "." and "..", in the order the file system gives them.
// False with the system's reason in error when the folder cannot be read.
bool ListFolder(const std::string& folder, std::vector<TFolderEntry>& entries, std::string& error);

}  // namespace tn::platform

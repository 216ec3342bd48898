#include "tools/tn2008dj-cli/BatchFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tn::cli {
namespace {
namespace fs = std::filesystem;

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    if (name.size() <= suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), suffix.end(), [](char a, char b) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        return upper(a) == upper(b);
    });
}

struct TFolderEntry {
    std::string Name;
    fs::path Path;
    bool Folder = false;        // a folder itself, not a link to one
    bool LinkToFolder = false;  // neither walked nor a file to check
};

void AddFolder(const fs::path& folder, std::string_view extension, bool recursive,
               std::vector<TBatchItem>& items) {
    std::error_code ec;
    std::vector<TFolderEntry> entries;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        // The type comes with the folder listing on most file systems: only a link is
        // examined further.
        std::error_code typeError;
        const bool link = it->is_symlink(typeError);
        const bool subfolder = !link && it->is_directory(typeError);
        const bool linkToFolder = link && fs::is_directory(it->path(), typeError);
        entries.push_back({it->path().filename().string(), it->path(), subfolder, linkToFolder});
    }
    if (ec) {
        items.push_back({folder.string(), "Cannot read the folder: " + ec.message()});
        return;
    }
    std::sort(entries.begin(), entries.end(),
              [](const TFolderEntry& a, const TFolderEntry& b) { return a.Name < b.Name; });
    for (const TFolderEntry& entry : entries) {
        if (entry.Folder) {
            if (recursive) AddFolder(entry.Path, extension, recursive, items);
        } else if (EndsWithNoCase(entry.Name, extension) && !entry.LinkToFolder) {
            items.push_back({entry.Path.string(), {}});
        }
    }
}

}  // namespace

bool IsFolder(const std::string& operand) {
    std::error_code ec;
    return fs::is_directory(operand, ec);
}

std::vector<TBatchItem> ExpandOperands(const std::vector<std::string>& operands,
                                       std::string_view extension, bool recursive) {
    std::vector<TBatchItem> items;
    for (const std::string& operand : operands) {
        if (IsFolder(operand)) {
            AddFolder(operand, extension, recursive, items);
        } else {
            items.push_back({operand, {}});
        }
    }
    return items;
}

}  // namespace tn::cli

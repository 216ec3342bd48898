/*
 * Expands command-line operands into the ordered list of files to check. A folder is listed,
 * sorted and filtered by extension, with recursion into subfolders when asked, and anything else
 * passes through as a file. A folder that cannot be listed becomes an item carrying the error
 * instead of files.
 */
#include "tools/tn2008dj-cli/BatchFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FolderListing.h"

namespace tn::cli {
namespace {

bool EndsWithNoCase(std::string_view name, std::string_view suffix) {
    // A name no longer than the suffix never matches, so a file named just ".FRM" is passed over;
    // "a.frm" matches ".FRM" because only ASCII a to z are folded to upper case.
    if (name.size() <= suffix.size()) return false;
    const std::string_view tail = name.substr(name.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), suffix.end(), [](char a, char b) {
        const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        return upper(a) == upper(b);
    });
}

void AddFolder(const std::string& folder, std::string_view extension, bool recursive,
               std::vector<TBatchItem>& items) {
    std::vector<platform::TFolderEntry> entries;
    std::string error;
    if (!platform::ListFolder(folder, entries, error)) {
        items.push_back({folder, "Cannot read the folder: " + error});
        return;
    }
    // The names are compared byte by byte, so "B.FRM" comes before "a.FRM". Recursing at each
    // subfolder's place keeps its files where the subfolder sorts.
    std::sort(entries.begin(), entries.end(),
              [](const platform::TFolderEntry& a, const platform::TFolderEntry& b) {
                  return a.Name < b.Name;
              });
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    for (const platform::TFolderEntry& entry : entries) {
        if (entry.Kind == platform::TEntryKind::Folder) {
            if (recursive) AddFolder(prefix + entry.Name, extension, recursive, items);
        } else if (entry.Kind == platform::TEntryKind::Other &&
                   EndsWithNoCase(entry.Name, extension)) {
            // Whether it is a regular file shows when it is checked.
            items.push_back({prefix + entry.Name, {}});
        }
    }
}

}  // namespace

bool IsFolder(const std::string& operand) {
    std::error_code ec;
    return std::filesystem::is_directory(operand, ec);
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

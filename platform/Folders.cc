/*
 * Works out the Linux folders shared by the program and its host from environment variables, with
 * fixed fallbacks. Paths lose any trailing "/", and a lone "/" is kept. The settings folders are
 * created with their parents each time they are asked for, and failures are ignored.
 * DocumentsFolder reads XDG_DOCUMENTS_DIR from the user-dirs.dirs file in the user
 * application-data folder, falling back to ~/Documents when that folder exists and then to the
 * home folder.
 */
#include "platform/Folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

namespace tn::platform {
namespace {

// An environment variable with a non-empty value.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string WithoutTrailingDelimiters(std::string path) {
    while (path.size() > 1 && path.back() == kPathDelimiter) path.pop_back();
    return path;
}

std::string EnsureFolder(const std::string& path) {
    std::error_code ec;
    // Errors land in ec and are dropped. The path is returned whether or not the folder now
    // exists.
    std::filesystem::create_directories(path, ec);
    return path;
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// XDG_DOCUMENTS_DIR from a user-dirs.dirs file: "$HOME/..." or an absolute path in quotes.
std::string DocumentsFromUserDirs(const std::string& file, const std::string& home) {
    std::ifstream in(file);
    std::string line;
    // Reads at most 1000 lines. The first XDG_DOCUMENTS_DIR line decides, so a malformed one gives
    // empty even if a good one follows it.
    for (int lines = 0; lines < 1000 && std::getline(in, line); ++lines) {
        std::string_view text(line);
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
            text.remove_prefix(1);
        constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
        if (text.substr(0, kKey.size()) != kKey) continue;
        text.remove_prefix(kKey.size());
        // The value must be in double quotes. An unquoted value or a missing closing quote gives
        // empty.
        if (text.size() < 2 || text.front() != '"') return std::string();
        const std::size_t close = text.find('"', 1);
        if (close == std::string_view::npos) return std::string();
        std::string_view value = text.substr(1, close - 1);
        // Only a leading "$HOME" is replaced. With home "/home/u", "$HOME/Docs/" becomes
        // "/home/u/Docs", and an unknown home gives empty.
        if (value.substr(0, 5) == "$HOME") {
            if (home.empty()) return std::string();
            return WithoutTrailingDelimiters(home + std::string(value.substr(5)));
        }
        if (!value.empty() && value.front() == '/')
            return WithoutTrailingDelimiters(std::string(value));
        return std::string();
    }
    return std::string();
}

}  // namespace

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return WithoutTrailingDelimiters(home);
    // The password-database entry is returned as it stands, without the trimming applied to $HOME.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return std::string();
}

std::string UserAppDataFolder() {
    if (std::string path = Env("TN_USER_APPDATA"); !path.empty())
        return WithoutTrailingDelimiters(path);
    // A relative XDG_CONFIG_HOME is ignored and the ~/.config default is used instead.
    if (std::string path = Env("XDG_CONFIG_HOME"); !path.empty() && path.front() == '/')
        return WithoutTrailingDelimiters(path);
    return HomeFolder() + "/.config";
}

std::string CommonAppDataFolder() {
    if (std::string path = Env("TN_COMMON_APPDATA"); !path.empty())
        return WithoutTrailingDelimiters(path);
    const std::string dirs = Env("XDG_CONFIG_DIRS");
    // Takes the first absolute entry of the colon-separated list, skipping empty and relative
    // ones. For example, "rel::/etc/a:/etc/b" gives "/etc/a".
    for (std::size_t start = 0; start < dirs.size();) {
        std::size_t colon = dirs.find(':', start);
        if (colon == std::string::npos) colon = dirs.size();
        const std::string first = dirs.substr(start, colon - start);
        if (!first.empty() && first.front() == '/') return WithoutTrailingDelimiters(first);
        start = colon + 1;
    }
    return "/etc/xdg";
}

std::string UserSettingsFolder() {
    return EnsureFolder(UserAppDataFolder() + kPathDelimiter + kSettingsFolderName);
}

std::string CommonSettingsFolder() {
    return EnsureFolder(CommonAppDataFolder() + kPathDelimiter + kSettingsFolderName);
}

std::string DocumentsFolder() {
    const std::string home = HomeFolder();
    std::string documents = DocumentsFromUserDirs(UserAppDataFolder() + "/user-dirs.dirs", home);
    if (!documents.empty()) return documents;
    // ~/Documents is used only when it exists as a folder; otherwise the home folder itself is
    // returned, which may be empty.
    if (!home.empty() && IsFolder(home + "/Documents")) return home + "/Documents";
    return home;
}

std::string SetupFileFolder() {
    return UserSettingsFolder();
}

std::string IncludeTrailingPathDelimiter(const std::string& path) {
    // For example, "/a" becomes "/a/", while "/a/" and "" are returned unchanged.
    if (path.empty() || path.back() == kPathDelimiter) return path;
    return path + kPathDelimiter;
}

}  // namespace tn::platform

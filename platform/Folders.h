// The folders the program and its host share: application data (per user and for all users),
// the host's settings folder "Brantle Norvik" under each, the user's documents, and the folder
// that holds the development set-up file.
//
// Linux: user application data is $TN_USER_APPDATA, else $XDG_CONFIG_HOME, else ~/.config;
// common application data is $TN_COMMON_APPDATA, else the first folder of $XDG_CONFIG_DIRS, else
// /etc/xdg. The TN_ variables let tests and the stand-in host keep away from a real home.
// Paths are returned without a trailing separator.
#pragma once

#include <string>

namespace tn::platform {

// The separator of folder names in paths ("/" here, "\" on Windows).
inline constexpr char kPathDelimiter = '/';

// The name of the host's settings folder under both application-data folders.
inline constexpr const char* kSettingsFolderName = "Brantle Norvik";

std::string UserAppDataFolder();
std::string CommonAppDataFolder();

// "Brantle Norvik" under the application-data folders, created (with its parents) when
// missing. Creation failing (for example /etc/xdg for an ordinary user) is not an error here:
// reading a file in a missing folder simply finds nothing.
std::string UserSettingsFolder();
std::string CommonSettingsFolder();

// The user's documents folder: XDG_DOCUMENTS_DIR of user-dirs.dirs in the user application
// data folder, else ~/Documents when it exists, else the home folder.
std::string DocumentsFolder();

// Where the development set-up file lives (the Windows folder there): the user settings folder.
std::string SetupFileFolder();

// The user's home folder ($HOME, else the password database); empty when unknown.
std::string HomeFolder();

// The path with one trailing delimiter added when it has none; an empty path stays empty.
std::string IncludeTrailingPathDelimiter(const std::string& path);

}  // namespace tn::platform

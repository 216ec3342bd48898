// The desktop shell: open, print or explore a file, as the program asks the Windows shell to.
//
// Results are the shell's codes: above 32 is success; 32 and below name the failure (the codes
// below). Linux: documents, folders and addresses go to the desktop's opener ("xdg-open"),
// printing to "lp", and an executable file is started itself with the parameters. Programs are
// found on PATH and spawned directly with their arguments as a list: no shell ever reads the
// file name, so blanks, quotes, ";" or "$()" in it are just characters of the name.
#pragma once

#include <string>
#include <vector>

namespace tn::platform {

enum class ShellOperation { Open, Print, Explore };

namespace shell_result {
inline constexpr int kSuccess = 42;  // any value above 32
inline constexpr int kOutOfResources = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kAccessDenied = 5;
inline constexpr int kOutOfMemory = 8;
inline constexpr int kBadFormat = 11;
inline constexpr int kSharingViolation = 26;
inline constexpr int kAssociationIncomplete = 27;
inline constexpr int kDdeTimeout = 28;
inline constexpr int kDdeFailed = 29;
inline constexpr int kDdeBusy = 30;
inline constexpr int kNoAssociation = 31;
inline constexpr int kDllNotFound = 32;
}  // namespace shell_result

// Asks the shell to carry out the operation on the file (or an address such as
// "https://..."), with parameters for an executable file. Does not wait for the program that
// shows the file; an opener that has not finished within a short time counts as success.
int ShellExecute(ShellOperation operation, const std::string& file, const std::string& parameters);

// Parameters of a command line as a list: blanks separate them, double quotes group blanks
// into one and are removed.
std::vector<std::string> SplitParameters(const std::string& parameters);

}  // namespace tn::platform

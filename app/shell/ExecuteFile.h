// Asking the desktop shell to open, print or explore a file, with the shell's failures told to
// the user in the host's long-standing words.
#pragma once

#include <string>

namespace tn {

// Operation codes of the second variant.
inline constexpr int kFileOperationOpen = 0;
inline constexpr int kFileOperationPrint = 1;
inline constexpr int kFileOperationExplore = 2;

// Opens the file (with parameters for a program). True when the shell reports success; on a
// failure with reportErrors, shows the failure's message as a plain message box.
bool ExecuteFile(const std::string& file, const std::string& parameters = "",
                 bool reportErrors = true);

// The same for an operation code (open, print, explore); failures are shown as information
// boxes. Any other code raises ETaxError "Unknown file operation".
bool ExecuteFile(int operation, const std::string& file, const std::string& parameters,
                 bool reportErrors);

// The message for a shell result code of 32 or less; empty for codes that fail silently.
std::string ShellErrorMessage(int code, const std::string& file);

}  // namespace tn

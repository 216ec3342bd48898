// The development set-up: job number, data directory and read-only flag kept in
// "TaxUnderIDE.INI", section "PROJECT_DJ", for runs started without the host.
#pragma once

#include <string>

namespace tn {

struct TIdeSetup {
    std::string JobNo;
    std::string DataDir;
    bool ReadOnly = false;
};

std::string IdeSetupFileName();
// Missing values read as empty and false.
TIdeSetup LoadIdeSetup();
// IniFileError when the file cannot be written.
void SaveIdeSetup(const TIdeSetup& setup);

// What OK says about the entries, in the order checked; empty when they can be used.
std::string CheckIdeSetup(const std::string& jobNo, const std::string& dataDir);

// The characters the job number accepts: the digits and Ctrl+C, Backspace, Ctrl+V, Ctrl+X.
bool IsJobNoChar(char c);

}  // namespace tn

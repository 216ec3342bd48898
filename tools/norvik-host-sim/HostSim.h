// norvik-host-sim: a stand-in for the practice application Norvik Central, for tests and
// demonstrations. It speaks only the host contract (settings, registry values, window
// messages, the library's exports), so it drives any program that does the same.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tn::hostsim {

struct IniSetting {
    std::string section;
    std::string key;
    std::string value;
};

struct RunOptions {
    std::string settingsFolder;  // user/ and common/ application data go under it
    std::string jobNo = "1234";
    std::string dataDir;  // default: <settings>/data
    bool readOnly = false;
    bool query = false;  // send the job-number query after the start message
    std::string messagingName = "NorvikCentralMessaging";  // the registry's message names
    std::string startName = "NorvikModuleStartMessage";
    std::string softwareProvider;       // written when not empty
    std::string kestraneDll;            // written when not empty
    std::string receiverHandle;         // "" = our window, "none" = no usable value, or a number
    std::vector<IniSetting> userIni;    // extra values for NorvikCentral.ini
    std::vector<IniSetting> commonIni;  // extra values for NorvikCentral_AllUsers.ini
    std::string program;
    std::vector<std::string> extraArguments;
};

// Points the application-data folders at the settings folder (for us and the programs we
// start) and writes the settings and registry values. Returns an error text, empty when done.
std::string PrepareSettings(const RunOptions& options, unsigned windowHandle);

// Registers the host window, starts the program and logs every message until it exits.
// Returns the program's exit code (128 + signal when killed), or 2 with a message on failure.
int Run(const RunOptions& options);

// Sends the job-number query to a window and prints the answer.
int Query(const std::string& settingsFolder, unsigned window);

// Loads the field-access library, opens the form file, validates and closes it, printing each
// result and every message the library shows. With a central version, runs itself under the
// name NorvikCentral.exe with that version note, so the library's host check applies.
int LibraryCheck(const std::string& library, const std::string& formFile,
                 const std::string& centralVersion);

}  // namespace tn::hostsim

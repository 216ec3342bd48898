// norvik-host-sim: a stand-in for the host Norvik Central.
//
//   norvik-host-sim run --settings DIR [options] PROGRAM [ARGUMENT...]
//       Sets up DIR as the application-data folders (DIR/user, DIR/common), writes the registry
//       values, registers a window of class "TApplication" titled "Norvik Central", starts
//       PROGRAM RETURN=<job> DIR=<data> [READONLY] [ARGUMENT...], prints every message it
//       receives, one per line, and exits with the program's exit code.
//       --job N              job number (1234)
//       --data DIR           data folder (DIR/data of the settings folder)
//       --readonly           start a read-only run
//       --query              send the job-number query to the window named by the start
//                            message and print the answer
//       --message-names M S  the registry's message names (M empty: the program's default;
//                            S empty: no start message)
//       --receiver-handle H  RECEIVER_HANDLE value: a number, or "none" (our window otherwise)
//       --software-provider V, --kestrane PATH     registry values
//       --user-ini SECTION/KEY=VALUE, --common-ini SECTION/KEY=VALUE   settings file values
//   norvik-host-sim query --settings DIR HANDLE
//       Sends the job-number query to the window and prints the answer.
//   norvik-host-sim library [--central-version V] LIBRARY FORMFILE
//       Loads the field-access library as a host does, opens, validates and closes the form
//       file and prints the results and the library's messages. With --central-version the
//       host runs as NorvikCentral.exe of that version, so the library's host check applies.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/norvik-host-sim/HostSim.h"

namespace {

using tn::hostsim::IniSetting;
using tn::hostsim::RunOptions;

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "norvik-host-sim: %s\n"
                 "usage: norvik-host-sim run --settings DIR [options] PROGRAM [ARGUMENT...]\n"
                 "       norvik-host-sim query --settings DIR HANDLE\n"
                 "       norvik-host-sim library [--central-version V] LIBRARY FORMFILE\n",
                 problem);
    return 2;
}

bool ParseSetting(const std::string& text, IniSetting& setting) {
    const std::size_t slash = text.find('/');
    const std::size_t eq = text.find('=', slash == std::string::npos ? 0 : slash);
    if (slash == std::string::npos || eq == std::string::npos || slash == 0 || eq == slash + 1)
        return false;
    setting = {text.substr(0, slash), text.substr(slash + 1, eq - slash - 1), text.substr(eq + 1)};
    return true;
}

bool ParseHandle(const std::string& text, unsigned& handle) {
    char* end = nullptr;
    const unsigned long value = std::strtoul(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value == 0 || value > 0xFFFFFFFFul) return false;
    handle = static_cast<unsigned>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    setvbuf(stdout, nullptr, _IOLBF, 0);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage("no command");
    const std::string command = args[0];
    std::size_t i = 1;
    auto value = [&](std::string& out) {
        if (i + 1 >= args.size()) return false;
        out = args[++i];
        return true;
    };

    if (command == "run" || command == "query") {
        RunOptions options;
        for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
            const std::string& option = args[i];
            IniSetting setting;
            std::string text;
            if (option == "--settings") {
                if (!value(options.settingsFolder)) return Usage("--settings needs a folder");
            } else if (option == "--job") {
                if (!value(options.jobNo)) return Usage("--job needs a number");
            } else if (option == "--data") {
                if (!value(options.dataDir)) return Usage("--data needs a folder");
            } else if (option == "--readonly") {
                options.readOnly = true;
            } else if (option == "--query") {
                options.query = true;
            } else if (option == "--message-names") {
                if (!value(options.messagingName) || !value(options.startName))
                    return Usage("--message-names needs two names");
            } else if (option == "--receiver-handle") {
                if (!value(options.receiverHandle)) return Usage("--receiver-handle needs a value");
            } else if (option == "--software-provider") {
                if (!value(options.softwareProvider))
                    return Usage("--software-provider needs a value");
            } else if (option == "--kestrane") {
                if (!value(options.kestraneDll)) return Usage("--kestrane needs a path");
            } else if (option == "--user-ini" || option == "--common-ini") {
                if (!value(text) || !ParseSetting(text, setting))
                    return Usage("settings values are SECTION/KEY=VALUE");
                (option == "--user-ini" ? options.userIni : options.commonIni).push_back(setting);
            } else {
                return Usage(("unknown option " + option).c_str());
            }
        }
        if (options.settingsFolder.empty()) return Usage("--settings is required");
        if (i >= args.size()) return Usage(command == "run" ? "no program" : "no window handle");
        if (command == "query") {
            unsigned handle = 0;
            if (i + 1 != args.size() || !ParseHandle(args[i], handle))
                return Usage("query takes one window handle");
            return tn::hostsim::Query(options.settingsFolder, handle);
        }
        options.program = args[i];
        options.extraArguments.assign(args.begin() + static_cast<long>(i) + 1, args.end());
        return tn::hostsim::Run(options);
    }

    if (command == "library") {
        std::string version;
        if (i < args.size() && args[i] == "--central-version") {
            if (!value(version)) return Usage("--central-version needs a version");
            ++i;
        }
        if (args.size() - i != 2) return Usage("library takes LIBRARY FORMFILE");
        return tn::hostsim::LibraryCheck(args[i], args[i + 1], version);
    }
    return Usage(("unknown command " + command).c_str());
}

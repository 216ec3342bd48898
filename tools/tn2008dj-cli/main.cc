// tn2008dj-cli: shows, changes and checks DJ form files from the command line.
#include <exception>
#include <iostream>

#include "platform/Terminal.h"
#include "tools/tn2008dj-cli/CliCommands.h"

namespace {

using namespace tn::cli;

int Run(const Args& args, TConsole& console) {
    const std::vector<TCommand>& commands = Commands();
    const std::string usage = OverallUsage(commands);
    if (args.empty()) {
        // With no command, the usage goes to standard error and the exit code is 2, as for bad
        // arguments.
        std::cerr << usage;
        return 2;
    }
    const std::string& name = args[0];
    if (name == "-h" || name == "--help" || (name == "help" && args.size() == 1)) {
        console.Out << usage;
        return 0;
    }
    if (name == "help") {
        // args has at least two elements here, because "help" alone was answered above; an unknown
        // name throws UsageError, which main turns into exit 2.
        const TCommand* command = FindCommand(commands, args[1]);
        if (!command) throw UsageError("unknown command " + args[1]);
        console.Out << command->Usage;
        return 0;
    }
    const TCommand* command = FindCommand(commands, name);
    if (!command) {
        std::cerr << "tn2008dj-cli: unknown command " << name << "\n" << usage;
        return 2;
    }
    // The command sees only its own arguments, without its name.
    return command->Run(Args(args.begin() + 1, args.end()), console);
}

}  // namespace

int main(int argc, char** argv) {
    using tn::platform::IsTerminal;
    using tn::platform::TStandardStream;
    TConsole console{std::cout, std::cerr, IsTerminal(TStandardStream::Output),
                     IsTerminal(TStandardStream::Error)};
    int code = 2;
    try {
        code = Run(Args(argv + 1, argv + argc), console);
    } catch (const std::exception& e) {
        // Flushed first so that what the command already wrote comes before the error message when
        // both streams share a terminal.
        std::cout.flush();
        std::cerr << "tn2008dj-cli: " << e.what() << "\n";
        code = 2;
    }
    // Output that did not reach its file (a full disk, /dev/full) is a failure, whatever the
    // command found.
    if (!std::cout.flush()) {
        std::cerr << "tn2008dj-cli: cannot write to standard output\n";
        return 2;
    }
    return code;
}

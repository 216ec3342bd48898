// The command line of one tn2008dj-cli command: its options and its operands.
//
// Options may stand before, between or after the operands. "-h" and "--help" ask for the
// command's usage; "--" ends the options, so that every argument after it is an operand
// (a file may then be named "--help"); "-" alone is an operand. An option that takes a value
// reads it from the next argument or after "=" ("--jobs 4", "--jobs=4"). Any other argument
// that begins with "-" is an option the command must know, else UsageError.
#pragma once

#include <string>
#include <vector>

#include "tools/tn2008dj-cli/CliCommands.h"

namespace tn::cli {

struct TOptionSpec {
    std::string Name;  // with its dashes: "--all"
    bool TakesValue = false;
};

// One option or operand, in command-line order.
struct TCommandArg {
    bool IsOption = false;
    std::string Text;   // the option's name (without "=value") or the operand
    std::string Value;  // an option's value
};

struct TCommandLine {
    bool Help = false;  // "-h" or "--help" before any "--": nothing else was checked
    std::vector<TCommandArg> InOrder;
    std::vector<std::string> Operands;

    bool Has(const std::string& option) const;
    // The value of the last use of option; fallback when it is not given.
    std::string Value(const std::string& option, const std::string& fallback) const;
};

TCommandLine ParseCommandLine(const Args& args, const std::vector<TOptionSpec>& options);

}  // namespace tn::cli

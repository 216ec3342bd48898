/*
 * Splits a command's arguments into options and operands in two passes. A first scan answers a
 * help request at once. A second walks the arguments, checks each option against the command's
 * specs and keeps options and operands in InOrder, while operands also go to Operands. Has and
 * Value then search InOrder, so they see only options the parse accepted.
 */
#include "tools/tn2008dj-cli/CliOptions.h"

#include <algorithm>

namespace tn::cli {
namespace {

bool IsHelp(const std::string& arg) {
    return arg == "-h" || arg == "--help";
}

// A lone "-" is one character long, so it stays an operand.
bool LooksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

}  // namespace

bool TCommandLine::Has(const std::string& option) const {
    return std::any_of(InOrder.begin(), InOrder.end(),
                       [&](const TCommandArg& arg) { return arg.IsOption && arg.Text == option; });
}

// Every use is scanned rather than stopping at the first, so "--jobs 2 --jobs=4" gives "4".
std::string TCommandLine::Value(const std::string& option, const std::string& fallback) const {
    std::string value = fallback;
    for (const TCommandArg& arg : InOrder) {
        if (arg.IsOption && arg.Text == option) value = arg.Value;
    }
    return value;
}

TCommandLine ParseCommandLine(const Args& args, const std::vector<TOptionSpec>& options) {
    TCommandLine line;
    // A request for help is answered whatever else the line holds.
    for (const std::string& arg : args) {
        // A help flag after "--" is an operand, such as a file named "--help".
        if (arg == "--") break;
        if (IsHelp(arg)) {
            line.Help = true;
            return line;
        }
    }
    bool optionsEnded = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (optionsEnded || !LooksLikeOption(arg)) {
            line.InOrder.push_back({false, arg, {}});
            line.Operands.push_back(arg);
            continue;
        }
        // With no "=", find returns npos and substr keeps the whole argument as the name;
        // "--jobs=4" gives the name "--jobs".
        const size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const auto spec = std::find_if(options.begin(), options.end(),
                                       [&](const TOptionSpec& o) { return o.Name == name; });
        if (spec == options.end()) throw UsageError("unknown option " + arg);
        TCommandArg option{true, name, {}};
        if (spec->TakesValue) {
            if (equals != std::string::npos) {
                option.Value = arg.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                // The next argument is taken even when it starts with "-", so "--jobs -1" gets the
                // value "-1".
                option.Value = args[++i];
            } else {
                throw UsageError(name + " needs a value");
            }
        } else if (equals != std::string::npos) {
            throw UsageError(name + " takes no value");
        }
        line.InOrder.push_back(std::move(option));
    }
    return line;
}

}  // namespace tn::cli

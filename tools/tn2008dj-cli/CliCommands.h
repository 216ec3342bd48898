// The commands of tn2008dj-cli. Each returns the process exit code; a bad argument or file
// raises UsageError (exit 2) or an engine error (also exit 2), reported by main. Every command
// answers -h and --help with its usage on standard output (exit 0), takes "--" as the end of
// its options and refuses options it does not know.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace tn::cli {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Args = std::vector<std::string>;

// Where a command writes: its output, the progress of long runs, and whether each of the two
// is a terminal.
struct TConsole {
    std::ostream& Out;
    std::ostream& Err;
    bool OutIsTerminal = false;
    bool ErrIsTerminal = false;
};

// show FORM.FRM: every stored field with its number and, for a DJ field, its name; lists
// item by item.
int Show(const Args& args, TConsole& console);
// set FORM.FRM N=TEXT ... [--claim CODE:QTY,CODE:QTY]: sets fields (in the order given) and
// saves.
int Set(const Args& args, TConsole& console);
// els FORM.FRM [--write]: the ELS text, one line each; nothing saved. With --write: validates
// (stopping at the first error) and, when valid, writes the .ELS file beside the form;
// exit 1 with the messages when invalid.
int Els(const Args& args, TConsole& console);
// validate FORM.FRM [--all]: builds the ELS text and validates it, stopping at the first error
// unless --all; prints every message on its own line. Exit 0 valid, 1 invalid.
// With several forms or folders, --json, --recursive or --jobs: a batch run (BatchCheck.h),
// one line per form and a summary, or one JSON object per line.
int Validate(const Args& args, TConsole& console);
// check-els FILE.ELS [--all] [--test-return]: validates a raw ELS text (lines ending in LF or
// CR LF, schedules allowed) with the DJ validator; output and exit codes as validate, batch
// runs too (a folder means its *.ELS files).
int CheckEls(const Args& args, TConsole& console);

struct TCommand {
    const char* Name;
    int (*Run)(const Args& args, TConsole& console);
    const char* Usage;  // the command's usage lines and what its options do
};

// Checks that fileName names a form file to read: UsageError "no such form file: NAME" when
// nothing is there; EInOutError, naming the file, when it is no regular file (a folder, FIFO
// or device) or the path cannot be examined (a link loop, no search permission).
void RequireFormFile(const std::string& fileName);

// The commands in the order the overall usage lists them.
const std::vector<TCommand>& Commands();
// The command of that name; null for none.
const TCommand* FindCommand(const std::vector<TCommand>& commands, const std::string& name);
// The overall usage: the usage lines of every command.
std::string OverallUsage(const std::vector<TCommand>& commands);

}  // namespace tn::cli

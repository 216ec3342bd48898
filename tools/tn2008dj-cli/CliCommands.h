// The commands of tn2008dj-cli. Each returns the process exit code; a bad argument or file
// raises UsageError (exit 2) or an engine error (also exit 2), reported by main.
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

// show FORM.FRM: every stored field with its number; lists item by item.
int Show(const Args& args, std::ostream& out);
// set FORM.FRM N=TEXT ... [--claim CODE:QTY,CODE:QTY]: sets fields and saves.
int Set(const Args& args, std::ostream& out);
// els FORM.FRM [--write]: the ELS text, one line each; nothing saved. With --write: validates
// (stopping at the first error) and, when valid, writes the .ELS file beside the form;
// exit 1 with the messages when invalid.
int Els(const Args& args, std::ostream& out);
// validate FORM.FRM [--all]: builds the ELS text and validates it, stopping at the first error
// unless --all; prints every message on its own line. Exit 0 valid, 1 invalid.
int Validate(const Args& args, std::ostream& out);
// check-els FILE.ELS [--all] [--test-return]: validates a raw ELS text (lines ending in LF or
// CR LF, schedules allowed) with the DJ validator; output and exit codes as validate.
int CheckEls(const Args& args, std::ostream& out);

}  // namespace tn::cli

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
// els FORM.FRM: the ELS text, one line each; nothing saved.
int Els(const Args& args, std::ostream& out);

}  // namespace tn::cli

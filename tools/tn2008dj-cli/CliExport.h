// export FORM.FRM OUT.pdf|OUT.rtf|OUT.xls: the printed claim report written as a file, the
// type following the output's extension. The form is validated first (stopping at the first
// error, as the program does after every change) so that the report's V-error warnings are
// right. The file is written atomically, without a window. Exit 0 for a valid form, 1 for an
// invalid one (the file is still written; the message follows), 2 for bad arguments or files.
//
// The command needs the Qt report layer, which would slow the start of every other command
// (by several times a small command's whole run): it is built as a module of its own,
// lib/tn2008dj-cli-export.so beside the program's bin/ folder, loaded only when it is used.
#pragma once

#include "tools/tn2008dj-cli/CliCommands.h"

namespace tn::cli {

extern const char kExportUsage[];
// Loads the module (once; it stays loaded) and runs its command. UsageError when the module
// is missing (a build without the report layer).
int Export(const Args& args, TConsole& console);

}  // namespace tn::cli

// The command in the module.
extern "C" int TnCliExport(const tn::cli::Args& args, tn::cli::TConsole& console);

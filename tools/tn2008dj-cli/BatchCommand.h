// The batch form of validate and check-els: many files and folders, checked in several
// threads, reported in the order named.
#pragma once

#include <string>
#include <vector>

#include "tools/tn2008dj-cli/BatchCheck.h"
#include "tools/tn2008dj-cli/CliCommands.h"
#include "tools/tn2008dj-cli/CliOptions.h"

namespace tn::cli {

// The options a batch command takes besides its own.
std::vector<TOptionSpec> BatchOptions();

// True when the command line asks for a batch run: more than one operand, a folder, or one of
// the batch options (--json, --recursive, --jobs).
bool IsBatchRun(const TCommandLine& line);

// Runs the batch: operands expanded (folders to their files ending in extension), each file
// checked, one line per file and a summary line (or JSON lines), with a progress line on a
// terminal for runs longer than a second. Returns the exit code: 0 all valid, 1 any invalid,
// 2 any that could not be checked (also when no file is found). Stops early when standard
// output fails (main reports that).
int RunBatchCommand(const TCommandLine& line, const TBatchSettings& settings,
                    const std::string& extension, TConsole& console);

}  // namespace tn::cli

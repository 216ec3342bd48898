// export FORM.FRM OUT.pdf|OUT.rtf|OUT.xls: the printed claim report written as a file, the
// type following the output's extension. The form is validated first (stopping at the first
// error, as the program does after every change) so that the report's V-error warnings are
// right. The file is written atomically, without a window. Exit 0 for a valid form, 1 for an
// invalid one (the file is still written; the message follows), 2 for bad arguments or files.
#pragma once

#include "tools/tn2008dj-cli/CliCommands.h"

namespace tn::cli {

extern const char kExportUsage[];
int Export(const Args& args, TConsole& console);

}  // namespace tn::cli

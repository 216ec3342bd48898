/*
 * Loads the export module at its first use and calls its TnCliExport entry; a help request is
 * answered here, so the usage needs no module.
 */
#include <filesystem>

#include "platform/DynamicLibrary.h"
#include "platform/ProcessInfo.h"
#include "tools/tn2008dj-cli/CliExport.h"
#include "tools/tn2008dj-cli/CliOptions.h"

namespace tn::cli {

const char kExportUsage[] =
    "usage: tn2008dj-cli export [--] FORM.FRM OUT.pdf|OUT.rtf|OUT.xls\n"
    "Writes the printed claim report as a file of the output's type. The form is validated\n"
    "first (stopping at the first error), so that the report's V-error warnings are right;\n"
    "exit 1 for an invalid form, whose file is written all the same.\n";

int Export(const Args& args, TConsole& console) {
    // No option specs are given, so any option-like argument before "--" raises UsageError here,
    // before the module is loaded.
    if (ParseCommandLine(args, {}).Help) {
        console.Out << kExportUsage;
        return 0;
    }
    // Loaded once and never unloaded: what the command raises, and Qt's own state, live in
    // the module until the process ends.
    static platform::DynamicLibrary* const module = [] {
        // Two levels up from the executable, so bin/tn2008dj-cli leads to
        // lib/tn2008dj-cli-export.so beside bin/.
        const std::filesystem::path program(platform::ExecutablePath());
        return new platform::DynamicLibrary(
            (program.parent_path().parent_path() / "lib" / "tn2008dj-cli-export.so").string());
    }();
    using TRun = int(const Args&, TConsole&);
    auto* run = reinterpret_cast<TRun*>(module->FindSymbol("TnCliExport"));
    if (!run) {
        // The message tells a module that loaded without the symbol apart from one that did not
        // load, whose loader error is shown.
        throw UsageError("export is not available: " +
                         (module->IsLoaded() ? "the module has no command" : module->Error()));
    }
    return run(args, console);
}

}  // namespace tn::cli

// tn2008dj-cli: shows, changes and checks DJ form files from the command line.
#include <exception>
#include <iostream>
#include <map>

#include "tools/tn2008dj-cli/CliCommands.h"
#ifdef TN_CLI_EXPORT
#include "tools/tn2008dj-cli/CliExport.h"
#endif

namespace {

const char kUsage[] =
    "usage: tn2008dj-cli show FORM.FRM\n"
    "       tn2008dj-cli set FORM.FRM N=TEXT ... [--claim CODE:QTY,CODE:QTY]\n"
    "       tn2008dj-cli els FORM.FRM [--write]\n"
    "       tn2008dj-cli validate FORM.FRM [--all]\n"
    "       tn2008dj-cli check-els FILE.ELS [--all] [--test-return]\n"
#ifdef TN_CLI_EXPORT
    "       tn2008dj-cli export FORM.FRM OUT.pdf|OUT.rtf|OUT.xls\n"
#endif
    ;

}  // namespace

int main(int argc, char** argv) {
    using namespace tn::cli;
    const std::map<std::string, int (*)(const Args&, std::ostream&)> commands = {
        {"show", Show},
        {"set", Set},
        {"els", Els},
        {"validate", Validate},
        {"check-els", CheckEls},
#ifdef TN_CLI_EXPORT
        {"export", Export},
#endif
    };
    if (argc < 2 || !commands.count(argv[1])) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const Args args(argv + 2, argv + argc);
        return commands.at(argv[1])(args, std::cout);
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "tn2008dj-cli: " << e.what() << "\n";
        return 2;
    }
}

// TN2008DJ: the form program of the ATO form DJ 2008, started by the host with
// RETURN=<job number> DIR=<data folder> [READONLY].
#include <QApplication>
#include <string>
#include <vector>

#include "app/shell/ProgramEntry.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The parameters as given (bytes); QApplication has taken out its own options.
    const std::vector<std::string> parameters(argv + 1, argv + argc);
    tn::TProgramServices services;
    return tn::RunProgram(parameters, std::move(services));
}

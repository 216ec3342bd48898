// The program entry: whether the program may run at all (it is started by the host with a job
// number and a data folder, or under a development debugger, where the set-up dialog supplies
// them), then the main window and the message loop.
#pragma once

#include "app/shell/ProgramServices.h"

namespace tn {

// Runs the program; returns its exit code. REQUIRES a QApplication. Without parameters and
// without a debugger it tells the user it cannot run standalone (offering to start the host
// when the host is installed) and returns 1; under a debugger, a cancelled set-up dialog
// returns 1 as well.
//
// With the environment variable TN_QUIT_AFTER_FIRST_PAINT=1 the program quits as soon as its
// first screen has been painted (start-up measurements).
int RunProgram(const std::vector<std::string>& parameters, TProgramServices services);

}  // namespace tn

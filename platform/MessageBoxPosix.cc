/*
 * Without a desktop, a message box becomes a diagnostic: one prefixed line on standard error, with
 * each "\r" turned into "\n".
 */
#include <algorithm>
#include <cstdio>

#include "platform/MessageBox.h"

namespace tn::platform {

void ReportDiagnostic(const std::string& text) {
    std::string line = text;
    std::replace(line.begin(), line.end(), '\r', '\n');
    std::fprintf(stderr, "TN2008DJdll: %s\n", line.c_str());
}

void ShowMessageBox(const std::string& text, MessageBoxKind /*kind*/) {
    ReportDiagnostic(text);
}

}  // namespace tn::platform

#include <windows.h>

#include "platform/MessageBox.h"

namespace tn::platform {

void ShowMessageBox(const std::string& text, MessageBoxKind kind) {
    const bool error = kind == MessageBoxKind::Error;
    // Task modal: the library owns no window, and the host's windows of this thread must not
    // take input while the box is up.
    ::MessageBoxA(nullptr, text.c_str(), error ? "Error" : "Information",
                  MB_OK | (error ? MB_ICONERROR : MB_ICONINFORMATION) | MB_TASKMODAL |
                      MB_SETFOREGROUND);
}

void ReportDiagnostic(const std::string& text) {
    ::OutputDebugStringA(("TN2008DJdll: " + text + "\r\n").c_str());
}

}  // namespace tn::platform

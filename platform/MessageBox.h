// The library's message boxes when its host has set no handler of its own.
#pragma once

#include <string>

namespace tn::platform {

enum class MessageBoxKind { Error, Information };

// Shows the text in a modal message box with an OK button and the kind's icon, and returns
// when it is closed. Windows: MessageBoxA (text in the system code page, "\r" a line break),
// modal to the calling thread's windows. Elsewhere there is no desktop the library may
// assume: one line "TN2008DJdll: " + text on standard error, line breaks as "\n".
void ShowMessageBox(const std::string& text, MessageBoxKind kind);

// A diagnostic that must not wait for anyone (a message the host is already being shown):
// the debugger's output on Windows, standard error elsewhere, in the same form.
void ReportDiagnostic(const std::string& text);

}  // namespace tn::platform

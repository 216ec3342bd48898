/*
 * Routes every message box and picker through one process-wide TUserDialogs pointer. The pointer
 * starts at a built-in standard-error implementation and can be swapped at any time with
 * SetUserDialogs. ShowMessage, and any caller of UserDialogs(), reaches whatever is installed at
 * the moment of the call. The standard-error version prints the message and answers without
 * waiting.
 */
#include "app/shell/UserDialogs.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace tn {
namespace {

TStandardErrorDialogs gStandardError;
// Atomic, so a swap on one thread and a read on another each see a whole pointer. It is never
// null, because it starts at gStandardError and SetUserDialogs stores gStandardError in place of
// nullptr.
std::atomic<TUserDialogs*> gDialogs{&gStandardError};

const char* KindName(TMessageKind kind) {
    switch (kind) {
        case TMessageKind::Plain:
            return "Message";
        case TMessageKind::Information:
            return "Information";
        case TMessageKind::Warning:
            return "Warning";
        case TMessageKind::Error:
            return "Error";
        case TMessageKind::Confirmation:
            return "Confirm";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer.
    return "Message";
}

}  // namespace

TUserDialogs& UserDialogs() {
    return *gDialogs.load();
}

TUserDialogs* SetUserDialogs(TUserDialogs* dialogs) {
    return gDialogs.exchange(dialogs ? dialogs : &gStandardError);
}

void ShowMessage(TMessageKind kind, const std::string& text) {
    UserDialogs().ShowMessageBox(kind, text, TMessageButtons::Ok);
}

TMessageAnswer TStandardErrorDialogs::ShowMessageBox(TMessageKind kind, const std::string& text,
                                                     TMessageButtons buttons) {
    std::string shown = text;
    std::replace(shown.begin(), shown.end(), '\r', '\n');
    std::fprintf(stderr, "%s: %s\n", KindName(kind), shown.c_str());
    // Each question is answered at once with a refusal: OkCancel and YesNoCancel give Cancel,
    // YesNo gives No, and a lone OK gives Ok.
    switch (buttons) {
        case TMessageButtons::Ok:
            return TMessageAnswer::Ok;
        case TMessageButtons::OkCancel:
            return TMessageAnswer::Cancel;
        case TMessageButtons::YesNo:
            return TMessageAnswer::No;
        case TMessageButtons::YesNoCancel:
            return TMessageAnswer::Cancel;
    }
    return TMessageAnswer::Cancel;
}

std::optional<std::string> TStandardErrorDialogs::SelectFolder(const std::string&,
                                                               const std::string&) {
    return std::nullopt;
}

std::optional<std::string> TStandardErrorDialogs::SelectSaveFile(const std::string&,
                                                                 const std::string&,
                                                                 const std::string&) {
    return std::nullopt;
}

}  // namespace tn

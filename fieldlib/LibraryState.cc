/*
 * Keeps the process-wide form state behind one recursive lock, and each thread's last error in
 * thread-local storage. ShowMessage sends text to the host's handler, or to a platform message
 * box, and guards against a handler that shows its own message again.
 */
#include "fieldlib/LibraryState.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/text/Errors.h"
#include "platform/MessageBox.h"

namespace tn::fieldlib {
namespace {

std::recursive_mutex& LibraryLock() {
    static std::recursive_mutex lock;
    return lock;
}

// The messages this thread's handler is showing, innermost last.
thread_local std::vector<std::string> messagesShown;

}  // namespace

LibraryState& State() {
    static LibraryState state;
    return state;
}

// Built on first use. The export wrapper resets it after a failed validation, so the next call
// gets a new one.
TDJFormValidation& Validation() {
    LibraryState& state = State();
    if (!state.Validation) state.Validation = std::make_unique<TDJFormValidation>();
    return *state.Validation;
}

CallerState& Caller() {
    thread_local CallerState caller;
    return caller;
}

LibraryCall::LibraryCall() : lock_(LibraryLock()) {}
LibraryCall::~LibraryCall() = default;

TDJFormFileObject& OpenForm() {
    LibraryState& state = State();
    if (!state.Form) throw EDataFileNotInit("Form object has not been created");
    return *state.Form;
}

void ClearLastError() {
    Caller().LastError.clear();
    Caller().LastErrorClass.clear();
}

void RecordError(const char* className, const std::string& message) {
    Caller().LastErrorClass = className;
    Caller().LastError = message;
}

void ShowMessage(const std::string& text, int32_t kind) {
    const MessageHandler handler = State().Handler;
    if (!handler) {
        platform::ShowMessageBox(text, kind == TN_MESSAGE_INFORMATION
                                           ? platform::MessageBoxKind::Information
                                           : platform::MessageBoxKind::Error);
        return;
    }
    // A text already on this thread's stack is being shown by an outer call, so it goes to
    // diagnostics instead of back into the handler.
    if (std::find(messagesShown.begin(), messagesShown.end(), text) != messagesShown.end()) {
        platform::ReportDiagnostic(text);
        return;
    }
    CallerState& caller = Caller();
    // These are copies, not references: calls the handler makes clear and replace the caller's
    // last error, and Restore puts the copies back.
    const std::string error = caller.LastError;
    const std::string errorClass = caller.LastErrorClass;
    messagesShown.push_back(text);
    // The destructor pops the message and restores the error when ShowMessage leaves, so the stack
    // stays balanced.
    struct Restore {
        CallerState& caller;
        const std::string& error;
        const std::string& errorClass;
        ~Restore() {
            messagesShown.pop_back();
            caller.LastError = error;
            caller.LastErrorClass = errorClass;
        }
    } restore{caller, error, errorClass};
    handler(text.c_str(), kind);
}

int32_t CopyBounded(const std::string& text, char* buffer, int32_t size) {
    if (buffer && size > 0) {
        // Example: "hello" with size 3 copies "he" and a NUL and returns 5, so the caller can tell
        // the text was cut.
        const size_t count = std::min(text.size(), static_cast<size_t>(size) - 1);
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
    }
    return static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
}

}  // namespace tn::fieldlib

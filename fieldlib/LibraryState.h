// The library's process-wide state: the one open form, the last error, the host's message
// handler and the buffers behind returned text pointers. One thread at a time; no locks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/formdata/DJFormFileObject.h"

namespace tn::fieldlib {

using MessageHandler = void (*)(const char* text, int32_t kind);

struct LibraryState {
    std::unique_ptr<TDJFormFileObject> Form;  // null when no form is open
    std::string LastError;
    std::string LastErrorClass;
    MessageHandler Handler = nullptr;
    // Text returned by GetFieldPCharStr / GetFieldPCharAll, valid until the next call.
    std::string ReturnedText;
};

LibraryState& State();

// The open form; EDataFileNotInit "Form object has not been created" when there is none.
TDJFormFileObject& OpenForm();

void ClearLastError();
void RecordError(const char* className, const std::string& message);

// Shows a message box: the host's handler, or standard error when none is set.
void ShowMessage(const std::string& text, int32_t kind);

// Copies text into a caller's buffer of `size` bytes: at most size - 1 bytes and a NUL,
// nothing when buffer is null or size <= 0. Returns the text's full length.
int32_t CopyBounded(const std::string& text, char* buffer, int32_t size);

}  // namespace tn::fieldlib

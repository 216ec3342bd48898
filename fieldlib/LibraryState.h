// The library's state: the one open form and the host's message handler, shared by the
// process and guarded by one lock; and per calling thread, its last error and the buffer
// behind returned text pointers.
//
// Every export holds the lock for its whole call (LibraryCall), so calls from several threads
// run one at a time. The lock is recursive: a message handler may call back into the library
// on the thread that is showing the message.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/validation/DJFormValidation.h"
#include "fieldlib/TN2008DJdll.h"

namespace tn::fieldlib {

using MessageHandler = TnMessageHandler;

struct LibraryState {
    std::unique_ptr<TDJFormFileObject> Form;  // null when no form is open
    MessageHandler Handler = nullptr;
    // The controller of commands 2 and 3 and the error lists, made on first use and kept:
    // every validation gives what a fresh controller would, without building one per call.
    std::unique_ptr<TDJFormValidation> Validation;
};

// The kept controller. REQUIRES: the caller holds the library lock.
TDJFormValidation& Validation();

// What belongs to one calling thread.
struct CallerState {
    std::string LastError;
    std::string LastErrorClass;
    // Text returned by GetFieldPCharStr / GetFieldPCharAll, valid for this thread until its
    // next call.
    std::string ReturnedText;
};

// The shared state. REQUIRES: the caller holds the library lock.
LibraryState& State();
// The calling thread's state.
CallerState& Caller();

// Holds the library lock for one exported call.
class LibraryCall {
  public:
    LibraryCall();
    ~LibraryCall();
    LibraryCall(const LibraryCall&) = delete;
    LibraryCall& operator=(const LibraryCall&) = delete;

  private:
    std::unique_lock<std::recursive_mutex> lock_;
};

// The open form; EDataFileNotInit "Form object has not been created" when there is none.
TDJFormFileObject& OpenForm();

void ClearLastError();
void RecordError(const char* className, const std::string& message);

// Shows a message box: the host's handler, or the platform's message box when none is set. The calling
// thread's last error is kept across the handler (calls the handler makes into the library
// do not replace it). A message shown again from inside the handler that is showing it goes
// to the platform's diagnostics instead, so a handler that calls back cannot recurse without
// end.
void ShowMessage(const std::string& text, int32_t kind);

// Copies text into a caller's buffer of `size` bytes: at most size - 1 bytes and a NUL,
// nothing when buffer is null or size <= 0. Returns the text's full length.
int32_t CopyBounded(const std::string& text, char* buffer, int32_t size);

}  // namespace tn::fieldlib

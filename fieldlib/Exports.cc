// The exported functions: each clears the last error, runs its work on the open form and
// converts any error into its neutral result plus a recorded error. Nothing is thrown across
// the C boundary.
#include <cstring>
#include <new>

#include "engine/formdata/AtomicFile.h"
#include "engine/formdata/ELSFile.h"
#include "engine/text/Errors.h"
#include "engine/text/NumText.h"
#include "engine/validation/FormValidation.h"
#include "fieldlib/HostCheck.h"
#include "fieldlib/LibraryState.h"
#include "fieldlib/TN2008DJdll.h"

using namespace tn;
using namespace tn::fieldlib;

namespace {

constexpr size_t kPCharStrMax = 255;
constexpr size_t kPCharAllMax = 65535;

void RecordCurrentException() {
    try {
        throw;
    } catch (const ETaxError& e) {
        RecordError(e.ClassName(), e.what());
    } catch (const std::bad_alloc&) {
        RecordError("EOutOfMemory", "Out of memory");
    } catch (const std::exception& e) {
        RecordError("Exception", e.what());
    } catch (...) {
        RecordError("Exception", "Unknown error");
    }
}

// Every export's frame: the library lock for the whole call, the calling thread's last error
// cleared, any error recorded and turned into the neutral result.
template <class R, class Body>
R Guarded(R neutral, Body&& body) noexcept {
    LibraryCall call;
    ClearLastError();
    try {
        return body();
    } catch (...) {
        RecordCurrentException();
        return neutral;
    }
}

template <class Body>
void GuardedVoid(Body&& body) noexcept {
    LibraryCall call;
    ClearLastError();
    try {
        body();
    } catch (...) {
        RecordCurrentException();
    }
}

// A host's text: a null pointer is the empty text, as hosts pass empty strings.
std::string HostText(const char* text) {
    return text ? std::string(text) : std::string();
}

char*& BufferOf(char** buffer) {
    if (!buffer || !*buffer) throw ETaxError("Invalid pointer to the caller's buffer");
    return *buffer;
}

// Copies text and its NUL into a caller's buffer without a bound (the old hosts' contract).
int32_t CopyUnbounded(const std::string& text, char** buffer) {
    char* target = BufferOf(buffer);
    std::memcpy(target, text.c_str(), text.size() + 1);
    return static_cast<int32_t>(text.size());
}

const char* Returned(std::string text, size_t limit) {
    std::string& held = Caller().ReturnedText;
    held = std::move(text);
    if (held.size() > limit) held.resize(limit);
    return held.c_str();
}

std::string JoinedMessages(const TValidationOutcome& outcome) {
    std::string text;
    for (const std::string& message : outcome.Messages) text += message + "\r\n";
    return text;
}

// Validates the open form with the kept controller. A controller left by an error part way
// through a run is dropped, so the next call starts from a fresh one.
TValidationOutcome ValidateOpenForm(bool stopOnFirstError) {
    try {
        return ValidateDJForm(OpenForm(), stopOnFirstError, Validation());
    } catch (...) {
        State().Validation.reset();
        throw;
    }
}

// Whether the form file that Load read is (still) there; a path that cannot be examined now
// counts as none, as Load has already reported on the same path.
bool FileWasThere(const std::string& fileName) {
    try {
        return RegularFileExists(fileName);
    } catch (const EInOutError&) {
        return false;
    }
}

int32_t OpenCommand(const char* fileName) {
    if (!fileName) return TN_NO_FILE_NAME;
    LibraryState& state = State();
    state.Form.reset();
    state.Form = std::make_unique<TDJFormFileObject>();
    state.Form->FileName = fileName;
    state.Form->Load();
    // An empty name is not an error of the command (it opens the constructor's form), but the
    // host can read why nothing was loaded.
    if (!state.Form->LastError.empty()) RecordError("ETaxError", state.Form->LastError);
    const bool readFile = state.Form->LastError.empty() && FileWasThere(fileName);
    return readFile && state.Form->HeaderRead != state.Form->ExpectedHeader ? TN_HEADER_MISMATCH
                                                                            : TN_OK;
}

int32_t RunCommand(int32_t command, const char* fileName) {
    LibraryState& state = State();
    switch (command) {
        case TN_CMD_OPEN:
            return OpenCommand(fileName);
        case TN_CMD_VALIDATE:
        case TN_CMD_VALIDATE_WRITE_ELS: {
            if (!state.Form) return TN_NO_FORM;
            const TValidationOutcome outcome = ValidateOpenForm(true);
            if (!outcome.Valid) return TN_INVALID;
            if (command == TN_CMD_VALIDATE_WRITE_ELS) WriteElsFile(*state.Form);
            return TN_OK;
        }
        case TN_CMD_CLOSE:
            state.Form.reset();
            return TN_OK;
        case TN_CMD_SAVE:
            if (!state.Form) return TN_NO_FORM;
            // An empty file name is not an error of the command; the host can read it.
            if (!state.Form->Save()) RecordError("ETaxError", state.Form->LastError);
            return TN_OK;
        default:
            return TN_UNKNOWN_COMMAND;
    }
}

}  // namespace

extern "C" {

int32_t TN_CALL tnDoCommand(int32_t command, const char* fileName, int32_t /*unread*/) {
    return Guarded<int32_t>(TN_ERROR, [&] {
        if (const auto& refusal = CheckThisHost()) {
            ShowMessage(*refusal, TN_MESSAGE_ERROR);
            return static_cast<int32_t>(TN_NO_FORM);
        }
        return RunCommand(command, fileName);
    });
}

void TN_CALL SetFieldPCharStr(int32_t field, const char* value) {
    GuardedVoid([&] { OpenForm().SetValue(field, HostText(value)); });
}

void TN_CALL SetFieldStr(int32_t field, const char* value, int32_t /*unread*/) {
    GuardedVoid([&] { OpenForm().SetValue(field, HostText(value)); });
}

void TN_CALL SetFieldNum(int32_t field, int32_t value, int32_t /*unread*/) {
    GuardedVoid([&] { OpenForm().SetValue(field, IntToText(value)); });
}

void TN_CALL SetFieldVal(int32_t field, double value, int32_t /*unread*/) {
    GuardedVoid([&] { OpenForm().SetValue(field, FloatToGeneralText(value)); });
}

const char* TN_CALL GetFieldPCharStr(int32_t field) {
    return Guarded<const char*>(nullptr,
                                [&] { return Returned(OpenForm().GetValue(field), kPCharStrMax); });
}

const char* TN_CALL GetFieldPCharAll(int32_t field) {
    return Guarded<const char*>(nullptr,
                                [&] { return Returned(OpenForm().GetValue(field), kPCharAllMax); });
}

int32_t TN_CALL GetFieldVBString(int32_t field, char** buffer) {
    return Guarded<int32_t>(0, [&] { return CopyUnbounded(OpenForm().GetValue(field), buffer); });
}

int32_t TN_CALL GetFieldNum(int32_t field) {
    return Guarded<int32_t>(0, [&] { return TextToIntOrZero(OpenForm().GetValue(field)); });
}

double TN_CALL GetFieldVal(int32_t field, int32_t /*unread*/) {
    return Guarded<double>(0.0, [&] { return TextToFloatOrZero(OpenForm().GetValue(field)); });
}

uint8_t TN_CALL IsNULL(int32_t field) {
    return Guarded<uint8_t>(
        0, [&] { return static_cast<uint8_t>(OpenForm().GetValue(field).empty()); });
}

uint8_t TN_CALL FieldChecked(int32_t field) {
    return Guarded<uint8_t>(0, [&] { return static_cast<uint8_t>(OpenForm().IsChecked(field)); });
}

int32_t TN_CALL GetFieldVBChecked(int32_t field) {
    return Guarded<int32_t>(0, [&] { return OpenForm().IsChecked(field) ? -1 : 0; });
}

void TN_CALL SetFieldChecked(int32_t field) {
    GuardedVoid([&] { OpenForm().SetChecked(field); });
}

void TN_CALL SetFieldUnchecked(int32_t field) {
    GuardedVoid([&] { OpenForm().SetUnchecked(field); });
}

void TN_CALL SetFieldCheckedEx(int32_t field, int32_t flag) {
    GuardedVoid([&] { OpenForm().SetCheckedEx(field, (flag & 0xFF) != 0); });
}

int32_t TN_CALL GetVBVErrorLst(char** buffer) {
    return Guarded<int32_t>(0, [&] {
        BufferOf(buffer);
        return CopyUnbounded(JoinedMessages(ValidateOpenForm(false)), buffer);
    });
}

void TN_CALL GetFieldVBLst(int32_t /*unread1*/, int32_t /*unread2*/) {
    GuardedVoid([] {
        ShowMessage("This form type does not support the GetFieldVBLst call", TN_MESSAGE_ERROR);
    });
}

void TN_CALL SetFieldVBLst(int32_t /*unread1*/, int32_t /*unread2*/) {
    GuardedVoid([] {
        ShowMessage("This form type does not support the GetFieldVBLst call", TN_MESSAGE_ERROR);
    });
}

char* TN_CALL GetRequiredCentralVersion(char* buffer) {
    return Guarded<char*>(nullptr, [&] {
        if (!buffer) throw ETaxError("Invalid pointer to the caller's buffer");
        const size_t length = std::strlen(kRequiredCentralVersion);
        buffer[0] = static_cast<char>(length);
        std::memcpy(buffer + 1, kRequiredCentralVersion, length);
        return buffer;
    });
}

int32_t TN_CALL tnGetLastError(char* buffer, int32_t size) {
    return CopyBounded(Caller().LastError, buffer, size);
}

int32_t TN_CALL tnGetLastErrorClass(char* buffer, int32_t size) {
    return CopyBounded(Caller().LastErrorClass, buffer, size);
}

void TN_CALL tnSetMessageHandler(TnMessageHandler handler) {
    LibraryCall call;
    ClearLastError();
    State().Handler = handler;
}

int32_t TN_CALL tnGetFieldText(int32_t field, char* buffer, int32_t size) {
    return Guarded<int32_t>(0,
                            [&] { return CopyBounded(OpenForm().GetValue(field), buffer, size); });
}

int32_t TN_CALL tnGetErrorList(char* buffer, int32_t size) {
    return Guarded<int32_t>(0, [&] {
        return CopyBounded(JoinedMessages(ValidateOpenForm(false)), buffer, size);
    });
}

}  // extern "C"

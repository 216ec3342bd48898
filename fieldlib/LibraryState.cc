#include "fieldlib/LibraryState.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/text/Errors.h"

namespace tn::fieldlib {

LibraryState& State() {
    static LibraryState state;
    return state;
}

TDJFormFileObject& OpenForm() {
    LibraryState& state = State();
    if (!state.Form) throw EDataFileNotInit("Form object has not been created");
    return *state.Form;
}

void ClearLastError() {
    State().LastError.clear();
    State().LastErrorClass.clear();
}

void RecordError(const char* className, const std::string& message) {
    State().LastErrorClass = className;
    State().LastError = message;
}

void ShowMessage(const std::string& text, int32_t kind) {
    if (MessageHandler handler = State().Handler) {
        handler(text.c_str(), kind);
        return;
    }
    std::string line = text;
    std::replace(line.begin(), line.end(), '\r', '\n');
    std::fprintf(stderr, "TN2008DJdll: %s\n", line.c_str());
}

int32_t CopyBounded(const std::string& text, char* buffer, int32_t size) {
    if (buffer && size > 0) {
        const size_t count = std::min(text.size(), static_cast<size_t>(size) - 1);
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
    }
    return static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
}

}  // namespace tn::fieldlib

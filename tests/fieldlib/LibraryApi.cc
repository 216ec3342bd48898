/*
 * Loads the form library once per process with dlopen and fills each function-pointer field of
 * LibraryApi from the export of the same name found with dlsym. Library() keeps the result in a
 * function-local static, so the first call loads and binds and later calls share it. A failed load
 * or bind throws std::runtime_error out of that first call. The error-text readers use the
 * exports' two-call pattern: ask for the length, then fill a buffer.
 */
#include "LibraryApi.h"

#include <dlfcn.h>

#include <stdexcept>
#include <vector>

namespace tn::test {
namespace {

template <class F>
void Bind(void* handle, F& slot, const char* name) {
    void* symbol = dlsym(handle, name);
    if (!symbol) throw std::runtime_error(std::string("missing export ") + name);
    slot = reinterpret_cast<F>(symbol);
}

// A null buffer of size 0 returns the length; one extra byte leaves room for the terminator, which
// the returned string drops, so a length of 22 uses 23 bytes.
std::string ReadText(int32_t (*reader)(char*, int32_t)) {
    const int32_t length = reader(nullptr, 0);
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    reader(buffer.data(), static_cast<int32_t>(buffer.size()));
    return std::string(buffer.data(), static_cast<size_t>(length));
}

LibraryApi Load() {
    LibraryApi api{};
    // RTLD_NOW resolves all references at load, so unresolved symbols fail here rather than at a
    // first call.
    api.handle = dlopen(LibraryPath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!api.handle) throw std::runtime_error(std::string("dlopen: ") + dlerror());
#define TN_BIND(name) Bind(api.handle, api.name, #name)
    TN_BIND(tnDoCommand);
    TN_BIND(SetFieldPCharStr);
    TN_BIND(SetFieldStr);
    TN_BIND(SetFieldNum);
    TN_BIND(SetFieldVal);
    TN_BIND(GetFieldPCharStr);
    TN_BIND(GetFieldPCharAll);
    TN_BIND(GetFieldVBString);
    TN_BIND(GetFieldNum);
    TN_BIND(GetFieldVal);
    TN_BIND(IsNULL);
    TN_BIND(FieldChecked);
    TN_BIND(GetFieldVBChecked);
    TN_BIND(SetFieldChecked);
    TN_BIND(SetFieldUnchecked);
    TN_BIND(SetFieldCheckedEx);
    TN_BIND(GetVBVErrorLst);
    TN_BIND(GetFieldVBLst);
    TN_BIND(SetFieldVBLst);
    TN_BIND(GetRequiredCentralVersion);
    TN_BIND(tnGetLastError);
    TN_BIND(tnGetLastErrorClass);
    TN_BIND(tnSetMessageHandler);
    TN_BIND(tnGetFieldText);
    TN_BIND(tnGetErrorList);
#undef TN_BIND
    return api;
}

}  // namespace

std::string LibraryPath() {
    return std::string(TN_BINARY_DIR) + "/lib/libTN2008DJdll.so";
}

const LibraryApi& Library() {
    static const LibraryApi api = Load();
    return api;
}

void* FindSymbol(const char* name) {
    return dlsym(Library().handle, name);
}

std::string LibraryApi::LastError() const {
    return ReadText(tnGetLastError);
}
std::string LibraryApi::LastErrorClass() const {
    return ReadText(tnGetLastErrorClass);
}

}  // namespace tn::test

#include "platform/DynamicLibrary.h"

#include <dlfcn.h>

namespace tn::platform {

DynamicLibrary::DynamicLibrary(const std::string& path) {
    // A path without a folder would make dlopen search the system's library folders; the
    // caller always means a file.
    if (path.find('/') == std::string::npos) {
        error_ = "not a path: " + path;
        return;
    }
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = why ? why : "cannot load " + path;
    }
}

DynamicLibrary::~DynamicLibrary() { Unload(); }

void* DynamicLibrary::FindSymbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

void DynamicLibrary::Unload() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace tn::platform

// Loading a shared library and finding an export by name (dlopen / dlsym here,
// LoadLibrary / GetProcAddress on Windows). The library is unloaded when the object goes.
#pragma once

#include <string>

namespace tn::platform {

class DynamicLibrary {
  public:
    // Loads the library at the path; IsLoaded() tells whether it worked and Error() why not.
    explicit DynamicLibrary(const std::string& path);
    ~DynamicLibrary();
    DynamicLibrary(const DynamicLibrary&) = delete;
    DynamicLibrary& operator=(const DynamicLibrary&) = delete;

    bool IsLoaded() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }
    // The address of the export, or null when the library has none of that name.
    void* FindSymbol(const char* name) const;
    void Unload();

  private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace tn::platform

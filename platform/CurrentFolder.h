// The process's current folder.
#pragma once

#include <string>

namespace tn::platform {

// Empty when it cannot be read.
std::string CurrentFolder();
// False when the folder cannot be made current.
bool SetCurrentFolder(const std::string& folder);

// Makes a folder current for its lifetime and restores the previous one when it ends, also
// when an exception leaves the scope.
class ScopedCurrentFolder {
  public:
    explicit ScopedCurrentFolder(const std::string& folder);
    ~ScopedCurrentFolder();
    ScopedCurrentFolder(const ScopedCurrentFolder&) = delete;
    ScopedCurrentFolder& operator=(const ScopedCurrentFolder&) = delete;

  private:
    std::string previous_;
};

}  // namespace tn::platform

// A fresh folder under the system's temporary folder, removed with everything in it when the
// fixture ends; plus small file verbs for tests.
#pragma once

#include <filesystem>
#include <string>

namespace tn::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// Runs a command line through /bin/sh; gives its exit code, standard output and error.
struct CommandResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};
CommandResult RunCommand(const std::string& commandLine);
// Quotes a text for /bin/sh.
std::string ShellQuote(const std::string& text);

}  // namespace tn::test

// The current user's registry, read only: the host keeps its settings for the program under
// key paths such as "Software\TaxNorvik".
//
// Linux: the INI file "registry.ini" in the user settings folder (see Folders.h), one section
// per key path ("[Software\TaxNorvik]"), one line per value. Values carry no type of their own:
// a value reads as an integer when its text is a decimal integer of 32 bits. A missing file,
// key or value reads as missing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tn::platform {

inline constexpr const char* kRegistryFileName = "registry.ini";

class Registry {
  public:
    // The registry of the current user.
    static Registry CurrentUser();
    // A registry kept in the given file.
    explicit Registry(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }

    // Whether the key can be opened. Key paths compare without regard to letter case; leading
    // and trailing backslashes do not count ("\Software\TaxNorvik\" is "Software\TaxNorvik").
    bool KeyExists(std::string_view keyPath) const;
    std::optional<std::string> ReadString(std::string_view keyPath, std::string_view name) const;
    std::optional<int32_t> ReadInteger(std::string_view keyPath, std::string_view name) const;

    // The section name a key path is kept under, for tools that stand in for the host's
    // installer and write values (the program itself never does).
    static std::string SectionOf(std::string_view keyPath);

  private:
    std::string fileName_;
};

}  // namespace tn::platform

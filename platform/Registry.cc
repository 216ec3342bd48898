/*
 * Maps registry reads onto an INI file: a key path becomes a section name by trimming its
 * backslashes, and each value is a key in that section. Every call builds a fresh IniFile, so the
 * file is read anew each time.
 */
#include "platform/Registry.h"

#include "platform/Folders.h"
#include "platform/IniFile.h"

namespace tn::platform {

Registry Registry::CurrentUser() {
    return Registry(UserSettingsFolder() + kPathDelimiter + kRegistryFileName);
}

// Only backslashes at either end are removed; inner ones stay part of the name, and a path of
// backslashes only gives "".
std::string Registry::SectionOf(std::string_view keyPath) {
    while (!keyPath.empty() && keyPath.front() == '\\') keyPath.remove_prefix(1);
    while (!keyPath.empty() && keyPath.back() == '\\') keyPath.remove_suffix(1);
    return std::string(keyPath);
}

bool Registry::KeyExists(std::string_view keyPath) const {
    const std::string section = SectionOf(keyPath);
    return !section.empty() && IniFile(fileName_).SectionExists(section);
}

std::optional<std::string> Registry::ReadString(std::string_view keyPath,
                                                std::string_view name) const {
    const std::string section = SectionOf(keyPath);
    // An empty key path or value name reads as missing without opening the file.
    if (section.empty() || name.empty()) return std::nullopt;
    return IniFile(fileName_).ReadValue(section, name);
}

std::optional<int32_t> Registry::ReadInteger(std::string_view keyPath,
                                             std::string_view name) const {
    const auto text = ReadString(keyPath, name);
    if (!text) return std::nullopt;
    // Text that is not a 32-bit decimal integer reads as missing, not as zero.
    return ParseIniInteger(*text);
}

}  // namespace tn::platform

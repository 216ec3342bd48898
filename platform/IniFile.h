// Profile (ini) files read and updated the way the Windows profile functions treat them, so
// that files the host shares with us keep every byte we do not change.
//
// Reading: section and key names compare without regard to ASCII letter case; the first
// section of a name and the first key of a name in it count. A value is the text after the
// first "=" of its line with only the surrounding blanks (spaces, tabs) removed: backslashes,
// commas, ";", quotes and further "=" are kept, and bytes are never translated (the files are
// Windows-1252). Lines whose first non-blank character is ";" are comments; lines before the
// first section are ignored. A key line without "=" reads as an empty value.
//
// Updating: one key's line is rewritten (its text up to the value is kept), a missing key is
// added after the last key of its section, a missing section is appended at the end. Every
// other byte (comments, order, blank lines, CR LF or LF line ends) stays as it was. The new
// content replaces the file whole or not at all (platform/SafeFile.h ReplaceFile), keeping its
// owner, group and mode.
//
// Every call reads the file afresh, as the profile functions do; nothing is cached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/Errors.h"

namespace tn::platform {

// A profile file could not be updated; the file is unchanged.
class IniFileError : public EInOutError {
  public:
    using EInOutError::EInOutError;
    const char* ClassName() const noexcept override { return "IniFileError"; }
};

// Files larger than this are not profile files: they read as missing and are never rewritten.
inline constexpr std::size_t kMaxIniFileSize = 4 * 1024 * 1024;

class IniFile {
  public:
    explicit IniFile(std::string fileName) : fileName_(std::move(fileName)) {}

    const std::string& FileName() const { return fileName_; }

    // The value, or none when the file (a regular file), the section or the key is missing.
    std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const;
    bool SectionExists(std::string_view section) const;

    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // A decimal integer with an optional sign that fits 32 bits; anything else gives the default.
    int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    // Stored as an integer: 0 is false, any other integer true, anything else the default.
    bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const;

    // Sets the key's value, creating the file, section or key when missing. Section and key
    // must be non-empty, without line breaks or surrounding blanks; a key holds no "=" and does
    // not start with "[" or ";"; a section holds no "]"; a value holds no line break.
    // Errors (bad names, a file that cannot be read or written): IniFileError, file unchanged.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, int32_t value);
    void WriteBool(std::string_view section, std::string_view key, bool value);  // 1 or 0

  private:
    std::string fileName_;
};

// The same rules on the text of a file, for callers that hold it already.
std::optional<std::string> IniLookup(std::string_view content, std::string_view section,
                                     std::string_view key);
bool IniHasSection(std::string_view content, std::string_view section);
// The content with the key set to the value (names checked as for WriteString).
std::string IniUpdate(std::string_view content, std::string_view section, std::string_view key,
                      std::string_view value);

// Parses a stored integer as ReadInteger does.
std::optional<int32_t> ParseIniInteger(std::string_view text);

}  // namespace tn::platform

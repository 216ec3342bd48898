// File versions of executables, as (major, minor, release, build).
//
// On Windows this is the file version of the file's version resource (FileVersionWin32.cc).
// On Linux executables carry none, so a host ships a version note beside its executable: a
// text file named after the executable with ".version" appended (NorvikCentral.exe ->
// NorvikCentral.exe.version) whose first line is the version, four numbers separated by "."
// or "," ("1.7.4.0") (FileVersionPosix.cc).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tn::platform {

struct FileVersion {
    // Major in the upper and minor in the lower 16 bits of High; release and build in Low.
    uint32_t High = 0;
    uint32_t Low = 0;

    // "major.minor.release.build", each part read as unsigned 16 bits.
    std::string ToText() const;
};

// The version of the file, or none when it has no readable version.
std::optional<FileVersion> ReadFileVersion(const std::string& executablePath);

// Parses "1.7.4.0" (commas count as dots); none unless it is four numbers of 0..65535.
std::optional<FileVersion> ParseVersionText(const std::string& text);

}  // namespace tn::platform

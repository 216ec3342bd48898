// JSON string literals for the machine-readable output of the batch commands.
#pragma once

#include <string>
#include <string_view>

namespace tn::cli {

// Texts of forms and messages are Windows-1252 bytes: each byte is taken as its Windows-1252
// character (the five bytes that code page leaves undefined as the C1 control of the same
// number) and written as UTF-8.
void AppendJsonFromCp1252(std::string& out, std::string_view text);

// File names are bytes of the file system: valid UTF-8 is kept as it is; a name that is not
// valid UTF-8 is read as Windows-1252 instead, so the output always parses.
void AppendJsonFileName(std::string& out, std::string_view name);

}  // namespace tn::cli

// The form data model's file access: whole-file reads of regular files and whole-or-nothing
// replacements, over the platform's safe file layer (platform/SafeFile.h), so that the engine
// itself holds no operating-system code.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tn {

// Files larger than this are refused when read: no form or lodgment text comes near it, and
// it bounds what a damaged or hostile file can make the reader allocate.
constexpr size_t kMaxFileBytes = size_t{256} << 20;

// True when the file exists and is marked read-only (no owner write permission). Form files
// are opened for reading and writing, so a read-only one is refused even for a user (such as
// root) whom the system would let write it.
bool IsMarkedReadOnly(const std::string& fileName);

// True when a regular file is at fileName, false when nothing is. Errors: EInOutError for a
// path that cannot be examined (a link loop, no search permission, a name too long) or that
// names something other than a regular file (a folder, FIFO or device).
bool RegularFileExists(const std::string& fileName);

// The whole regular file. EInOutError when it is missing, not regular, cannot be read or is
// larger than kMaxFileBytes.
std::string ReadWholeFile(const std::string& fileName);

// Replaces the file with the bytes, or leaves it untouched (see platform::ReplaceFile: links,
// owner, group and mode are kept). A target marked read-only or not regular is refused.
// Errors: EInOutError naming the file.
void WriteFileAtomically(const std::string& fileName, std::string_view bytes);

// True when both names reach the same existing file.
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace tn

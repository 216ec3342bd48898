// Whole-file reads and atomic whole-file writes with the standard library only.
#pragma once

#include <string>

namespace tn {

// True when the file exists and is marked read-only (no owner write permission). Form files
// are opened for reading and writing, so a read-only one is refused even for a user (such as
// root) whom the system would let write it.
bool IsMarkedReadOnly(const std::string& fileName);

// The whole file. EInOutError when it cannot be opened or read.
std::string ReadWholeFile(const std::string& fileName);

// Replaces the file with the bytes, or leaves it untouched: the bytes go to a temporary file
// in the same folder, which is flushed, closed and renamed over the target. A target marked
// read-only is refused. Errors: EInOutError naming the file.
void WriteFileAtomically(const std::string& fileName, const std::string& bytes);

}  // namespace tn

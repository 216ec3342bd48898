/*
 * Forwards the form data model's file operations to the platform layer one for one, and caps every
 * read at kMaxFileBytes.
 */
#include "engine/formdata/AtomicFile.h"

#include "platform/SafeFile.h"

namespace tn {

bool IsMarkedReadOnly(const std::string& fileName) {
    return platform::IsMarkedReadOnly(fileName);
}

bool RegularFileExists(const std::string& fileName) {
    return platform::ExaminePath(fileName) == platform::PathKind::Regular;
}

std::string ReadWholeFile(const std::string& fileName) {
    // kMaxFileBytes is 256 shifted left by 20, that is 268435456 bytes.
    return platform::ReadRegularFile(fileName, kMaxFileBytes);
}

void WriteFileAtomically(const std::string& fileName, std::string_view bytes) {
    platform::ReplaceFile(fileName, bytes);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    return platform::IsSameFile(a, b);
}

}  // namespace tn

// Linux executables carry no version resource: the version note beside the executable.
#include <fstream>

#include "platform/FileVersion.h"

namespace tn::platform {

std::optional<FileVersion> ReadFileVersion(const std::string& executablePath) {
    std::ifstream note(executablePath + ".version");
    std::string line;
    if (!note || !std::getline(note, line)) return std::nullopt;
    return ParseVersionText(line);
}

}  // namespace tn::platform

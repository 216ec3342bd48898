/*
 * Reads the current folder with getcwd, starting from a 4096-byte buffer and doubling it while the
 * only complaint is ERANGE. ScopedCurrentFolder records the previous folder when it is built and
 * restores it at the end of its scope, but only when that folder could be read.
 */
#include "platform/CurrentFolder.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace tn::platform {

std::string CurrentFolder() {
    std::vector<char> buffer(4096);
    while (!getcwd(buffer.data(), buffer.size())) {
        // The sizes tried are 4096, 8192 and so on up to 2 MiB: after 1,048,576 fails the buffer
        // still doubles once, and the next failure returns empty. Any error other than ERANGE also
        // gives empty.
        if (errno != ERANGE || buffer.size() > (1u << 20)) return "";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

bool SetCurrentFolder(const std::string& folder) { return chdir(folder.c_str()) == 0; }

ScopedCurrentFolder::ScopedCurrentFolder(const std::string& folder) : previous_(CurrentFolder()) {
    // The result is ignored, so a failed change leaves the old folder current, and the destructor
    // still changes back to it.
    SetCurrentFolder(folder);
}

ScopedCurrentFolder::~ScopedCurrentFolder() {
    if (!previous_.empty()) SetCurrentFolder(previous_);
}

}  // namespace tn::platform

#include "engine/formdata/AtomicFile.h"

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/text/Errors.h"

namespace tn {
namespace fs = std::filesystem;

bool IsMarkedReadOnly(const std::string& fileName) {
    std::error_code ec;
    const fs::file_status status = fs::status(fileName, ec);
    return !ec && fs::exists(status) &&
           (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::string ReadWholeFile(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::error_code ec;
    if (!in || fs::is_directory(fileName, ec))
        throw EInOutError("Cannot open file \"" + fileName + "\"");
    std::string bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0, std::ios::beg);
        in.read(bytes.data(), size);
    }
    if (!in) throw EInOutError("Cannot read file \"" + fileName + "\"");
    return bytes;
}

void WriteFileAtomically(const std::string& fileName, const std::string& bytes) {
    if (IsMarkedReadOnly(fileName)) throw EInOutError("File access denied: \"" + fileName + "\"");
    const fs::path target(fileName);
    std::error_code ec;
    if (fs::is_directory(target, ec)) throw EInOutError("Cannot create file \"" + fileName + "\"");

    // A name of our own beside the target, so the rename stays within one file system.
    std::random_device random;
    fs::path temp = target;
    temp += ".~" + std::to_string(random()) + ".tmp";

    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw EInOutError("Cannot create file \"" + fileName + "\"");
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            throw EInOutError("Cannot write file \"" + fileName + "\"");
        }
    }
    // Keep the permissions of the file being replaced.
    const fs::file_status old = fs::status(target, ec);
    if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
    fs::rename(temp, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        throw EInOutError("Cannot write file \"" + fileName + "\": " + ec.message());
    }
}

}  // namespace tn

#include "app/help/ChmFile.h"

#include <chm_lib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace tn {
namespace {

std::string ObjectName(std::string_view name) {
    std::string path;
    if (name.empty() || name.front() != '/') path.push_back('/');
    path.append(name);
    return path;
}

// The text of a #SYSTEM entry: up to its first NUL.
std::string EntryText(const std::string& data, size_t at, size_t length) {
    const std::string_view text(data.data() + at, length);
    return std::string(text.substr(0, text.find('\0')));
}

// A little-endian unsigned integer of size bytes at data[at].
std::uint64_t LittleEndian(const std::string& data, size_t at, size_t size) {
    std::uint64_t value = 0;
    for (size_t i = size; i > 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(data[at + i - 1]);
    }
    return value;
}

// An ENCINT of a directory entry: 7 bits a byte, most significant first, the high bit set on
// all bytes but the last. False when it runs past end or past nine bytes.
bool ReadEncInt(const std::string& block, size_t& at, size_t end, std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < 9 && at < end; ++i) {
        const unsigned char byte = static_cast<unsigned char>(block[at++]);
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

}  // namespace

// The names in every listing chunk (PMGL) of the help file's directory. chmlib's own
// enumeration follows the chain of chunks from the header's first-chunk field, which help
// compilers do not all fill in right (chmcmd names the last chunk as the first), so the chunks are read
// here one by one instead. Bounded by the file: a damaged directory gives what was readable.
std::vector<std::string> TChmFile::DirectoryNames(const std::string& path) {
    constexpr std::uint64_t kMaxBlockSize = 1u << 16;
    constexpr std::uint64_t kMaxNameSize = 1024;
    std::vector<std::string> names;
    std::ifstream in(path, std::ios::binary);
    auto readAt = [&in](std::uint64_t offset, size_t size, std::string& data) {
        data.assign(size, '\0');
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(data.data(), static_cast<std::streamsize>(size));
        return static_cast<size_t>(in.gcount()) == size;
    };
    std::string header;
    if (!readAt(0, 0x58, header) || header.compare(0, 4, "ITSF") != 0) return names;
    const std::uint64_t directory = LittleEndian(header, 0x48, 8);
    std::string itsp;
    if (!readAt(directory, 0x54, itsp) || itsp.compare(0, 4, "ITSP") != 0) return names;
    const std::uint64_t headerLength = LittleEndian(itsp, 0x08, 4);
    const std::uint64_t blockSize = LittleEndian(itsp, 0x10, 4);
    const std::uint64_t blocks = LittleEndian(itsp, 0x2C, 4);
    if (blockSize < 0x20 || blockSize > kMaxBlockSize || blocks > (1u << 20)) return names;
    std::string block;
    for (std::uint64_t b = 0; b < blocks; ++b) {
        if (!readAt(directory + headerLength + b * blockSize, static_cast<size_t>(blockSize), block)) {
            break;
        }
        if (block.compare(0, 4, "PMGL") != 0) continue;
        const std::uint64_t freeSpace = LittleEndian(block, 0x04, 4);
        if (freeSpace > blockSize - 0x14) continue;
        const size_t end = static_cast<size_t>(blockSize - freeSpace);
        size_t at = 0x14;
        while (at < end) {
            std::uint64_t length = 0;
            std::uint64_t ignored = 0;
            if (!ReadEncInt(block, at, end, length) || length > kMaxNameSize ||
                length > end - at) {
                break;
            }
            std::string name = block.substr(at, static_cast<size_t>(length));
            at += static_cast<size_t>(length);
            if (!ReadEncInt(block, at, end, ignored) || !ReadEncInt(block, at, end, ignored) ||
                !ReadEncInt(block, at, end, ignored)) {
                break;
            }
            names.push_back(std::move(name));
        }
    }
    return names;
}

TChmFile::~TChmFile() {
    Close();
}

void TChmFile::Close() {
    if (handle_ != nullptr) chm_close(handle_);
    handle_ = nullptr;
    path_.clear();
    title_.clear();
    defaultTopic_.clear();
    contentsFile_.clear();
    indexFile_.clear();
}

bool TChmFile::Open(const std::string& path) {
    Close();
    error_.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error_ = "The help file \"" + path + "\" does not exist.";
        return false;
    }
    handle_ = chm_open(path.c_str());
    if (handle_ == nullptr) {
        error_ = "The file \"" + path + "\" is not a readable help file.";
        return false;
    }
    path_ = path;
    ReadSystem();
    return true;
}

bool TChmFile::Read(std::string_view name, std::string& data) const {
    data.clear();
    if (handle_ == nullptr) return false;
    const std::string path = ObjectName(name);
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS) return false;
    if (unit.length > kMaxObjectSize) return false;
    data.resize(static_cast<size_t>(unit.length));
    if (unit.length == 0) return true;
    const LONGINT64 read = chm_retrieve_object(
        handle_, &unit, reinterpret_cast<unsigned char*>(data.data()), 0,
        static_cast<LONGINT64>(unit.length));
    if (read != static_cast<LONGINT64>(unit.length)) {
        data.clear();
        return false;
    }
    return true;
}

bool TChmFile::Exists(std::string_view name) const {
    if (handle_ == nullptr) return false;
    const std::string path = ObjectName(name);
    chmUnitInfo unit{};
    return chm_resolve_object(handle_, path.c_str(), &unit) == CHM_RESOLVE_SUCCESS;
}

std::vector<std::string> TChmFile::Files() const {
    std::vector<std::string> names;
    if (handle_ == nullptr) return names;
    for (std::string& name : DirectoryNames(path_)) {
        const bool own = name.size() > 1 && name[0] == '/' && name[1] != '#' && name[1] != '$' &&
                         name.back() != '/';
        if (own && Exists(name)) names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

void TChmFile::ReadSystem() {
    std::string data;
    if (!Read("/#SYSTEM", data) || data.size() < 4) return;
    // A version (4 bytes), then entries: code (2 bytes), length (2 bytes), data.
    size_t at = 4;
    while (at + 4 <= data.size()) {
        const auto byte = [&data](size_t i) { return static_cast<unsigned char>(data[i]); };
        const unsigned code = byte(at) | (byte(at + 1) << 8);
        const size_t length = byte(at + 2) | (byte(at + 3) << 8);
        at += 4;
        if (length > data.size() - at) break;
        switch (code) {
            case 0: contentsFile_ = EntryText(data, at, length); break;
            case 1: indexFile_ = EntryText(data, at, length); break;
            case 2: defaultTopic_ = EntryText(data, at, length); break;
            case 3: title_ = EntryText(data, at, length); break;
            default: break;
        }
        at += length;
    }
}

}  // namespace tn

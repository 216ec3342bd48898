/*
 * Wraps a chmlib handle for one help file at a time. Open checks the container with ReadChmLayout
 * and ChmCompressionIsSound before chm_open sees it, then keeps the layout's directory names and
 * the settings parsed from #SYSTEM. Read and Exists resolve names through chmlib, and Files
 * filters the kept names down to the file's own objects that chmlib can resolve. Each Open starts
 * with Close, which resets the handle and every cached value.
 */
#include "app/help/ChmFile.h"

#include <chm_lib.h>

#include "app/help/ChmLayout.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace tn {
namespace {

std::string ObjectName(std::string_view name) {
    std::string path;
    // chmlib object names are absolute: "V1200.htm" becomes "/V1200.htm", "/V1200.htm" is kept as
    // is, and an empty name gives "/".
    if (name.empty() || name.front() != '/') path.push_back('/');
    path.append(name);
    return path;
}

// The text of a #SYSTEM entry: up to its first NUL.
std::string EntryText(const std::string& data, size_t at, size_t length) {
    const std::string_view text(data.data() + at, length);
    // find gives npos when there is no NUL, and substr then keeps the whole entry.
    return std::string(text.substr(0, text.find('\0')));
}

}  // namespace

TChmFile::~TChmFile() {
    Close();
}

void TChmFile::Close() {
    // Close runs before every Open and in the destructor, so the handle must go back to null here,
    // or a second call would close it again.
    if (handle_ != nullptr) chm_close(handle_);
    handle_ = nullptr;
    path_.clear();
    names_.clear();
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
    TChmLayout layout = ReadChmLayout(path);
    if (!layout.Readable) {
        error_ = "The file \"" + path + "\" is not a readable help file.";
        return false;
    }
    if (!ChmCompressionIsSound(path, layout)) {
        error_ = "The help file \"" + path + "\" is damaged.";
        return false;
    }
    handle_ = chm_open(path.c_str());
    if (handle_ == nullptr) {
        error_ = "The file \"" + path + "\" is not a readable help file.";
        return false;
    }
    path_ = path;
    for (TChmEntry& entry : layout.Entries) names_.push_back(std::move(entry.Name));
    ReadSystem();
    return true;
}

bool TChmFile::Read(std::string_view name, std::string& data) const {
    data.clear();
    if (handle_ == nullptr) return false;
    const std::string path = ObjectName(name);
    chmUnitInfo unit{};
    if (chm_resolve_object(handle_, path.c_str(), &unit) != CHM_RESOLVE_SUCCESS) return false;
    // The size check comes before resize, so a damaged length never allocates more than
    // kMaxObjectSize bytes.
    if (unit.length > kMaxObjectSize) return false;
    data.resize(static_cast<size_t>(unit.length));
    // An empty object succeeds with empty data without calling chmlib.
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
    for (const std::string& name : names_) {
        const bool own = name.size() > 1 && name[0] == '/' && name[1] != '#' && name[1] != '$' &&
                         name.back() != '/';
        // Exists drops listed names that chmlib itself cannot resolve.
        if (own && Exists(name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    // The listing can name an object twice; sorting first lets unique remove every duplicate.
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
        // at is at most data.size() here, so the subtraction cannot wrap. An entry running past
        // the end stops parsing and keeps the settings already read. For 10 bytes, an entry header
        // at 4 leaves 2 bytes, so a length of 3 breaks.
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

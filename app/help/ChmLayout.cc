/*
 * Parses a help file's ITSF header, ITSP directory header and PMGL listing chunks with plain
 * stream reads, bounding each size by the constants below before it is allocated or looped over.
 * ReadChmLayout gives the directory entries and the start of section 0. ChmCompressionIsSound then
 * reads the LZX control data and reset table at the offsets those entries give, and checks them
 * against each other and against the compressed entries.
 */
#include "app/help/ChmLayout.h"

#include <fstream>

namespace tn {
namespace {

constexpr std::uint64_t kMaxChunkSize = 1u << 16;
constexpr std::uint64_t kMaxChunks = 1u << 20;
constexpr std::uint64_t kMaxNameSize = 1024;
constexpr std::uint64_t kMaxMetaObject = 1u << 20;

// A little-endian unsigned integer of size bytes at data[at]. REQUIRES at + size <= size().
std::uint64_t LittleEndian(const std::string& data, size_t at, size_t size) {
    std::uint64_t value = 0;
    for (size_t i = size; i > 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(data[at + i - 1]);
    }
    return value;
}

// An ENCINT of a directory entry: 7 bits a byte, most significant first, the high bit set on
// all bytes but the last. False when it runs past end or past nine bytes.
bool ReadEncInt(const std::string& chunk, size_t& at, size_t end, std::uint64_t& value) {
    value = 0;
    for (int i = 0; i < 9 && at < end; ++i) {
        const unsigned char byte = static_cast<unsigned char>(chunk[at++]);
        // Bytes 0x81 0x05 give (1 << 7) | 5 = 133; nine bytes carry at most 63 bits, so value
        // cannot overflow.
        value = (value << 7) | (byte & 0x7F);
        if ((byte & 0x80) == 0) return true;
    }
    return false;
}

class TReader {
  public:
    explicit TReader(const std::string& path) : in_(path, std::ios::binary) {}
    bool ReadAt(std::uint64_t offset, std::uint64_t size, std::string& data) {
        data.assign(static_cast<size_t>(size), '\0');
        // A short earlier read leaves eofbit and failbit set, which would make seekg fail;
        // clearing them lets one reader serve many reads.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        if (!in_) return false;
        in_.read(data.data(), static_cast<std::streamsize>(size));
        return static_cast<std::uint64_t>(in_.gcount()) == size;
    }

  private:
    std::ifstream in_;
};

const TChmEntry* Find(const TChmLayout& layout, const std::string& name) {
    for (const TChmEntry& entry : layout.Entries) {
        if (entry.Name == name) return &entry;
    }
    return nullptr;
}

}  // namespace

TChmLayout ReadChmLayout(const std::string& path) {
    TChmLayout layout;
    TReader file(path);
    std::string header;
    if (!file.ReadAt(0, 0x58, header) || header.compare(0, 4, "ITSF") != 0) return layout;
    const std::uint64_t version = LittleEndian(header, 0x04, 4);
    const std::uint64_t directory = LittleEndian(header, 0x48, 8);
    const std::uint64_t directoryLength = LittleEndian(header, 0x50, 8);
    std::string field;
    if (version >= 3) {
        if (!file.ReadAt(0x58, 8, field)) return layout;
        layout.ContentOffset = LittleEndian(field, 0, 8);
    } else {
        layout.ContentOffset = directory + directoryLength;
    }
    std::string itsp;
    if (!file.ReadAt(directory, 0x54, itsp) || itsp.compare(0, 4, "ITSP") != 0) return layout;
    const std::uint64_t headerLength = LittleEndian(itsp, 0x08, 4);
    const std::uint64_t chunkSize = LittleEndian(itsp, 0x10, 4);
    const std::uint64_t chunks = LittleEndian(itsp, 0x2C, 4);
    // A chunkSize of at least 0x20 keeps the PMGL signature and free-space fields inside each
    // chunk, and the upper limits bound both the chunk buffer and the loop below.
    if (chunkSize < 0x20 || chunkSize > kMaxChunkSize || chunks > kMaxChunks) return layout;
    // Readable is set before any chunk is read, so a directory whose chunks cannot be read still
    // counts as readable, with fewer or no entries.
    layout.Readable = true;
    std::string chunk;
    for (std::uint64_t c = 0; c < chunks; ++c) {
        // Chunks follow the directory header back to back, so chunk c starts at directory +
        // headerLength + c * chunkSize; a short read ends the scan.
        if (!file.ReadAt(directory + headerLength + c * chunkSize, chunkSize, chunk)) break;
        if (chunk.compare(0, 4, "PMGL") != 0) continue;
        const std::uint64_t freeSpace = LittleEndian(chunk, 0x04, 4);
        // This keeps end at 0x14 or more. With chunkSize 0x1000 and freeSpace 0x100, entries are
        // read from 0x14 up to 0xF00.
        if (freeSpace > chunkSize - 0x14) continue;
        const size_t end = static_cast<size_t>(chunkSize - freeSpace);
        size_t at = 0x14;
        while (at < end) {
            std::uint64_t length = 0;
            // A bad name length ends this chunk only; entries already read from it are kept, and
            // the next chunk is still read.
            if (!ReadEncInt(chunk, at, end, length) || length > kMaxNameSize ||
                length > end - at) {
                break;
            }
            TChmEntry entry;
            entry.Name = chunk.substr(at, static_cast<size_t>(length));
            at += static_cast<size_t>(length);
            if (!ReadEncInt(chunk, at, end, entry.Section) ||
                !ReadEncInt(chunk, at, end, entry.Offset) ||
                !ReadEncInt(chunk, at, end, entry.Length)) {
                break;
            }
            layout.Entries.push_back(std::move(entry));
        }
    }
    return layout;
}

bool ChmCompressionIsSound(const std::string& path, const TChmLayout& layout) {
    if (!layout.Readable) return false;
    bool compressed = false;
    for (const TChmEntry& entry : layout.Entries) compressed = compressed || entry.Section != 0;
    if (!compressed) return true;

    const TChmEntry* controlEntry = Find(layout, "::DataSpace/Storage/MSCompressed/ControlData");
    const TChmEntry* tableEntry = Find(
        layout, "::DataSpace/Storage/MSCompressed/Transform/{7FC28940-9D31-11D0-9B27-00A0C91E9C7C}/"
                "InstanceData/ResetTable");
    const TChmEntry* contentEntry = Find(layout, "::DataSpace/Storage/MSCompressed/Content");
    if (controlEntry == nullptr || tableEntry == nullptr || contentEntry == nullptr) return false;
    for (const TChmEntry* meta : {controlEntry, tableEntry, contentEntry}) {
        // The control data and reset table are read straight from the file below, which works only
        // while they are stored uncompressed.
        if (meta->Section != 0) return false;
    }
    if (controlEntry->Length > kMaxMetaObject || tableEntry->Length > kMaxMetaObject) return false;
    TReader file(path);
    std::string control;
    std::string table;
    if (!file.ReadAt(layout.ContentOffset + controlEntry->Offset, controlEntry->Length, control) ||
        !file.ReadAt(layout.ContentOffset + tableEntry->Offset, tableEntry->Length, table)) {
        return false;
    }

    // LZXC control data: size, "LZXC", version, reset interval, window size, windows per
    // reset; version 2 counts the interval and the window in units of 0x8000 bytes.
    if (control.size() < 24 || control.compare(4, 4, "LZXC") != 0) return false;
    const std::uint64_t controlVersion = LittleEndian(control, 8, 4);
    std::uint64_t resetInterval = LittleEndian(control, 12, 4);
    std::uint64_t windowSize = LittleEndian(control, 16, 4);
    const std::uint64_t windowsPerReset = LittleEndian(control, 20, 4);
    // An interval of 2 and a window of 2 become 0x10000 bytes each.
    if (controlVersion == 2) {
        resetInterval *= 0x8000;
        windowSize *= 0x8000;
    }
    const bool powerOfTwo = windowSize != 0 && (windowSize & (windowSize - 1)) == 0;
    // With a window of 0x10000, half the window is 0x8000, so a reset interval of 0x10000 passes
    // and one of 0x4000 fails.
    if (!powerOfTwo || windowSize < 0x8000 || windowSize > 0x200000 || resetInterval == 0 ||
        resetInterval % (windowSize / 2) != 0 || windowsPerReset == 0 ||
        resetInterval / (windowSize / 2) * windowsPerReset == 0) {
        return false;
    }

    // Reset table: version 2, block count, entry size 8, table offset, uncompressed and
    // compressed lengths, block length 0x8000, then the compressed start of every block.
    constexpr std::uint64_t kBlockLength = 0x8000;
    constexpr std::uint64_t kMaxCompressedBlock = kBlockLength + 0x1800;
    if (table.size() < 0x28) return false;
    // A table lists the start of every block, and compilers may add the end of the data.
    const std::uint64_t blocks = LittleEndian(table, 0x04, 4);
    const std::uint64_t tableOffset = LittleEndian(table, 0x0C, 4);
    const std::uint64_t uncompressed = LittleEndian(table, 0x10, 8);
    const std::uint64_t compressedLength = LittleEndian(table, 0x18, 8);
    // needed rounds the uncompressed length up to whole blocks: 0x18001 bytes need 4 blocks, so
    // the table may list 4 starts or, with an end entry, 5.
    const std::uint64_t needed = (uncompressed + kBlockLength - 1) / kBlockLength;
    // tableOffset is checked against the table size before the blocks limit subtracts it, so that
    // subtraction cannot wrap, and every 8-byte start read below lies inside the table.
    if (LittleEndian(table, 0x00, 4) != 2 || LittleEndian(table, 0x08, 4) != 8 ||
        LittleEndian(table, 0x20, 8) != kBlockLength || tableOffset > table.size() ||
        blocks > (table.size() - tableOffset) / 8 || compressedLength > contentEntry->Length ||
        blocks < needed || blocks > needed + 1) {
        return false;
    }
    std::uint64_t previous = 0;
    for (std::uint64_t i = 0; i < blocks; ++i) {
        const std::uint64_t start = LittleEndian(table, static_cast<size_t>(tableOffset + i * 8), 8);
        // With kMaxCompressedBlock at 0x9800, the starts 0, 0x9000 and 0x12000 pass, while 0
        // followed by 0x9900 fails on the second block.
        if ((i == 0 && start != 0) || start < previous || start > compressedLength ||
            start - previous > kMaxCompressedBlock) {
            return false;
        }
        previous = start;
    }
    // The last start has no following entry, so the bytes from it up to compressedLength form the
    // last block and get the same limit.
    if (compressedLength - previous > kMaxCompressedBlock) return false;
    // Every compressed object lies inside the uncompressed data.
    for (const TChmEntry& entry : layout.Entries) {
        if (entry.Section == 1 &&
            (entry.Offset > uncompressed || entry.Length > uncompressed - entry.Offset)) {
            return false;
        }
    }
    return true;
}

}  // namespace tn

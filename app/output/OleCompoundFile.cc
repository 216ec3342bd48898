/*
 * Writes a compound file of 512-byte sectors into one buffer. The buffer holds a header sector,
 * then each stream's sectors in the order given, then the directory, then the allocation table
 * (FAT). Each stream is padded to at least the 4096-byte cutoff, so no mini stream or mini FAT is
 * needed. All sector positions are fixed in a first sizing pass, which lets the header, directory
 * and FAT each be filled in without revisiting the others.
 */
#include "app/output/OleCompoundFile.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/Errors.h"
#include "engine/text/StrProc.h"

namespace tn::report {
namespace {

constexpr size_t kSectorSize = 512;
constexpr size_t kMinStreamSize = 4096;  // the mini-stream cutoff
constexpr size_t kEntriesPerFatSector = kSectorSize / 4;
constexpr size_t kHeaderFatSlots = 109;
constexpr size_t kDirEntrySize = 128;
constexpr uint32_t kFreeSect = 0xFFFFFFFF;
constexpr uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr uint32_t kFatSect = 0xFFFFFFFD;
constexpr uint32_t kNoStream = 0xFFFFFFFF;
constexpr uint8_t kTypeStream = 2;
constexpr uint8_t kTypeRoot = 5;
constexpr uint8_t kBlack = 1;

void Put16(std::string& out, size_t at, uint16_t value) {
    out[at] = static_cast<char>(value & 0xFF);
    out[at + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& out, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

size_t SectorsFor(size_t bytes) { return (bytes + kSectorSize - 1) / kSectorSize; }

// One directory entry at `at`.
void PutEntry(std::string& dir, size_t at, const std::string& name, uint8_t type,
              uint32_t rightSibling, uint32_t child, uint32_t start, uint32_t size) {
    // Each name byte becomes one 16-bit unit, and the length field counts bytes including the
    // terminating unit: "Root Entry" (10 characters) gives 22.
    for (size_t i = 0; i < name.size(); ++i) Put16(dir, at + 2 * i, static_cast<unsigned char>(name[i]));
    Put16(dir, at + 64, static_cast<uint16_t>((name.size() + 1) * 2));
    dir[at + 66] = static_cast<char>(type);
    dir[at + 67] = static_cast<char>(kBlack);
    Put32(dir, at + 68, kNoStream);
    Put32(dir, at + 72, rightSibling);
    Put32(dir, at + 76, child);
    Put32(dir, at + 116, start);
    Put32(dir, at + 120, size);
}

void PutUnusedEntry(std::string& dir, size_t at) {
    Put32(dir, at + 68, kNoStream);
    Put32(dir, at + 72, kNoStream);
    Put32(dir, at + 76, kNoStream);
}

// Directory order compares names by length first, then by their upper-case letters.
bool DirectoryLess(const TCompoundStream* a, const TCompoundStream* b) {
    // A shorter name sorts first whatever its letters, so "Zz" comes before "Aaa".
    if (a->Name.size() != b->Name.size()) return a->Name.size() < b->Name.size();
    return UpperAscii(a->Name) < UpperAscii(b->Name);
}

}  // namespace

std::string BuildCompoundFile(const std::vector<TCompoundStream>& streams) {
    // Stream sectors first, in the order given, then the directory, then the FAT.
    std::vector<uint32_t> firstSector;
    std::vector<size_t> paddedSize;
    size_t dataSectors = 0;
    for (const TCompoundStream& s : streams) {
        if (s.Name.empty() || s.Name.size() > 31)
            throw ETaxError("Stream name must have 1 to 31 characters: \"" + s.Name + "\"");
        firstSector.push_back(static_cast<uint32_t>(dataSectors));
        // A stream below the cutoff is given 4096 bytes, with the buffer's zeros as its tail. A
        // 1000-byte stream takes 8 sectors and records size 4096; a 5000-byte stream takes 10
        // sectors and records 5000.
        paddedSize.push_back(std::max(s.Bytes.size(), kMinStreamSize));
        dataSectors += SectorsFor(paddedSize.back());
    }
    const size_t entries = streams.size() + 1;
    const size_t dirSectors = SectorsFor(entries * kDirEntrySize);
    size_t fatSectors = 1;
    while ((dataSectors + dirSectors + fatSectors) > fatSectors * kEntriesPerFatSector) ++fatSectors;
    // Only the 109 FAT slots in the header are used, since no further FAT list sectors are
    // written.
    if (fatSectors > kHeaderFatSlots) throw ETaxError("Document too large for its container");
    const size_t totalSectors = dataSectors + dirSectors + fatSectors;

    // Sector n lies at byte 512 * (n + 1), because the header fills the first 512 bytes. The zero
    // fill also pads the streams and the unused entries.
    std::string out(kSectorSize * (1 + totalSectors), '\0');
    // Header.
    const unsigned char kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::copy(kSignature, kSignature + 8, out.begin());
    Put16(out, 24, 0x003E);  // minor version
    Put16(out, 26, 0x0003);  // major version: 512-byte sectors
    Put16(out, 28, 0xFFFE);  // little-endian
    Put16(out, 30, 9);       // sector size 2^9
    Put16(out, 32, 6);       // mini sector size 2^6
    Put32(out, 44, static_cast<uint32_t>(fatSectors));
    Put32(out, 48, static_cast<uint32_t>(dataSectors));  // first directory sector
    Put32(out, 56, static_cast<uint32_t>(kMinStreamSize));
    Put32(out, 60, kEndOfChain);  // no mini FAT
    Put32(out, 68, kEndOfChain);  // no further FAT list sectors
    // The header slots list the FAT sectors, which follow the directory; unused slots are marked
    // free.
    for (size_t i = 0; i < kHeaderFatSlots; ++i)
        Put32(out, 76 + 4 * i,
              i < fatSectors ? static_cast<uint32_t>(dataSectors + dirSectors + i) : kFreeSect);

    // Stream data.
    for (size_t i = 0; i < streams.size(); ++i)
        std::copy(streams[i].Bytes.begin(), streams[i].Bytes.end(),
                  out.begin() + static_cast<std::ptrdiff_t>(kSectorSize * (1 + firstSector[i])));

    // Directory: the root's child is the first stream in directory order and the others
    // follow as a chain of right siblings, all black (balanced for the one or two streams a
    // document has).
    std::vector<const TCompoundStream*> order;
    for (const TCompoundStream& s : streams) order.push_back(&s);
    std::sort(order.begin(), order.end(), DirectoryLess);
    std::string dir(dirSectors * kSectorSize, '\0');
    for (size_t e = 0; e < dirSectors * kSectorSize / kDirEntrySize; ++e)
        PutUnusedEntry(dir, e * kDirEntrySize);
    // The root points at entry 1, the first stream in directory order, and has no data of its own.
    PutEntry(dir, 0, "Root Entry", kTypeRoot, kNoStream, streams.empty() ? kNoStream : 1,
             kEndOfChain, 0);
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = static_cast<size_t>(order[k] - streams.data());
        // Entry k + 1 names entry k + 2 as its right sibling. With streams "bb" and "a", entry 1
        // is "a" and links to entry 2, "bb".
        const uint32_t right = k + 1 < order.size() ? static_cast<uint32_t>(k + 2) : kNoStream;
        PutEntry(dir, (k + 1) * kDirEntrySize, order[k]->Name, kTypeStream, right, kNoStream,
                 firstSector[i], static_cast<uint32_t>(paddedSize[i]));
    }
    std::copy(dir.begin(), dir.end(),
              out.begin() + static_cast<std::ptrdiff_t>(kSectorSize * (1 + dataSectors)));

    // Allocation table.
    std::vector<uint32_t> fat(fatSectors * kEntriesPerFatSector, kFreeSect);
    for (size_t i = 0; i < streams.size(); ++i) {
        const size_t count = SectorsFor(paddedSize[i]);
        // A stream's sectors are consecutive, so each one links to the next and the last one ends
        // the chain.
        for (size_t s = 0; s < count; ++s)
            fat[firstSector[i] + s] =
                s + 1 < count ? static_cast<uint32_t>(firstSector[i] + s + 1) : kEndOfChain;
    }
    for (size_t s = 0; s < dirSectors; ++s)
        fat[dataSectors + s] = s + 1 < dirSectors ? static_cast<uint32_t>(dataSectors + s + 1)
                                                  : kEndOfChain;
    for (size_t s = 0; s < fatSectors; ++s) fat[dataSectors + dirSectors + s] = kFatSect;
    const size_t fatAt = kSectorSize * (1 + dataSectors + dirSectors);
    for (size_t i = 0; i < fat.size(); ++i) Put32(out, fatAt + 4 * i, fat[i]);
    return out;
}

}  // namespace tn::report

// The container of a compiled help file as read directly from the file, without chmlib: its
// directory of objects and the settings of its compressed section. chmlib trusts these
// structures; a damaged one can make it read out of bounds or divide by zero, so a file is
// checked here before chmlib opens it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tn {

struct TChmEntry {
    std::string Name;
    std::uint64_t Section = 0;  // 0: stored as is; 1: compressed
    std::uint64_t Offset = 0;   // within its section
    std::uint64_t Length = 0;
};

struct TChmLayout {
    bool Readable = false;  // the headers and directory could be read
    std::uint64_t ContentOffset = 0;  // where section 0 starts in the file
    std::vector<TChmEntry> Entries;   // of every listing chunk, in file order
};

// Reads the layout of the file at path. Every listing chunk (PMGL) is read in turn: readers
// that follow the chain of chunks from the header's first-chunk field miss entries, since
// help compilers do not all fill it in right (chmcmd names the last chunk). Bounded by the
// file; a damaged directory gives the entries that were readable.
TChmLayout ReadChmLayout(const std::string& path);

// Whether the file's compressed section is described soundly: when any object is compressed,
// the LZX control data and reset table exist in section 0 and agree with each other and with
// the compressed content (entries start at 0, never decrease, stay inside the content, and no
// block is longer than a compressed block can be).
bool ChmCompressionIsSound(const std::string& path, const TChmLayout& layout);

}  // namespace tn

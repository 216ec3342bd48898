// A FoxPro compound index file (.CDX): several index tags in one file, each a B-tree of
// 512-byte nodes. Read whole into memory; every node offset is checked against the file and
// every walk is bounded by the file's node count, so a damaged index gives an error and never
// a crash or an endless walk. See docs/foxpro-tables.md for the layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tn::dbf {

struct TCdxTag {
    std::string Name;           // as stored, trailing blanks removed
    std::string KeyExpression;  // e.g. "contact_id", "UPPER(ref_key)"
    std::string ForExpression;  // empty when the tag has no filter
    uint32_t HeaderOffset = 0;
    uint32_t Root = 0;
    uint32_t KeyLength = 0;
    bool Descending = false;
};

struct TCdxEntry {
    std::string Key;  // KeyLength bytes
    uint32_t Record = 0;
};

class TCdxIndex {
  public:
    // Reads the index file and its tag directory. Errors: EDbfError naming the file when it
    // is missing, not a regular file, too large, or its header or tag directory is damaged.
    static TCdxIndex Open(const std::string& fileName);
    static TCdxIndex FromBytes(std::string bytes, const std::string& name);

    const std::string& Name() const { return name_; }
    const std::vector<TCdxTag>& Tags() const { return tags_; }
    // The tag of that name, letters compared without regard to case; null when none.
    const TCdxTag* FindTag(std::string_view name) const;

    // Every entry of the tag in index order. `filler` is the byte that trailing-byte
    // compression stands for: a blank for character keys, 0 for others. Errors: EDbfError
    // for a damaged node.
    std::vector<TCdxEntry> Entries(const TCdxTag& tag, char filler) const;

    // The entries whose key equals `key` (KeyLength bytes) exactly, in index order, found by
    // descending the tree; empty when there are none. Errors: EDbfError for a damaged node.
    std::vector<uint32_t> Seek(const TCdxTag& tag, std::string_view key, char filler) const;

  private:
    TCdxIndex() = default;
    struct Node;
    Node ReadNode(uint32_t offset, uint32_t keyLength, char filler) const;
    // The leftmost leaf under the node at `offset`.
    uint32_t LeftmostLeaf(uint32_t offset, uint32_t keyLength, char filler) const;
    std::vector<TCdxEntry> WalkLeaves(uint32_t firstLeaf, uint32_t keyLength, char filler) const;
    TCdxTag ReadTagHeader(const std::string& name, uint32_t offset) const;
    size_t NodeLimit() const;
    [[noreturn]] void Damaged(const std::string& why) const;

    std::string name_;
    std::string bytes_;
    std::vector<TCdxTag> tags_;
};

}  // namespace tn::dbf

/*
 * Reads a compound index held whole in memory and decodes its tag directory and the B-trees of its
 * tags. FromBytes reads the directory header at offset 0 and walks the directory's leaves, whose
 * records are the offsets of the tags' headers, to fill the tag list. Entries walks one tag's leaf
 * chain from its leftmost leaf, and Seek descends one tag's tree to a key. Each of these reads
 * nodes through ReadNode. Every inconsistency goes to Damaged, which throws EDbfError naming the
 * file.
 */
#include "app/output/Dbf/CdxIndex.h"

#include <algorithm>
#include <cstring>

#include "app/output/Dbf/DbfError.h"
#include "app/output/Dbf/DbfTable.h"
#include "engine/text/StrProc.h"

namespace tn::dbf {
namespace {

// The size cap passed to ReadTableFile: 256 MiB.
constexpr size_t kMaxIndexBytes = 256u << 20;
constexpr uint32_t kNodeSize = 512;
constexpr uint32_t kTagHeaderSize = 1024;
constexpr uint32_t kNodeHeaderSize = 12;
constexpr uint32_t kLeafHeaderSize = 24;
constexpr uint32_t kMaxKeyLength = 240;
// A right-sibling value of all ones ends a leaf chain.
constexpr uint32_t kNoSibling = 0xFFFFFFFF;
// The bit of a node's attribute word that marks a leaf.
constexpr uint16_t kLeafBit = 2;
// Tag names in the directory are keys of 10 bytes, padded with blanks.
constexpr uint32_t kDirectoryKeyLength = 10;
// A tree deeper than this is no FoxPro index (a tree of 512-byte nodes holding 2^32 keys is
// far shallower).
constexpr int kMaxDepth = 32;

// Little-endian; the caller must keep at + 1 inside b.
uint32_t U16At(std::string_view b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}
uint32_t U32At(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}
// Big-endian, the order of the record numbers and child offsets in interior nodes.
uint32_t U32BigAt(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Drops trailing blanks and NULs, so "ABC  \0" becomes "ABC".
std::string TrimTagName(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
    return std::string(text.substr(0, end));
}

}  // namespace

struct TCdxIndex::Node {
    bool Leaf = false;
    uint32_t Right = kNoSibling;
    // Leaf: keys and records. Interior: the highest key of each child, and the child.
    std::vector<TCdxEntry> Entries;
    // Parallel to Entries in interior nodes; empty for leaves.
    std::vector<uint32_t> Children;
};

TCdxIndex TCdxIndex::Open(const std::string& fileName) {
    return FromBytes(ReadTableFile(fileName, kMaxIndexBytes), fileName);
}

TCdxIndex TCdxIndex::FromBytes(std::string bytes, const std::string& name) {
    TCdxIndex index;
    index.name_ = name;
    index.bytes_ = std::move(bytes);
    // Damaged throws, so a file shorter than 1024 bytes stops here; 1024 bytes cover the directory
    // header and its expression pool.
    if (index.bytes_.size() < kTagHeaderSize) index.Damaged("shorter than its header");
    // The file starts with the header of the tag directory: an index whose keys are the tag
    // names and whose record numbers are the offsets of the tags' headers.
    const TCdxTag directory = index.ReadTagHeader("", 0);
    if (directory.KeyLength != kDirectoryKeyLength) index.Damaged("tag directory keys are not tag names");
    // The directory's leaves in key order give the tags in the order of their names.
    for (const TCdxEntry& e :
         index.WalkLeaves(index.LeftmostLeaf(directory.Root, kDirectoryKeyLength, ' '),
                          kDirectoryKeyLength, ' '))
        index.tags_.push_back(index.ReadTagHeader(TrimTagName(e.Key), e.Record));
    return index;
}

const TCdxTag* TCdxIndex::FindTag(std::string_view name) const {
    for (const TCdxTag& tag : tags_)
        if (SameTextAscii(tag.Name, name)) return &tag;
    return nullptr;
}

void TCdxIndex::Damaged(const std::string& why) const {
    throw EDbfError("Index \"" + name_ + "\" is damaged: " + why);
}

// The count of whole 512-byte nodes; a leaf chain without a cycle cannot visit more nodes than
// this.
size_t TCdxIndex::NodeLimit() const { return bytes_.size() / kNodeSize; }

TCdxTag TCdxIndex::ReadTagHeader(const std::string& tagName, uint32_t offset) const {
    // The header must start on a node boundary and lie wholly in the file; the 64-bit sum keeps an
    // offset near 2^32 from wrapping past the check.
    if (offset % kNodeSize != 0 || static_cast<uint64_t>(offset) + kTagHeaderSize > bytes_.size())
        Damaged("tag header of " + (tagName.empty() ? std::string("the directory") : tagName) +
                " outside the file");
    TCdxTag tag;
    tag.Name = tagName;
    tag.HeaderOffset = offset;
    // Root at byte 0 and key length at byte 12, both little-endian, and the descending flag at
    // 0x1F6.
    tag.Root = U32At(bytes_, offset);
    tag.KeyLength = U16At(bytes_, offset + 12);
    tag.Descending = U16At(bytes_, offset + 0x1F6) != 0;
    if (tag.KeyLength < 1 || tag.KeyLength > kMaxKeyLength)
        Damaged("key length of tag " + tagName + " out of range");
    // The second 512 bytes of the tag header hold the expression texts; the positions stored in
    // the header count from the start of this pool.
    const std::string_view pool = std::string_view(bytes_).substr(offset + kNodeSize, kNodeSize);
    auto expression = [&](size_t positionAt, size_t lengthAt) {
        const size_t position = U16At(bytes_, offset + positionAt);
        const size_t length = U16At(bytes_, offset + lengthAt);
        // The text must lie inside the pool; it is then cut at its first NUL, so a length of 10
        // over "ABC\0..." gives "ABC".
        if (position + length > pool.size()) Damaged("expression of tag " + tagName + " outside its header");
        const std::string_view text = pool.substr(position, length);
        return std::string(text.substr(0, std::min(text.find('\0'), text.size())));
    };
    tag.ForExpression = expression(0x1F8, 0x1FA);
    tag.KeyExpression = expression(0x1FC, 0x1FE);
    return tag;
}

TCdxIndex::Node TCdxIndex::ReadNode(uint32_t offset, uint32_t keyLength, char filler) const {
    // The offset must be a nonzero multiple of 512 with the whole node inside the file; offset 0
    // would be the directory header.
    if (offset % kNodeSize != 0 || offset < kNodeSize ||
        static_cast<uint64_t>(offset) + kNodeSize > bytes_.size())
        Damaged("node offset " + std::to_string(offset) + " outside the file");
    const std::string_view node = std::string_view(bytes_).substr(offset, kNodeSize);
    Node result;
    const uint32_t attributes = U16At(node, 0);
    const uint32_t count = U16At(node, 2);
    result.Right = U32At(node, 8);
    result.Leaf = (attributes & kLeafBit) != 0;
    if (!result.Leaf) {
        // An interior entry is the key followed by a 4-byte record and a 4-byte child; for key
        // length 10 that is 18 bytes, so at most 27 entries fit in the 500 bytes after the header.
        const uint32_t entrySize = keyLength + 8;
        if (count * entrySize > kNodeSize - kNodeHeaderSize) Damaged("interior node overfull");
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = kNodeHeaderSize + i * entrySize;
            result.Entries.push_back({std::string(node.substr(at, keyLength)),
                                      U32BigAt(node, at + keyLength)});
            result.Children.push_back(U32BigAt(node, at + keyLength + 4));
        }
        return result;
    }
    // Leaf: after the header, one packed descriptor per key (record number in the low bits,
    // then the count of bytes shared with the previous key, then the count of trailing filler
    // bytes left out); the keys' remaining bytes are stored from the node's end backwards.
    const uint32_t recordMask = U32At(node, 14);
    // Record mask at byte 14, the three bit counts at bytes 20 to 22, and the descriptor size at
    // byte 23.
    const uint32_t recordBits = static_cast<unsigned char>(node[20]);
    const uint32_t duplicateBits = static_cast<unsigned char>(node[21]);
    const uint32_t trailBits = static_cast<unsigned char>(node[22]);
    const uint32_t descriptorBytes = static_cast<unsigned char>(node[23]);
    // These bounds keep every field inside a descriptor of at most 64 bits and keep every shift
    // and mask below below 64 bits.
    if (descriptorBytes < 1 || descriptorBytes > 8 ||
        recordBits + duplicateBits + trailBits > descriptorBytes * 8 || recordBits > 32 ||
        duplicateBits > 16 || trailBits > 16)
        Damaged("leaf node with bad key descriptors");
    // The descriptors must fit in the 488 bytes after the leaf header.
    if (count * descriptorBytes > kNodeSize - kLeafHeaderSize) Damaged("leaf node overfull");
    const uint64_t duplicateMask = (uint64_t{1} << duplicateBits) - 1;
    const uint64_t trailMask = (uint64_t{1} << trailBits) - 1;
    size_t dataEnd = kNodeSize;
    const size_t dataStart = kLeafHeaderSize + count * descriptorBytes;
    // Starting from a key of all filler lets a first key that claims shared bytes take filler for
    // them.
    std::string previous(keyLength, filler);
    for (uint32_t i = 0; i < count; ++i) {
        uint64_t packed = 0;
        // Each descriptor is little-endian, assembled from its last byte down.
        for (uint32_t b = descriptorBytes; b-- > 0;)
            packed = packed << 8 | static_cast<unsigned char>(node[kLeafHeaderSize + i * descriptorBytes + b]);
        const uint32_t record = static_cast<uint32_t>(packed) & recordMask;
        const uint64_t duplicates = (packed >> recordBits) & duplicateMask;
        const uint64_t trail = (packed >> (recordBits + duplicateBits)) & trailMask;
        if (duplicates + trail > keyLength) Damaged("leaf key longer than the tag's keys");
        const size_t stored = keyLength - duplicates - trail;
        // A key's own bytes are taken backwards from dataEnd and must not reach into the
        // descriptors. For key length 10 and previous key "SMITH     ", a descriptor with 3 shared
        // and 5 trailing bytes stores 2 bytes, "LE", rebuilding "SMILE     ".
        if (stored > dataEnd - dataStart) Damaged("leaf keys overlap their descriptors");
        dataEnd -= stored;
        std::string key = previous.substr(0, duplicates);
        key.append(node.substr(dataEnd, stored));
        key.append(trail, filler);
        result.Entries.push_back({key, record});
        previous = std::move(key);
    }
    return result;
}

uint32_t TCdxIndex::LeftmostLeaf(uint32_t offset, uint32_t keyLength, char filler) const {
    for (int depth = 0; depth < kMaxDepth; ++depth) {
        const Node node = ReadNode(offset, keyLength, filler);
        // Follows the first child at each level; kMaxDepth bounds the descent.
        if (node.Leaf) return offset;
        if (node.Children.empty()) Damaged("empty interior node");
        offset = node.Children.front();
    }
    // Damaged does not return, so the function needs no return after the loop.
    Damaged("tree deeper than any index");
}

std::vector<TCdxEntry> TCdxIndex::WalkLeaves(uint32_t leaf, uint32_t keyLength, char filler) const {
    std::vector<TCdxEntry> entries;
    for (size_t visited = 0; leaf != kNoSibling; ++visited) {
        // Visiting more nodes than the file holds means the chain loops.
        if (visited > NodeLimit()) Damaged("leaf chain runs in a circle");
        Node node = ReadNode(leaf, keyLength, filler);
        if (!node.Leaf) Damaged("interior node in the leaf chain");
        // Leaves are joined in chain order, which is the index order.
        for (TCdxEntry& e : node.Entries) entries.push_back(std::move(e));
        leaf = node.Right;
    }
    return entries;
}

std::vector<TCdxEntry> TCdxIndex::Entries(const TCdxTag& tag, char filler) const {
    return WalkLeaves(LeftmostLeaf(tag.Root, tag.KeyLength, filler), tag.KeyLength, filler);
}

std::vector<uint32_t> TCdxIndex::Seek(const TCdxTag& tag, std::string_view key, char filler) const {
    std::vector<uint32_t> records;
    // A key of the wrong length gives no records and no error, so callers must pad the key to
    // KeyLength with the filler.
    if (key.size() != tag.KeyLength) return records;
    // Keys compare as unsigned bytes; a descending tag keeps them in the opposite order.
    auto before = [&](const std::string& stored) {
        const int c = std::memcmp(stored.data(), key.data(), key.size());
        return tag.Descending ? c > 0 : c < 0;
    };
    uint32_t offset = tag.Root;
    for (int depth = 0;; ++depth) {
        if (depth >= kMaxDepth) Damaged("tree deeper than any index");
        const Node node = ReadNode(offset, tag.KeyLength, filler);
        if (node.Leaf) break;
        // The first child whose highest key does not come before the key holds its first
        // occurrence.
        size_t i = 0;
        while (i < node.Entries.size() && before(node.Entries[i].Key)) ++i;
        // Every child's highest key comes before the key, so the key is absent.
        if (i == node.Entries.size()) return records;
        offset = node.Children[i];
    }
    // From that leaf on, the equal keys, which may continue into the right siblings.
    for (size_t visited = 0; offset != kNoSibling; ++visited) {
        if (visited > NodeLimit()) Damaged("leaf chain runs in a circle");
        const Node node = ReadNode(offset, tag.KeyLength, filler);
        if (!node.Leaf) Damaged("interior node in the leaf chain");
        for (const TCdxEntry& e : node.Entries) {
            // Entries ahead of the key in the first leaf are skipped; the first entry that is not
            // equal sorts after it, so the search ends there.
            if (before(e.Key)) continue;
            if (e.Key != key) return records;
            records.push_back(e.Record);
        }
        offset = node.Right;
    }
    // The chain ended while the keys were still equal.
    return records;
}

}  // namespace tn::dbf

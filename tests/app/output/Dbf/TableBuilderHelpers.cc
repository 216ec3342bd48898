/*
 * Builds DBF tables and CDX indexes as bytes from a TableSpec, so tests can make small tables with
 * chosen node sizes and damage them at known offsets. BuildCdx reserves a header at 0 and a
 * directory leaf at 1024, then appends, for each tag, a 1024-byte header and a tree. BuildTree
 * sorts the keys, packs them into compressed leaves and stacks interior levels until one root
 * remains. Keys are made by the reader's own ParseKeyExpression and BuildSeekKey, so built keys
 * and sought keys agree. WriteTable writes both files, and FoxProFixtures finds the shared
 * fixtures folder or returns empty.
 */
#include "TableBuilderHelpers.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "app/output/Dbf/FoxProTable.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

// Every node is 512 bytes and nodes are appended back to back, so sibling offsets differ by kNode;
// kNone marks a missing sibling.
constexpr uint32_t kNode = 512;
constexpr uint32_t kNone = 0xFFFFFFFF;

void Put16(std::string& b, size_t at, uint32_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put32Big(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * (3 - i))) & 0xFF);
}

// Record holds a record number for tag keys and a tag header's offset for directory keys.
struct Entry {
    std::string Key;
    uint32_t Record;
};

// A leaf of 4-byte descriptors: 20 bits record number (the directory's are file offsets),
// 6 bits shared bytes, 6 bits trail.
std::string Leaf(const std::vector<Entry>& entries, uint32_t keyLength, char filler, uint32_t left,
                 uint32_t right, bool root) {
    std::string node(kNode, '\0');
    Put16(node, 0, root ? 3 : 2);
    Put16(node, 2, static_cast<uint32_t>(entries.size()));
    Put32(node, 4, left);
    Put32(node, 8, right);
    // These masks and widths must agree with the shifts used when each descriptor is packed below.
    Put32(node, 14, 0xFFFFF);
    node[18] = 0x3F;
    node[19] = 0x3F;
    node[20] = 20;
    node[21] = 6;
    node[22] = 6;
    node[23] = 4;
    // Key bytes fill the node from its end downward while descriptors grow from byte 24 upward.
    size_t end = kNode;
    std::string previous;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& key = entries[i].Key;
        // Trailing filler is dropped; J1000 in a 12-byte field has 7 trailing spaces.
        uint32_t trail = 0;
        while (trail < keyLength && key[keyLength - 1 - trail] == filler) ++trail;
        // Bytes shared with the previous key are dropped too, but only outside the trailing part;
        // J1003 after J1000 shares J100, so 12 - 4 - 7 = 1 byte is stored.
        uint32_t dup = 0;
        while (dup < keyLength - trail && dup < previous.size() && previous[dup] == key[dup]) ++dup;
        const uint32_t stored = keyLength - dup - trail;
        end -= stored;
        std::copy(key.begin() + dup, key.begin() + dup + stored, node.begin() + static_cast<long>(end));
        // This packing holds only while the record number fits 20 bits and both counts fit 6.
        const uint32_t packed = entries[i].Record | dup << 20 | trail << 26;
        for (int b = 0; b < 4; ++b) node[24 + i * 4 + b] = static_cast<char>((packed >> (8 * b)) & 0xFF);
        previous = key;
    }
    // Free space is the gap between the last descriptor and the lowest key byte; one key of one
    // stored byte leaves 512 - 1 - 24 - 4 = 483.
    Put16(node, 12, static_cast<uint32_t>(end - 24 - 4 * entries.size()));
    return node;
}

// Each entry holds the child's highest key at full length, then that key's record and the child's
// offset, starting at byte 12.
std::string Interior(const std::vector<Entry>& highest, const std::vector<uint32_t>& children,
                     uint32_t keyLength, uint32_t left, uint32_t right, bool root) {
    std::string node(kNode, '\0');
    Put16(node, 0, root ? 1 : 0);
    Put16(node, 2, static_cast<uint32_t>(children.size()));
    Put32(node, 4, left);
    Put32(node, 8, right);
    for (size_t i = 0; i < children.size(); ++i) {
        const size_t at = 12 + i * (keyLength + 8);
        std::copy(highest[i].Key.begin(), highest[i].Key.end(), node.begin() + static_cast<long>(at));
        Put32Big(node, at + keyLength, highest[i].Record);
        Put32Big(node, at + keyLength + 4, children[i]);
    }
    return node;
}

// Appends the tree's nodes to `file` and returns the root's offset.
uint32_t BuildTree(std::string& file, std::vector<Entry> entries, uint32_t keyLength, char filler,
                   int perLeaf, int perInterior) {
    // A stable sort keeps equal keys in record order, so a key's first record comes first in the
    // tree.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
    struct Level {
        std::vector<Entry> Highest;
        std::vector<uint32_t> Offsets;
    };
    // Leaves.
    Level level;
    // An empty key list still gets one leaf, whose highest key is all filler with record 0.
    const size_t leaves = std::max<size_t>(1, (entries.size() + perLeaf - 1) / perLeaf);
    const uint32_t firstLeaf = static_cast<uint32_t>(file.size());
    for (size_t l = 0; l < leaves; ++l) {
        const size_t from = l * perLeaf, to = std::min(entries.size(), from + perLeaf);
        std::vector<Entry> part(entries.begin() + static_cast<long>(from), entries.begin() + static_cast<long>(to));
        const uint32_t at = firstLeaf + static_cast<uint32_t>(l) * kNode;
        // The first and last leaves get kNone for their missing neighbours, and a lone leaf is the
        // root.
        file += Leaf(part, keyLength, filler, l == 0 ? kNone : at - kNode,
                     l + 1 == leaves ? kNone : at + kNode, leaves == 1);
        level.Offsets.push_back(at);
        level.Highest.push_back(part.empty() ? Entry{std::string(keyLength, filler), 0} : part.back());
    }
    // Each pass groups up to perInterior nodes under a parent whose highest key is its last
    // child's; 60 keys at 5 per leaf make 12 leaves, then 3 parents of 4, then one root.
    while (level.Offsets.size() > 1) {
        Level up;
        const size_t count = (level.Offsets.size() + perInterior - 1) / perInterior;
        const uint32_t first = static_cast<uint32_t>(file.size());
        for (size_t n = 0; n < count; ++n) {
            const size_t from = n * perInterior, to = std::min(level.Offsets.size(), from + perInterior);
            std::vector<Entry> highest(level.Highest.begin() + static_cast<long>(from), level.Highest.begin() + static_cast<long>(to));
            std::vector<uint32_t> children(level.Offsets.begin() + static_cast<long>(from), level.Offsets.begin() + static_cast<long>(to));
            const uint32_t at = first + static_cast<uint32_t>(n) * kNode;
            file += Interior(highest, children, keyLength, n == 0 ? kNone : at - kNode,
                             n + 1 == count ? kNone : at + kNode, count == 1);
            up.Offsets.push_back(at);
            up.Highest.push_back(highest.back());
        }
        level = up;
    }
    return level.Offsets.front();
}

// A tag header (1024 bytes) at `at` with its key expression.
void TagHeader(std::string& file, size_t at, uint32_t root, uint32_t keyLength,
               const std::string& expression) {
    // The expression text goes 512 bytes into the header; the length fields count one byte past
    // it, the zero already in the file, so ref_key gives 8.
    Put32(file, at, root);
    Put32(file, at + 4, 0);
    Put16(file, at + 12, keyLength);
    file[at + 14] = 0x60;
    file[at + 15] = 1;
    Put16(file, at + 0x1F8, static_cast<uint32_t>(expression.size() + 1));  // for: empty
    Put16(file, at + 0x1FA, 1);
    Put16(file, at + 0x1FC, 0);
    Put16(file, at + 0x1FE, static_cast<uint32_t>(expression.size() + 1));
    std::copy(expression.begin(), expression.end(), file.begin() + static_cast<long>(at + 512));
}

}  // namespace

std::string BuildDbf(const TableSpec& spec) {
    // Each record starts with a one-byte deletion mark; the Jobs fields make 1 + 12 + 6 + 4 = 23
    // bytes, and its header 32 + 3 * 32 + 1 + 263 = 392.
    uint32_t recordSize = 1;
    for (const FieldSpec& f : spec.Fields) recordSize += static_cast<uint32_t>(f.Length);
    const uint32_t headerSize = 32 + 32 * static_cast<uint32_t>(spec.Fields.size()) + 1 + 263;
    std::string b(headerSize, '\0');
    b[0] = 0x30;
    Put32(b, 4, static_cast<uint32_t>(spec.Records.size()));
    Put16(b, 8, headerSize);
    Put16(b, 10, recordSize);
    uint32_t offset = 1;
    for (size_t i = 0; i < spec.Fields.size(); ++i) {
        const size_t at = 32 + 32 * i;
        std::copy(spec.Fields[i].Name.begin(), spec.Fields[i].Name.end(), b.begin() + static_cast<long>(at));
        b[at + 11] = spec.Fields[i].Type;
        Put32(b, at + 12, offset);
        b[at + 16] = static_cast<char>(spec.Fields[i].Length);
        offset += static_cast<uint32_t>(spec.Fields[i].Length);
    }
    b[32 + 32 * spec.Fields.size()] = 0x0D;
    for (size_t r = 0; r < spec.Records.size(); ++r) {
        // Deleted may be shorter than Records; records past its end are live.
        b += r < spec.Deleted.size() && spec.Deleted[r] ? '*' : ' ';
        for (size_t i = 0; i < spec.Fields.size(); ++i) {
            const FieldSpec& f = spec.Fields[i];
            const std::string& text = spec.Records[r][i];
            if (f.Type == 'I') {
                std::string v(4, '\0');
                // Integers are stored as 4 little-endian bytes, negatives in two's complement, so
                // -300 becomes 0xFFFFFED4.
                Put32(v, 0, static_cast<uint32_t>(std::stol(text)));
                b += v;
            } else {
                // Character text is cut or space-padded to exactly the field length.
                std::string v = text.substr(0, static_cast<size_t>(f.Length));
                v.resize(static_cast<size_t>(f.Length), ' ');
                b += v;
            }
        }
    }
    return b;
}

std::string BuildCdx(const TableSpec& spec) {
    // Directory header, directory leaf, then each tag's header and tree.
    std::string file(1024 + kNode, '\0');
    std::vector<Entry> directory;
    for (const TagSpec& tag : spec.Tags) {
        // The tag's field is found by exact name, so a TagSpec must name one of the spec's fields.
        size_t fieldIndex = 0;
        while (spec.Fields[fieldIndex].Name != tag.FieldName) ++fieldIndex;
        const FieldSpec& field = spec.Fields[fieldIndex];
        const auto parsed = dbf::ParseKeyExpression(tag.Expression);
        // Integer keys are 4 bytes with a zero filler; other keys take the field length, with a
        // space as filler for character fields.
        const uint32_t keyLength = field.Type == 'I' ? 4 : static_cast<uint32_t>(field.Length);
        const char filler = field.Type == 'C' ? ' ' : '\0';
        std::vector<Entry> entries;
        // Key bytes come from the reader's BuildSeekKey, upper-casing included, so the tree holds
        // exactly what a seek builds.
        for (size_t r = 0; r < spec.Records.size(); ++r)
            entries.push_back({*dbf::BuildSeekKey(field.Type, parsed->Upper, keyLength,
                                                  spec.Records[r][fieldIndex]),
                               static_cast<uint32_t>(r + 1)});
        // The first tag's header lands at 1536 and its tree at 2560, the offsets the damage tests
        // use.
        const size_t headerAt = file.size();
        file.resize(file.size() + 1024, '\0');
        const uint32_t root = BuildTree(file, entries, keyLength, filler, spec.KeysPerLeaf,
                                        spec.KeysPerInterior);
        TagHeader(file, headerAt, root, keyLength, tag.Expression);
        std::string name = tag.Name;
        // Directory keys are tag names space-padded to 10 bytes, each pointing at its tag header.
        name.resize(10, ' ');
        directory.push_back({name, static_cast<uint32_t>(headerAt)});
    }
    std::sort(directory.begin(), directory.end(), [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
    // The root header points at the directory leaf at 1024, with 10-byte keys and no expression.
    TagHeader(file, 0, 1024, 10, "");
    const std::string leaf = Leaf(directory, 10, ' ', kNone, kNone, true);
    std::copy(leaf.begin(), leaf.end(), file.begin() + 1024);
    return file;
}

void WriteTable(const std::string& folder, const std::string& name, const TableSpec& spec) {
    WriteBytes(std::filesystem::path(folder) / (name + ".DBF"), BuildDbf(spec));
    WriteBytes(std::filesystem::path(folder) / (name + ".CDX"), BuildCdx(spec));
}

std::string FoxProFixtures() {
    namespace fs = std::filesystem;
    // The search covers the source folder and up to three parents, stopping at the filesystem
    // root; an empty result tells the fixture tests to skip.
    fs::path dir = fs::absolute(TN_SOURCE_DIR);
    for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
        const fs::path candidate = dir / "shared" / "fixtures" / "foxpro";
        if (fs::is_directory(candidate)) return candidate.string();
        if (dir == dir.parent_path()) break;
    }
    return "";
}

}  // namespace tn::test

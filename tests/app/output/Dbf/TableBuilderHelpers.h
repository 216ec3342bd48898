// Writers of small FoxPro tables and compound indexes for tests: the reader's own cases
// (deep trees, duplicates, deleted records, damage) and the document manager's tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tn::test {

struct FieldSpec {
    std::string Name;
    char Type;  // 'C' or 'I'
    int Length;
};

struct TagSpec {
    std::string Name;
    std::string Expression;  // "ref_key" or "UPPER(ref_key)"
    std::string FieldName;
};

struct TableSpec {
    std::vector<FieldSpec> Fields;
    std::vector<std::vector<std::string>> Records;  // one text per field
    std::vector<bool> Deleted;                      // optional, by record
    std::vector<TagSpec> Tags;
    // Small nodes make deep trees from few keys.
    int KeysPerLeaf = 4;
    int KeysPerInterior = 3;
};

// The .DBF bytes (Visual FoxPro layout).
std::string BuildDbf(const TableSpec& spec);
// The .CDX bytes: the tag directory and one B-tree per tag, keys sorted, leaves compressed.
std::string BuildCdx(const TableSpec& spec);
// Writes folder/name.DBF and folder/name.CDX.
void WriteTable(const std::string& folder, const std::string& name, const TableSpec& spec);

// The folder of the real FoxPro fixtures beside the source tree (shared/fixtures/foxpro);
// empty when it cannot be found.
std::string FoxProFixtures();

}  // namespace tn::test

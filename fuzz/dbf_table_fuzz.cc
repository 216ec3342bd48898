// The FoxPro table reader on arbitrary bytes: input is a table and its compound index,
// as a 4-byte little-endian length of the table, the table's bytes, then the index's bytes.
// Every tag is walked and every record's key is sought; errors are expected, crashes and
// endless walks are not.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/output/Dbf/CdxIndex.h"
#include "app/output/Dbf/DbfError.h"
#include "app/output/Dbf/DbfTable.h"
#include "app/output/Dbf/FoxProTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tn::dbf;
    if (size < 4) return 0;
    const uint32_t tableSize = data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
    if (tableSize > size - 4) return 0;
    const char* bytes = reinterpret_cast<const char*>(data) + 4;
    std::string tableBytes(bytes, tableSize);
    std::string indexBytes(bytes + tableSize, size - 4 - tableSize);
    try {
        const TDbfTable table = TDbfTable::FromBytes(std::move(tableBytes), "fuzz.dbf");
        for (uint32_t r = 1; r <= table.RecordCount() && r <= 64; ++r)
            for (const TDbfField& f : table.Fields()) (void)table.FieldAsText(r, f);
        const TCdxIndex index = TCdxIndex::FromBytes(std::move(indexBytes), "fuzz.cdx");
        for (const TCdxTag& tag : index.Tags()) {
            try {
                (void)index.Entries(tag, ' ');
                const auto expression = ParseKeyExpression(tag.KeyExpression);
                const TDbfField* field = expression ? table.FindField(expression->FieldName) : nullptr;
                if (!field) continue;
                for (uint32_t r = 1; r <= table.RecordCount() && r <= 64; ++r) {
                    const auto key = BuildSeekKey(field->Type, expression->Upper, tag.KeyLength,
                                                  table.FieldAsText(r, *field));
                    if (key) (void)index.Seek(tag, *key, field->Type == 'C' ? ' ' : '\0');
                }
            } catch (const EDbfError&) {
            }
        }
    } catch (const EDbfError&) {
    }
    return 0;
}

// A FoxPro table with its compound index, as the document-manager link uses it: open a table
// in a folder, select an index tag, seek a key exactly, read fields of the found record as
// text. Everything is read when opened; nothing is written.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/output/Dbf/CdxIndex.h"
#include "app/output/Dbf/DbfTable.h"

namespace tn::dbf {

// What a tag's key expression reads: one field, perhaps upper-cased. Expressions of that
// shape ("ref_key", "UPPER(ref_key)", any letter case, blanks allowed) are the ones a seek by
// text can build a key for.
struct TKeyExpression {
    std::string FieldName;
    bool Upper = false;
};
std::optional<TKeyExpression> ParseKeyExpression(const std::string& expression);

// The key a seek of `text` looks for in a tag of `keyLength` bytes over a field of `type`:
// characters padded with blanks (none when the text is longer than the key), integers (I) as
// 4 bytes big-endian with the sign bit flipped, numbers (N, F, B) and dates (D, as YYYYMMDD)
// as an IEEE double big-endian with the sign bit flipped (all bits for negatives). None when
// the text is no value of that type.
std::optional<std::string> BuildSeekKey(char type, bool upper, uint32_t keyLength,
                                        const std::string& text);

class TFoxProTable {
  public:
    // Opens folder + table file name. A name that exists in another letter case is found too
    // (the host writes them in upper case; copies may not be). Errors: EDbfError.
    void Open(const std::string& folder, const std::string& tableName);
    void Close();
    bool Active() const { return table_ != nullptr; }
    const TDbfTable& Table() const;

    // Selects the index tag of the table's compound index (the table's name with the
    // extension .CDX, opened on first use). Errors: EDbfError for a missing index file, a
    // missing tag, or a key expression a seek cannot build keys for.
    void SetIndexTag(const std::string& tagName);
    // Moves to the first record, in index order, whose key equals the text's key exactly;
    // records marked deleted are passed over. False when there is none (no current record
    // then). Errors: EDbfError for a damaged index.
    bool Seek(const std::string& text);
    // The field of the current record as text. Errors: EDbfError for a missing field or when
    // there is no current record.
    std::string FieldAsText(const std::string& fieldName) const;

  private:
    std::string folder_;
    std::string fileName_;
    std::unique_ptr<TDbfTable> table_;
    std::unique_ptr<TCdxIndex> index_;
    const TCdxTag* tag_ = nullptr;
    const TDbfField* keyField_ = nullptr;
    bool keyUpper_ = false;
    uint32_t record_ = 0;  // 0: no current record
};

// The path of a file in the folder: the exact name when it exists, else the first entry
// whose name equals it without regard to ASCII case, else the exact name.
std::string FindFileNoCase(const std::string& folder, const std::string& name);

}  // namespace tn::dbf

// A dBase table file (.DBF) as FoxPro writes it, read whole into memory and checked against
// its own header before anything is read from it. Fields are read as text without code-page
// translation.
//
//   header   32 bytes: version, date, record count (u32), header size (u16), record size (u16)
//   fields   32 bytes each, up to a 0x0D byte: name (11, NUL-padded), type, offset in the
//            record (Visual FoxPro; earlier versions leave it 0), length, decimals
//   records  from the header size on, each a deletion flag ('*' deleted) and the fields
//
// Record numbers are 1-based, as the index files count them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tn::dbf {

struct TDbfField {
    std::string Name;  // upper case as stored
    char Type = 'C';
    uint32_t Offset = 0;  // from the record's start (the deletion flag is byte 0)
    uint32_t Length = 0;
    uint32_t Decimals = 0;
};

class TDbfTable {
  public:
    // Reads the table file. Errors: EDbfError naming the file when it is missing, not a
    // regular file, larger than the reader accepts, truncated or inconsistent.
    static TDbfTable Open(const std::string& fileName);
    // The same checks on bytes held in memory; `name` names the table in errors.
    static TDbfTable FromBytes(std::string bytes, const std::string& name);

    const std::string& Name() const { return name_; }
    uint32_t RecordCount() const { return recordCount_; }
    const std::vector<TDbfField>& Fields() const { return fields_; }
    // The field of that name, letters compared without regard to case. A name longer than
    // the ten characters a table keeps (a long name of a database's table) matches the
    // field named by its first ten. Null when there is none.
    const TDbfField* FindField(std::string_view name) const;

    // REQUIRES 1 <= record <= RecordCount().
    bool IsDeleted(uint32_t record) const;
    std::string_view RawField(uint32_t record, const TDbfField& field) const;
    // The field as text: characters without trailing blanks, numbers without surrounding
    // blanks, integers (I) and currency (Y) in decimal, dates (D) as YYYYMMDD, logicals as
    // their letter, doubles (B) in the shortest decimal form, date-times (T) as
    // YYYYMMDDhhmmss, memo and general fields (binary block numbers) as the block number.
    std::string FieldAsText(uint32_t record, const TDbfField& field) const;

  private:
    TDbfTable() = default;
    std::string name_;
    std::string bytes_;
    uint32_t recordCount_ = 0;
    uint32_t headerSize_ = 0;
    uint32_t recordSize_ = 0;
    std::vector<TDbfField> fields_;
};

// The whole file, refusing what is not a regular file or is larger than `maxBytes`.
// Errors: EDbfError naming the file.
std::string ReadTableFile(const std::string& fileName, size_t maxBytes);

// The calendar date of a Julian day number and back (proleptic Gregorian calendar).
long JulianDay(int year, int month, int day);
void CalendarDate(long julianDay, int& year, int& month, int& day);

}  // namespace tn::dbf

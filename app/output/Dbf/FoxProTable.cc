/*
 * Finds one record of a FoxPro table through a tag of its compound index and reads that record's
 * fields as text. Open loads the table whatever the letter case of its file name. SetIndexTag
 * opens the index on first use and keeps the tag, the key field and whether the key is
 * upper-cased. Seek builds the tag's binary key with BuildSeekKey and makes the first live record
 * the index yields current. tag_ and keyField_ point into index_ and table_, so they are cleared
 * together with them.
 */
#include "app/output/Dbf/FoxProTable.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "app/output/Dbf/DbfError.h"
#include "engine/text/StrProc.h"

namespace tn::dbf {
namespace {

std::string Strip(const std::string& text) { return Trim(text); }

// Letters, digits and underscores only, with at least one character; an operator or a call makes
// the key expression unsupported.
bool IsIdentifier(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (!(std::isalnum(c) || c == '_')) return false;
    return true;
}

std::string BigEndian(uint64_t value, int bytes) {
    std::string out(static_cast<size_t>(bytes), '\0');
    for (int i = bytes - 1; i >= 0; --i, value >>= 8) out[static_cast<size_t>(i)] = static_cast<char>(value & 0xFF);
    return out;
}

// An IEEE double as a key that sorts bytewise like the numbers.
std::string DoubleKey(double value) {
    uint64_t bits = std::bit_cast<uint64_t>(value);
    // Positive values get the sign bit set and negative values have every bit inverted, so a
    // larger number gives a bytewise larger key. For example, 1.0 (0x3FF0...) becomes 0xBFF0...,
    // while -1.0 (0xBFF0...) becomes 0x400F..., which sorts below it.
    bits = (bits & (uint64_t{1} << 63)) ? ~bits : bits | (uint64_t{1} << 63);
    return BigEndian(bits, 8);
}

std::optional<double> ParseDouble(const std::string& text) {
    const std::string t = Trim(text);
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<TKeyExpression> ParseKeyExpression(const std::string& expression) {
    std::string text = Strip(expression);
    TKeyExpression result;
    const std::string upper = UpperAscii(text);
    // The prefix is tested on the upper-cased copy, so any letter case counts: " upper( ref_key )
    // " gives field ref_key with Upper set.
    if (upper.rfind("UPPER", 0) == 0) {
        const std::string rest = Strip(text.substr(5));
        if (rest.size() < 2 || rest.front() != '(' || rest.back() != ')') return std::nullopt;
        text = Strip(rest.substr(1, rest.size() - 2));
        result.Upper = true;
    }
    if (!IsIdentifier(text)) return std::nullopt;
    result.FieldName = text;
    return result;
}

std::optional<std::string> BuildSeekKey(char type, bool upper, uint32_t keyLength,
                                        const std::string& text) {
    switch (type) {
        case 'C':
        case 'V': {
            // Text longer than the key gets no key at all, since it cannot match. Shorter text is
            // padded with blanks to the key length, so "AB" in a 5-byte tag becomes "AB   ".
            if (text.size() > keyLength) return std::nullopt;
            std::string key = upper ? UpperAscii(text) : text;
            key.resize(keyLength, ' ');
            return key;
        }
        case 'I': {
            if (keyLength != 4) return std::nullopt;
            const std::string t = Trim(text);
            int32_t v = 0;
            const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
            if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
            // Flipping the sign bit makes signed order bytewise: -1 becomes 7F FF FF FF and 0
            // becomes 80 00 00 00.
            return BigEndian(static_cast<uint32_t>(v) ^ 0x80000000u, 4);
        }
        case 'N':
        case 'F':
        case 'B': {
            const std::optional<double> v = ParseDouble(text);
            if (!v || keyLength != 8) return std::nullopt;
            return DoubleKey(*v);
        }
        case 'D': {
            const std::string t = Trim(text);
            if (t.size() != 8 || keyLength != 8 ||
                t.find_first_not_of("0123456789") != std::string::npos)
                return std::nullopt;
            const int y = std::stoi(t.substr(0, 4)), m = std::stoi(t.substr(4, 2)),
                      d = std::stoi(t.substr(6, 2));
            // The key is the date's Julian day number as a double, so 20000101 becomes
            // DoubleKey(2451545.0).
            return DoubleKey(static_cast<double>(JulianDay(y, m, d)));
        }
        default:
            return std::nullopt;
    }
}

// An error while listing the folder ends the search quietly. The exact path is then returned, so
// the caller's open reports the file as not found.
std::string FindFileNoCase(const std::string& folder, const std::string& name) {
    const std::filesystem::path exact = std::filesystem::path(folder) / name;
    std::error_code ec;
    if (std::filesystem::exists(exact, ec)) return exact.string();
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (SameTextAscii(it->path().filename().string(), name)) return it->path().string();
    return exact.string();
}

void TFoxProTable::Open(const std::string& folder, const std::string& tableName) {
    Close();
    folder_ = folder;
    fileName_ = tableName;
    table_ = std::make_unique<TDbfTable>(TDbfTable::Open(FindFileNoCase(folder, tableName)));
}

void TFoxProTable::Close() {
    table_.reset();
    index_.reset();
    tag_ = nullptr;
    keyField_ = nullptr;
    record_ = 0;
}

const TDbfTable& TFoxProTable::Table() const {
    if (!table_) throw EDbfError("Table is not open");
    return *table_;
}

void TFoxProTable::SetIndexTag(const std::string& tagName) {
    const TDbfTable& table = Table();
    if (!index_) {
        // The extension is replaced, so JOBS.DBF looks for JOBS.CDX in any letter case, and the
        // opened index is kept for later tag changes.
        const std::string indexName = std::filesystem::path(fileName_).replace_extension(".CDX").string();
        const std::string path = FindFileNoCase(folder_, indexName);
        if (!std::filesystem::exists(path))
            throw EDbfError("Index file \"" + indexName + "\" of table \"" + fileName_ + "\" not found");
        index_ = std::make_unique<TCdxIndex>(TCdxIndex::Open(path));
    }
    const TCdxTag* tag = index_->FindTag(tagName);
    if (!tag) throw EDbfError("Index tag \"" + tagName + "\" not found in \"" + fileName_ + "\"");
    const std::optional<TKeyExpression> expression = ParseKeyExpression(tag->KeyExpression);
    const TDbfField* field = expression ? table.FindField(expression->FieldName) : nullptr;
    if (!field)
        throw EDbfError("Index tag \"" + tagName + "\" of \"" + fileName_ + "\": key expression \"" +
                        tag->KeyExpression + "\" is not supported");
    tag_ = tag;
    keyField_ = field;
    keyUpper_ = expression->Upper;
    record_ = 0;
}

bool TFoxProTable::Seek(const std::string& text) {
    if (!tag_) throw EDbfError("No index tag selected for \"" + fileName_ + "\"");
    // Cleared first so every false return leaves no current record.
    record_ = 0;
    const std::optional<std::string> key = BuildSeekKey(keyField_->Type, keyUpper_, tag_->KeyLength, text);
    if (!key) return false;
    // Character keys use a blank as the filler and all other types a NUL byte; the index seek
    // receives that filler.
    const char filler = keyField_->Type == 'C' || keyField_->Type == 'V' ? ' ' : '\0';
    for (uint32_t record : index_->Seek(*tag_, *key, filler)) {
        // The record number is checked against the table first, because IsDeleted requires a
        // number from 1 to RecordCount.
        if (record < 1 || record > table_->RecordCount())
            throw EDbfError("Index \"" + index_->Name() + "\" is damaged: record " +
                            std::to_string(record) + " beyond the table");
        // Deleted records are passed over; the first live record, in the order the index returns
        // them, becomes current.
        if (!table_->IsDeleted(record)) {
            record_ = record;
            return true;
        }
    }
    return false;
}

std::string TFoxProTable::FieldAsText(const std::string& fieldName) const {
    const TDbfTable& table = Table();
    const TDbfField* field = table.FindField(fieldName);
    if (!field) throw EDbfError("Field \"" + fieldName + "\" not found in \"" + fileName_ + "\"");
    if (record_ == 0) throw EDbfError("No current record in \"" + fileName_ + "\"");
    return table.FieldAsText(record_, *field);
}

}  // namespace tn::dbf

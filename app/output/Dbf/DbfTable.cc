/*
 * Reads a dBase or FoxPro table held whole in memory. ReadTableFile loads the file under a size
 * limit. FromBytes then checks the header, the record area and each field descriptor against the
 * byte count before it keeps the bytes. Because every record and field span is proved to fit at
 * load time, IsDeleted, RawField and FieldAsText index straight into the buffer and need only a
 * record number from 1 to RecordCount. FieldAsText decodes the binary field types from
 * little-endian bytes and uses CalendarDate for date-times.
 */
#include "app/output/Dbf/DbfTable.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/output/Dbf/DbfError.h"
#include "engine/text/StrProc.h"

namespace tn::dbf {
namespace {

constexpr size_t kMaxTableBytes = 256u << 20;
constexpr size_t kHeaderSize = 32;
constexpr size_t kFieldDescriptorSize = 32;
constexpr char kFieldsEnd = 0x0D;
constexpr size_t kFieldNameLength = 10;

uint32_t U16At(const std::string& b, size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// Little-endian: the bytes are taken from the highest address down, so bytes 01 02 03 04 give
// 0x04030201.
uint32_t U32At(std::string_view b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Visual FoxPro tables carry each field's offset in the record.
bool IsVisualFoxPro(unsigned char version) { return version == 0x30 || version == 0x31 || version == 0x32; }

std::string TrimRightBlanks(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\0')) --end;
    return std::string(text.substr(0, end));
}

std::string TwoDigits(int v) { return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10); }

}  // namespace

// Every check happens before the file is read. A status error or an absent path is reported as not
// found, and a directory as not a regular file. The size limit is tested before a buffer of that
// size is allocated.
std::string ReadTableFile(const std::string& fileName, size_t maxBytes) {
    std::error_code ec;
    const auto status = std::filesystem::status(fileName, ec);
    if (ec || !std::filesystem::exists(status)) throw EDbfError("Table file \"" + fileName + "\" not found");
    if (!std::filesystem::is_regular_file(status))
        throw EDbfError("\"" + fileName + "\" is not a regular file");
    const auto size = std::filesystem::file_size(fileName, ec);
    if (ec) throw EDbfError("Cannot read \"" + fileName + "\"");
    if (size > maxBytes) throw EDbfError("\"" + fileName + "\" is too large to read");
    std::ifstream in(fileName, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw EDbfError("Cannot read \"" + fileName + "\"");
    return bytes;
}

TDbfTable TDbfTable::Open(const std::string& fileName) {
    return FromBytes(ReadTableFile(fileName, kMaxTableBytes), fileName);
}

// The bytes are moved into the table only after every check passes, so a returned table's records
// and fields always lie inside bytes_.
TDbfTable TDbfTable::FromBytes(std::string bytes, const std::string& name) {
    auto corrupt = [&name](const std::string& why) {
        return EDbfError("Table \"" + name + "\" is damaged: " + why);
    };
    if (bytes.size() < kHeaderSize + 1) throw corrupt("shorter than its header");
    TDbfTable t;
    t.name_ = name;
    const auto version = static_cast<unsigned char>(bytes[0]);
    t.recordCount_ = U32At(bytes, 4);
    t.headerSize_ = U16At(bytes, 8);
    t.recordSize_ = U16At(bytes, 10);
    if (t.headerSize_ < kHeaderSize + 1 || t.headerSize_ > bytes.size())
        throw corrupt("header size out of range");
    if (t.recordSize_ < 1) throw corrupt("records of no size");
    // Computed in 64 bits so the record count times the record size cannot wrap: 0xFFFFFFFF
    // records of 65535 bytes still compare correctly with the buffer size.
    const uint64_t needed = t.headerSize_ + static_cast<uint64_t>(t.recordCount_) * t.recordSize_;
    if (needed > bytes.size()) throw corrupt("truncated (" + std::to_string(t.recordCount_) + " records announced)");

    // Tables other than Visual FoxPro store no offsets, so their fields are laid end to end after
    // the flag byte: lengths 10 and 8 give offsets 1 and 11.
    uint32_t nextOffset = 1;  // after the deletion flag
    for (size_t at = kHeaderSize; ; at += kFieldDescriptorSize) {
        if (at >= t.headerSize_) throw corrupt("field list not terminated");
        if (bytes[at] == kFieldsEnd) break;
        if (at + kFieldDescriptorSize > t.headerSize_) throw corrupt("field list not terminated");
        TDbfField f;
        const char* raw = bytes.data() + at;
        // The name ends at the first NUL within 11 bytes; a name filling all 11 bytes is cut to
        // ten characters.
        f.Name.assign(raw, strnlen(raw, kFieldNameLength + 1));
        if (f.Name.size() > kFieldNameLength) f.Name.resize(kFieldNameLength);
        f.Type = bytes[at + 11];
        f.Offset = IsVisualFoxPro(version) ? U32At(bytes, at + 12) : nextOffset;
        f.Length = static_cast<unsigned char>(bytes[at + 16]);
        f.Decimals = static_cast<unsigned char>(bytes[at + 17]);
        // Character fields of more than 255 bytes keep the high byte in the decimals.
        if (f.Type == 'C' && !IsVisualFoxPro(version)) f.Length |= f.Decimals << 8;
        // Checked in 64 bits; with the record check above, this keeps every RawField substring
        // inside its record and inside bytes_.
        if (f.Offset < 1 || static_cast<uint64_t>(f.Offset) + f.Length > t.recordSize_)
            throw corrupt("field " + f.Name + " lies outside the record");
        nextOffset = f.Offset + f.Length;
        t.fields_.push_back(std::move(f));
    }
    t.bytes_ = std::move(bytes);
    return t;
}

const TDbfField* TDbfTable::FindField(std::string_view name) const {
    const std::string_view shortName =
        name.size() > kFieldNameLength ? name.substr(0, kFieldNameLength) : name;
    for (const TDbfField& f : fields_)
        if (SameTextAscii(f.Name, shortName)) return &f;
    return nullptr;
}

bool TDbfTable::IsDeleted(uint32_t record) const {
    // Record n starts at headerSize_ + (n - 1) * recordSize_, and its first byte is the deletion
    // flag. Record 0 would wrap to a huge offset, hence the 1-based precondition.
    return bytes_[headerSize_ + static_cast<size_t>(record - 1) * recordSize_] == '*';
}

std::string_view TDbfTable::RawField(uint32_t record, const TDbfField& field) const {
    const size_t at = headerSize_ + static_cast<size_t>(record - 1) * recordSize_ + field.Offset;
    return std::string_view(bytes_).substr(at, field.Length);
}

std::string TDbfTable::FieldAsText(uint32_t record, const TDbfField& field) const {
    const std::string_view raw = RawField(record, field);
    switch (field.Type) {
        case 'I':
            if (raw.size() == 4) return std::to_string(static_cast<int32_t>(U32At(raw, 0)));
            break;
        case 'M':
        case 'G':
        case 'W':
            if (raw.size() == 4) return std::to_string(U32At(raw, 0));
            break;
        case 'Y':
            // Currency is a signed 64-bit count of ten-thousandths. For example, -12345 gives
            // magnitude 12345, integer part 1 and fraction "2345", so "-1.2345"; -50 pads its
            // fraction to "0050" and gives "-0.0050".
            if (raw.size() == 8) {
                const int64_t v = static_cast<int64_t>(U32At(raw, 0) | uint64_t{U32At(raw, 4)} << 32);
                const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
                std::string fraction = std::to_string(magnitude % 10000);
                fraction.insert(0, 4 - fraction.size(), '0');
                return (v < 0 ? "-" : "") + std::to_string(magnitude / 10000) + "." + fraction;
            }
            break;
        case 'B':
            if (raw.size() == 8) {
                const uint64_t bits = U32At(raw, 0) | uint64_t{U32At(raw, 4)} << 32;
                double v;
                std::memcpy(&v, &bits, sizeof v);
                char text[32];
                const auto result = std::to_chars(text, text + sizeof text, v);
                return std::string(text, result.ptr);
            }
            break;
        case 'T':
            if (raw.size() == 8) {
                // The first four bytes hold a Julian day number and the next four the milliseconds
                // since midnight; all zeros means an empty date-time.
                const long day = static_cast<int32_t>(U32At(raw, 0));
                const uint32_t ms = U32At(raw, 4);
                if (day == 0 && ms == 0) return "";
                int y, m, d;
                CalendarDate(day, y, m, d);
                // For example, 45296000 ms gives 45296 seconds, so hour 12, minute 34 and second
                // 56.
                const uint32_t s = ms / 1000;
                return std::to_string(y) + TwoDigits(m) + TwoDigits(d) +
                       TwoDigits(static_cast<int>(s / 3600 % 24)) +
                       TwoDigits(static_cast<int>(s / 60 % 60)) + TwoDigits(static_cast<int>(s % 60));
            }
            break;
        case 'N':
        case 'F':
            return Trim(raw);
        default:
            break;
    }
    return TrimRightBlanks(raw);
}

// Integer arithmetic with March as month 0 of a year counted from 4800 years before year 0, so the
// leap day falls at the year's end. For 1 January 2000 it gives a = 1, y = 6799, m = 10 and the
// result 2451545.
long JulianDay(int year, int month, int day) {
    const int a = (14 - month) / 12;
    const long y = year + 4800 - a;
    const long m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The inverse of JulianDay, dividing through 400-year (146097-day) and 4-year (1461-day) cycles.
// For 2451545 it gives b = 67, d = 99, e = 306, m = 10, and so day 1, month 1, year 2000.
void CalendarDate(long julianDay, int& year, int& month, int& day) {
    const long a = julianDay + 32044;
    const long b = (4 * a + 3) / 146097;
    const long c = a - 146097 * b / 4;
    const long d = (4 * c + 3) / 1461;
    const long e = c - 1461 * d / 4;
    const long m = (5 * e + 2) / 153;
    day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    month = static_cast<int>(m + 3 - 12 * (m / 10));
    year = static_cast<int>(100 * b + d - 4800 + m / 10);
}

}  // namespace tn::dbf

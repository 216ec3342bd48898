/*
 * Walks a byte view of a form file with a single read position, and every read goes through Need,
 * which raises before running past the end.
 */
#include "engine/formdata/FrmReader.h"

#include <algorithm>

#include "engine/formdata/FrmFormat.h"
#include "engine/text/Errors.h"

namespace tn {

void FrmReader::Need(size_t count) const {
    // pos_ never passes the size, so the subtraction cannot wrap.
    if (data_.size() - pos_ < count) throw EInOutError("Read beyond end of file");
}

uint16_t FrmReader::PeekWord(size_t offset) const {
    const auto lo = static_cast<uint8_t>(data_[pos_ + offset]);
    const auto hi = static_cast<uint8_t>(data_[pos_ + offset + 1]);
    // Words are little-endian: bytes 34 12 give 0x1234.
    return static_cast<uint16_t>(lo | (hi << 8));
}

bool FrmReader::AtPageRecord() const {
    // At least four bytes must remain before the two words are peeked.
    return data_.size() - pos_ >= 4 && PeekWord(0) == frm::kPageMarker &&
           PeekWord(2) == frm::kPageMarker;
}

uint8_t FrmReader::ReadByte() {
    Need(1);
    return static_cast<uint8_t>(data_[pos_++]);
}

uint16_t FrmReader::ReadWord() {
    Need(2);
    const uint16_t word = PeekWord(0);
    pos_ += 2;
    return word;
}

std::string FrmReader::ReadRaw(size_t count) {
    Need(count);
    std::string bytes(data_.substr(pos_, count));
    pos_ += count;
    return bytes;
}

TValueEntry FrmReader::ReadRecord() {
    return ReadRecordAt(0);
}

TValueEntry FrmReader::ReadRecordAt(int depth) {
    const uint16_t first = ReadWord();
    // A single EEEE word is the length of a 61166-byte text, and only two EEEE words in a row
    // start a list.
    if (first == frm::kListMarker && data_.size() - pos_ >= 2 && PeekWord(0) == frm::kListMarker) {
        pos_ += 2;
        if (depth >= frm::kMaxListDepth)
            throw ETaxError("Form file is damaged: lists nested more than " +
                            std::to_string(frm::kMaxListDepth) + " deep");
        const uint16_t count = ReadWord();
        TValueEntry entry;
        entry.List = std::make_unique<TValueList>();
        // The count is bounded by 65535, and every item takes at least two bytes.
        entry.List->Reserve(std::min<int>(count, static_cast<int>((data_.size() - pos_) / 2)));
        for (uint16_t i = 0; i < count; ++i) entry.List->Append(ReadRecordAt(depth + 1));
        return entry;
    }
    // Otherwise the first word is the text length.
    Need(first);
    std::string_view text = data_.substr(pos_, first);
    pos_ += first;
    // A stored text ends at its first NUL.
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);
    return TValueEntry(std::string(text));
}

FrmReader::PageHeader FrmReader::ReadPageHeader() {
    PageHeader header;
    // Five bytes: worksheet byte, page word, count word.
    header.Worksheet = ReadByte();
    header.Page = ReadWord();
    header.Count = ReadWord();
    return header;
}

}  // namespace tn

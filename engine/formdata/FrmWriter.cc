/*
 * Appends records to out_ in the layout FrmReader reads back, checking each format limit before
 * any byte of the record is written. Each Where links to its parent on the stack, so an error can
 * name the full position of the record.
 */
#include "engine/formdata/FrmWriter.h"

#include "engine/formdata/FrmFormat.h"
#include "engine/text/Errors.h"

namespace tn {
namespace {

bool StartsWithWord(const std::string& text, uint16_t word) {
    // Compares the first two bytes in little-endian order with the word.
    return text.size() >= 2 && static_cast<uint8_t>(text[0]) == (word & 0xFF) &&
           static_cast<uint8_t>(text[1]) == (word >> 8);
}

}  // namespace

std::string FrmWriter::Where::Render() const {
    // A page field renders as "worksheet 1 page 2 field 503".
    std::string text = parent ? parent->Render() + " " : std::string();
    return text + label + " " + std::to_string(number);
}

void FrmWriter::WriteWord(uint32_t word) {
    out_.push_back(static_cast<char>(word & 0xFF));
    // The low byte comes first, matching FrmReader's PeekWord.
    out_.push_back(static_cast<char>((word >> 8) & 0xFF));
}

void FrmWriter::WriteValue(const std::string& text, const Where& where, bool mainLevel) {
    if (text.size() > frm::kMaxTextLength)
        throw ERangeError("Cannot save " + where.Render() + ": its text of " +
                          std::to_string(text.size()) +
                          " bytes is longer than the form file allows (65535)");
    // The reader takes a length word followed by the same marker for the start of a list
    // (anywhere) or a page (between main records): such a value would not read back.
    if (text.size() == frm::kListMarker && StartsWithWord(text, frm::kListMarker))
        throw ERangeError(
            "Cannot save " + where.Render() +
            ": a 61166-byte text starting with bytes EE EE would read back as a list");
    // Only main records can be mistaken for a page record, because the reader looks for page
    // markers only between them.
    if (mainLevel && text.size() == frm::kPageMarker && StartsWithWord(text, frm::kPageMarker))
        throw ERangeError("Cannot save " + where.Render() +
                          ": a 65535-byte text starting with bytes FF FF would read back as a "
                          "worksheet page");
    WriteWord(static_cast<uint32_t>(text.size()));
    out_.append(text);
}

void FrmWriter::WriteRecord(const TValueEntry& entry, const Where& where, bool mainLevel,
                            int depth) {
    if (!entry.List) {
        WriteValue(entry.Text, where, mainLevel);
        return;
    }
    // The writer uses the same depth limit as the reader, so anything written reads back.
    if (depth >= frm::kMaxListDepth)
        throw ERangeError("Cannot save " + where.Render() + ": lists nested more than " +
                          std::to_string(frm::kMaxListDepth) + " deep would not read back");
    const TValueList& list = *entry.List;
    if (static_cast<uint32_t>(list.Count()) > frm::kMaxItems)
        throw ERangeError("Cannot save " + where.Render() + ": its list of " +
                          std::to_string(list.Count()) +
                          " items is longer than the form file allows (65535)");
    WriteWord(frm::kListMarker);
    WriteWord(frm::kListMarker);
    WriteWord(static_cast<uint32_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i)
        WriteRecord(list.Entry(i), Where{&where, "item", i}, false, depth + 1);
}

void FrmWriter::WriteMainRecord(const TValueEntry& entry, int field) {
    WriteRecord(entry, Where{nullptr, "field", field}, true, 0);
}

void FrmWriter::WritePageRecord(int worksheet, int page, const TValueList& entries) {
    const Where sheet{nullptr, "worksheet", worksheet};
    const Where where{&sheet, "page", page};
    if (worksheet < 0 || static_cast<uint32_t>(worksheet) > frm::kMaxWorksheet)
        throw ERangeError("Cannot save " + where.Render() +
                          ": worksheet numbers run from 0 to 255");
    if (page < 0 || static_cast<uint32_t>(page) > frm::kMaxPage)
        throw ERangeError("Cannot save " + where.Render() + ": page numbers run from 0 to 65535");
    if (static_cast<uint32_t>(entries.Count()) > frm::kMaxItems)
        throw ERangeError("Cannot save " + where.Render() + ": it holds " +
                          std::to_string(entries.Count()) +
                          " values, more than the form file allows (65535)");
    WriteWord(frm::kPageMarker);
    WriteWord(frm::kPageMarker);
    // The range check above keeps the worksheet number within one byte.
    out_.push_back(static_cast<char>(worksheet));
    WriteWord(static_cast<uint32_t>(page));
    WriteWord(static_cast<uint32_t>(entries.Count()));
    for (int i = 0; i < entries.Count(); ++i)
        WriteRecord(entries.Entry(i), Where{&where, "field", 500 + i}, false, 0);
}

}  // namespace tn

// Reads the records of a form file held in memory. Every read checks the bytes left; a record
// that runs past the end raises EInOutError "Read beyond end of file".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/formdata/ValueList.h"

namespace tn {

class FrmReader {
  public:
    explicit FrmReader(std::string_view data) : data_(data) {}

    bool AtEnd() const { return pos_ >= data_.size(); }
    // True when the next two 16-bit words are both the page marker.
    bool AtPageRecord() const;

    // Exactly count bytes (a header).
    std::string ReadRaw(size_t count);

    // One value or list record (lists nested at most frm::kMaxListDepth deep, beyond which
    // the file counts as damaged: ETaxError).
    TValueEntry ReadRecord();

    struct PageHeader {
        int Worksheet = 0;
        int Page = 0;
        int Count = 0;
    };
    // The fixed part of a page record, after its markers.
    PageHeader ReadPageHeader();

  private:
    uint16_t PeekWord(size_t offset) const;
    uint8_t ReadByte();
    uint16_t ReadWord();
    TValueEntry ReadRecordAt(int depth);
    void Need(size_t count) const;

    std::string_view data_;
    size_t pos_ = 0;
};

}  // namespace tn

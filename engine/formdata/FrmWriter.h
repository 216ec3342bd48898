// Builds the bytes of a form file in memory. Every limit of the format is checked as the
// records are added, so a form that cannot be written raises an error before any byte reaches
// the disk (ERangeError, naming the field at fault).
#pragma once

#include <string>
#include <string_view>

#include "engine/formdata/ValueList.h"

namespace tn {

class FrmWriter {
  public:
    void WriteRaw(std::string_view bytes) { out_.append(bytes); }
    // One main record for field number `field`.
    void WriteMainRecord(const TValueEntry& entry, int field);
    // One page record holding every entry of the page.
    void WritePageRecord(int worksheet, int page, const TValueList& entries);

    const std::string& Bytes() const { return out_; }
    std::string Take() { return std::move(out_); }

  private:
    // Where a record sits, rendered into an error message only when one is raised
    // ("field 20 item 3", "worksheet 1 page 2 field 503").
    struct Where {
        const Where* parent;
        const char* label;
        int number;
        std::string Render() const;
    };

    void WriteWord(uint32_t word);
    void WriteRecord(const TValueEntry& entry, const Where& where, bool mainLevel, int depth);
    void WriteValue(const std::string& text, const Where& where, bool mainLevel);

    std::string out_;
};

}  // namespace tn

#include "engine/choices/CodeItemList.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/text/Errors.h"
#include "engine/text/NumText.h"
#include "engine/text/StrProc.h"
#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

constexpr std::string_view kRangeMark = "..";

// "Error in initializing choices for <tag>, " and the detail, its "%s" filled with a and b.
[[noreturn]] void Fail(std::string_view detail, std::string_view tag, std::string_view a,
                       std::string_view b = {}) {
    throw ETaxError("Error in initializing choices for " + std::string(tag) + ", " +
                    FormatCodeText(detail, a, b));
}

// A code read as a whole number, as the platform's string-to-integer conversion reads it.
int64_t CodeNumber(const std::string& code) {
    const std::optional<int64_t> number = TextToInt64(code);
    if (!number || *number < INT32_MIN || *number > INT32_MAX) {
        throw EConvertError("'" + code + "' is not a valid integer value");
    }
    return *number;
}

struct TRange {
    int64_t Lo;
    int64_t Hi;
};

// lo and hi of a range value "lo..hi" (split at its first ".."); none when the value has no
// ".." or either side is not a 32-bit whole number.
std::optional<TRange> RangeOf(std::string_view value) {
    const size_t mark = value.find(kRangeMark);
    if (mark == std::string_view::npos) return std::nullopt;
    const auto lo = TextToInt64(value.substr(0, mark));
    const auto hi = TextToInt64(value.substr(mark + kRangeMark.size()));
    if (!lo || !hi || *lo < INT32_MIN || *lo > INT32_MAX || *hi < INT32_MIN || *hi > INT32_MAX) {
        return std::nullopt;
    }
    return TRange{*lo, *hi};
}

TRange RangeOrFail(std::string_view value) {
    const auto range = RangeOf(value);
    if (!range) throw ETaxError("Could not extract min and max from " + std::string(value));
    return *range;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return LowerAscii(a) < LowerAscii(b);
}

// One valid value of the tag while the items are checked against it.
struct TWorkingValue {
    std::string Text;
    bool IsRange = false;
    bool Matched = false;            // a plain value an item has taken
    std::vector<std::string> Codes;  // a range's codes, in item order
};

// Checks that the items cover the tag's valid values in `table` exactly: every plain value
// taken by one item, every range by a complete run of numbered codes.
void VerifyItems(const std::string& tag, const std::vector<std::unique_ptr<TCodeItem>>& items,
                 const TItemDetailList& table) {
    if (Trim(tag).empty()) throw ETaxError("Tag has not been set");
    std::vector<std::string> values;
    if (!table.ValuesOf(tag, values)) {
        throw ETaxError("Values for " + tag + " could not be found in validation data");
    }
    std::vector<TWorkingValue> working;
    working.reserve(values.size());
    for (auto& value : values) {
        const bool isRange = value.find(kRangeMark) != std::string::npos;
        working.push_back({std::move(value), isRange, false, {}});
    }

    for (const auto& item : items) {
        bool placed = false;
        for (auto& value : working) {
            if (value.Matched) continue;
            if (!value.IsRange) {
                if (!SameTextAscii(value.Text, item->Code)) continue;
                value.Matched = true;
                placed = true;
                break;
            }
            // The first range met decides: a plain value after it is never reached.
            const int64_t number = CodeNumber(item->Code);
            const TRange range = RangeOrFail(value.Text);
            if (number < range.Lo || number > range.Hi) {
                Fail("code %s is out of range (%s)", tag, item->Code, value.Text);
            }
            value.Codes.push_back(item->Code);
            placed = true;
            break;
        }
        if (!placed) {
            Fail("could not find code %s in validation data (may be duplicate)", tag, item->Code);
        }
    }

    for (auto& value : working) {
        if (value.Matched) continue;
        // A plain value no item took fails here too: it has no range to extract.
        const TRange range = RangeOrFail(value.Text);
        if (value.Codes.empty()) Fail("code %s not found in list", tag, value.Text);
        std::stable_sort(value.Codes.begin(), value.Codes.end(), LessIgnoringCase);
        int64_t expected = range.Lo;
        for (const auto& code : value.Codes) {
            if (CodeNumber(code) != expected) {
                Fail("%s is missing from range %s (there may be a duplicate)", tag,
                     std::to_string(expected), value.Text);
            }
            ++expected;
        }
        if (expected - 1 != range.Hi) Fail("range %s is not complete", tag, value.Text);
    }
}

}  // namespace

std::string FormatCodeText(std::string_view format, std::string_view first,
                           std::string_view second) {
    std::string result;
    result.reserve(format.size() + first.size() + second.size());
    int used = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                result += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 's' && used < 2) {
                result += used == 0 ? first : second;
                ++used;
                ++i;
                continue;
            }
        }
        result += format[i];
    }
    return result;
}

const TCodeItem& TCodeItemList::Items(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *items_[static_cast<size_t>(index)];
}

std::string TCodeItemList::DisplayText(std::string_view code, std::string_view format) const {
    for (const auto& item : items_) {
        if (SameTextAscii(item->Code, code)) {
            return FormatCodeText(format, item->Code, item->CodeDescription);
        }
    }
    return {};
}

std::string TCodeItemList::CodeOf(std::string_view displayText, std::string_view format) const {
    for (const auto& item : items_) {
        if (SameTextAscii(FormatCodeText(format, item->Code, item->CodeDescription), displayText)) {
            return item->Code;
        }
    }
    return {};
}

void TCodeItemList::Build(const TItemDetailList* table) {
    DefineItems();
    VerifyItems(tag_, items_, table ? *table : F05Table());
}

void TCodeItemList::AddCode(std::string_view code, std::string_view description) {
    if (Trim(code).empty() || Trim(description).empty()) {
        throw ETaxError("Cannot add code item when either item or value is empty");
    }
    items_.push_back(std::make_unique<TCodeItem>(std::string(code), std::string(description)));
}

}  // namespace tn

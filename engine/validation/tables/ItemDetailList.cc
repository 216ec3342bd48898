/*
 * Parses each table row's value spec into items and match rules, tests values against them, and
 * indexes a list of rows by key. SetItem splits the spec and derives one rule per item, kept
 * parallel to the items. Matches reads both arrays. The list keeps two maps from key to the first
 * row with that key: one exact, used by IsValid, and one on the ASCII-uppercased key, used by
 * IndexOf and ValuesOf.
 */
#include "engine/validation/tables/ItemDetailList.h"

#include <charconv>
#include <limits>

#include "engine/text/Errors.h"

namespace tn {
namespace {

// Only a space counts as blank; a tab stays part of an item.
bool IsBlank(char c) {
    return c == ' ';
}

// Items are comma-separated and surrounding blanks are dropped, so "NOR, WAY" gives "NOR" and
// "WAY". A blank alone also separates, so "A B" gives two items. Empty text gives no items, and
// ",a" gives "" and "a".
std::vector<std::string> SplitValueSpec(std::string_view text) {
    std::vector<std::string> items;
    size_t i = 0;
    const size_t n = text.size();
    auto skipBlanks = [&] {
        while (i < n && IsBlank(text[i])) ++i;
    };
    skipBlanks();
    while (i < n) {
        std::string item;
        // Inside quotes, a doubled quote adds one quote, and commas and blanks are kept. A missing
        // closing quote takes the rest of the text.
        if (text[i] == '"') {
            ++i;
            while (i < n) {
                if (text[i] != '"') {
                    item += text[i++];
                } else if (i + 1 < n && text[i + 1] == '"') {
                    item += '"';
                    i += 2;
                } else {
                    ++i;
                    break;
                }
            }
        } else {
            const size_t start = i;
            while (i < n && !IsBlank(text[i]) && text[i] != ',') ++i;
            item.assign(text.substr(start, i - start));
        }
        items.push_back(std::move(item));
        skipBlanks();
        if (i < n && text[i] == ',') {
            ++i;
            skipBlanks();
            // A trailing comma adds an empty final item, so "a," gives "a" and "".
            if (i == n) items.emplace_back();
        }
    }
    return items;
}

// The integer written in text: optional leading blanks, an optional sign, then decimal digits
// and nothing else. False when text is not such an integer or does not fit.
bool ParseInteger(std::string_view text, long long& out) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    // A digit must follow the sign, so "+" and "-" alone fail. Trailing blanks leave ptr short of
    // last and also fail.
    if (first == last || *first < '0' || *first > '9') return false;
    unsigned long long magnitude = 0;
    auto [ptr, ec] = std::from_chars(first, last, magnitude);
    if (ec != std::errc() || ptr != last) return false;
    constexpr unsigned long long kMaxPositive = std::numeric_limits<long long>::max();
    // A negative value may reach one past the positive limit, so "-9223372036854775808" parses.
    if (magnitude > kMaxPositive + (negative ? 1u : 0u)) return false;
    // Unsigned negation wraps, and the conversion back to long long is modular in C++20, so the
    // minimum value comes out exact.
    out = negative ? static_cast<long long>(0ull - magnitude) : static_cast<long long>(magnitude);
    return true;
}

// value written with at least width digits, zero-padded, after a '-' when negative.
std::string ZeroPadded(long long value, size_t width) {
    // Negating in unsigned arithmetic keeps the minimum long long from overflowing.
    const unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude);
    const size_t count = static_cast<size_t>(result.ptr - digits);
    std::string out = value < 0 ? "-" : "";
    // The width counts digits only: (7, 3) gives "007", and (-7, 3) gives "-007".
    if (count < width) out.append(width - count, '0');
    out.append(digits, count);
    return out;
}

}  // namespace

void TItemDetail::Clear() {
    key_.clear();
    valueSpec_.clear();
    values_.clear();
    rules_.clear();
    hasUsableRange_ = false;
}

void TItemDetail::SetItem(std::string_view key, std::string_view valueSpec) {
    key_ = std::string(key);
    valueSpec_ = std::string(valueSpec);
    values_ = SplitValueSpec(valueSpec_);
    rules_.assign(values_.size(), TMatchRule());
    hasUsableRange_ = false;
    for (size_t i = 0; i < values_.size(); ++i) {
        const std::string_view item = values_[i];
        // An item holding ".." is a range. If either end fails to parse, the item matches nothing,
        // not even its own text.
        const size_t dots = item.find("..");
        if (dots == std::string_view::npos) continue;
        TMatchRule& rule = rules_[i];
        rule.IsRange = true;
        const std::string_view lo = item.substr(0, dots);
        const std::string_view hi = item.substr(dots + 2);
        rule.RangeUsable = ParseInteger(lo, rule.Lo) && ParseInteger(hi, rule.Hi);
        // Padding applies only when lo has a leading zero. With "01..12", "01" matches and "1"
        // does not. With "1..12", any spelling that parses, such as " +5", matches.
        rule.PadWidth = (lo.size() > 1 && lo.front() == '0') ? lo.size() : 0;
        hasUsableRange_ = hasUsableRange_ || rule.RangeUsable;
    }
}

bool TItemDetail::Matches(std::string_view value) const {
    long long number = 0;
    // Values are parsed only when some range can match. Literal items compare exactly, letter case
    // included.
    const bool isInteger = hasUsableRange_ && ParseInteger(value, number);
    for (size_t i = 0; i < values_.size(); ++i) {
        const TMatchRule& rule = rules_[i];
        if (!rule.IsRange) {
            if (values_[i] == value) return true;
        } else if (isInteger && rule.RangeUsable && rule.Lo <= number && number <= rule.Hi &&
                   (rule.PadWidth == 0 || ZeroPadded(number, rule.PadWidth) == value)) {
            return true;
        }
    }
    return false;
}

void TItemDetailList::Clear() {
    entries_.clear();
    firstByKey_.clear();
    firstByUpperKey_.clear();
}

int TItemDetailList::Add(std::unique_ptr<TItemDetail> entry) {
    const int position = Count();
    // try_emplace keeps the earliest position for a repeated key, so lookups by key always find
    // the first row with that key.
    firstByKey_.try_emplace(entry->Key(), position);
    firstByUpperKey_.try_emplace(AsciiUpperKey(entry->Key()), position);
    entries_.push_back(std::move(entry));
    return position;
}

const TItemDetail& TItemDetailList::NewItem(std::string_view key, std::string_view valueSpec) {
    return Items(Add(std::make_unique<TItemDetail>(key, valueSpec)));
}

const TItemDetail& TItemDetailList::Items(int index) const {
    if (index < 0 || index >= Count()) ThrowListIndexError(index);
    return *entries_[static_cast<size_t>(index)];
}

bool TItemDetailList::IsValid(std::string_view key, std::string_view value) const {
    // An unknown key is never valid, whatever the value.
    auto it = firstByKey_.find(key);
    return it != firstByKey_.end() && entries_[static_cast<size_t>(it->second)]->Matches(value);
}

int TItemDetailList::IndexOf(std::string_view key) const {
    // Matching ignores ASCII letter case, so "brisbane" finds "BRISBANE".
    auto it = firstByUpperKey_.find(AsciiUpperKey(key));
    return it == firstByUpperKey_.end() ? -1 : it->second;
}

bool TItemDetailList::ValuesOf(std::string_view key, std::vector<std::string>& target) const {
    const int index = IndexOf(key);
    if (index < 0) return false;
    // Replaces target's contents with the row's values. When the key is missing, target is left as
    // it was.
    target = entries_[static_cast<size_t>(index)]->Values();
    return true;
}

}  // namespace tn

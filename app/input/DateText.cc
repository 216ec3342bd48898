/*
 * Converts between TDate values and the dd/mm/yyyy texts of the entry controls. DateText writes a
 * date, ExpandDigitDate adds separators to runs of six or eight digits, and ReadDateText parses a
 * separated text into a date that must exist. ExitDate runs them in the order expand, read, write.
 */
#include "app/input/DateText.h"

#include <array>
#include <cstdio>

#include "app/input/EditKinds.h"
#include "engine/text/StrProc.h"

namespace tn {
namespace {

// False for an empty text, so an empty date part fails.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int NumberOf(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

std::string DateText(const TDate& date) {
    const unsigned day = static_cast<unsigned>(date.day());
    const unsigned month = static_cast<unsigned>(date.month());
    const int year = static_cast<int>(date.year());
    std::array<char, 16> buffer{};
    // Day and month are padded to two digits and the year to four: 5 March 2008 gives 05/03/2008.
    std::snprintf(buffer.data(), buffer.size(), "%02u%c%02u%c%04d", day, kDateSeparator, month,
                  kDateSeparator, year);
    return buffer.data();
}

std::string ExpandDigitDate(std::string_view text) {
    // Only the digits are checked, not whether they form a date: 010208 gives 01/02/08 and
    // 01022008 gives 01/02/2008.
    if ((text.size() != 6 && text.size() != 8) || !AllDigits(text)) return std::string(text);
    const std::string sep(1, kDateSeparator);
    return std::string(text.substr(0, 2)) + sep + std::string(text.substr(2, 2)) + sep +
           std::string(text.substr(4));
}

std::optional<TDate> ReadDateText(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::array<std::string_view, 3> parts;
    std::string_view rest = trimmed;
    for (size_t i = 0; i < parts.size(); ++i) {
        const size_t sep = rest.find(kDateSeparator);
        // The first two parts must each end at a separator and the last must not, so the text
        // needs exactly two separators.
        if ((sep == std::string_view::npos) != (i == parts.size() - 1)) return std::nullopt;
        parts[i] = rest.substr(0, sep);
        if (sep != std::string_view::npos) rest.remove_prefix(sep + 1);
    }
    for (const auto part : parts) {
        if (!AllDigits(part)) return std::nullopt;
    }
    if (parts[0].size() > 2 || parts[1].size() > 2) return std::nullopt;
    // A three-digit year is refused; a year of one or two digits falls in 2000..2099, so 5/3/8 is
    // 5 March 2008.
    if (parts[2].size() != 4 && parts[2].size() > 2) return std::nullopt;
    int year = NumberOf(parts[2]);
    if (parts[2].size() <= 2) year += 2000;
    // Only the four-digit year 0000 can fail here.
    if (year < 1) return std::nullopt;
    const TDate date{std::chrono::year{year},
                     std::chrono::month{static_cast<unsigned>(NumberOf(parts[1]))},
                     std::chrono::day{static_cast<unsigned>(NumberOf(parts[0]))}};
    // ok() rejects month 0, months above 12 and days the month lacks, such as 31/02/2008.
    if (!date.ok()) return std::nullopt;
    return date;
}

}  // namespace tn

/*
 * Tests the three date-text functions. DateText writes dd/mm/yyyy with zero padding, including a
 * four-digit year. ExpandDigitDate puts slashes into bare digit strings. ReadDateText parses
 * day/month/year, reading one- or two-digit years from 2000 and refusing impossible calendar
 * dates.
 */
#include "app/input/DateText.h"

#include <gtest/gtest.h>

#include <optional>

namespace tn {
namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

TDate D(int y, unsigned m, unsigned d) {
    return TDate{year{y}, month{m}, day{d}};
}

TEST(DateTextTest, WritesDayMonthYear) {
    EXPECT_EQ(DateText(D(2008, 7, 1)), "01/07/2008");
    EXPECT_EQ(DateText(D(999, 12, 31)), "31/12/0999");
}

TEST(DateTextTest, ExpandsSixAndEightDigits) {
    EXPECT_EQ(ExpandDigitDate("010708"), "01/07/08");
    // Only strings of exactly six or eight digits are split. Seven digits, slashes or a minus sign
    // come back unchanged, and "31022008" is split even though it is no real date, because
    // checking is left to reading.
    EXPECT_EQ(ExpandDigitDate("31022008"), "31/02/2008");
    EXPECT_EQ(ExpandDigitDate("0107081"), "0107081");
    EXPECT_EQ(ExpandDigitDate("01/07/08"), "01/07/08");
    EXPECT_EQ(ExpandDigitDate("-10708"), "-10708");
}

struct ReadCase {
    const char* text;
    std::optional<TDate> date;
};

TEST(DateTextTest, ReadsDayMonthYear) {
    // Surrounding blanks are allowed. Day and month take one or two digits; the year takes one,
    // two or four digits, and year 0000 is refused. "1/1/0" reads as 1 January 2000.
    const ReadCase cases[] = {
        {"01/07/2008", D(2008, 7, 1)},
        {" 1/7/2008 ", D(2008, 7, 1)},
        {"01/07/08", D(2008, 7, 1)},  // two-digit years from 2000
        {"31/12/99", D(2099, 12, 31)},
        {"1/1/0", D(2000, 1, 1)},
        {"29/02/2008", D(2008, 2, 29)},
        {"29/02/2007", std::nullopt},
        {"31/02/2008", std::nullopt},
        {"00/01/2008", std::nullopt},
        {"01/13/2008", std::nullopt},
        {"01/07", std::nullopt},  // day, month and year are all needed
        {"01/07/2008/1", std::nullopt},
        {"01/07/208", std::nullopt},
        {"01/07/0000", std::nullopt},
        {"001/07/2008", std::nullopt},
        {"01-07-2008", std::nullopt},
        {"a1/07/2008", std::nullopt},
        {"//", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDateText(c.text), c.date) << c.text;
}

}  // namespace
}  // namespace tn

/*
 * Pins down the number text routines: integers and doubles to text, and text back to numbers with
 * zero or an empty optional on failure. FloatToGeneralText rounds to 15 significant digits and
 * uses fixed notation only from 0.00001 up to below 10^15. Outside that range it uses E notation,
 * and it spells out NAN and INF. The parsers differ on blanks: the float parser takes spaces on
 * both sides, the int parser only leading ones, and neither takes tabs. The same expectations are
 * then rerun under a comma-decimal C++ global locale and C locale to show the results do not
 * change.
 */
#include "engine/text/NumText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

namespace tn {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(NumTextTest, IntToText) {
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-12), "-12");
    EXPECT_EQ(IntToText(1234567), "1234567");
    // Both extremes are checked because the magnitude of the minimum does not fit in int32_t.
    EXPECT_EQ(IntToText(std::numeric_limits<int32_t>::min()), "-2147483648");
    EXPECT_EQ(IntToText(std::numeric_limits<int32_t>::max()), "2147483647");
}

struct FloatCase {
    double value;
    const char* text;
};

// Shared with ExpectLocaleIndependent. The border cases are judged after rounding to 15 digits, so
// 999999999999999.9 becomes 1E15 and 0.0000099999999999999999 becomes 0.00001. Negative zero
// prints with no sign.
const FloatCase kFloatCases[] = {
    {0.0, "0"},
    {-0.0, "0"},
    {0.1, "0.1"},
    {100.0, "100"},
    {-12.5, "-12.5"},
    {0.1 + 0.2, "0.3"},  // 15 significant digits hide the binary error
    {1.0 / 3.0, "0.333333333333333"},
    {2.0 / 3.0, "0.666666666666667"},
    {1234.5678, "1234.5678"},
    {100000.0, "100000"},
    {1e14, "100000000000000"},
    {123456789012345.0, "123456789012345"},
    {999999999999999.0, "999999999999999"},
    // Fixed notation ends at 10^15, also when rounding to 15 digits reaches it.
    {1e15, "1E15"},
    {999999999999999.9, "1E15"},
    {1234567890123456.0, "1.23456789012346E15"},
    {1e20, "1E20"},
    {1.5e20, "1.5E20"},
    {-1e100, "-1E100"},
    {1.7976931348623157e308, "1.79769313486232E308"},
    // Fixed notation starts at 0.00001 inclusive.
    {0.00001, "0.00001"},
    {-0.00001, "-0.00001"},
    {0.0000099999999999999999, "0.00001"},
    {9.99999999999999e-6, "9.99999999999999E-6"},
    {0.000123, "0.000123"},
    {0.000001, "1E-6"},
    {-2.5e-7, "-2.5E-7"},
    {5e-324, "4.94065645841247E-324"},
    {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    {kInf, "INF"},
    {-kInf, "-INF"},
};

TEST(NumTextTest, FloatToGeneralText) {
    for (const auto& c : kFloatCases) {
        EXPECT_EQ(FloatToGeneralText(c.value), c.text) << c.text;
    }
}

// Any text that is not a whole decimal int32 gives 0, including overflow, trailing blanks and a
// second sign. A result of 0 therefore cannot tell "0" from bad text.
TEST(NumTextTest, TextToIntOrZero) {
    const struct {
        const char* text;
        int32_t expected;
    } cases[] = {
        {"12", 12},
        {"   -12", -12},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", 0},
        {"99999999999999999999999", 0},
        {"12a", 0},
        {"", 0},
        {"   ", 0},
        {"12 ", 0},
        {"\t5", 0},
        {"- 1", 0},
        {"--1", 0},
        {"+-1", 0},
        {"-", 0},
        {"1.5", 0},
        {"0x10", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToIntOrZero(c.text), c.expected) << "'" << c.text << "'";
    }
}

// A 30-digit mantissa is accepted and rounded to the nearest double. An exponent that overflows,
// as in 1e999, gives 0 rather than infinity, and inf, nan and hex floats are rejected.
TEST(NumTextTest, TextToFloatOrZero) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"1.5", 1.5},     {" -2.5e3 ", -2500.0},
        {".5", 0.5},      {"5.", 5.0},
        {"+.5e-1", 0.05}, {"1E+2", 100.0},
        {"007.25", 7.25}, {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1,5", 0.0},     {"", 0.0},
        {"   ", 0.0},     {"1.2.3", 0.0},
        {"abc", 0.0},     {".", 0.0},
        {"-", 0.0},       {"e5", 0.0},
        {"1e", 0.0},      {"1e+", 0.0},
        {"1 000", 0.0},   {"1.5x", 0.0},
        {"--1", 0.0},     {"inf", 0.0},
        {"nan", 0.0},     {"0x1p3", 0.0},
        {"1e999", 0.0},   {"\t1.5", 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextToFloatOrZero(c.text), c.expected) << "'" << c.text << "'";
    }
}

// Unlike the OrZero parsers, TextToInt64 reports failure as an empty optional and accepts no
// blanks at all, so "-0" and bad text are distinguishable.
TEST(NumTextTest, TextToInt64IsStrict) {
    EXPECT_EQ(TextToInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(TextToInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TextToInt64("+5"), 5);
    EXPECT_EQ(TextToInt64("-0"), 0);
    for (const char* bad : {"9223372036854775808", " 5", "5 ", "", "+", "-", "+-5", "5a", "1.0"}) {
        EXPECT_FALSE(TextToInt64(bad).has_value()) << "'" << bad << "'";
    }
}

// Each value written with 15 significant digits must parse back to the identical double, not just
// a close one.
TEST(NumTextTest, FifteenDigitValuesRoundTrip) {
    for (double value : {0.1, 123.456, -2.5e-7, 1e20, 1.5e300, 3.14159265358979, 0.00001,
                         123456789012345.0, -98765.4321}) {
        EXPECT_EQ(TextToFloatOrZero(FloatToGeneralText(value)), value) << value;
    }
}

// Formatting and parsing must not follow the process's locale.
void ExpectLocaleIndependent() {
    for (const auto& c : kFloatCases) EXPECT_EQ(FloatToGeneralText(c.value), c.text);
    EXPECT_EQ(TextToFloatOrZero("1.5"), 1.5);
    EXPECT_EQ(TextToFloatOrZero("1,5"), 0.0);
    EXPECT_EQ(TextToIntOrZero("1.000"), 0);
    EXPECT_EQ(IntToText(-1234567), "-1234567");
}

// Comma decimal point with dot grouping every three digits; any routine reading the global C++
// locale would print "1,5" or accept "1.000" as a thousand.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// std::locale::global returns the locale it replaced. The EXPECT macros do not abort the test, so
// the restore below always runs, and later tests see the original locale.
TEST(NumTextLocaleTest, IgnoresGlobalCppLocale) {
    const std::locale previous =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    ExpectLocaleIndependent();
    std::locale::global(previous);
}

TEST(NumTextLocaleTest, IgnoresCommaDecimalCLocale) {
    const char* chosen = nullptr;
    // setlocale returns null for a name that is not installed, so the first name that works is
    // kept and the test is skipped if none does.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) GTEST_SKIP() << "no comma-decimal locale installed";
    // A locale under such a name may still use a point, so the checks only run when the decimal
    // point really is a comma.
    const bool commaDecimal = std::localeconv()->decimal_point[0] == ',';
    if (commaDecimal) ExpectLocaleIndependent();
    // The locale is reset before any skip, so a changed process locale does not leak into later
    // tests.
    std::setlocale(LC_ALL, "C");
    std::setlocale(LC_NUMERIC, "C");
    if (!commaDecimal) GTEST_SKIP() << chosen << " does not use a decimal comma";
}

}  // namespace
}  // namespace tn

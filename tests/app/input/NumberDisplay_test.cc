/*
 * Checks the free functions that turn amounts into text and back. FixedText is checked with
 * decimals and a count of significant digits, RoundDecimals on stored values, and ReadAmountText
 * with the message used for unreadable text. Each test runs a table of inputs against expected
 * results.
 */
#include "app/input/NumberDisplay.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <tuple>

namespace tn {
namespace {

// A precision of 0 leaves the digits unlimited. Otherwise the value is cut to that many
// significant digits, then padded out to the decimals.
struct FixedCase {
    double value;
    int decimals;
    int precision;
    const char* text;
};

// Rounding is half away from zero on the decimal form, so 1234.5 gives 1235 and -1234.5 gives
// -1235. A negative value that rounds to zero loses its sign: -0.4 at 0 decimals is "0".
TEST(FixedTextTest, RoundsHalfAwayOnTheDecimalForm) {
    const FixedCase cases[] = {
        {0, 2, 0, "0.00"},
        {0, 0, 0, "0"},
        {kExplicitZero, 2, 0, "0.00"},
        {kExplicitZero, 0, 0, "0"},
        {1234.5, 0, 0, "1235"},
        {-1234.5, 0, 0, "-1235"},
        {2.675, 2, 0, "2.68"},  // binary 2.67499..., written 2.675
        {0.125, 2, 0, "0.13"},
        {0.006, 2, 0, "0.01"},
        {0.004, 2, 0, "0.00"},
        {-0.004, 2, 0, "0.00"},  // never "-0.00"
        {-0.4, 0, 0, "0"},
        {9.999, 2, 0, "10.00"},
        {99999.995, 2, 0, "100000.00"},
        {12.5, 3, 0, "12.500"},
        {1e15, 0, 0, "1000000000000000"},
        {123.456, 2, 4, "123.50"},  // four significant digits, then padded
        {123.456, 2, 6, "123.46"},
        {1234567, 2, 6, "1234567.00"},  // the whole part is never cut
        {12.3, 2, 8, "12.30"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FixedText(c.value, c.decimals, c.precision), c.text)
            << c.value << " " << c.decimals << " " << c.precision;
    }
}

TEST(FixedTextTest, IgnoresTheLocale) {
    // The current locale is saved and restored, around a locale that writes decimals with a comma.
    // This shows that formatting and reading use a point whatever the locale; the test is skipped
    // where that locale is missing.
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no German locale";
    EXPECT_EQ(FixedText(1.5, 2), "1.50");
    EXPECT_EQ(ReadAmountText("1.5"), 1.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(RoundDecimalsTest, TiesGoToEvenAsWritten) {
    // Half goes to the even digit of the text as written: 0.25 becomes 0.2, 0.75 becomes 0.8, and
    // 0.005 becomes 0.0 at two decimals. Anything above half rounds up, so 0.0051 becomes 0.01.
    const std::tuple<double, int, double> cases[] = {
        {0.25, 1, 0.2},      {0.75, 1, 0.8},   {12.345, 2, 12.34}, {12.355, 2, 12.36},
        {12.3451, 2, 12.35}, {0.126, 2, 0.13}, {-0.125, 2, -0.12}, {0.5, 0, 0.0},
        {1.5, 0, 2.0},       {0.004, 2, 0.0},  {0.005, 2, 0.0},    {0.0051, 2, 0.01},
        {9.995, 2, 10.0},    {12.5, 3, 12.5},  {0.0, 2, 0.0},
    };
    for (const auto& [value, decimals, rounded] : cases) {
        EXPECT_EQ(RoundDecimals(value, decimals), rounded) << value << " " << decimals;
    }
}

// A nullopt value marks text that must fail to read.
struct ReadCase {
    const char* text;
    std::optional<double> value;
};

TEST(ReadAmountTextTest, ExplicitZeroSignsAndFailures) {
    // Empty text and a lone '-' read as 0.0, the empty value, and only the listed zero spellings
    // give kExplicitZero. '%' and ',' are skipped. Any '-' makes the amount negative once, so
    // '--5' is -5. A second point, or a point with no digit, fails.
    const ReadCase cases[] = {
        {"", 0.0},
        {"-", 0.0},
        {"0", kExplicitZero},
        {"0.00", kExplicitZero},
        {"000.00", kExplicitZero},
        {"0.000", kExplicitZero},
        {"00", 0.0},  // not one of the zero spellings
        {"-0", 0.0},
        {"12.50%", 12.5},
        {"1,234.5", 1234.5},
        {"12-3", -123.0},  // a '-' inside makes the amount negative
        {"1-2.5", -12.5},
        {"-1-2", -12.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1.2.3", std::nullopt},
        {"-1.2.3", std::nullopt},
        {"--5", -5.0},
        {"-.", std::nullopt},
        {".", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadAmountText(c.text), c.value) << c.text;
    EXPECT_EQ(NotANumberMessage("1.2.3"), "'1.2.3' is not a valid floating point value");
}

}  // namespace
}  // namespace tn

/*
 * Formats and parses numbers with std::to_chars and std::from_chars, which ignore the locale. The
 * parsers check the whole shape of the text by hand and use from_chars only for the conversion.
 * FloatToGeneralText rounds once, through scientific notation, then rebuilds fixed or exponent
 * form from the digit string and exponent it reads back.
 */
#include "engine/text/NumText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace tn {
namespace {

// Passed to to_chars as 14 digits after the point, which gives 15 significant digits in all.
constexpr int kSignificantDigits = 15;
// Decimal exponents (of the leading digit) written in fixed notation: 1E-5 up to 9.99…E14.
constexpr int kMinFixedExponent = -5;
constexpr int kMaxFixedExponent = 14;

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

// Only the space character is stripped, so a tab stays and later fails the number check. Text of
// spaces alone gives an empty view.
std::string_view StripSpaces(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

}  // namespace

std::string IntToText(int32_t value) {
    // Sixteen bytes hold the longest 32-bit value, eleven characters with its minus sign.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FloatToGeneralText(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    // Scientific form rounded to 15 significant digits: [-]d.dddddddddddddde[+-]XX
    char buffer[64];
    // For 1234.5 this writes 1.23450000000000e+03. Once its trailing zeros go, digits is 12345 and
    // the exponent is 3, so the fixed branch puts the point after intLength 4 digits: 1234.5. The
    // rounding happens here, so a carry that raises the exponent is already in the text read back.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);

    const std::size_t ePos = sci.find('e');
    std::string digits(1, sci[0]);
    digits.append(sci.substr(2, ePos - 2));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string_view expText = sci.substr(ePos + 1);
    if (expText.front() == '+') expText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    std::string out = negative ? "-" : "";
    if (exponent < kMinFixedExponent || exponent > kMaxFixedExponent) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        out += 'E';
        out += IntToText(exponent);
    } else if (exponent >= 0) {
        const auto intLength = static_cast<std::size_t>(exponent) + 1;
        // An integer part longer than the digits is padded with zeros: 1.2E5 gives digits 12 and
        // intLength 6, so 120000.
        if (digits.size() <= intLength) {
            out += digits;
            out.append(intLength - digits.size(), '0');
        } else {
            out.append(digits, 0, intLength).append(".").append(digits, intLength);
        }
    } else {
        // For 0.00012 the exponent is -4, so three zeros follow "0." before the digits 12.
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    }
    return out;
}

std::optional<int64_t> TextToInt64(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    // Rejects empty text, a lone sign and any non-digit after the optional sign, so from_chars
    // sees only digits. It still fails for values beyond 64 bits.
    if (pos == text.size() || SkipDigits(text, pos) != text.size()) return std::nullopt;
    // from_chars takes a leading '-' (so the lowest value converts) but not a '+'.
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) return std::nullopt;
    return value;
}

int32_t TextToIntOrZero(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0;
    // Only leading spaces are skipped: "12 " with a trailing space fails TextToInt64 and gives 0.
    const std::optional<int64_t> value = TextToInt64(text.substr(start));
    if (!value || *value < std::numeric_limits<int32_t>::min() ||
        *value > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int32_t>(*value);
}

double TextToFloatOrZero(std::string_view text) {
    text = StripSpaces(text);
    bool negative = false;
    // The sign is removed here and applied at the end, so from_chars only sees unsigned text. A
    // second sign, as in "+-5", leaves no leading digits and gives 0. "-0" yields negative zero.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Validate the whole shape by hand: from_chars alone would accept "inf", "nan", hex
    // floats after a prefix, or stop early at trailing junk.
    std::size_t pos = SkipDigits(text, 0);
    std::size_t mantissaDigits = pos;
    if (pos < text.size() && text[pos] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, pos + 1);
        mantissaDigits += fractionEnd - pos - 1;
        pos = fractionEnd;
    }
    // Counts digits on both sides of the point, so "." alone and text that starts with a letter
    // both stop here.
    if (mantissaDigits == 0) return 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        std::size_t expStart = pos + 1;
        if (expStart < text.size() && (text[expStart] == '+' || text[expStart] == '-')) ++expStart;
        pos = SkipDigits(text, expStart);
        if (pos == expStart) return 0;
    }
    if (pos != text.size()) return 0;

    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports result_out_of_range for overflow and underflow, and those values become 0
    // here.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return 0;
    return negative ? -value : value;
}

}  // namespace tn

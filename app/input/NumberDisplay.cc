/*
 * Turns amounts into fixed-point display text, and reads edited amount text back into numbers. It
 * works on decimal digit strings, not on binary values. ShortestDigits splits a double into its
 * shortest round-trip digits and an exponent. FixedText and RoundDecimals round those digits
 * through RoundDigits, or by cutting them off on an even tie, and then lay them out around the
 * separator or parse them back. ReadAmountText filters the text down to digits, separators and a
 * minus, then parses it strictly in fixed format.
 */
#include "app/input/NumberDisplay.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "app/input/EditKinds.h"
#include "engine/text/NumText.h"
#include "engine/text/StrProc.h"

namespace tn {
namespace {

// A finite non-zero value as decimal digits: value = 0.d1d2d3... x 10^Exponent.
struct TDigits {
    bool Negative = false;
    std::string Digits;  // no leading zero
    int Exponent = 0;
};

// to_chars gives the shortest round-trip digits, so 2.675 prints as "2.675e+00", giving Digits
// "2675" and Exponent 1; one buffer byte is kept back for the terminator written at end.
TDigits ShortestDigits(double value) {
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer - 1, value, std::chars_format::scientific);
    *end = '\0';
    TDigits d;
    const char* p = buffer;
    if (*p == '-') {
        d.Negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') d.Digits += *p;
    }
    // The printed exponent counts from the form d.ddd, so one is added for the 0.ddd form.
    d.Exponent = std::atoi(p + 1) + 1;  // p at 'e'
    return d;
}

// Keeps `keep` significant digits, rounding half away from zero; keep <= 0 rounds at a
// position before the first digit (giving nothing or a carried 1).
void RoundDigits(TDigits& d, int keep) {
    if (keep >= static_cast<int>(d.Digits.size())) return;
    if (keep < 0) {
        d.Digits.clear();
        return;
    }
    const bool up = d.Digits[static_cast<size_t>(keep)] >= '5';
    d.Digits.resize(static_cast<size_t>(keep));
    if (!up) return;
    int i = keep - 1;
    // Carries through nines: "995" kept to 2 becomes "00", then gains a leading 1 and a higher
    // exponent.
    while (i >= 0 && d.Digits[static_cast<size_t>(i)] == '9') {
        d.Digits[static_cast<size_t>(i)] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.Digits[static_cast<size_t>(i)];
    } else {
        d.Digits.insert(d.Digits.begin(), '1');
        ++d.Exponent;
    }
}

// Digits and the decimal separator.
const TCharSet& UnsignedNumberChars() {
    static const TCharSet set = DigitChars() | CharSetOf(std::string_view(&kDecimalSeparator, 1));
    return set;
}

char DigitAt(const TDigits& d, int position) {  // position 0: the first digit
    return position >= 0 && position < static_cast<int>(d.Digits.size())
               ? d.Digits[static_cast<size_t>(position)]
               : '0';
}

}  // namespace

std::string FixedText(double value, int decimals, int precision) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return FloatToGeneralText(value);
    std::string zero = "0";
    if (decimals > 0) zero += '.' + std::string(static_cast<size_t>(decimals), '0');
    if (value == 0) return zero;

    TDigits d = ShortestDigits(value);
    // 2.675 with 2 decimals has Exponent 1, so keep is 3 and "2675" rounds to "268", written
    // "2.68".
    int keep = d.Exponent + decimals;
    // A precision below the whole part's digits would change the amount: it is not applied.
    if (precision > 0 && keep > precision && d.Exponent <= precision) keep = precision;
    RoundDigits(d, keep);
    // Everything was rounded away, as with 0.004 to 2 decimals; the unsigned zero text is
    // returned, so "-0" never appears.
    if (d.Digits.empty() || d.Digits.find_first_not_of('0') == std::string::npos) return zero;
    std::string text = d.Negative ? "-" : "";
    if (d.Exponent <= 0) {
        text += '0';
    } else {
        // DigitAt pads with '0' before and past the kept digits: 0.01 (Digits "1", Exponent -1)
        // gives "0" and ".01".
        for (int i = 0; i < d.Exponent; ++i) text += DigitAt(d, i);
    }
    if (decimals > 0) {
        text += kDecimalSeparator;
        for (int i = 0; i < decimals; ++i) text += DigitAt(d, d.Exponent + i);
    }
    return text;
}

double RoundDecimals(double value, int decimals) {
    if (!std::isfinite(value) || value == 0) return value;
    TDigits d = ShortestDigits(value);
    const int keep = d.Exponent + std::max(decimals, 0);
    if (keep >= static_cast<int>(d.Digits.size())) return value;
    if (keep < 0) return 0.0;
    const std::string_view rest = std::string_view(d.Digits).substr(static_cast<size_t>(keep));
    // A tie is exactly a 5 with only zeros after it: 12.345 to 2 places keeps "1234", while 12.355
    // rounds "1235" up to "1236".
    const bool tie = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
    const bool previousOdd = keep > 0 && (d.Digits[static_cast<size_t>(keep) - 1] - '0') % 2 == 1;
    if (tie && !previousOdd) {
        d.Digits.resize(static_cast<size_t>(keep));  // down to the even neighbour
    } else {
        RoundDigits(d, keep);  // half away from zero, or the odd neighbour's tie upwards
    }
    if (d.Digits.empty()) return 0.0;
    const std::string text =
        (d.Negative ? "-0." : "0.") + d.Digits + "e" + std::to_string(d.Exponent);
    double rounded = value;
    // The result is parsed back from its decimal text; if from_chars fails, it leaves rounded, and
    // so value, unchanged.
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

std::string KeepNumberChars(std::string_view text) {
    static const TCharSet kNumberChars = UnsignedNumberChars() | CharSetOf("-");
    return KeepChars(text, kNumberChars);
}

std::optional<double> ReadAmountText(std::string_view text) {
    std::string reduced;
    // For a '-' after the first character, every '-' is dropped and a single one is put in front,
    // so "12-" reads as -12.
    if (text.find('-', 1) != std::string_view::npos) {
        reduced = "-" + KeepChars(text, UnsignedNumberChars());
    } else {
        reduced = KeepNumberChars(text);
    }
    if (reduced == "0" || reduced == "0.00" || reduced == "000.00" || reduced == "0.000") {
        return kExplicitZero;
    }
    if (reduced.empty() || reduced == "-") return 0.0;
    double value = 0;
    const char* first = reduced.data();
    const char* last = reduced.data() + reduced.size();
    // Only fixed format is read: an exponent or leftover text, such as a second separator, stops
    // end short of last.
    const auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec != std::errc() || end != last) return std::nullopt;
    return value == 0 ? 0.0 : value;  // "-0" reads as 0
}

std::string NotANumberMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}

}  // namespace tn

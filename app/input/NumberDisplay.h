// Number texts of the entry control: fixed-point display forms and the reading of an edited
// amount. "." is the decimal separator and there is no thousands separator, whatever the
// locale; conversions go through std::to_chars / from_chars, which ignore the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tn {

// A typed zero: stored instead of 0 so that an entered zero differs from an empty field. The
// display shows it as zero and the range check lets it pass.
inline constexpr double kExplicitZero = 0.0011;

// `value` with `decimals` digits after the separator, rounded half away from zero on its
// shortest decimal form (so 2.675 gives "2.68"), never "-0". `precision` > 0 limits the
// significant digits kept (further digits become zeros), but never cuts the whole part: a
// value with more whole digits than `precision` is written in full. 0 means no limit.
std::string FixedText(double value, int decimals, int precision = 0);

// `value` rounded to `decimals` places, ties to even, on its shortest decimal form (the
// rounding of amounts on display): 12.345 gives 12.34, 12.355 gives 12.36, as written, not as
// the nearest binary fractions would round.
double RoundDecimals(double value, int decimals);

// The characters of `text` that are '-', '0'..'9' or the decimal separator.
std::string KeepNumberChars(std::string_view text);

// Reads an edited amount. A '-' anywhere but first makes the amount negative (the text is
// read as "-" and its digits and separators). "0", "0.00", "000.00" and "0.000" give the
// explicit zero; an empty text or "-" gives 0. None when what is left is no number (two
// separators, a '-' inside).
std::optional<double> ReadAmountText(std::string_view text);

// The conversion error's text for an amount that does not read: "'1.2.3' is not a valid
// floating point value".
std::string NotANumberMessage(std::string_view text);

}  // namespace tn

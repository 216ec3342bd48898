// Conversions between numbers and text with fixed rules: "." as decimal separator, no
// thousands separator, whatever the process's locale is.
//
// "Blanks" below are spaces (code 32) only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tn {

// Plain decimal form: "-12", "0".
std::string IntToText(int32_t value);

// General format with at most 15 significant digits, trailing zeros and an unneeded decimal
// point dropped. Magnitudes from 0.00001 (inclusive) up to, not including, 10^15 are written
// in fixed notation; all other non-zero values in exponent form with no "+" and no leading
// zeros in the exponent ("1E20", "1.5E20", "1E-6", "-2.5E-7"). The choice is made on the value
// after rounding to 15 digits, so 999999999999999.9 gives "1E15". Both zeros give "0";
// NaN and infinities give "NAN", "INF" and "-INF".
std::string FloatToGeneralText(double value);

// Leading blanks, an optional sign and at least one decimal digit, nothing after them.
// Any other text, empty text, or a value outside 32 bits gives 0.
int32_t TextToIntOrZero(std::string_view text);

// Optional sign, digits with at most one ".", an optional exponent (E or e, optional sign,
// digits), blanks allowed before and after. At least one digit must precede the exponent
// (".5" and "5." are numbers, "." is not). Any other text, and values that overflow a double
// (or underflow even its subnormal range), give 0.
double TextToFloatOrZero(std::string_view text);

// Strict integer: optional sign and at least one digit, no blanks, within 64 bits.
std::optional<int64_t> TextToInt64(std::string_view text);

}  // namespace tn

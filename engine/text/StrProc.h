// Text routines of the engine and the entry control: character filters, trimming, ASCII case
// folding, and the check-digit tests and display forms of Australian identifiers.
//
// All functions are stateless and locale-independent. Text is 8-bit (Windows-1252) bytes;
// case folding touches only the ASCII letters A-Z / a-z.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace tn {

// A set of byte values (0..255).
using TCharSet = std::bitset<256>;

// The set holding every byte of `chars`.
TCharSet CharSetOf(std::string_view chars);
// The set holding the bytes first..last inclusive (empty when first > last).
TCharSet CharRange(unsigned char first, unsigned char last);
// '0'..'9'.
const TCharSet& DigitChars();

// The bytes of `text` that are in `keep`, in their order.
std::string KeepChars(std::string_view text, const TCharSet& keep);

// Deletes every space (code 32) from `text` in place and returns the result as well.
std::string RemoveSpaces(std::string& text);

// Trimming removes blanks and control characters, i.e. bytes of value 32 and below.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// ASCII-only case folding and comparison; bytes outside A-Z / a-z are left alone.
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);

// base raised to exponent, computed as exp(exponent * ln base), exactly as the scaling of
// amounts by 10^decimals has always been computed (so results may differ from an exact power
// in the last bit). Requires base > 0.
double PowerOf(int base, int exponent);

// `text` with every occurrence of `pattern` replaced by `replacement`, ASCII letters compared
// without regard to case. Occurrences are found left to right without overlap; inserted
// replacements are not searched again. An empty pattern leaves the text unchanged.
std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern,
                             std::string_view replacement);

// Check-digit tests of the entry control. Each returns true for a blank text (empty after
// trimming), so an empty field is never reported, and true for a valid identifier of its kind.
// A character that is not a digit counts as digit value 0 where the test does not filter it.
bool IsValidTFN(std::string_view text);  // tax file number, 7 to 9 characters
bool IsValidABN(std::string_view text);  // Australian Business Number; digits only are read
bool IsValidACN(std::string_view text);  // ACN or ARBN, 9 characters
bool IsValidDIN(std::string_view text);  // document identification number; digits only
bool IsValidSFN(std::string_view text);  // superannuation fund number, 9 characters
bool IsValidEGN(std::string_view text);  // employer group number, 8 characters

// Display forms. Spaces are removed first (an empty result stays empty); the text is padded
// with '0' on the left to the identifier's length and split into groups joined by one space.
// Characters beyond the last group are dropped. FormatTFN pads nothing and leaves texts of
// other lengths than 7, 8 or 9 as they are (without spaces).
std::string FormatTFN(std::string_view text);  // 142 857 006
std::string FormatABN(std::string_view text);  // 51 824 753 281
std::string FormatACN(std::string_view text);  // 161 803 005
std::string FormatDIN(std::string_view text);  // 66 260 700 070
std::string FormatSFN(std::string_view text);  // 5772 150 02
std::string FormatEGN(std::string_view text);  // 443 300 06

}  // namespace tn

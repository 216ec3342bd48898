/*
 * Text helpers: ASCII trimming, case folding and character filtering, plus the checksum tests and
 * display formats of TFN, ABN, ACN, DIN, SFN and EGN numbers. Each test accepts blank text. It
 * then removes spaces or keeps only digits, and scores the digits through WeightedSum. Each Format
 * function removes spaces and splits the result into space-separated groups with JoinGroups; all
 * but FormatTFN first pad with leading zeros.
 */
#include "engine/text/StrProc.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>
#include <utility>

#include "engine/text/NumText.h"

namespace tn {
namespace {

constexpr bool IsTrimmed(char c) {
    // Every byte up to 32 (the space and all ASCII control characters) is trimmed. Bytes from 128
    // up never are, because the test uses the unsigned value.
    return static_cast<unsigned char>(c) <= 32;
}

constexpr char UpperChar(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
constexpr char LowerChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// The value a character denotes as a digit; anything else counts as 0.
constexpr int DigitValue(char c) {
    // The TFN, ACN, SFN and EGN tests remove only spaces, so a letter left in their text scores as
    // a zero digit instead of failing.
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// Sum of digit value × weight over the first weights.size() characters (fewer if shorter).
int WeightedSum(std::string_view digits, std::span<const int> weights) {
    int sum = 0;
    // For "123" with weights {1,3,5} the sum is 1+6+15 = 22.
    for (std::size_t i = 0; i < digits.size() && i < weights.size(); ++i)
        sum += DigitValue(digits[i]) * weights[i];
    return sum;
}

// The ABN checksum of an 11-digit string: the first digit reduced by one carries weight 10.
// Digits after the 11th do not count.
int AbnSum(std::string_view digits) {
    static constexpr std::array<int, 10> kWeights = {1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    // Reads digits[0], so the text must not be empty; both callers pass at least 11 characters.
    // For 10000000000 the sum is (1-1)*10 + 0 = 0, a multiple of 89.
    return (DigitValue(digits[0]) - 1) * 10 + WeightedSum(digits.substr(1), kWeights);
}

std::string WithoutSpaces(std::string_view text) {
    std::string s(text);
    RemoveSpaces(s);
    return s;
}

std::string PadLeft(std::string s, std::size_t length) {
    // Only pads. A longer text comes back unchanged, and JoinGroups drops whatever the groups do
    // not cover.
    if (s.size() < length) s.insert(0, length - s.size(), '0');
    return s;
}

// Splits `s` into consecutive groups of the given lengths joined by one space; characters
// beyond the last group are dropped.
std::string JoinGroups(std::string_view s, std::span<const std::size_t> groups) {
    std::string out;
    std::size_t pos = 0;
    for (std::size_t length : groups) {
        // Groups {2,3,3,3} turn 12345678901 into "12 345 678 901". A shorter 1234 gives "12 34",
        // the last group taking what is left.
        if (pos >= s.size()) break;
        if (!out.empty()) out += ' ';
        out += s.substr(pos, length);
        pos += length;
    }
    return out;
}

std::string FormatPadded(std::string_view text, std::size_t padTo,
                         std::span<const std::size_t> groups) {
    std::string s = WithoutSpaces(text);
    // Text that is empty once spaces are removed stays empty, instead of becoming a run of zeros
    // from PadLeft.
    if (s.empty()) return s;
    return JoinGroups(PadLeft(std::move(s), padTo), groups);
}

// Shared opening of the ACN and SFN tests: blank passes, "0" fails, and the text without
// spaces must have `length` characters. Either the verdict is decided already, or `digits`
// holds the text without spaces for the checksum.
struct Prepared {
    bool decided;
    bool verdict;
    std::string digits;
};

Prepared PrepareFixedLength(std::string_view text, std::size_t length) {
    // Blankness is judged by Trim, which also drops control characters, but the length by
    // WithoutSpaces, which drops only spaces.
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return {true, true, {}};
    if (trimmed == "0") return {true, false, {}};
    std::string s = WithoutSpaces(text);
    if (s.size() != length) return {true, false, {}};
    return {false, false, std::move(s)};
}

}  // namespace

TCharSet CharSetOf(std::string_view chars) {
    TCharSet set;
    for (char c : chars) set.set(static_cast<unsigned char>(c));
    return set;
}

TCharSet CharRange(unsigned char first, unsigned char last) {
    TCharSet set;
    // The counter is unsigned rather than unsigned char, so a range ending at 255 stops instead of
    // wrapping.
    for (unsigned c = first; c <= last; ++c) set.set(c);
    return set;
}

const TCharSet& DigitChars() {
    static const TCharSet kDigits = CharRange('0', '9');
    return kDigits;
}

std::string KeepChars(std::string_view text, const TCharSet& keep) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (keep.test(static_cast<unsigned char>(c))) out += c;
    return out;
}

std::string RemoveSpaces(std::string& text) {
    std::erase(text, ' ');
    return text;
}

std::string TrimLeft(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && IsTrimmed(text[start])) ++start;
    return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0 && IsTrimmed(text[end - 1])) --end;
    return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) {
    std::size_t start = 0;
    std::size_t end = text.size();
    while (start < end && IsTrimmed(text[start])) ++start;
    while (end > start && IsTrimmed(text[end - 1])) --end;
    return std::string(text.substr(start, end - start));
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperChar(c);
    return out;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerChar(c);
    return out;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperChar(a[i]) != UpperChar(b[i])) return false;
    return true;
}

double PowerOf(int base, int exponent) {
    return std::exp(static_cast<double>(exponent) * std::log(static_cast<double>(base)));
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view pattern,
                             std::string_view replacement) {
    // An empty pattern would match at pos each time without advancing, so the text is returned
    // unchanged.
    if (pattern.empty()) return std::string(text);
    // UpperAscii keeps the length, so a match position in the folded text is the same position in
    // text, and the original letters between matches are kept.
    const std::string foldedText = UpperAscii(text);
    const std::string foldedPattern = UpperAscii(pattern);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t hit = foldedText.find(foldedPattern, pos);
        if (hit == std::string::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(replacement);
        // The search resumes after the match, so text put in by a replacement is never matched
        // again: "aXa" with pattern "x" and replacement "yy" gives "ayya".
        pos = hit + pattern.size();
    }
    if (pos < text.size()) out.append(text.substr(pos));
    return out;
}

bool IsValidTFN(std::string_view text) {
    static constexpr std::array<int, 7> kWeights7 = {10, 7, 8, 4, 6, 3, 1};
    static constexpr std::array<int, 8> kWeights8 = {10, 7, 8, 4, 6, 3, 5, 1};
    static constexpr std::array<int, 9> kWeights9 = {10, 7, 8, 4, 6, 3, 5, 2, 1};

    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return true;
    if (trimmed.front() == '0') return false;  // also covers "0"
    const std::string s = WithoutSpaces(text);
    // Text that does not parse at all gives -1 and goes on to the length and checksum tests.
    if (TextToInt64(s).value_or(-1) == 0) return false;  // e.g. "-000000"

    std::span<const int> weights;
    switch (s.size()) {
        case 7:
            weights = kWeights7;
            break;
        case 8:
            weights = kWeights8;
            break;
        case 9:
            weights = kWeights9;
            break;
        default:
            return false;
    }
    // For 123456782 the weights give 10+14+24+16+30+18+35+16+2 = 165 = 11 × 15, so it passes.
    return WeightedSum(s, weights) % 11 == 0;
}

bool IsValidABN(std::string_view text) {
    if (Trim(text).empty()) return true;
    const std::string digits = KeepChars(text, DigitChars());
    // KeepChars drops separators of any kind. A leading zero fails before the sum, and digits past
    // the eleventh are ignored.
    if (digits.size() < 11 || digits.front() == '0') return false;
    return AbnSum(digits) % 89 == 0;
}

bool IsValidACN(std::string_view text) {
    static constexpr std::array<int, 8> kWeights = {8, 7, 6, 5, 4, 3, 2, 1};
    const Prepared p = PrepareFixedLength(text, 9);
    if (p.decided) return p.verdict;
    const int sum = WeightedSum(p.digits, kWeights);
    const int check = DigitValue(p.digits[8]);
    // The check digit must bring the weighted sum of the first eight digits up to a multiple of
    // ten, so a sum of 0 never passes. For 123456780 the sum is 8+14+18+20+20+18+14+8 = 120,
    // remainder 0, so the check must be 0.
    if (sum <= 10) return sum + check == 10;
    const int r = sum % 10;
    return (r == 0 && check == 0) || r + check == 10;
}

bool IsValidDIN(std::string_view text) {
    if (Trim(text).empty()) return true;
    std::string digits = KeepChars(text, DigitChars());
    if (digits.size() < 9 || digits.size() > 11) return false;
    // For 123456789 the padded text is 00123456789 and the rotated one 89001234567. A zero in the
    // tenth padded position puts a 0 first in the rotated text and fails.
    digits = PadLeft(std::move(digits), 11);
    // The last two digits lead when the number is read as an ABN-style checksum.
    const std::string rotated = digits.substr(9, 2) + digits.substr(0, 9);
    if (rotated.front() == '0') return false;
    return AbnSum(rotated) % 89 == 0;
}

bool IsValidSFN(std::string_view text) {
    static constexpr std::array<int, 8> kWeights = {32, 16, 8, 4, 2, 1, 128, 64};
    const Prepared p = PrepareFixedLength(text, 9);
    if (p.decided) return p.verdict;
    // The check digit is the weighted sum modulo 11, with a remainder of 10 written as 0.
    const int r = WeightedSum(p.digits, kWeights) % 11;
    const int check = DigitValue(p.digits[8]);
    return (r == 10 && check == 0) || (r < 10 && r == check);
}

bool IsValidEGN(std::string_view text) {
    static constexpr std::array<int, 8> kWeights = {10, 7, 8, 4, 6, 3, 5, 1};
    const std::string trimmed = Trim(text);
    if (trimmed.empty()) return true;
    if (trimmed == "0") return false;
    const std::string s = WithoutSpaces(text);
    // Eight zeros would pass the modulo 11 test with a sum of 0, so they are rejected first.
    if (Trim(s) == "00000000" || s.size() != 8) return false;
    return WeightedSum(s, kWeights) % 11 == 0;
}

std::string FormatTFN(std::string_view text) {
    static constexpr std::array<std::size_t, 3> kGroups7 = {1, 3, 3};
    static constexpr std::array<std::size_t, 3> kGroups8 = {2, 3, 3};
    static constexpr std::array<std::size_t, 3> kGroups9 = {3, 3, 3};
    const std::string s = WithoutSpaces(text);
    // A length other than 7, 8 or 9 comes back with its spaces removed but ungrouped. An 8-digit
    // 12345678 becomes "12 345 678".
    switch (s.size()) {
        case 7:
            return JoinGroups(s, kGroups7);
        case 8:
            return JoinGroups(s, kGroups8);
        case 9:
            return JoinGroups(s, kGroups9);
        default:
            return s;
    }
}

std::string FormatABN(std::string_view text) {
    static constexpr std::array<std::size_t, 4> kGroups = {2, 3, 3, 3};
    // For 123456789, padding to 11 gives 00123456789 and the result "00 123 456 789".
    return FormatPadded(text, 11, kGroups);
}

std::string FormatDIN(std::string_view text) {
    static constexpr std::array<std::size_t, 4> kGroups = {2, 3, 3, 3};
    return FormatPadded(text, 11, kGroups);
}

std::string FormatACN(std::string_view text) {
    static constexpr std::array<std::size_t, 3> kGroups = {3, 3, 3};
    return FormatPadded(text, 9, kGroups);
}

std::string FormatSFN(std::string_view text) {
    // 123456789 becomes "1234 567 89".
    static constexpr std::array<std::size_t, 3> kGroups = {4, 3, 2};
    return FormatPadded(text, 9, kGroups);
}

std::string FormatEGN(std::string_view text) {
    static constexpr std::array<std::size_t, 3> kGroups = {3, 3, 2};
    // 1234567 is padded to 01234567 and becomes "012 345 67".
    return FormatPadded(text, 8, kGroups);
}

}  // namespace tn

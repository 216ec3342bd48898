/*
 * Exercises the string helpers: checksum validation and display formatting of six identifier
 * kinds, byte sets, and ASCII trimming, case folding, replacement and a power function. The
 * identifier kinds share one table of validator and formatter function pointers, so each
 * table-driven test covers every kind in one loop. The Rules and DisplayForms tests list per-kind
 * edge cases with a reason in each row. Blank text validates for every kind, while some kinds
 * reject leading zeros or an all-zero number even where the checksum alone would pass.
 */
#include "engine/text/StrProc.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tn {
namespace {

using Validator = bool (*)(std::string_view);
using Formatter = std::string (*)(std::string_view);

// One row per identifier kind. The example must validate, and its formatted form must validate and
// format to itself.
struct IdentifierKind {
    const char* name;
    Validator isValid;
    Formatter format;
    std::string example;     // a valid identifier
    std::string formatted;   // its display form
    bool everyDigitGuarded;  // the checksum catches a change of any one digit, not just the last
};

// The function-local static builds the table on first use, so it does not depend on the order in
// which static objects of other translation units are initialised.
const std::vector<IdentifierKind>& Kinds() {
    static const std::vector<IdentifierKind> kKinds = {
        {"TFN", IsValidTFN, FormatTFN, "142857006", "142 857 006", false},
        {"ABN", IsValidABN, FormatABN, "51824753281", "51 824 753 281", true},
        {"DIN", IsValidDIN, FormatDIN, "66260700070", "66 260 700 070", true},
        {"ACN", IsValidACN, FormatACN, "161803005", "161 803 005", false},
        {"SFN", IsValidSFN, FormatSFN, "577215002", "5772 150 02", false},
        {"EGN", IsValidEGN, FormatEGN, "44330006", "443 300 06", false},
    };
    return kKinds;
}

TEST(IdentifierTest, ExamplesPassAndFormat) {
    for (const auto& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(kind.isValid(kind.example));
        EXPECT_EQ(kind.format(kind.example), kind.formatted);
        // The display form is accepted as input again.
        EXPECT_TRUE(kind.isValid(kind.formatted));
        EXPECT_EQ(kind.format(kind.formatted), kind.formatted);
    }
}

TEST(IdentifierTest, ChangedDigitFails) {
    for (const auto& kind : Kinds()) {
        // Kinds whose checksum guards only the last digit have just that position varied.
        // Otherwise every position gets each of the nine other digits, e.g. 11 positions times 9
        // gives 99 altered ABN strings that must all fail.
        const std::size_t first = kind.everyDigitGuarded ? 0 : kind.example.size() - 1;
        for (std::size_t pos = first; pos < kind.example.size(); ++pos) {
            for (char digit = '0'; digit <= '9'; ++digit) {
                if (digit == kind.example[pos]) continue;
                std::string changed = kind.example;
                changed[pos] = digit;
                EXPECT_FALSE(kind.isValid(changed)) << kind.name << " " << changed;
            }
        }
    }
}

// Blank text, including tabs and line breaks, counts as valid for every kind, so an empty optional
// field passes the validators.
TEST(IdentifierTest, BlankTextIsAlwaysValid) {
    for (const auto& kind : Kinds()) {
        for (const char* blank : {"", "   ", "\t \r\n"}) {
            EXPECT_TRUE(kind.isValid(blank)) << kind.name << " '" << blank << "'";
        }
    }
}

struct ValidityCase {
    Validator isValid;
    const char* text;
    bool valid;
    const char* why;
};

TEST(IdentifierTest, Rules) {
    // TFN accepts 7, 8 or 9 digits with the weights named in the rows, e.g. 1234569 weighs to
    // 10+14+24+16+30+18+9 = 121. DIN reads 9 or 10 digits as 11 with leading zeros. ABN ignores
    // any separator and any digits past the eleventh. ACN, SFN and EGN need an exact length once
    // spaces are removed.
    const ValidityCase cases[] = {
        // TFN
        {IsValidTFN, " 142857006 ", true, "surrounding blanks trimmed"},
        {IsValidTFN, "1234569", true, "7 digits, weights 10 7 8 4 6 3 1"},
        {IsValidTFN, "12345677", true, "8 digits, weights 10 7 8 4 6 3 5 1"},
        {IsValidTFN, "123456", false, "6 digits"},
        {IsValidTFN, "1428570060", false, "10 digits"},
        {IsValidTFN, "012345630", false, "leading 0, checksum alone would pass"},
        {IsValidTFN, " 012345630", false, "leading 0 after trimming"},
        {IsValidTFN, "0", false, "zero"},
        {IsValidTFN, "-000000", false, "reads as the integer 0, checksum alone would pass"},
        {IsValidTFN, "+0000000", false, "reads as the integer 0"},
        {IsValidTFN, "14285700x", false, "non-digit counts as 0"},
        // ABN
        {IsValidABN, "51 824 753 281", true, "spaces ignored"},
        {IsValidABN, "51-824-753-281", true, "any separator ignored"},
        {IsValidABN, "518247532819", true, "digits after the 11th do not count"},
        {IsValidABN, "5182475328", false, "10 digits"},
        {IsValidABN, "01824753281", false, "leading 0"},
        {IsValidABN, "abc", false, "no digits but not blank"},
        // ACN
        {IsValidACN, "000000000", false, "sum 0 is not 10"},
        {IsValidACN, "0", false, "zero"},
        {IsValidACN, "000000019", true, "small sum: sum + check = 10"},
        {IsValidACN, "000000018", false, "small sum: sum + check = 9"},
        {IsValidACN, "110100000", true, "sum 20: remainder 0 with check 0"},
        {IsValidACN, "110100001", false, "sum 20: remainder 0 with check 1"},
        {IsValidACN, "16180300", false, "8 characters"},
        {IsValidACN, "1618030050", false, "10 characters"},
        // DIN
        {IsValidDIN, "123456735", true, "9 digits read as 00123456735"},
        {IsValidDIN, "00123456735", true, "the same number padded"},
        {IsValidDIN, "9876543211", true, "10 digits read as 09876543211"},
        {IsValidDIN, "12345673", false, "8 digits"},
        {IsValidDIN, "662607000700", false, "12 digits"},
        {IsValidDIN, "12345678905", false, "digit 10 is 0"},
        {IsValidDIN, "66-260-700-070", true, "separators ignored"},
        // SFN
        {IsValidSFN, "018123450", true, "remainder 10 with check 0"},
        {IsValidSFN, "018123451", false, "remainder 10 with check 1"},
        {IsValidSFN, "0", false, "zero"},
        {IsValidSFN, "57721500", false, "8 characters"},
        {IsValidSFN, "5772 150 02", true, "spaces removed"},
        // EGN
        {IsValidEGN, "00000000", false, "all zeros"},
        {IsValidEGN, "0", false, "zero"},
        {IsValidEGN, "4433006", false, "7 characters"},
        {IsValidEGN, "443300060", false, "9 characters"},
        {IsValidEGN, " 443 300 06 ", true, "spaces removed"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.isValid(c.text), c.valid) << "'" << c.text << "': " << c.why;
    }
}

// Most formatters strip spaces, left-pad with zeros to full length and drop characters past it,
// while blank input gives an empty string. FormatTFN instead leaves lengths other than 7 to 9
// unspaced. Only spaces are stripped, so in the EGN row the tab counts as one character.
TEST(IdentifierTest, DisplayForms) {
    const struct {
        Formatter format;
        const char* text;
        const char* expected;
    } cases[] = {
        {FormatABN, "123", "00 000 000 123"},
        {FormatABN, "", ""},
        {FormatABN, "   ", ""},
        {FormatABN, "518247532819", "51 824 753 281"},  // extra characters dropped
        {FormatTFN, "12345", "12345"},
        {FormatTFN, "1 2345", "12345"},
        {FormatTFN, "1234569", "1 234 569"},
        {FormatTFN, "12345677", "12 345 677"},
        {FormatTFN, "1428570060", "1428570060"},
        {FormatDIN, "123456735", "00 123 456 735"},
        {FormatACN, "1234", "000 001 234"},
        {FormatACN, "1234567890", "123 456 789"},
        {FormatSFN, "1", "0000 000 01"},
        {FormatEGN, "44 33 00 06", "443 300 06"},
        {FormatEGN, "\t1", "000 000 \t1"},  // only spaces are removed
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.format(c.text), c.expected) << "'" << c.text << "'";
    }
}

// KeepChars keeps the bytes found in the set, in their original order. A reversed range gives an
// empty set, and CharRange(0, 255) fills all of it.
TEST(CharSetTest, KeepChars) {
    EXPECT_EQ(KeepChars("", DigitChars()), "");
    EXPECT_EQ(KeepChars("a1-b2 c3", DigitChars()), "123");
    EXPECT_EQ(KeepChars("no digits", DigitChars()), "");

    const TCharSet letters = CharRange('A', 'Z') | CharRange('a', 'z') | CharSetOf("\xE9");
    EXPECT_EQ(KeepChars("Caf\xE9 42!", letters), "Caf\xE9");
    // The string_view length is given so the NUL byte is part of the set, and the result must keep
    // that NUL.
    EXPECT_EQ(KeepChars(std::string("a\0b", 3), CharSetOf(std::string_view("\0", 1))),
              std::string(1, '\0'));
    EXPECT_TRUE(CharRange('z', 'a').none());
    EXPECT_TRUE(CharRange(0, 255).all());
}

// RemoveSpaces edits its argument in place and returns it. Only the space character goes, so the
// tab stays.
TEST(TextTest, RemoveSpacesModifiesArgumentAndReturnsIt) {
    std::string text = " 12 34\t5 ";
    EXPECT_EQ(RemoveSpaces(text), "1234\t5");
    EXPECT_EQ(text, "1234\t5");

    std::string blanks = "    ";
    EXPECT_EQ(RemoveSpaces(blanks), "");
    EXPECT_EQ(blanks, "");
}

// Every byte from 0 up to 32 counts as blank on either side. Bytes above 127, such as A0, are
// kept.
TEST(TextTest, TrimRemovesBytesUpTo32) {
    EXPECT_EQ(Trim(" \t\r\n\x01 a b \x1F "), "a b");
    EXPECT_EQ(TrimLeft(" \t a "), "a ");
    EXPECT_EQ(TrimRight(" a \r\n"), " a");
    EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");  // no-break space is not a control character
    EXPECT_EQ(Trim(""), "");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(TrimLeft("   "), "");
    EXPECT_EQ(TrimRight("   "), "");
}

// Folding changes only A-Z and a-z. The ASCII punctuation next to the letters and all bytes above
// 127 are left as they are.
TEST(TextTest, AsciiCaseFolding) {
    EXPECT_EQ(UpperAscii("abc xyz 09 @[`{ \xE9"), "ABC XYZ 09 @[`{ \xE9");
    EXPECT_EQ(LowerAscii("ABC XYZ \xC9"), "abc xyz \xC9");
    EXPECT_TRUE(SameTextAscii("NorvikCentral.exe", "NORVIKCENTRAL.EXE"));
    EXPECT_FALSE(SameTextAscii("\xE9", "\xC9"));  // é and É differ: ASCII folding only
    EXPECT_FALSE(SameTextAscii("abc", "abcd"));
    EXPECT_FALSE(SameTextAscii("@", "`"));  // differ by the case bit but are not letters
    EXPECT_TRUE(SameTextAscii("", ""));
}

// Matching ignores ASCII case only. It scans left to right without overlaps and never rescans
// inserted text. Regex-like characters in the pattern and the replacement are taken literally.
TEST(TextTest, ReplaceAllNoCase) {
    const struct {
        const char* text;
        const char* pattern;
        const char* replacement;
        const char* expected;
    } cases[] = {
        {"01/07/2008", "/", "", "01072008"},
        {"Hello hello HELLO", "hELLo", "x", "x x x"},
        {"aaaa", "aa", "b", "bb"},     // left to right, no overlap
        {"aaa", "a", "aa", "aaaaaa"},  // replacements are not searched again
        {"abc", "", "x", "abc"},       // empty pattern: unchanged
        {"abc", "abcd", "x", "abc"},   // pattern longer than text
        {"", "a", "x", ""},
        {"caf\xC9 caf\xE9", "CAF\xC9", "-", "- caf\xE9"},  // non-ASCII letters compared exactly
        {"x^ABCy", "^abc", "[^ABC]", "x[^ABC]y"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplaceAllNoCase(c.text, c.pattern, c.replacement), c.expected)
            << "'" << c.text << "' '" << c.pattern << "'";
    }
}

TEST(TextTest, PowerOf) {
    // exp(n ln b) is close to, not always exactly, the power; callers round what they scale.
    EXPECT_EQ(PowerOf(10, 0), 1.0);
    const struct {
        int base;
        int exponent;
        double expected;
    } cases[] = {{10, 2, 100.0}, {10, -2, 0.01}, {2, 10, 1024.0}, {10, 5, 100000.0}, {10, 1, 10.0}};
    for (const auto& c : cases) {
        // The tolerance is relative, 1e-13 of the expected value, e.g. within 1e-11 for 100 and
        // 1e-15 for 0.01.
        EXPECT_NEAR(PowerOf(c.base, c.exponent), c.expected, c.expected * 1e-13)
            << c.base << "^" << c.exponent;
    }
}

}  // namespace
}  // namespace tn

/*
 * Tests the data-type format checks that field validation uses. CheckDataType picks a type's rule
 * through DataTypeCheck and returns true when the value fails, filling in the rule's code and
 * message. The RuleVn routines append their message to a caller's target string. The tests also
 * cover the byte tables behind the text classes, CheckMaxLength for V7, and ParseDate8's day
 * numbering. Each test walks a table and prints the offending value on a mismatch. The data type
 * enumeration is stepped as the integers 0 to 15, and -1 and 16 are expected to raise.
 */
#include "engine/validation/rules/FieldFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/Errors.h"

namespace tn {
namespace {

using T = TATODataType;

// Narrows each int to a char, so bytes above 127 such as 0xE9 or 0x80 can go into test values
// without escape sequences in string literals.
std::string Bytes(std::initializer_list<int> codes) {
    std::string text;
    for (int c : codes) text.push_back(static_cast<char>(c));
    return text;
}

// The code and the exact message of every data type's check, for the description "Desc".
TEST(CheckDataType, GivesEachTypesCodeAndMessageEndingInCarriageReturn) {
    // `failing` must fail its type; `code` and `message` are exactly what CheckDataType must
    // report. FreeText has an empty code and a message with neither description nor trailing
    // carriage return, and V71's message carries no description.
    struct Case {
        T type;
        const char* failing;
        const char* code;
        const char* message;
    };
    const Case cases[] = {
        {T::Integer, "12a", "V44", "V44 - Invalid integer field (Desc)\r"},
        {T::NameText, "a*b", "V42", "V42 - Invalid name text characters (Desc)\r"},
        {T::AddressText, "1, Main St", "V71", "V71 - Invalid address text characters\r"},
        {T::RstdNameText, "Smith.", "V15",
         "V15 - Invalid restricted name text characters (Desc)\r"},
        {T::Text, "#1", "V9", "V9 - Invalid text characters (Desc)\r"},
        {T::Question, "y", "V43",
         "V43 - Value for data type Question (Desc) is not [Y, N, NULL]\r"},
        {T::Date8, "31042008", "V11",
         "V11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a valid "
         "date (Desc)\r"},
        {T::FreeText, "a~b", "", "Free text cannot contain the characters ^ and ~"},
        {T::Dollar, "1234.50", "V23",
         "V23 - Value for data type $ is not in the form nnnnnnnn where n is a digit 0-9 "
         "(Desc)\r"},
        {T::DollarL, "/L", "V40",
         "V40 - Value for data type $/L is not in the form nnnnnnnn with optional /L appended "
         "(Desc)\r"},
        {T::DollarC, "1234", "V38",
         "V38 - Value for data type $c is not in the form nnnnnnnn.nn where n is a digit 0-9 "
         "(Desc)\r"},
        {T::Time4, "2460", "V12",
         "V12 - Value for data type Time4 is not in the format of HHMM (Desc)\r"},
        {T::Dec2, "12.5", "V13",
         "V13 - Value for data type Dec2 is not in the format nnnnnnnn.nn (Desc)\r"},
        {T::Dec3, "1.23", "V14",
         "V14 - Value for data type Dec3 is not in the format n.nnn (Desc)\r"},
        {T::Dec4, "1.234", "V37",
         "V37 - Value for data type Dec4 is not in the format nnnn.nnnn (Desc)\r"},
        {T::Dec5, "1.2345", "V31",
         "V31 - Value for data type Dec5 is not in the format n.nnnnn  (Desc)\r"},
    };
    // Both outputs start as "stale", so each expectation also proves CheckDataType overwrites them
    // rather than appending.
    for (const Case& c : cases) {
        std::string message = "stale";
        std::string code = "stale";
        EXPECT_TRUE(CheckDataType("Desc", c.failing, c.type, message, code)) << c.failing;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(message, c.message);
        // The code held in the DataTypeCheck entry must equal the one CheckDataType reports, tying
        // the lookup table to the reporting path.
        EXPECT_EQ(DataTypeCheck(c.type).Code, c.code);
    }
}

TEST(CheckDataType, EmptyValuePassesWithoutCodeForEveryType) {
    // Steps through every enumeration value from 0 to 15; the same bounds are used by
    // UnknownDataTypeRaises, where -1 and 16 must throw.
    for (int t = 0; t <= 15; ++t) {
        std::string message = "stale";
        std::string code = "stale";
        EXPECT_FALSE(CheckDataType("Desc", "", static_cast<T>(t), message, code)) << t;
        EXPECT_EQ(code, "");
        EXPECT_EQ(message, "");
        // The routines themselves pass an empty value too, so a V edit such as V11 may run on
        // an absent field.
        std::string target;
        // The rule is called as (value, description, target, addLineBreak). It returns false for a
        // pass and must leave the target untouched even with a line break requested.
        EXPECT_FALSE(DataTypeCheck(static_cast<T>(t)).Rule("", "Desc", target, true)) << t;
        EXPECT_EQ(target, "");
    }
}

TEST(CheckDataType, PassingValueGivesCodeAndNoMessage) {
    std::string message = "stale";
    std::string code;
    // "-5" is a valid Integer, so the call returns false and the message is cleared from "stale".
    // Unlike an empty value, the code is still set to V44.
    EXPECT_FALSE(CheckDataType("Quantity", "-5", T::Integer, message, code));
    EXPECT_EQ(code, "V44");
    EXPECT_EQ(message, "");
}

TEST(CheckDataType, UnknownDataTypeRaises) {
    // -1 and 16 sit one step outside the 0 to 15 range accepted above.
    for (int t : {-1, 16}) {
        std::string message;
        std::string code;
        try {
            CheckDataType("Desc", "1", static_cast<T>(t), message, code);
            // Reached only when CheckDataType returns normally instead of throwing ETaxError.
            ADD_FAILURE() << "no exception for " << t;
        } catch (const ETaxError& e) {
            EXPECT_STREQ(e.what(), "Unknown ATO data type");
        }
    }
}

// Which values each data type's predicate accepts.
TEST(DataTypeChecks, AcceptAndRejectValues) {
    // `fails` is the expected return of CheckDataType: true when the value must be rejected.
    struct Case {
        T type;
        std::string value;
        bool fails;
    };
    // Integer bounds traced: 9223372036854775807 is the largest signed 64-bit value and passes,
    // while one more fails. Date8 "29021900" fails because 1900 is divisible by 100 but not 400,
    // whereas "29022000" passes.
    const Case cases[] = {
        // INTEGER: optional sign and decimal digits, within 64 bits.
        {T::Integer, "-5", false},
        {T::Integer, "+5", false},
        {T::Integer, "0012", false},
        {T::Integer, "9223372036854775807", false},
        {T::Integer, "-9223372036854775808", false},
        {T::Integer, "9223372036854775808", true},
        {T::Integer, "12a", true},
        {T::Integer, "1.0", true},
        {T::Integer, " 5", true},
        {T::Integer, "5 ", true},
        {T::Integer, "-", true},
        {T::Integer, "+", true},
        {T::Integer, "+-5", true},
        {T::Integer, "--5", true},
        {T::Integer, "0x1F", true},
        // Character classes (the full tables are checked byte by byte below).
        {T::NameText, "O'Brien & Sons (NSW) #2 [a] {b} | \\ _ ` ~x", true},
        {T::NameText, "O'Brien & Sons (NSW) #2 [a] {b} | \\ _ `", false},
        {T::NameText, "Caf" + Bytes({0xE9}), true},
        {T::AddressText, "12/3 Smith St (Rear) & Co - O'Neil", false},
        {T::AddressText, "12/3 Smith St.", true},
        {T::RstdNameText, "Mary-Anne O'Neil 2", false},
        {T::RstdNameText, "Mary_Anne", true},
        {T::Text, "Hi, \"you\" $5 %*! (a-b.c/d) :;=?@ [x]", false},
        {T::Text, "a+b", true},
        {T::Text, "a\tb", true},
        {T::Text, Bytes({'a', 0x80}), true},
        // QUESTION: exactly Y or N.
        {T::Question, "Y", false},
        {T::Question, "N", false},
        {T::Question, "y", true},
        {T::Question, "YES", true},
        // DATE8: eight digits naming an existing date, leap years by the Gregorian rule.
        {T::Date8, "29022008", false},
        {T::Date8, "29022000", false},
        {T::Date8, "01010001", false},
        {T::Date8, "31129999", false},
        {T::Date8, "30121899", false},
        {T::Date8, "29022007", true},
        {T::Date8, "29021900", true},
        {T::Date8, "00000000", true},
        {T::Date8, "01010000", true},
        {T::Date8, "31042008", true},
        {T::Date8, "01132008", true},
        {T::Date8, "1/1/2008", true},
        {T::Date8, "0101200", true},
        {T::Date8, "010120080", true},
        {T::Date8, "+1012008", true},
        // FREE TEXT: anything but ^ and ~.
        {T::FreeText, "a#*+<>{}", false},
        {T::FreeText, "a^b", true},
        // $: digits only.
        {T::Dollar, "1234", false},
        {T::Dollar, "0", false},
        {T::Dollar, "1234.50", true},
        {T::Dollar, "1234/L", true},
        {T::Dollar, "-5", true},
        {T::Dollar, ".", true},
        {T::Dollar, "12a", true},
        // $/L: digits with an optional "/L".
        {T::DollarL, "1234/L", false},
        {T::DollarL, "1234", false},
        {T::DollarL, "/L", true},
        {T::DollarL, "1234/l", true},
        {T::DollarL, "1234/L ", true},
        {T::DollarL, "12.5/L", true},
        {T::DollarL, "12/L/L", true},
        // $C: digits, a point and two cents.
        {T::DollarC, "1234.50", false},
        {T::DollarC, "0.05", false},
        {T::DollarC, "1234", true},
        {T::DollarC, ".50", true},
        {T::DollarC, "1234.5", true},
        {T::DollarC, "12.500", true},
        {T::DollarC, "1.2.30", true},
        {T::DollarC, "12.5x", true},
        // TIME4: HHMM, minute below 60, hour unbounded.
        {T::Time4, "2500", false},
        {T::Time4, "0000", false},
        {T::Time4, "2359", false},
        {T::Time4, "2460", true},
        {T::Time4, "123", true},
        {T::Time4, "12345", true},
        {T::Time4, "ab12", true},
        {T::Time4, "12ab", true},
        {T::Time4, "-100", true},
        // DECn: digits, one point not first, exactly n places.
        {T::Dec2, "12.50", false},
        {T::Dec2, "0.00", false},
        {T::Dec2, "12", true},
        {T::Dec2, "12.5", true},
        {T::Dec2, ".50", true},
        {T::Dec2, "12.500", true},
        {T::Dec2, "-1.50", true},
        {T::Dec2, "1.2.50", true},
        {T::Dec2, "1a.50", true},
        {T::Dec3, "1.234", false},
        {T::Dec3, "1.23", true},
        {T::Dec4, "1234.5678", false},
        {T::Dec4, "1234.567", true},
        {T::Dec5, "1.23456", false},
        {T::Dec5, "1.2345", true},
    };
    // Every row runs through the same call with description "Desc". The failure output names the
    // type through DataTypeName and quotes the value so blanks are visible.
    for (const Case& c : cases) {
        std::string message;
        std::string code;
        EXPECT_EQ(CheckDataType("Desc", c.value, c.type, message, code), c.fails)
            << DataTypeName(c.type) << " \"" << c.value << "\"";
        // A message is produced exactly when the value fails, never for a pass.
        EXPECT_EQ(message.empty(), !c.fails) << c.value;
    }
}

// Each character class, byte by byte against its definition.
TEST(CharacterClasses, MatchTheirDefinitionsOnEveryByte) {
    // `letters` also holds the ten digits, since every class below admits them.
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    struct Case {
        const char* name;
        const TCharClass& chars;
        std::string allowed;
    };
    // The name class is every byte from 32 to 125 except "*+,<>^". Byte 126 '~' falls past the
    // upper bound, which is why the NameText row ending in "~x" fails.
    std::string name;
    for (int c = 32; c <= 125; ++c) {
        if (std::string_view("*+,<>^").find(static_cast<char>(c)) == std::string_view::npos) {
            name.push_back(static_cast<char>(c));
        }
    }
    // Each class must be true for exactly the bytes of its allowed string and false for all
    // others, including control bytes 0 to 31 and bytes 126 to 255.
    const Case cases[] = {
        {"name", NameTextChars(), name},
        {"address", AddressTextChars(), letters + " &'()-/"},
        {"restricted name", RestrictedNameTextChars(), letters + " '-"},
        {"text", TextChars(), letters + " !\"$%&'()*,-./:;=?@[]"},
    };
    for (const Case& c : cases) {
        for (int b = 0; b < 256; ++b) {
            const bool expected = c.allowed.find(static_cast<char>(b)) != std::string::npos;
            // TCharClass is indexed by the byte value as size_t and yields true when the byte is
            // allowed.
            EXPECT_EQ(c.chars[static_cast<std::size_t>(b)], expected) << c.name << " byte " << b;
        }
    }
}

TEST(FormatRules, CarryTheDescriptionAndHonourAddLineBreak) {
    // As a V edit (V11 listed on a field) the routine runs without a line break and appends.
    std::string target = "x";
    // The target starts as "x" and is appended to rather than replaced. With addLineBreak false,
    // no carriage return follows the message.
    EXPECT_TRUE(RuleV11("1/1/2008", "Date declaration made", target, false));
    EXPECT_EQ(target,
              "xV11 - Value for data type Date8 is not in the format DDMMCCYY or it is not a "
              "valid date (Date declaration made)");

    target.clear();
    // With addLineBreak true, the message ends in "\r", the same form CheckDataType produces.
    EXPECT_TRUE(RuleV44("12a", "Quantity", target, true));
    EXPECT_EQ(target, "V44 - Invalid integer field (Quantity)\r");

    // V71 has no description; free text has neither code nor description.
    target.clear();
    EXPECT_TRUE(RuleV71("a,b", "Street", target, false));
    EXPECT_EQ(target, "V71 - Invalid address text characters");
    target.clear();
    EXPECT_TRUE(RuleFreeText("^", "Notes", target, true));
    EXPECT_EQ(target, "Free text cannot contain the characters ^ and ~\r");

    target = "kept";
    // A valid date returns false and leaves the existing target text as it was.
    EXPECT_FALSE(RuleV11("29022008", "Date declaration made", target, true));
    EXPECT_EQ(target, "kept");
}

TEST(CheckMaxLength, ReportsV7WhenValueIsLongerThanLength) {
    struct Case {
        std::string_view value;
        int length;
        bool addLineBreak;
        const char* expected;
    };
    // An empty `expected` means no report. A length of 0 turns the check off, so "DJX" passes even
    // though it has three characters.
    const Case cases[] = {
        {"DJX", 2, true, "V7 - Maximum field length of 2 exceeded (Form type)\r"},
        {"DJX", 2, false, "V7 - Maximum field length of 2 exceeded (Form type)"},
        {"123456789012", 11, true, "V7 - Maximum field length of 11 exceeded (Form type)\r"},
        {"DJ", 2, true, ""},
        {"", 2, true, ""},
        {"DJX", 0, true, ""},  // no length check
    };
    for (const Case& c : cases) {
        std::string target;
        EXPECT_EQ(CheckMaxLength("Form type", c.value, c.length, c.addLineBreak, target),
                  *c.expected != '\0')
            << c.value << " " << c.length;
        EXPECT_EQ(target, c.expected);
    }
    // The over-long form type is still valid TEXT: only V7 is reported.
    std::string message;
    std::string code;
    // V7 and the TEXT format check are independent, so a value can exceed its length and still be
    // valid TEXT.
    EXPECT_FALSE(CheckDataType("Form type", "DJX", T::Text, message, code));
}

TEST(ParseDate8, CountsDaysFrom30December1899) {
    struct Case {
        const char* text;
        int day;
    };
    // Day 0 is 30 December 1899. Trace: 31 December 1899 is 1, 1 January 1900 is 2, and 28
    // February 1900 is 2 + 31 + 27 = 60. Because 1900 is not a leap year, 1 March follows as 61.
    // Earlier dates count negative, and empty, malformed or non-existent dates give 0.
    const Case cases[] = {
        {"30121899", 0},
        {"31121899", 1},
        {"01011800", -36522},
        {"28021900", 60},
        {"01031900", 61},  // 1900 has no 29 February
        {"01012000", 36526},
        {"29022008", 39507},
        {"01010001", -693593},
        {"31129999", 2958465},
        // Unreadable dates read as day 0.
        {"", 0},
        {"0101200", 0},
        {"010120080", 0},
        {"29022007", 0},
        {"29021900", 0},
        {"00012008", 0},
        {"01002008", 0},
        {"01010000", 0},
        {"31042008", 0},
        {"ab012008", 0},
        {"-1012008", 0},
    };
    // The text of a mismatching case is streamed with the failure so the row can be found.
    for (const Case& c : cases) EXPECT_EQ(ParseDate8(c.text), c.day) << c.text;
}

// 2008 is a leap year, so its length is 366 days. 146097 is the day count of 400 Gregorian years:
// 400 × 365 plus 97 leap days.
TEST(ParseDate8, DayNumbersAreConsecutiveAcrossMonthAndYearEnds) {
    EXPECT_EQ(ParseDate8("01032008") - ParseDate8("29022008"), 1);
    EXPECT_EQ(ParseDate8("01032007") - ParseDate8("28022007"), 1);
    EXPECT_EQ(ParseDate8("01012008") - ParseDate8("31122007"), 1);
    EXPECT_EQ(ParseDate8("01012009") - ParseDate8("01012008"), 366);
    EXPECT_EQ(ParseDate8("01012401") - ParseDate8("01012001"), 146097);
}

}  // namespace
}  // namespace tn

/*
 * Provides the low-level format tests for ATO field values. These are byte-indexed character
 * classes, integer, decimal and amount parsers, and date arithmetic that turns a DDMMCCYY text
 * into a day number counted from 30 December 1899. Each per-type rule routine pairs one of these
 * tests with ReportIf or ReportDescribed. DataTypeCheck maps a TATODataType to its code, rule and
 * line-break flag through a table indexed by the enum's value. CheckDataType runs that entry on
 * one value, while CheckMaxLength reports V7 by itself.
 */
#include "engine/validation/rules/FieldFormat.h"

#include <charconv>

#include "engine/text/Errors.h"
#include "engine/validation/rules/ReportIf.h"

namespace tn {
namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Adds every digit and ASCII letter to the given punctuation. No byte above 127 is set, so
// non-ASCII text fails every class built here.
constexpr TCharClass ClassOf(std::string_view punctuation) {
    TCharClass chars{};
    for (char c : punctuation) chars[static_cast<unsigned char>(c)] = true;
    for (int c = '0'; c <= '9'; ++c) chars[static_cast<std::size_t>(c)] = true;
    for (int c = 'A'; c <= 'Z'; ++c) chars[static_cast<std::size_t>(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c) chars[static_cast<std::size_t>(c)] = true;
    return chars;
}

constexpr TCharClass NameClass() {
    TCharClass chars{};
    // Allows printable ASCII from space to '}', which leaves out '~' (126). The six listed signs
    // are then removed again.
    for (int c = 32; c <= 125; ++c) chars[static_cast<std::size_t>(c)] = true;
    for (char c : std::string_view("*+,<>^")) chars[static_cast<unsigned char>(c)] = false;
    return chars;
}

constexpr TCharClass kNameText = NameClass();
constexpr TCharClass kAddressText = ClassOf(" &'()-/");
constexpr TCharClass kRestrictedNameText = ClassOf(" '-");
constexpr TCharClass kText = ClassOf(" !\"$%&'()*,-./:;=?@[]");

// These assertions pin the class boundaries at compile time, so an edit to the lists that moves
// them stops the build.
static_assert(kNameText['}'] && !kNameText['~'] && !kNameText['^'] && kNameText['\\']);
static_assert(!kText['#'] && !kText['+'] && kText['[']);

constexpr bool IsLeapYear(int year) {
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be 1-12, or kDays is indexed out of range. IsCalendarDate checks the month before
    // it calls this.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1 March of year 0 of the proleptic Gregorian calendar to the date.
constexpr int DaysFromMarchYear0(int year, int month, int day) {
    const int y = month <= 2 ? year - 1 : year;  // years start in March: leap day last
    // Floor division for negative years: for y = -1 this gives (-1 - 399) / 400 = -1, not 0.
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // (month + 9) % 12 numbers March as 0 through February as 11, and (153 * m + 2) / 5 gives the
    // days before that month. January has m = 10, and (1530 + 2) / 5 = 306, the days from March to
    // December.
    const int dayOfYear = (153 * ((month + 9) % 12) + 2) / 5 + day - 1;
    // Counts 365 days a year plus a leap day every fourth year, less every hundredth. The
    // four-hundredth comes back through era, since 146097 is the number of days in 400 years.
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// Every day number is taken relative to this, so 30 December 1899 is day 0. That is also what
// ParseDate8 returns for an unreadable text.
constexpr int kDay0 = DaysFromMarchYear0(1899, 12, 30);

static_assert(DaysFromMarchYear0(1800, 1, 1) - kDay0 == -36522);
static_assert(DaysFromMarchYear0(1900, 3, 1) - kDay0 == 61);

// A check whose message ends with the field's description in parentheses. head ends in "(".
bool ReportDescribed(bool failed, std::string_view head, std::string_view description,
                     std::string& target, bool addLineBreak) {
    if (!failed) return false;
    std::string message;
    // Reserves room for the head, the description and the closing parenthesis, so the message is
    // built in one allocation.
    message.reserve(head.size() + description.size() + 1);
    message.append(head).append(description).push_back(')');
    return ReportIf(true, addLineBreak, message, target);
}

// A fixed-width part of a text (hour, minute, day, ...) as a number; -1 when it does not
// convert, which every caller rejects as it rejects any negative number.
int PartValue(std::string_view part) {
    std::int64_t number = 0;
    // A part that ParseInt64 rejects, such as "1a" or " 5", gives -1.
    if (!ParseInt64(part, number) || number > 9999) return -1;
    return static_cast<int>(number);
}

// Reads a DDMMCCYY text into an existing date; false when it is not 8 characters, a part does
// not convert, or the date does not exist.
bool ReadDate8(std::string_view text, int& year, int& month, int& day) {
    if (text.size() != 8) return false;
    day = PartValue(text.substr(0, 2));
    month = PartValue(text.substr(2, 2));
    year = PartValue(text.substr(4, 4));
    // Checking that the date really exists rejects "29022001": 2001 is not a leap year, so
    // February has only 28 days.
    return IsCalendarDate(year, month, day);
}

}  // namespace

bool ParseInt64(std::string_view text, std::int64_t& number) {
    std::string_view digits = text;
    // from_chars takes a leading "-" itself but no "+"; after a "+" a digit must follow.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // Rejects "+" alone and "+-5" here, because from_chars would otherwise accept the "-5".
        if (digits.empty() || !IsDigit(digits.front())) return false;
    }
    std::int64_t result = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, result, 10);
    // An empty text, a value outside int64 (result_out_of_range) or trailing characters such as
    // "12x" fail. number is written only on success.
    if (ec != std::errc() || ptr != end) return false;
    number = result;
    return true;
}

const TCharClass& NameTextChars() {
    return kNameText;
}
const TCharClass& AddressTextChars() {
    return kAddressText;
}
const TCharClass& RestrictedNameTextChars() {
    return kRestrictedNameText;
}
const TCharClass& TextChars() {
    return kText;
}

bool AllCharsIn(std::string_view value, const TCharClass& allowed) {
    for (char c : value) {
        // Indexed as unsigned char, so bytes above 127 read slots 128-255 instead of a negative
        // index. An empty value passes.
        if (!allowed[static_cast<unsigned char>(c)]) return false;
    }
    return true;
}

bool IsIntegerValue(std::string_view value) {
    std::int64_t number = 0;
    // Accepts a sign, as in "+12" or "-3", but no point and no spaces.
    return ParseInt64(value, number);
}

bool IsQuestionValue(std::string_view value) {
    // Case-sensitive: "y" fails.
    return value == "Y" || value == "N";
}

bool IsDate8Value(std::string_view value) {
    if (value.size() != 8) return false;
    // Only digits may appear, so a signed part such as "+1" in the day position is refused before
    // the parts are converted.
    for (char c : value) {
        if (!IsDigit(c)) return false;
    }
    int year = 0, month = 0, day = 0;
    return ReadDate8(value, year, month, day);
}

bool IsTime4Value(std::string_view value) {
    if (value.size() != 4) return false;
    const int hour = PartValue(value.substr(0, 2));
    const int minute = PartValue(value.substr(2, 2));
    // The minute must be 00-59. A part that does not convert gives -1 and fails.
    return hour >= 0 && minute >= 0 && minute < 60;
}

bool IsDecimalValue(std::string_view value, int places) {
    const std::size_t point = value.find('.');
    // Requires exactly one point, and not in first place: ".50" and "12" both fail.
    if (point == std::string_view::npos || point == 0) return false;
    if (value.find('.', point + 1) != std::string_view::npos) return false;
    for (char c : value) {
        if (!IsDigit(c) && c != '.') return false;
    }
    // The digits after the point must number exactly places. With places 2, "12.34" has its point
    // at 2 and size 5, and 5 - 2 - 1 = 2, so it passes. "12.3" fails.
    return value.size() - point - 1 == static_cast<std::size_t>(places);
}

bool IsAmountValue(std::string_view value, bool allowSlashL, bool requireCents) {
    std::size_t point = std::string_view::npos;
    std::size_t stop = 0;
    // Scans the leading run of digits and points. stop ends at the first other character, which
    // may only start a trailing "/L".
    for (; stop < value.size(); ++stop) {
        const char c = value[stop];
        if (c == '.') {
            if (point != std::string_view::npos) return false;
            point = stop;
        } else if (!IsDigit(c)) {
            break;
        }
    }
    if (stop == 0) return false;  // the first character is neither a digit nor "."
    // Whole-dollar types refuse any point at all.
    if (!requireCents && point != std::string_view::npos) return false;
    if (requireCents &&
        (point == std::string_view::npos || point == 0 || value.size() - point - 1 != 2)) {
        return false;
    }
    // "1234/L" stops at 4 with "/L" left over, which is accepted only when allowSlashL is set.
    // "12/X" always fails.
    if (stop < value.size()) return allowSlashL && value.substr(stop) == "/L";
    return true;
}

bool IsFreeTextValue(std::string_view value) {
    return value.find_first_of("^~") == std::string_view::npos;
}

bool IsCalendarDate(int year, int month, int day) {
    // The short-circuit order matters: month is range-checked before DaysInMonth indexes its
    // table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

int CalendarDayNumber(int year, int month, int day) {
    // 1 March 1900 gives 61 and 1 January 1800 gives -36522, as the assertions above check.
    return DaysFromMarchYear0(year, month, day) - kDay0;
}

int ParseDate8(std::string_view text) {
    int year = 0, month = 0, day = 0;
    // An unreadable text returns 0, the same number as the real date 30 December 1899.
    return ReadDate8(text, year, month, day) ? CalendarDayNumber(year, month, day) : 0;
}

bool RuleV44(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    // An empty value passes, and a signed value such as "-5" counts as an integer.
    return ReportDescribed(!value.empty() && !IsIntegerValue(value),
                           "V44 - Invalid integer field (", description, target, addLineBreak);
}

bool RuleV42(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    // An empty value passes, because AllCharsIn accepts it.
    return ReportDescribed(!AllCharsIn(value, kNameText), "V42 - Invalid name text characters (",
                           description, target, addLineBreak);
}

bool RuleV71(std::string_view value, std::string_view /*description*/, std::string& target,
             bool addLineBreak) {
    // The description is not used, so this message does not name the field.
    return ReportIf(!AllCharsIn(value, kAddressText), addLineBreak,
                    "V71 - Invalid address text characters", target);
}

bool RuleV15(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!AllCharsIn(value, kRestrictedNameText),
                           "V15 - Invalid restricted name text characters (", description, target,
                           addLineBreak);
}

bool RuleV9(std::string_view value, std::string_view description, std::string& target,
            bool addLineBreak) {
    return ReportDescribed(!AllCharsIn(value, kText), "V9 - Invalid text characters (", description,
                           target, addLineBreak);
}

bool RuleV43(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    // Only the exact texts Y and N, or an empty value, pass. The description sits inside the
    // message rather than at its end, so ReportDescribed does not fit here.
    if (value.empty() || IsQuestionValue(value)) return false;
    std::string message = "V43 - Value for data type Question (";
    message.append(description).append(") is not [Y, N, NULL]");
    return ReportIf(true, addLineBreak, message, target);
}

bool RuleV11(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!value.empty() && !IsDate8Value(value),
                           "V11 - Value for data type Date8 is not in the format DDMMCCYY or it "
                           "is not a valid date (",
                           description, target, addLineBreak);
}

bool RuleFreeText(std::string_view value, std::string_view /*description*/, std::string& target,
                  bool addLineBreak) {
    return ReportIf(!IsFreeTextValue(value), addLineBreak,
                    "Free text cannot contain the characters ^ and ~", target);
}

bool RuleV23(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    // Digits only: "1234" passes, and "12.00" fails on the point.
    return ReportDescribed(
        !value.empty() && !IsAmountValue(value, false, false),
        "V23 - Value for data type $ is not in the form nnnnnnnn where n is a digit 0-9 (",
        description, target, addLineBreak);
}

bool RuleV40(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!value.empty() && !IsAmountValue(value, true, false),
                           "V40 - Value for data type $/L is not in the form nnnnnnnn with "
                           "optional /L appended (",
                           description, target, addLineBreak);
}

bool RuleV38(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!value.empty() && !IsAmountValue(value, false, true),
                           "V38 - Value for data type $c is not in the form nnnnnnnn.nn where n "
                           "is a digit 0-9 (",
                           description, target, addLineBreak);
}

bool RuleV12(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!value.empty() && !IsTime4Value(value),
                           "V12 - Value for data type Time4 is not in the format of HHMM (",
                           description, target, addLineBreak);
}

bool RuleV13(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!value.empty() && !IsDecimalValue(value, 2),
                           "V13 - Value for data type Dec2 is not in the format nnnnnnnn.nn (",
                           description, target, addLineBreak);
}

bool RuleV14(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!value.empty() && !IsDecimalValue(value, 3),
                           "V14 - Value for data type Dec3 is not in the format n.nnn (",
                           description, target, addLineBreak);
}

bool RuleV37(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    return ReportDescribed(!value.empty() && !IsDecimalValue(value, 4),
                           "V37 - Value for data type Dec4 is not in the format nnnn.nnnn (",
                           description, target, addLineBreak);
}

bool RuleV31(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak) {
    // The message has two spaces before the parenthesis.
    return ReportDescribed(!value.empty() && !IsDecimalValue(value, 5),
                           "V31 - Value for data type Dec5 is not in the format n.nnnnn  (",
                           description, target, addLineBreak);
}

bool CheckMaxLength(std::string_view description, std::string_view value, int length,
                    bool addLineBreak, std::string& target) {
    // A length of zero or less sets no limit. The size is counted in bytes, so a multi-byte
    // character counts more than once.
    if (length <= 0 || value.size() <= static_cast<std::size_t>(length)) return false;
    char digits[16];
    // to_chars writes no terminator, so only the range up to end is appended. Length 10 gives "V7
    // - Maximum field length of 10 exceeded (" followed by the description and ")".
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, length);
    std::string message = "V7 - Maximum field length of ";
    message.append(digits, end).append(" exceeded (").append(description).push_back(')');
    return ReportIf(true, addLineBreak, message, target);
}

const TDataTypeCheck& DataTypeCheck(TATODataType dataType) {
    // Indexed by the data type's code.
    static constexpr TDataTypeCheck kChecks[] = {
        {"V44", RuleV44, true},     // INTEGER
        {"V42", RuleV42, true},     // NAME TEXT
        {"V71", RuleV71, true},     // ADDRESS TEXT
        {"V15", RuleV15, true},     // RSTD NAME TEXT
        {"V9", RuleV9, true},       // TEXT
        {"V43", RuleV43, true},     // QUESTION
        {"V11", RuleV11, true},     // DATE8
        {"", RuleFreeText, false},  // FREE TEXT
        {"V23", RuleV23, true},     // $
        {"V40", RuleV40, true},     // $/L
        {"V38", RuleV38, true},     // $C
        {"V12", RuleV12, true},     // TIME4
        {"V13", RuleV13, true},     // DEC2
        {"V14", RuleV14, true},     // DEC3
        {"V37", RuleV37, true},     // DEC4
        {"V31", RuleV31, true},     // DEC5
    };
    // The table order must follow the enum's codes, INTEGER at 0 through DEC5 at 15. A value
    // outside 0-15 throws ETaxError instead of indexing past the table.
    const int index = static_cast<int>(dataType);
    if (index < 0 || index >= static_cast<int>(std::size(kChecks))) {
        throw ETaxError("Unknown ATO data type");
    }
    return kChecks[index];
}

bool CheckDataType(std::string_view description, std::string_view value, TATODataType dataType,
                   std::string& message, std::string& code) {
    message.clear();
    code.clear();
    // Both outputs are cleared first. An empty value returns false with no code and no message
    // before the type is looked up, so an unknown type does not throw for an empty value.
    if (value.empty()) return false;
    const TDataTypeCheck& check = DataTypeCheck(dataType);
    // The code is set whether or not the rule then fails. For free text it is empty, and free text
    // is the only type reported without the line break.
    code.assign(check.Code);
    return check.Rule(value, description, message, check.AddLineBreak);
}

}  // namespace tn

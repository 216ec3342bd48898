// Format checks of ELS values: the length check (V7), one check per ATO data type, the
// choice of the check for a data type, and the DDMMCCYY date reader of the date rules.
//
// Every rule routine has the common form of the rule library (see ReportIf.h):
//     bool RuleVnn(value, description, target, addLineBreak)
// returns true when the check fails and then appends its message to target (with "\r" when
// addLineBreak is set). The data-type routines pass an empty value (a field with no value is
// not checked for its format), so the same routine serves as a V edit of a field, e.g. V11.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/formdata/ELSFormSpec.h"

namespace tn {

// ---------------------------------------------------------------------------------------------
// Predicates of the data types. Each judges a non-empty value.

// An optional "+" or "-" followed by one or more digits 0-9 and nothing else (no blanks, no
// radix prefix), within the range of a signed 64-bit integer. Stores the number on success.
bool ParseInt64(std::string_view text, std::int64_t& number);

// A character class: entry b is true when byte b is allowed. Bytes outside 32-127 never are.
using TCharClass = std::array<bool, 256>;

// Name text (V42): 32-125 except * + , < > ^.
const TCharClass& NameTextChars();
// Address text (V71): space & ' ( ) - / digits letters.
const TCharClass& AddressTextChars();
// Restricted name text (V15): space ' - digits letters.
const TCharClass& RestrictedNameTextChars();
// Text (V9): space ! " $ % & ' ( ) * , - . / digits : ; = ? @ letters [ ].
const TCharClass& TextChars();

// Every byte of value is in allowed.
bool AllCharsIn(std::string_view value, const TCharClass& allowed);

// V44: ParseInt64 accepts the value.
bool IsIntegerValue(std::string_view value);
// V43: exactly "Y" or "N".
bool IsQuestionValue(std::string_view value);
// V11: eight digits DDMMCCYY naming an existing date of the years 1-9999.
bool IsDate8Value(std::string_view value);
// V12: four characters HHMM; hour and minute convert (ParseInt64) to numbers >= 0 and the
// minute is below 60. The hour has no upper bound.
bool IsTime4Value(std::string_view value);
// V13/V14/V37/V31: digits and exactly one "." that is not first and is followed by exactly
// `places` characters. No sign.
bool IsDecimalValue(std::string_view value, int places);
// V23 ($: false, false), V38 ($C: false, true), V40 ($/L: true, false). Digits with at most one
// ".", starting with a digit or "."; without requireCents no "." at all; with requireCents a
// "." that is not first and has exactly two characters after it. After the digits, nothing
// may follow, or, with allowSlashL, exactly "/L".
bool IsAmountValue(std::string_view value, bool allowSlashL, bool requireCents);
// Free text: neither "^" nor "~".
bool IsFreeTextValue(std::string_view value);

// ---------------------------------------------------------------------------------------------
// Dates. Day numbers count days from 30 December 1899 (day 0); earlier dates are negative.

// The date exists in the proleptic Gregorian calendar and year is 1-9999.
bool IsCalendarDate(int year, int month, int day);
// REQUIRES IsCalendarDate(year, month, day).
int CalendarDayNumber(int year, int month, int day);
// The day number of an 8-character DDMMCCYY text; 0 when the text is not 8 characters long,
// when day, month or year fails to convert (ParseInt64) or is zero, or when the date does not
// exist. So an unreadable date compares as 30 December 1899.
int ParseDate8(std::string_view text);

// ---------------------------------------------------------------------------------------------
// Rule routines of the data types. Messages end with the description in parentheses, except
// V71's and the free-text check's.

bool RuleV44(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // INTEGER
bool RuleV42(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // NAME TEXT
bool RuleV71(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // ADDRESS TEXT
bool RuleV15(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // RSTD NAME TEXT
bool RuleV9(std::string_view value, std::string_view description, std::string& target,
            bool addLineBreak);  // TEXT
bool RuleV43(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // QUESTION
bool RuleV11(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // DATE8
bool RuleFreeText(std::string_view value, std::string_view description, std::string& target,
                  bool addLineBreak);  // FREE TEXT (no code)
bool RuleV23(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // $
bool RuleV40(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // $/L
bool RuleV38(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // $C
bool RuleV12(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // TIME4
bool RuleV13(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // DEC2
bool RuleV14(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // DEC3
bool RuleV37(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // DEC4
bool RuleV31(std::string_view value, std::string_view description, std::string& target,
             bool addLineBreak);  // DEC5

// V7: fails when value has more than length characters (length <= 0: no limit). Message
// "V7 - Maximum field length of <length> exceeded (<description>)".
bool CheckMaxLength(std::string_view description, std::string_view value, int length,
                    bool addLineBreak, std::string& target);

// ---------------------------------------------------------------------------------------------
// Choosing the check of a data type.

using TFormatRule = bool (*)(std::string_view value, std::string_view description,
                             std::string& target, bool addLineBreak);

struct TDataTypeCheck {
    std::string_view Code;  // "V44" ... ; empty for FREE TEXT
    TFormatRule Rule;
    bool AddLineBreak;  // how the field walk runs it: true for all but FREE TEXT
};

// The check of a data type. Raises ETaxError "Unknown ATO data type" for a type outside the
// sixteen.
const TDataTypeCheck& DataTypeCheck(TATODataType dataType);

// Runs the check of dataType on value. An empty value passes with empty code and message.
// Otherwise code is the type's code and message the check's message (empty when it passes;
// ending in "\r" except for FREE TEXT). Returns true when the check fails. Raises as
// DataTypeCheck.
bool CheckDataType(std::string_view description, std::string_view value, TATODataType dataType,
                   std::string& message, std::string& code);

}  // namespace tn

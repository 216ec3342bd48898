// Check-digit tests of Australian identifiers and the identifier V edits of the rule library:
// ACN/ARBN (V19), tax file number (V20), tax agent number (V21), BSB (V176), ABN (V1200),
// excise identification number (V1219), and the test/production rules V1203 (TFN), V1204 (ABN)
// and V1211 (tax agent number), which tell the ATO's test identifiers from production ones.
//
// These are the rules of ELS validation, with their own special cases; the entry control's
// identifier tests (StrProc.h) are separate. "Digits" below means the text with every
// character other than 0-9 removed.
//
// Rule routines have the common form (see ReportIf.h): true when the check fails, the message
// then appended to target (with "\r" when addLineBreak is set).
#pragma once

#include <string>
#include <string_view>

namespace tn {

// Tax file number. Empty is valid. Otherwise the text as it stands (no digit filter) must have
// 7, 8 or 9 characters, must not begin with "0", and its weighted sum (a non-digit counts 0)
// must be divisible by 11.
bool TFNValid(std::string_view text);
// Tax agent number: the digits, at least one, left-padded with "0" to 8 and not all zero; the
// weighted sum of the first 8 must be divisible by 11.
bool TaxAgentNumberValid(std::string_view text);
// ACN or ARBN: the digits, at least one, left-padded with "0" to 9 and not all zero; the ninth
// digit must complement the weighted sum of the first eight.
bool ACNValid(std::string_view text);
// ABN. A text that is empty after trimming is valid. Otherwise exactly 11 digits, not all
// zero, whose weighted sum (first digit less one) is divisible by 89.
bool ABNValid(std::string_view text);

// The digits of text are (exactly, without padding) one of the ATO's test numbers.
bool IsTestTFN(std::string_view text);
bool IsTestTaxAgentNumber(std::string_view text);
bool IsTestABN(std::string_view text);

// "V19 - Invalid ACN/ARBN": value not empty and not ACNValid.
bool RuleV19(std::string_view value, std::string& target, bool addLineBreak);
// "V20 - Invalid TFN": not TFNValid.
bool RuleV20(std::string_view value, std::string& target, bool addLineBreak);
// "V21 - Invalid tax agent number": value not empty and not TaxAgentNumberValid.
bool RuleV21(std::string_view value, std::string& target, bool addLineBreak);
// "V176 - Bank/State/Branch number invalid": value not empty and not (at least 6 characters
// and converting, as an INTEGER value does, to a number above 12000).
bool RuleV176(std::string_view value, std::string& target, bool addLineBreak);
// "V1200 - Invalid ABN": not ABNValid.
bool RuleV1200(std::string_view value, std::string& target, bool addLineBreak);
// "V1219 - Invalid Excise Identification Number": not TFNValid (same algorithm).
bool RuleV1219(std::string_view value, std::string& target, bool addLineBreak);

// A production return with a test TFN: "V1203 - Production returns cannot have test tax file
// numbers"; else a test return with a non-empty production TFN: "Test returns cannot have
// production tax file numbers" (the code is put in front when the message is reported).
bool RuleV1203(bool testReturn, std::string_view value, std::string& target, bool addLineBreak);
// As V1203 for ABNs: "V1204 - Production returns cannot have test ABN's"; "Test returns cannot
// have production ABN's".
bool RuleV1204(bool testReturn, std::string_view value, std::string& target, bool addLineBreak);
// Passes a number that is not TaxAgentNumberValid (V21 reports it). Otherwise, checking the
// test case first: a test return with a production number: "Test returns cannot have
// production tax agent numbers"; a production return with a test number: "V1211 - Production
// returns cannot have test tax agent numbers".
bool RuleV1211(bool testReturn, std::string_view value, std::string& target, bool addLineBreak);

}  // namespace tn

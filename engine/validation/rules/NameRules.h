// Rules on the names of individuals and organisations: the name V edits (V137A-V141,
// V1215-V1217, the title/sex and name-completeness rules) and the name notes (M501-M506,
// M571, warnings).
//
// Rule routines have the common form (ReportIf.h): true when the check fails, the message then
// appended to target (with "\r" when addLineBreak is set). "Present" means a non-empty value.
// Messages that do not begin with their code get it in front when the controller reports them.
//
// Word checks compare whole words: the value, trimmed, in upper case and with one space added
// at each end, must contain the list's word with its surrounding spaces.
//   estate words  EXEC FOR, REP FOR, TRUSTEE FOR
//   trustee words THE TRUSTEE, THE EXEC, EXEC, THE TTE
//   titles        MR, MRS, MISS, MS
//   suffixes      ESQ, II, III, IV, JNR, JP, MHA, MHR, MLA, MLC, MP, QC, SNR
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// --- Words and characters of a name (value, description).

// V137A: the value holds an estate word.
bool RuleV137A(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V137B: the value begins "T/A " (any case) and, trimmed, ends with " PSHIP", " P'SHIP" or
// " P/SHIP" (any case).
bool RuleV137B(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V137C: the value holds a trustee word.
bool RuleV137C(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V137D: the value, trimmed and in upper case, ends with " T/A", " T/A P'SHIP", " T/A PSHIP",
// " T/A P/SHIP" or " T/A PARTNERSHIP", or is one of these without the leading space.
bool RuleV137D(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V137E: the value holds "P/L" (any case).
bool RuleV137E(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V138A: a non-empty value without any ASCII letter or digit.
bool RuleV138A(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V138B: a value that is not blank and holds nothing but digits and spaces.
bool RuleV138B(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V138C: two equal neighbouring characters that are neither letter nor digit.
bool RuleV138C(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);
// V139: the value holds " - ".
bool RuleV139(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);
// V140: the value holds a title word.
bool RuleV140(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);
// V141: the value holds a suffix word.
bool RuleV141(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);
// V1217: a non-empty value whose first character is not an ASCII letter.
bool RuleV1217(std::string_view value, std::string_view description, std::string& target,
               bool addLineBreak);

// --- Codes of the ATO's tables (value).

// V1215: a non-empty value that is not a title code (F08 table, any case).
bool RuleV1215(std::string_view title, std::string& target, bool addLineBreak);
// V1216: a non-empty value that is not a suffix code (F09 table, any case).
bool RuleV1216(std::string_view suffix, std::string& target, bool addLineBreak);

// --- Title against sex code. "MR" needs sex "M"; "MRS", "MISS" and "MS" need "F" (exact).

bool RuleV41A(std::string_view title, std::string_view sex, std::string& target, bool addLineBreak);
bool RuleV41B(std::string_view title, std::string_view sex, std::string& target, bool addLineBreak);
bool RuleV243A(std::string_view title, std::string_view sex, std::string_view description,
               std::string& target, bool addLineBreak);
bool RuleV243B(std::string_view title, std::string_view sex, std::string_view description,
               std::string& target, bool addLineBreak);

// --- Which name fields must be given together.

// V301D: BBB present and the first name empty ("First name field is required").
bool RuleV301D(std::string_view firstName, std::string_view bbb, std::string& target,
               bool addLineBreak);
// V482: other given names present and the first name empty.
bool RuleV482(std::string_view otherGivenNames, std::string_view firstName,
              std::string_view description, std::string& target, bool addLineBreak);
// V481: family name and organisation name both empty.
bool RuleV481(std::string_view familyName, std::string_view organisationName,
              std::string_view description, std::string& target, bool addLineBreak);
// V1636A: family name and non-individual name both empty.
bool RuleV1636A(std::string_view familyName, std::string_view nonIndividualName,
                std::string& target, bool addLineBreak);
// V1636B: family name and non-individual name both present.
bool RuleV1636B(std::string_view familyName, std::string_view nonIndividualName,
                std::string& target, bool addLineBreak);
// V1637A: title, first name, suffix or other given names present without a family name.
bool RuleV1637A(std::string_view title, std::string_view familyName, std::string_view firstName,
                std::string_view suffix, std::string_view otherGivenNames, std::string& target,
                bool addLineBreak);
// V1637B: other given names present and the first name empty.
bool RuleV1637B(std::string_view firstName, std::string_view otherGivenNames, std::string& target,
                bool addLineBreak);

// --- Name notes (warnings).

// M501: the value, trimmed and in upper case, holds three equal letters A-Z in a row.
bool RuleM501(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);
// M502: as V138C.
bool RuleM502(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);
// M503: a value that is not blank and holds nothing but digits.
bool RuleM503(std::string_view value, std::string_view description, std::string& target,
              bool addLineBreak);
// M505: the family name present and the first name empty.
bool RuleM505(std::string_view familyName, std::string_view firstName, std::string_view description,
              std::string& target, bool addLineBreak);
// M506: a word split between two name lines: line 1 is exactly 38 characters, the 38th not a
// space, and line 2 (the value of the next item when it has the same tag) is neither empty nor
// a single space.
bool RuleM506(std::string_view line1, std::string_view line2, std::string_view description,
              std::string& target, bool addLineBreak);
// M571: the first name (FIG) present and the preferred name (FIH) empty.
bool RuleM571(std::string_view firstName, std::string_view preferredName,
              std::string_view description, std::string& target, bool addLineBreak);

// The family's rows: the name V edits, and the name notes.
std::span<const TRuleRow> NameRuleRows();
std::span<const TRuleRow> NameNoteRows();

}  // namespace tn

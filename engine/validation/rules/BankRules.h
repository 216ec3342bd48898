// Rules on bank account details: the characters of the account name (V197) and number (V199),
// which details a refund request needs (V235A/B, V382), and the note that a refund needs them
// (M569, a warning).
//
// Rule routines have the common form (ReportIf.h): true when the check fails, the message then
// appended to target (with "\r" when addLineBreak is set). "Present" means a non-empty value.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// V197: the account name (ANH) holds a double quote or any of ! $ % , : ; = ? @ [ ] _.
bool RuleV197(std::string_view accountName, std::string& target, bool addLineBreak);
// V199: the account number (BFE) holds a space or an apostrophe.
bool RuleV199(std::string_view accountNumber, std::string& target, bool addLineBreak);

// V235A: request type (BKM) "ER" with BGD "Y", and not all of BSB (ABV), account number (BFE)
// and account name (ANH) present. The message ends in a space.
bool RuleV235A(std::string_view bgd, std::string_view requestType, std::string_view bsb,
               std::string_view accountName, std::string_view accountNumber, std::string& target,
               bool addLineBreak);
// V235B: request type (BKM) "ER" with BGD "N", and any of BSB, account number and account name
// present.
bool RuleV235B(std::string_view bgd, std::string_view requestType, std::string_view bsb,
               std::string_view accountName, std::string_view accountNumber, std::string& target,
               bool addLineBreak);
// V382: BSB (ABV), account number (BFE), account name (ANH) and account held by (HFC) neither
// all empty nor all present.
bool RuleV382(std::string_view bsb, std::string_view accountNumber, std::string_view accountName,
              std::string_view heldBy, std::string_view description, std::string& target,
              bool addLineBreak);

// M569 (note): BSB, account number and account name all empty.
bool RuleM569(std::string_view bsb, std::string_view accountNumber, std::string_view accountName,
              std::string_view description, std::string& target, bool addLineBreak);

// The family's rows: the bank V edits, and the bank note.
std::span<const TRuleRow> BankRuleRows();
std::span<const TRuleRow> BankNoteRows();

}  // namespace tn

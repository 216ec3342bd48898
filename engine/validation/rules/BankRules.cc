/*
 * Implements the bank account rules: character checks on the account name and number,
 * request-type-dependent presence checks, and an all-or-nothing check on the account details. Each
 * rule builds a failure flag and passes it to ReportIf, which appends the message to target.
 * FromTexts adapters bind each row's spec to a rule. BankRuleRows and BankNoteRows expose the two
 * tables.
 */
#include "engine/validation/rules/BankRules.h"

#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/rules/RuleAdapters.h"

namespace tn {
namespace {

bool Present(std::string_view value) {
    return !value.empty();
}

// The comparison is exact and case-sensitive.
bool IsElectronicRefundRequest(std::string_view requestType) {
    return requestType == "ER";
}

}  // namespace

bool RuleV197(std::string_view accountName, std::string& target, bool addLineBreak) {
    // Any one of the listed characters anywhere in the name fails.
    return ReportIf(accountName.find_first_of("\"!$%,:;=?@[]_") != std::string_view::npos,
                    addLineBreak, "V197 - Account name contains invalid characters", target);
}

bool RuleV199(std::string_view accountNumber, std::string& target, bool addLineBreak) {
    // Any space fails, including a leading or trailing one.
    return ReportIf(accountNumber.find_first_of(" '") != std::string_view::npos, addLineBreak,
                    "V199 - Account number cannot contain apostrophe character or embedded spaces",
                    target);
}

bool RuleV235A(std::string_view bgd, std::string_view requestType, std::string_view bsb,
               std::string_view accountName, std::string_view accountNumber, std::string& target,
               bool addLineBreak) {
    const bool allPresent = Present(bsb) && Present(accountNumber) && Present(accountName);
    // The rule applies only to request type "ER" with the flag exactly "Y". Any other flag value,
    // empty included, skips both V235A and V235B.
    const bool failed = IsElectronicRefundRequest(requestType) && bgd == "Y" && !allPresent;
    return ReportIf(failed, addLineBreak,
                    "V235A - BSB Number, Account Number and Account Name must be present for this "
                    "request type ",
                    target);
}

bool RuleV235B(std::string_view bgd, std::string_view requestType, std::string_view bsb,
               std::string_view accountName, std::string_view accountNumber, std::string& target,
               bool addLineBreak) {
    const bool anyPresent = Present(bsb) || Present(accountNumber) || Present(accountName);
    // Any single present field fails when the flag is "N".
    const bool failed = IsElectronicRefundRequest(requestType) && bgd == "N" && anyPresent;
    return ReportIf(failed, addLineBreak,
                    "V235B - BSB Number, Account Number and Account Name are not needed for this "
                    "request type",
                    target);
}

bool RuleV382(std::string_view bsb, std::string_view accountNumber, std::string_view accountName,
              std::string_view heldBy, std::string_view description, std::string& target,
              bool addLineBreak) {
    // Counts the present fields. With BSB and account number only, the count is 2 and the rule
    // fails. With none or all four, it passes.
    const int present = int{Present(bsb)} + int{Present(accountNumber)} +
                        int{Present(accountName)} + int{Present(heldBy)};
    return ReportIf(present != 0 && present != 4, addLineBreak,
                    "V382 - BSB number, account number, account name, and account held by "
                    "details must be present (" +
                        std::string(description) + ")",
                    target);
}

bool RuleM569(std::string_view bsb, std::string_view accountNumber, std::string_view accountName,
              std::string_view description, std::string& target, bool addLineBreak) {
    // Holding-by details are not considered here; the rule fails only when all three are empty.
    const bool noneGiven = !Present(bsb) && !Present(accountNumber) && !Present(accountName);
    return ReportIf(noneGiven, addLineBreak,
                    "M569 - If any refund is expected then account details are required (" +
                        std::string(description) + ")",
                    target);
}

namespace {

// clang-format off
const TRuleRow kBankRows[] = {
    {"V197",  "ANH",                 FromTexts<RuleV197>},
    {"V199",  "BFE",                 FromTexts<RuleV199>},
    {"V235A", "BGD BKM ABV ANH BFE", FromTexts<RuleV235A>},
    {"V235B", "BGD BKM ABV ANH BFE", FromTexts<RuleV235B>},
    {"V382",  "ABV BFE ANH HFC desc", FromTexts<RuleV382>},
};

// The note is kept in its own table, apart from the V rules.
const TRuleRow kBankNoteRows[] = {
    {"M569", "ABV BFE ANH desc", FromTexts<RuleM569>},
};
// clang-format on

}  // namespace

// The span views a static array and stays valid for the program's lifetime.
std::span<const TRuleRow> BankRuleRows() {
    return kBankRows;
}

std::span<const TRuleRow> BankNoteRows() {
    return kBankNoteRows;
}

}  // namespace tn

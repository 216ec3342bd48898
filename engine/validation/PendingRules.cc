/*
 * Holds two constant row tables for the name, address and contact family, one of V edits and one
 * of M notes, and hands them out as spans. Every row is bound to PendingNameAddressContactRule,
 * which ignores its arguments, leaves the target untouched and returns false, so no listed code
 * adds a message. Every row has an empty input text, so no field values are gathered for it. Only
 * V41A and V41B carry kRuleLineBreak, and their routine then receives addLineBreak true.
 */
#include "engine/validation/PendingRules.h"

namespace tn {
namespace {

// clang-format off
const TRuleRow kNameAddressContactRows[] = {
    {"V41A", "", PendingNameAddressContactRule, kRuleLineBreak},
    {"V41B", "", PendingNameAddressContactRule, kRuleLineBreak},
    {"V137A", "", PendingNameAddressContactRule},
    {"V137B", "", PendingNameAddressContactRule},
    {"V137C", "", PendingNameAddressContactRule},
    {"V137D", "", PendingNameAddressContactRule},
    {"V137E", "", PendingNameAddressContactRule},
    {"V138A", "", PendingNameAddressContactRule},
    {"V138B", "", PendingNameAddressContactRule},
    {"V138C", "", PendingNameAddressContactRule},
    {"V139", "", PendingNameAddressContactRule},
    {"V140", "", PendingNameAddressContactRule},
    {"V141", "", PendingNameAddressContactRule},
    {"V173A", "", PendingNameAddressContactRule},
    {"V173B", "", PendingNameAddressContactRule},
    {"V197", "", PendingNameAddressContactRule},
    {"V199", "", PendingNameAddressContactRule},
    {"V210A", "", PendingNameAddressContactRule},
    {"V210B", "", PendingNameAddressContactRule},
    {"V210C", "", PendingNameAddressContactRule},
    {"V210D", "", PendingNameAddressContactRule},
    {"V210E", "", PendingNameAddressContactRule},
    {"V210F", "", PendingNameAddressContactRule},
    {"V210G", "", PendingNameAddressContactRule},
    {"V210H", "", PendingNameAddressContactRule},
    {"V210I", "", PendingNameAddressContactRule},
    {"V210K", "", PendingNameAddressContactRule},
    {"V210M", "", PendingNameAddressContactRule},
    {"V222A", "", PendingNameAddressContactRule},
    {"V235A", "", PendingNameAddressContactRule},
    {"V235B", "", PendingNameAddressContactRule},
    {"V237", "", PendingNameAddressContactRule},
    {"V238", "", PendingNameAddressContactRule},
    {"V239", "", PendingNameAddressContactRule},
    {"V243A", "", PendingNameAddressContactRule},
    {"V243B", "", PendingNameAddressContactRule},
    {"V301D", "", PendingNameAddressContactRule},
    {"V312", "", PendingNameAddressContactRule},
    {"V342", "", PendingNameAddressContactRule},
    {"V344", "", PendingNameAddressContactRule},
    {"V375A", "", PendingNameAddressContactRule},
    {"V375B", "", PendingNameAddressContactRule},
    {"V382", "", PendingNameAddressContactRule},
    {"V416A", "", PendingNameAddressContactRule},
    {"V416B", "", PendingNameAddressContactRule},
    {"V481", "", PendingNameAddressContactRule},
    {"V482", "", PendingNameAddressContactRule},
    {"V489A", "", PendingNameAddressContactRule},
    {"V489B", "", PendingNameAddressContactRule},
    {"V498", "", PendingNameAddressContactRule},
    {"V499A", "", PendingNameAddressContactRule},
    {"V499B", "", PendingNameAddressContactRule},
    {"V571A", "", PendingNameAddressContactRule},
    {"V571B", "", PendingNameAddressContactRule},
    {"V802", "", PendingNameAddressContactRule},
    {"V1212", "", PendingNameAddressContactRule},
    {"V1213", "", PendingNameAddressContactRule},
    {"V1214", "", PendingNameAddressContactRule},
    {"V1215", "", PendingNameAddressContactRule},
    {"V1216", "", PendingNameAddressContactRule},
    {"V1217", "", PendingNameAddressContactRule},
    {"V1509", "", PendingNameAddressContactRule},
    {"V1572A", "", PendingNameAddressContactRule},
    {"V1572B", "", PendingNameAddressContactRule},
    {"V1572C", "", PendingNameAddressContactRule},
    {"V1572D", "", PendingNameAddressContactRule},
    {"V1572E", "", PendingNameAddressContactRule},
    {"V1572F", "", PendingNameAddressContactRule},
    {"V1572G", "", PendingNameAddressContactRule},
    {"V1627", "", PendingNameAddressContactRule},
    {"V1636A", "", PendingNameAddressContactRule},
    {"V1636B", "", PendingNameAddressContactRule},
    {"V1637A", "", PendingNameAddressContactRule},
    {"V1637B", "", PendingNameAddressContactRule},
    {"V1956", "", PendingNameAddressContactRule},
};

// The M codes are kept apart from the V codes, in the same way the dispatcher keeps separate
// V-edit and note tables. Each code appears once in this table, and a code listed twice in one
// dispatcher table makes that table's construction throw.
const TRuleRow kNameAddressNoteRows[] = {
    {"M501", "", PendingNameAddressContactRule},
    {"M502", "", PendingNameAddressContactRule},
    {"M503", "", PendingNameAddressContactRule},
    {"M505", "", PendingNameAddressContactRule},
    {"M506", "", PendingNameAddressContactRule},
    {"M569", "", PendingNameAddressContactRule},
    {"M570", "", PendingNameAddressContactRule},
    {"M571", "", PendingNameAddressContactRule},
};

// clang-format on

}  // namespace

// The parameters are unnamed because nothing is read. Whatever the arguments, the target text is
// left as it is and the result is false.
bool PendingNameAddressContactRule(const TRuleArgs&, std::string&, bool) {
    return false;
}

// The arrays have static storage, so the returned span stays valid for the whole program and
// copies nothing. Rows come in declaration order.
std::span<const TRuleRow> PendingNameAddressContactRows() {
    return kNameAddressContactRows;
}

// Same lifetime and ordering as the V-code span, over the eight note rows.
std::span<const TRuleRow> PendingNameAddressNoteRows() {
    return kNameAddressNoteRows;
}

}  // namespace tn

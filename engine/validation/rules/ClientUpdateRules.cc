/*
 * Implements the cross-field checks on client detail updates. Each RuleV routine tests "Y" flags
 * and whether detail fields are present, and calls ReportIf only when the combination breaks its
 * rule; otherwise it returns false and leaves target untouched. The adapters in the anonymous
 * namespace unpack a row's values by position into a routine's parameters. kRows pairs each rule
 * code with its field list and adapter, and ClientUpdateRuleRows hands that table out. The
 * routines share no state; the one coupling is that each row's field order must match its
 * adapter's indices.
 */
#include "engine/validation/rules/ClientUpdateRules.h"

#include "engine/validation/rules/ReportIf.h"

namespace tn {
namespace {

// Compares exactly, so "y", " Y" or "Yes" all count as not yes, and an empty answer is never yes.
bool IsYes(const std::string& answer) {
    return answer == "Y";
}

}  // namespace

bool RuleV1132(const std::string& fpi, const std::string& fph, const std::string& fpd,
               std::string& target, bool addLineBreak) {
    // Reaches the report only when FPI is not "Y" and FPH or FPD is; e.g. FPI "N", FPH "Y", FPD ""
    // fails, while FPI "Y" passes whatever FPH and FPD hold.
    if (IsYes(fpi) || !(IsYes(fph) || IsYes(fpd))) return false;
    // Past the early returns the check has already failed, so ReportIf gets true: it appends the
    // message and returns true.
    return ReportIf(true, addLineBreak, "V1132 - Transaction only valid for existing clients",
                    target);
}

bool RuleV1133(const std::string& fpe, const std::string& fpi, const std::string& fpc,
               const std::string& fph, std::string& target, bool addLineBreak) {
    // Without FPC "Y" there is nothing to check.
    if (!IsYes(fpc)) return false;
    // FPC passes only with FPE or FPI "Y" and FPH not "Y"; e.g. FPC "Y", FPI "Y", FPH "Y" falls
    // through and fails, as does FPC "Y" with FPE and FPI both "N".
    if ((IsYes(fpe) || IsYes(fpi)) && !IsYes(fph)) return false;
    return ReportIf(true, addLineBreak,
                    "V1133 - Transaction valid only for existing or added clients", target);
}

bool RuleV1136(const std::string& fpi, const std::string& fpe, std::string& target,
               bool addLineBreak) {
    // Fails only when both are exactly "Y"; an empty value or "N" on either side passes.
    if (!IsYes(fpi) || !IsYes(fpe)) return false;
    return ReportIf(true, addLineBreak, "V1136 - Transaction cannot add an existing client",
                    target);
}

bool RuleV1924A(TFieldValues changeFlags, std::string& target, bool addLineBreak) {
    // One "Y" among the change flags is enough to pass; if none is exactly "Y" (all empty or "N"),
    // the rule fails.
    if (AnyIs(changeFlags, "Y")) return false;
    return ReportIf(true, addLineBreak, "V1924A - Type of change must be present", target);
}

bool RuleV1924B(const std::string& bfj, TFieldValues otherFlags, std::string& target,
                bool addLineBreak) {
    // Fails when BFJ is "Y" and at least one of the other flags passed in is "Y".
    if (!IsYes(bfj) || !AnyIs(otherFlags, "Y")) return false;
    return ReportIf(true, addLineBreak, "V1924B - Invalid request combinations", target);
}

bool RuleV1924C(const std::string& fpc, const std::string& fpd, const std::string& fpe,
                const std::string& bfm, const std::string& fph, std::string& target,
                bool addLineBreak) {
    // Both groups must hold a "Y" to fail: FPE or FPC, and FPH, FPD or BFM. E.g. FPC "Y" with BFM
    // "Y" fails, and FPC "Y" alone passes. Any input that fails V1924D also meets this condition.
    if (!(IsYes(fpe) || IsYes(fpc))) return false;
    if (!(IsYes(fph) || IsYes(fpd) || IsYes(bfm))) return false;
    return ReportIf(true, addLineBreak, "V1924C - Invalid request combinations", target);
}

bool RuleV1924D(const std::string& fpc, const std::string& fpd, const std::string& fpe,
                const std::string& fph, std::string& target, bool addLineBreak) {
    // Fails when FPH or FPD is "Y" together with FPE or FPC; unlike V1924C, BFM plays no part.
    if (!(IsYes(fph) || IsYes(fpd)) || !(IsYes(fpe) || IsYes(fpc))) return false;
    return ReportIf(true, addLineBreak, "V1924D - Invalid request combinations", target);
}

bool RuleV1924E(const std::string& fpi, const std::string& bfm, std::string& target,
                bool addLineBreak) {
    if (!IsYes(fpi) || !IsYes(bfm)) return false;
    return ReportIf(true, addLineBreak, "V1924E - Invalid request combinations ", target);
}

bool RuleV1924F(TFieldValues otherFlags, const std::string& bfm, std::string& target,
                bool addLineBreak) {
    // Fails when BFM is "Y" and any of the other flags passed in is "Y"; BFM "Y" with all the
    // others empty passes.
    if (!IsYes(bfm) || !AnyIs(otherFlags, "Y")) return false;
    return ReportIf(true, addLineBreak, "V1924F - Invalid request combinations", target);
}

bool RuleV1924G(const std::string& bfk, const std::string& bfl, std::string& target,
                bool addLineBreak) {
    if (!IsYes(bfk) || !IsYes(bfl)) return false;
    return ReportIf(true, addLineBreak, "V1924G - Invalid request combinations", target);
}

bool RuleV1925A(const std::string& bff, TFieldValues changeFlags, TFieldValues details,
                std::string& target, bool addLineBreak) {
    // Applies only to an individual (BFF exactly "Y") with a change flag set. It then fails unless
    // every detail is present, so one empty detail out of five is enough to fail.
    if (!AnyIs(changeFlags, "Y") || bff != "Y" || AllPresent(details)) return false;
    return ReportIf(true, addLineBreak, "V1925A - Individual details required", target);
}

bool RuleV1925B(const std::string& bff, TFieldValues changeFlags, TFieldValues details,
                std::string& target, bool addLineBreak) {
    // The same test as V1925A, but for BFF exactly "N"; a BFF that is neither "Y" nor "N" escapes
    // both rules.
    if (!AnyIs(changeFlags, "Y") || bff != "N" || AllPresent(details)) return false;
    return ReportIf(true, addLineBreak, "V1925B - Non-individual details required ", target);
}

bool RuleV1925C(TFieldValues changeFlags, const std::string& bff, TFieldValues nameFields,
                const std::string& ebn, const std::string& aad, std::string& target,
                bool addLineBreak) {
    // Only an individual (BFF "Y") with at least one change flag "Y" is checked.
    if (!AnyIs(changeFlags, "Y") || bff != "Y") return false;
    // Passes only when all the name fields are present and at least one of EBN and AAD is; e.g.
    // all four name fields present but EBN and AAD both empty fails.
    if (AllPresent(nameFields) && (IsPresent(ebn) || IsPresent(aad))) return false;
    return ReportIf(true, addLineBreak, "V1925C - Individual details incomplete", target);
}

bool RuleV1925D(TFieldValues changeFlags, const std::string& bff, TFieldValues nameFields,
                const std::string& ebn, const std::string& aad, std::string& target,
                bool addLineBreak) {
    // The same as V1925C for BFF "N", with its own shorter set of name fields.
    if (!AnyIs(changeFlags, "Y") || bff != "N") return false;
    if (AllPresent(nameFields) && (IsPresent(ebn) || IsPresent(aad))) return false;
    return ReportIf(true, addLineBreak, "V1925D - Non-individual details incomplete", target);
}

bool RuleV1925E(const std::string& bff, const std::string& bfg, const std::string& abt,
                std::string& target, bool addLineBreak) {
    // Fails when BFG is "Y", the client is an individual and ABT is empty; V1925F below does the
    // same for a non-individual with APP.
    if (!IsYes(bfg) || bff != "Y" || IsPresent(abt)) return false;
    return ReportIf(true, addLineBreak, "V1925E - Change of name requires previous individual name",
                    target);
}

bool RuleV1925F(const std::string& bff, const std::string& bfg, const std::string& app,
                std::string& target, bool addLineBreak) {
    if (!IsYes(bfg) || bff != "N" || IsPresent(app)) return false;
    return ReportIf(true, addLineBreak,
                    "V1925F - Change of name requires previous non-individual name ", target);
}

bool RuleV1926A(const std::string& bff, const std::string& aau, std::string& target,
                bool addLineBreak) {
    // Fails on any non-empty AAU when BFF is "Y"; no change flag needs to be set.
    if (bff != "Y" || !IsPresent(aau)) return false;
    return ReportIf(true, addLineBreak, "V1926A - Non-individual details not required ", target);
}

bool RuleV1926B(const std::string& bff, TFieldValues individualFields, std::string& target,
                bool addLineBreak) {
    // Fails for BFF "N" when even one individual field is present.
    if (bff != "N" || !AnyPresent(individualFields)) return false;
    return ReportIf(true, addLineBreak, "V1926B - Individual details not required ", target);
}

bool RuleV1927A(const std::string& bfm, const std::string& bff, TFieldValues details,
                std::string& target, bool addLineBreak) {
    // Fails for a deceased individual when any of the details is empty.
    if (!IsYes(bfm) || bff != "Y" || AllPresent(details)) return false;
    return ReportIf(true, addLineBreak, "V1927A - Individual details incomplete ", target);
}

bool RuleV1927B(const std::string& bff, const std::string& bfm, std::string& target,
                bool addLineBreak) {
    // Any BFM "Y" with BFF "N" fails, whatever the other fields hold.
    if (!IsYes(bfm) || bff != "N") return false;
    return ReportIf(true, addLineBreak,
                    "V1927B - Cannot request taxpayer deceased for a non-individual entity ",
                    target);
}

bool RuleV1928A(const std::string& bfl, const std::string& bfk, const std::string& bff,
                TFieldValues details, std::string& target, bool addLineBreak) {
    // A "Y" in either BFL or BFK triggers the check for an individual; one empty detail of the six
    // passed by its row then fails it.
    if (!(IsYes(bfl) || IsYes(bfk)) || bff != "Y" || AllPresent(details)) return false;
    return ReportIf(true, addLineBreak,
                    "V1928A - Either reason, year or individual details incomplete ", target);
}

bool RuleV1928B(const std::string& bfl, const std::string& bfk, const std::string& bff,
                TFieldValues details, std::string& target, bool addLineBreak) {
    // As V1928A for BFF "N", with the four details its row passes.
    if (!(IsYes(bfl) || IsYes(bfk)) || bff != "N" || AllPresent(details)) return false;
    return ReportIf(true, addLineBreak,
                    "V1928B - Either reason, year or non-individual details incomplete ", target);
}

bool RuleV1932(TFieldValues changeFlags, const std::string& ebn, const std::string& aad,
               std::string& target, bool addLineBreak) {
    // Fails only when a change flag is "Y" and both AAD and EBN are present; giving neither passes
    // here.
    if (!AnyIs(changeFlags, "Y") || !IsPresent(aad) || !IsPresent(ebn)) return false;
    return ReportIf(true, addLineBreak, "V1932 - Delete TFN or ABN . ", target);
}

bool RuleV1933A(const std::string& bfg, const std::string& bff, TFieldValues details,
                std::string& target, bool addLineBreak) {
    // Fails for a name change of an individual when any detail is empty; V1933B is the same for
    // BFF "N".
    if (!IsYes(bfg) || bff != "Y" || AllPresent(details)) return false;
    return ReportIf(true, addLineBreak, "V1933A - Individual details required ", target);
}

bool RuleV1933B(const std::string& bfg, const std::string& bff, TFieldValues details,
                std::string& target, bool addLineBreak) {
    if (!IsYes(bfg) || bff != "N" || AllPresent(details)) return false;
    return ReportIf(true, addLineBreak, "V1933B - Non-individual details required ", target);
}

bool RuleV1987(const std::string& ily, const std::string& aad, std::string& target,
               bool addLineBreak) {
    // Compares whole strings exactly, so "123" and "123" fail, "123" and "123 " pass, and two
    // empty values fail.
    if (ily != aad) return false;
    return ReportIf(true, addLineBreak, "Spouses TFN cannot have the same individual TFN.", target);
}

bool RuleV2069B(const std::string& abd, const std::string& imo, std::string& target,
                bool addLineBreak) {
    // Compares exactly, as V1987 does, so codes that differ only in case pass.
    if (abd != imo) return false;
    return ReportIf(true, addLineBreak,
                    "Spouse sex code is the same as the CCTR claimant sex code.", target);
}

namespace {

// --- Adapters from the rows' inputs to the routines.

bool EditV1132(const TRuleArgs& a, std::string& t, bool lb) {
    // Each adapter reads its row's values by position, so the names in the row's field list must
    // stay in the order of these indices. Reordering a row without changing its adapter feeds the
    // wrong field to a parameter.
    return RuleV1132(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1133(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1133(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV1136(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1136(a.Text(0), a.Text(1), t, lb);
}
bool EditV1924A(const TRuleArgs& a, std::string& t, bool lb) {
    // Passes all twelve change flags of its row as one range.
    return RuleV1924A(TextRange(a, 0, 12), t, lb);
}
bool EditV1924B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1924B(a.Text(0), TextRange(a, 1, 3), t, lb);
}
bool EditV1924C(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1924C(a.Text(0), a.Text(1), a.Text(2), a.Text(3), a.Text(4), t, lb);
}
bool EditV1924D(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1924D(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV1924E(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1924E(a.Text(0), a.Text(1), t, lb);
}
bool EditV1924F(const TRuleArgs& a, std::string& t, bool lb) {
    // The first eight names of the row are the other flags; the ninth, at index 8, is BFM.
    return RuleV1924F(TextRange(a, 0, 8), a.Text(8), t, lb);
}
bool EditV1924G(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1924G(a.Text(0), a.Text(1), t, lb);
}
bool EditV1925A(const TRuleArgs& a, std::string& t, bool lb) {
    // Index 0 is BFF, 1 to 3 are the change flags BFH, BFI and BFJ, and 4 to 8 are the five
    // individual details.
    return RuleV1925A(a.Text(0), TextRange(a, 1, 3), TextRange(a, 4, 5), t, lb);
}
bool EditV1925B(const TRuleArgs& a, std::string& t, bool lb) {
    // The same layout as V1925A, with the three non-individual details at 4 to 6.
    return RuleV1925B(a.Text(0), TextRange(a, 1, 3), TextRange(a, 4, 3), t, lb);
}
bool EditV1925C(const TRuleArgs& a, std::string& t, bool lb) {
    // Indices 0 to 4 are FPC to FPI, 5 is BFF, and 6 to 9 are the name fields ABF, ABD, ABQ and
    // IJC; EBN follows at 10 and AAD at 11.
    return RuleV1925C(TextRange(a, 0, 5), a.Text(5), TextRange(a, 6, 4), a.Text(10), a.Text(11), t,
                      lb);
}
bool EditV1925D(const TRuleArgs& a, std::string& t, bool lb) {
    // As V1925C, but with two name fields, AAU and IJC, so EBN and AAD move to 8 and 9.
    return RuleV1925D(TextRange(a, 0, 5), a.Text(5), TextRange(a, 6, 2), a.Text(8), a.Text(9), t,
                      lb);
}
bool EditV1925E(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1925E(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1925F(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1925F(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1926A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1926A(a.Text(0), a.Text(1), t, lb);
}
bool EditV1926B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1926B(a.Text(0), TextRange(a, 1, 3), t, lb);
}
bool EditV1927A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1927A(a.Text(0), a.Text(1), TextRange(a, 2, 4), t, lb);
}
bool EditV1927B(const TRuleArgs& a, std::string& t, bool lb) {
    // The row lists BFF before BFM, which matches the routine's parameter order.
    return RuleV1927B(a.Text(0), a.Text(1), t, lb);
}
bool EditV1928A(const TRuleArgs& a, std::string& t, bool lb) {
    // The six details start at index 3: AAD, ABQ, ABD, ABF, BFY and IJB.
    return RuleV1928A(a.Text(0), a.Text(1), a.Text(2), TextRange(a, 3, 6), t, lb);
}
bool EditV1928B(const TRuleArgs& a, std::string& t, bool lb) {
    // The four details start at index 3: AAU, AAD, BFY and IJB.
    return RuleV1928B(a.Text(0), a.Text(1), a.Text(2), TextRange(a, 3, 4), t, lb);
}
bool EditV1932(const TRuleArgs& a, std::string& t, bool lb) {
    // The row lists the five FP flags in a different order from V1925C; this does not matter,
    // because the routine only asks whether any of them is "Y".
    return RuleV1932(TextRange(a, 0, 5), a.Text(5), a.Text(6), t, lb);
}
bool EditV1933A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1933A(a.Text(0), a.Text(1), TextRange(a, 2, 4), t, lb);
}
bool EditV1933B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1933B(a.Text(0), a.Text(1), TextRange(a, 2, 2), t, lb);
}
bool EditV1987(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1987(a.Text(0), a.Text(1), t, lb);
}
bool EditV2069B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV2069B(a.Text(0), a.Text(1), t, lb);
}

// clang-format off
constexpr TRuleRow kRows[] = {
    {"V1132",  "FPI FPH FPD", EditV1132},
    {"V1133",  "FPE FPI FPC FPH", EditV1133},
    {"V1136",  "FPI FPE", EditV1136},
    {"V1924A", "BFG BFH BFI BFJ BFK BFL BFM FPC FPD FPE FPH FPI", EditV1924A},
    {"V1924B", "BFJ BFI BFG BFH", EditV1924B},
    {"V1924C", "FPC FPD FPE BFM FPH", EditV1924C},
    {"V1924D", "FPC FPD FPE FPH", EditV1924D},
    {"V1924E", "FPI BFM", EditV1924E},
    {"V1924F", "BFG BFH BFI FPI FPH FPE FPD FPC BFM", EditV1924F},
    {"V1924G", "BFK BFL", EditV1924G},
    {"V1925A", "BFF BFH BFI BFJ ABQ ABH ABF ABD AAD", EditV1925A},
    {"V1925B", "BFF BFH BFI BFJ AAU ABH AAD", EditV1925B},
    {"V1925C", "FPC FPD FPE FPH FPI BFF ABF ABD ABQ IJC EBN AAD", EditV1925C},
    {"V1925D", "FPC FPD FPE FPH FPI BFF AAU IJC EBN AAD", EditV1925D},
    {"V1925E", "BFF BFG ABT", EditV1925E},
    {"V1925F", "BFF BFG APP", EditV1925F},
    {"V1926A", "BFF AAU", EditV1926A},
    {"V1926B", "BFF ABF ABD ABQ", EditV1926B},
    {"V1927A", "BFM BFF ABF AAD ABQ ABD", EditV1927A},
    {"V1927B", "BFF BFM", EditV1927B},
    {"V1928A", "BFL BFK BFF AAD ABQ ABD ABF BFY IJB", EditV1928A},
    {"V1928B", "BFL BFK BFF AAU AAD BFY IJB", EditV1928B},
    {"V1932",  "FPE FPH FPI FPD FPC EBN AAD", EditV1932},
    {"V1933A", "BFG BFF ABF AAD ABQ ABD", EditV1933A},
    {"V1933B", "BFG BFF AAU AAD", EditV1933B},
    {"V1987",  "ILY AAD", EditV1987},
    {"V2069B", "ABD IMO", EditV2069B},
};
// clang-format on

}  // namespace

std::span<const TRuleRow> ClientUpdateRuleRows() {
    // Returns a view of the static table, so the span stays valid for the whole run and yields the
    // rows in table order.
    return kRows;
}

}  // namespace tn

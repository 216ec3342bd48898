// Cross-field rules of client detail updates: which changes a text requests (the change flags
// BFG to BFM and FPC to FPI), which of them may be combined, and the client details each needs.
// BFF tells the kind of client: "Y" an individual, "N" a non-individual.
//
// Rule routines have the common form (see ReportIf.h): they return true when the check fails
// and then append the message to target (with "\r" when addLineBreak is set). Present means
// not empty; answers compare exactly (see FieldPresence.h). A message without its code in
// front gets it when the controller reports it.
#pragma once

#include <span>
#include <string>

#include "engine/validation/rules/FieldPresence.h"
#include "engine/validation/rules/RuleRow.h"

namespace tn {

// The rows of this family for the dispatch table.
std::span<const TRuleRow> ClientUpdateRuleRows();

// V1132: FPH and FPD are only for existing clients (FPI "Y").
bool RuleV1132(const std::string& fpi, const std::string& fph, const std::string& fpd,
               std::string& target, bool addLineBreak);
// V1133: FPC needs an existing or added client (FPI or FPE "Y") and no FPH.
bool RuleV1133(const std::string& fpe, const std::string& fpi, const std::string& fpc,
               const std::string& fph, std::string& target, bool addLineBreak);
// V1136: a client is not both added (FPE) and existing (FPI).
bool RuleV1136(const std::string& fpi, const std::string& fpe, std::string& target,
               bool addLineBreak);
// V1924A: at least one change flag is "Y".
bool RuleV1924A(TFieldValues changeFlags, std::string& target, bool addLineBreak);
// V1924B: BFJ is not combined with BFI, BFG or BFH.
bool RuleV1924B(const std::string& bfj, TFieldValues otherFlags, std::string& target,
                bool addLineBreak);
// V1924C: FPE or FPC is not combined with FPH, FPD or BFM.
bool RuleV1924C(const std::string& fpc, const std::string& fpd, const std::string& fpe,
                const std::string& bfm, const std::string& fph, std::string& target,
                bool addLineBreak);
// V1924D: FPH or FPD is not combined with FPE or FPC.
bool RuleV1924D(const std::string& fpc, const std::string& fpd, const std::string& fpe,
                const std::string& fph, std::string& target, bool addLineBreak);
// V1924E: FPI and BFM are not both "Y".
bool RuleV1924E(const std::string& fpi, const std::string& bfm, std::string& target,
                bool addLineBreak);
// V1924F: BFM (taxpayer deceased) comes alone: none of the other flags is "Y".
bool RuleV1924F(TFieldValues otherFlags, const std::string& bfm, std::string& target,
                bool addLineBreak);
// V1924G: BFK and BFL are not both "Y".
bool RuleV1924G(const std::string& bfk, const std::string& bfl, std::string& target,
                bool addLineBreak);
// V1925A, V1925B: a change of BFH, BFI or BFJ needs the client's details (individual: ABD,
// ABF, ABQ, ABH, AAD; non-individual: AAU, ABH, AAD).
bool RuleV1925A(const std::string& bff, TFieldValues changeFlags, TFieldValues details,
                std::string& target, bool addLineBreak);
bool RuleV1925B(const std::string& bff, TFieldValues changeFlags, TFieldValues details,
                std::string& target, bool addLineBreak);
// V1925C: an FPx change of an individual gives ABF, ABD, ABQ, IJC and EBN or AAD.
bool RuleV1925C(TFieldValues changeFlags, const std::string& bff, TFieldValues nameFields,
                const std::string& ebn, const std::string& aad, std::string& target,
                bool addLineBreak);
// V1925D: an FPx change of a non-individual gives AAU, IJC and EBN or AAD.
bool RuleV1925D(TFieldValues changeFlags, const std::string& bff, TFieldValues nameFields,
                const std::string& ebn, const std::string& aad, std::string& target,
                bool addLineBreak);
// V1925E, V1925F: a change of name (BFG "Y") gives the previous name (individual: ABT;
// non-individual: APP).
bool RuleV1925E(const std::string& bff, const std::string& bfg, const std::string& abt,
                std::string& target, bool addLineBreak);
bool RuleV1925F(const std::string& bff, const std::string& bfg, const std::string& app,
                std::string& target, bool addLineBreak);
// V1926A: an individual gives no non-individual name (AAU).
bool RuleV1926A(const std::string& bff, const std::string& aau, std::string& target,
                bool addLineBreak);
// V1926B: a non-individual gives no individual name (ABF, ABD, ABQ).
bool RuleV1926B(const std::string& bff, TFieldValues individualFields, std::string& target,
                bool addLineBreak);
// V1927A: a deceased individual (BFM "Y") gives ABF, AAD, ABQ and ABD.
bool RuleV1927A(const std::string& bfm, const std::string& bff, TFieldValues details,
                std::string& target, bool addLineBreak);
// V1927B: only an individual can be deceased.
bool RuleV1927B(const std::string& bff, const std::string& bfm, std::string& target,
                bool addLineBreak);
// V1928A, V1928B: BFL or BFK needs every one of its details (the routine takes them all).
bool RuleV1928A(const std::string& bfl, const std::string& bfk, const std::string& bff,
                TFieldValues details, std::string& target, bool addLineBreak);
bool RuleV1928B(const std::string& bfl, const std::string& bfk, const std::string& bff,
                TFieldValues details, std::string& target, bool addLineBreak);
// V1932: an FPx change gives the TFN (AAD) or the ABN (EBN), not both.
bool RuleV1932(TFieldValues changeFlags, const std::string& ebn, const std::string& aad,
               std::string& target, bool addLineBreak);
// V1933A, V1933B: a change of name (BFG "Y") gives the client's details (individual: ABF,
// AAD, ABQ, ABD; non-individual: AAU, AAD).
bool RuleV1933A(const std::string& bfg, const std::string& bff, TFieldValues details,
                std::string& target, bool addLineBreak);
bool RuleV1933B(const std::string& bfg, const std::string& bff, TFieldValues details,
                std::string& target, bool addLineBreak);
// V1987: the spouse's TFN (ILY) differs from the individual's (AAD); two empty TFNs are the
// same.
bool RuleV1987(const std::string& ily, const std::string& aad, std::string& target,
               bool addLineBreak);
// V2069B: the spouse's sex code (IMO) differs from the claimant's (ABD); two empty codes are
// the same.
bool RuleV2069B(const std::string& abd, const std::string& imo, std::string& target,
                bool addLineBreak);

}  // namespace tn

// Cross-field rules of the ABN and TFN application: what an applicant must or must not supply
// depending on the entity type (FBH; "IND" for an individual), the requests (FTT "Y": an ABN
// is applied for; FLG "Y": a tax file number is applied for) and the answers to other
// questions.
//
// Rule routines have the common form (see ReportIf.h): they return true when the check fails
// and then append the message to target (with "\r" when addLineBreak is set). Present means
// not empty; answers compare exactly (see FieldPresence.h). A message without its code in
// front gets it when the controller reports it; desc is the description of the field that
// lists the rule.
#pragma once

#include <span>
#include <string>

#include "engine/validation/rules/FieldPresence.h"
#include "engine/validation/rules/RuleRow.h"

namespace tn {

// The rows of this family for the dispatch table.
std::span<const TRuleRow> AbnApplicationRuleRows();

// V322: an individual (FBH "IND") supplies none of the non-individual fields.
bool RuleV322(const std::string& fbh, TFieldValues nonIndividualFields, std::string& target,
              bool addLineBreak);
// V325: an ABN application (FTT "Y") of a non-individual supplies every non-individual field.
bool RuleV325(const std::string& ftt, const std::string& fbh, TFieldValues nonIndividualFields,
              std::string& target, bool addLineBreak);
// V380A: a turnover range (DZZ) below 5 (as an integer, 0 when it is not one) needs a
// lodgment period (IKL).
bool RuleV380A(const std::string& dzz, const std::string& ikl, const std::string& desc,
               std::string& target, bool addLineBreak);
// V380B: turnover range "5" takes no lodgment period.
bool RuleV380B(const std::string& dzz, const std::string& ikl, const std::string& desc,
               std::string& target, bool addLineBreak);
// V383A: a turnover range needs both FAC and FAJ.
bool RuleV383A(const std::string& dzz, const std::string& fac, const std::string& faj,
               const std::string& desc, std::string& target, bool addLineBreak);
// V383B: FAC or FAJ needs a turnover range.
bool RuleV383B(const std::string& fac, const std::string& faj, const std::string& dzz,
               const std::string& desc, std::string& target, bool addLineBreak);
// V389: an ABN application of a non-individual supplies none of the individual fields.
bool RuleV389(const std::string& ftt, const std::string& fbh, TFieldValues individualFields,
              std::string& target, bool addLineBreak);
// V390: an individual without a TFN answer "N" (FJL) gives the TFN (AAD).
bool RuleV390(const std::string& fjl, const std::string& fbh, const std::string& aad,
              std::string& target, bool addLineBreak);
// V391: a non-individual with FJL "N" answers the TFN question (FLA).
bool RuleV391(const std::string& fjl, const std::string& fbh, const std::string& fla,
              std::string& target, bool addLineBreak);
// V392: an individual gives all four name fields.
bool RuleV392(const std::string& fbh, TFieldValues nameFields, std::string& target,
              bool addLineBreak);
// V394A, V394B, V394C: a TFN-only application (FTT "N", FLG "Y") carries no applicant,
// registration/bank or business activity details.
bool RuleV394A(const std::string& ftt, const std::string& flg, TFieldValues applicantFields,
               std::string& target, bool addLineBreak);
bool RuleV394B(const std::string& ftt, const std::string& flg, TFieldValues registrationFields,
               std::string& target, bool addLineBreak);
bool RuleV394C(const std::string& ftt, const std::string& flg, TFieldValues activityFields,
               std::string& target, bool addLineBreak);
// V395: a TFN-only application gives both FLF and FCV.
bool RuleV395(const std::string& ftt, const std::string& flg, const std::string& flf,
              const std::string& fcv, std::string& target, bool addLineBreak);
// V396B: a non-individual with FJL "N" and FLA "N" gives no TFN.
bool RuleV396B(const std::string& fjl, const std::string& fbh, const std::string& fla,
               const std::string& aad, std::string& target, bool addLineBreak);
// V396D: ... and answers the TFN application question (FLG).
bool RuleV396D(const std::string& fjl, const std::string& fbh, const std::string& fla,
               const std::string& flg, std::string& target, bool addLineBreak);
// V397A: an individual answers neither FLA nor FLG.
bool RuleV397A(const std::string& fbh, const std::string& fla, const std::string& flg,
               std::string& target, bool addLineBreak);
// V405A, V405B: reason code "OTH" (FFB) and its details (FFO) go together.
bool RuleV405A(const std::string& ffb, const std::string& ffo, const std::string& desc,
               std::string& target, bool addLineBreak);
bool RuleV405B(const std::string& ffo, const std::string& ffb, const std::string& desc,
               std::string& target, bool addLineBreak);
// V406A: an ABN application gives FFB, FLE and GSA.
bool RuleV406A(const std::string& ftt, TFieldValues requiredFields, std::string& target,
               bool addLineBreak);
// V409: a previous owner's ABN (FFI) only with reason "RER".
bool RuleV409(const std::string& ffi, const std::string& ffb, const std::string& desc,
              std::string& target, bool addLineBreak);
// V410: a previous structure's ABN (FFH) only with reason "CCT".
bool RuleV410(const std::string& ffh, const std::string& ffb, const std::string& desc,
              std::string& target, bool addLineBreak);
// V430A, V430B: trading names (every DYP value) and the more-than-one question (FCJ) go
// together.
bool RuleV430A(TFieldValues tradingNames, const std::string& fcj, const std::string& desc,
               std::string& target, bool addLineBreak);
bool RuleV430B(const std::string& fcj, TFieldValues tradingNames, const std::string& desc,
               std::string& target, bool addLineBreak);
// V471A, V471B: a previous surname (ABT) exactly when BFG is "Y" ("N" forbids it).
bool RuleV471A(const std::string& bfg, const std::string& abt, std::string& target,
               bool addLineBreak);
bool RuleV471B(const std::string& bfg, const std::string& abt, std::string& target,
               bool addLineBreak);
// V479A, V479B: language code "OTH" (DZE) and the other language (FGK) go together.
bool RuleV479A(const std::string& dze, const std::string& fgk, const std::string& desc,
               std::string& target, bool addLineBreak);
bool RuleV479B(const std::string& fgk, const std::string& dze, const std::string& desc,
               std::string& target, bool addLineBreak);
// V486: a company ("PRV", "PUB", "PDF") gives its ACN/ARBN (DZL).
bool RuleV486(const std::string& fbh, const std::string& dzl, std::string& target,
              bool addLineBreak);
// V487: only a company gives an ultimate holding company's ACN/ARBN (FHY).
bool RuleV487(const std::string& fbh, const std::string& fhy, std::string& target,
              bool addLineBreak);
// V488A, V488B: the more-than-one-trading-name answer (FCJ) agrees with the DYP values given.
bool RuleV488A(const std::string& fcj, TFieldValues tradingNames, const std::string& desc,
               std::string& target, bool addLineBreak);
bool RuleV488B(const std::string& fcj, TFieldValues tradingNames, const std::string& desc,
               std::string& target, bool addLineBreak);
// V490: some nominated contact family name (FIG value) is given.
bool RuleV490(TFieldValues contactFamilyNames, const std::string& desc, std::string& target,
              bool addLineBreak);
// V491: a contact's other name fields (FIF, FIH) need the family name (FIG).
bool RuleV491(const std::string& fif, const std::string& fih, const std::string& fig,
              const std::string& desc, std::string& target, bool addLineBreak);
// V492A, V492B: the more-than-one-contact answer (FIB) agrees with the FIG values given.
bool RuleV492A(const std::string& fib, TFieldValues contactFamilyNames, const std::string& desc,
               std::string& target, bool addLineBreak);
bool RuleV492B(const std::string& fib, TFieldValues contactFamilyNames, const std::string& desc,
               std::string& target, bool addLineBreak);
// V493A, V493B: business locations (DZQ) exactly when DZO is "Y" ("N" forbids them).
bool RuleV493A(const std::string& dzo, const std::string& dzq, const std::string& desc,
               std::string& target, bool addLineBreak);
bool RuleV493B(const std::string& dzo, const std::string& dzq, const std::string& desc,
               std::string& target, bool addLineBreak);
// V494A, V494B: the voluntary GST answer (FAA) is needed when FGM is "N", not when "Y".
bool RuleV494A(const std::string& fgm, const std::string& faa, const std::string& desc,
               std::string& target, bool addLineBreak);
bool RuleV494B(const std::string& fgm, const std::string& faa, const std::string& desc,
               std::string& target, bool addLineBreak);
// V495A, V495B: a turnover range (DZZ) with any GST registration, none with neither.
bool RuleV495A(const std::string& fgm, const std::string& faa, const std::string& dzz,
               const std::string& desc, std::string& target, bool addLineBreak);
bool RuleV495B(const std::string& fgm, const std::string& faa, const std::string& dzz,
               const std::string& desc, std::string& target, bool addLineBreak);
// V1099A, V1099B: with FJL "N", the input tax credit date (FFK) goes with GST registration.
bool RuleV1099A(const std::string& fjl, const std::string& ffk, const std::string& fgm,
                const std::string& faa, std::string& target, bool addLineBreak);
bool RuleV1099B(const std::string& fjl, const std::string& ffk, const std::string& fgm,
                const std::string& faa, std::string& target, bool addLineBreak);
// V1178: an application requests an ABN or a TFN.
bool RuleV1178(const std::string& ftt, const std::string& flg, std::string& target,
               bool addLineBreak);
// V1195: an ABN application gives FAR, FCQ, IJA and FGM (row order).
bool RuleV1195(const std::string& ftt, TFieldValues requiredFields, std::string& target,
               bool addLineBreak);
// V1626A: PAYG withholding (GSA "Y") gives GSB, GSC, GSD, GSE and GSG.
bool RuleV1626A(const std::string& gsa, TFieldValues withholdingFields, const std::string& desc,
                std::string& target, bool addLineBreak);
// V1626B: without PAYG withholding none of GSB, GSC, GSD, GSE, HFD, GSG is given.
bool RuleV1626B(const std::string& gsa, TFieldValues withholdingFields, const std::string& desc,
                std::string& target, bool addLineBreak);
// V1630: only an ABN application registers for PAYG withholding.
bool RuleV1630(const std::string& ftt, const std::string& gsa, std::string& target,
               bool addLineBreak);
// V1633A, V1633B: the holding company's ACN/ARBN (FHY) exactly when GSH is "Y".
bool RuleV1633A(const std::string& gsh, const std::string& fhy, const std::string& desc,
                std::string& target, bool addLineBreak);
bool RuleV1633B(const std::string& gsh, const std::string& fhy, const std::string& desc,
                std::string& target, bool addLineBreak);
// V1638A, V1638B: how payment summaries are given (HFD) is needed for GSE "E", not for "P".
bool RuleV1638A(const std::string& gse, const std::string& hfd, const std::string& desc,
                std::string& target, bool addLineBreak);
bool RuleV1638B(const std::string& gse, const std::string& hfd, const std::string& desc,
                std::string& target, bool addLineBreak);
// V1957: entity types that cannot be endorsed as a tax concession charity (DZF "Y").
bool RuleV1957(const std::string& dzf, const std::string& fbh, std::string& target,
               bool addLineBreak);
// V1958A, V1958B: the first-time-in-business answer (HFB) exactly for reasons "NEW", "PUR",
// "CON" and "PAY".
bool RuleV1958A(const std::string& ffb, const std::string& hfb, const std::string& desc,
                std::string& target, bool addLineBreak);
bool RuleV1958B(const std::string& ffb, const std::string& hfb, const std::string& desc,
                std::string& target, bool addLineBreak);
// V1959: an applicant that already has an ABN (HFA "Y") requests a TFN only.
bool RuleV1959(const std::string& hfa, const std::string& ftt, const std::string& flg,
               std::string& target, bool addLineBreak);
// V1963: GST registration (FGM "Y") with annual lodgment (IKL "A").
bool RuleV1963(const std::string& fgm, const std::string& ikl, const std::string& desc,
               std::string& target, bool addLineBreak);
// V1964: annual lodgment (IKL "A") is not open to turnover ranges "3" and "4", nor to "2"
// when DZG is "N".
bool RuleV1964(const std::string& ikl, const std::string& dzz, const std::string& dzg,
               const std::string& desc, std::string& target, bool addLineBreak);

}  // namespace tn

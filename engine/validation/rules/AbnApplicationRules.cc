/*
 * Holds the cross-field edits of an ABN application form. Each RuleVxxx routine takes field values
 * and tests one condition. When the condition holds, it passes a fixed message, target and
 * addLineBreak to ReportIf and returns what ReportIf returns. Otherwise it returns false without
 * touching target. Each EditVxxx adapter unpacks a TRuleArgs into one routine's parameters by
 * fixed positions. kRows pairs each code with the input string those positions refer to and with
 * its adapter, and AbnApplicationRuleRows hands the table out. Many codes come in A/B pairs: A
 * asks for a field once its trigger is set, and B rejects that field when the trigger is not set.
 */
#include "engine/validation/rules/AbnApplicationRules.h"

#include <array>
#include <string_view>

#include "engine/text/NumText.h"
#include "engine/validation/rules/ReportIf.h"

namespace tn {
namespace {

// Compared with == against FBH, so only the exact text "IND" counts as an individual. A lower-case
// or padded FBH is treated as a non-individual by every rule below.
constexpr std::string_view kIndividual = "IND";  // entity type of an individual (FBH)

// Entity types that are companies and so carry an ACN or ARBN.
constexpr std::array<std::string_view, 3> kCompanyTypes = {"PRV", "PUB", "PDF"};

// Entity types that cannot be endorsed as a tax concession charity.
constexpr std::array<std::string_view, 15> kNonCharityTypes = {"PDF", "COP", "STR", "LPT", "FPT",
                                                               "PTR", "PTT", "FXT", "DST", "DTT",
                                                               "CMT", "PUT", "PQT", "HYT", "FUT"};

// Reasons for applying (FFB) that ask whether this is the first time in business.
constexpr std::array<std::string_view, 4> kNewBusinessReasons = {"NEW", "PUR", "CON", "PAY"};

// Shared by the rules that split on entity type. An empty FBH is not an individual, so V390 stays
// silent for it while V391, V325 and V389 may still report.
bool IsIndividual(const std::string& fbh) {
    return fbh == kIndividual;
}

// A TFN-only application: no ABN requested, a TFN requested.
bool IsTfnOnly(const std::string& ftt, const std::string& flg) {
    // Both values are compared exactly. FTT "N" with FLG "Y" is the TFN-only case that V394A,
    // V394B, V394C and V395 restrict. FTT "N" with any other FLG is the case V1178 reports.
    return ftt == "N" && flg == "Y";
}

// Builds the message of the coded rules. Each caller's text already ends in a space, so
// WithDesc("V409 - Previous owner's ABN not required ", "abc") gives "V409 - Previous owner's ABN
// not required (abc)".
std::string WithDesc(std::string_view text, const std::string& desc) {
    std::string message(text);
    // No separator is put before the opening parenthesis; all the spacing comes from the trailing
    // space of the caller's text.
    message.append("(").append(desc).append(")");
    return message;
}

}  // namespace

// Reports non-individual fields given for an individual. FBH must be "IND", and AnyPresent must
// find a value among the nine fields the V322 row lists after FBH.
bool RuleV322(const std::string& fbh, TFieldValues nonIndividualFields, std::string& target,
              bool addLineBreak) {
    // Either test failing returns false with target unchanged. ReportIf is reached only once the
    // condition is known to hold, which is why every rule here passes it true.
    if (!IsIndividual(fbh) || !AnyPresent(nonIndividualFields)) return false;
    return ReportIf(true, addLineBreak, "Data not required for an individual", target);
}

bool RuleV325(const std::string& ftt, const std::string& fbh, TFieldValues nonIndividualFields,
              std::string& target, bool addLineBreak) {
    // Counterpart of V322. With an ABN requested (FTT "Y") and any entity other than an
    // individual, the message is reported when AllPresent does not hold for the group.
    if (ftt != "Y" || IsIndividual(fbh) || AllPresent(nonIndividualFields)) return false;
    return ReportIf(true, addLineBreak, "Non-individual data is incomplete", target);
}

bool RuleV380A(const std::string& dzz, const std::string& ikl, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // DZZ present, IKL absent and a TextToIntOrZero value of DZZ below 5 asks for a lodgment
    // period. For example, DZZ "3" with no IKL reports, while a DZZ of "5" returns false here.
    if (!IsPresent(dzz) || IsPresent(ikl) || TextToIntOrZero(dzz) >= 5) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V380A - Response required to lodgment period ", desc), target);
}

bool RuleV380B(const std::string& dzz, const std::string& ikl, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // Compares DZZ as text with "5" rather than through TextToIntOrZero as V380A does. DZZ "5"
    // with IKL given rejects the lodgment period.
    if (dzz != "5" || !IsPresent(ikl)) return false;
    return ReportIf(true, addLineBreak, WithDesc("V380B - Lodgment period not required ", desc),
                    target);
}

bool RuleV383A(const std::string& dzz, const std::string& fac, const std::string& faj,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // Once DZZ is present, both FAC and FAJ must be. Either one missing reports, and an absent DZZ
    // returns false at once.
    if (!IsPresent(dzz) || (IsPresent(fac) && IsPresent(faj))) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V383A - Data is incomplete when business turnover range is present ", desc),
        target);
}

bool RuleV383B(const std::string& fac, const std::string& faj, const std::string& dzz,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // Mirror of V383A: FAC or FAJ given without DZZ is reported. Both absent, or DZZ present,
    // returns false.
    if (!(IsPresent(fac) || IsPresent(faj)) || IsPresent(dzz)) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V383B - Data not required when business turnover range is absent ", desc),
        target);
}

bool RuleV389(const std::string& ftt, const std::string& fbh, TFieldValues individualFields,
              std::string& target, bool addLineBreak) {
    // Applies only to ABN requests (FTT "Y") by non-individuals. Any value among the individual
    // fields the V389 row lists after FTT and FBH is reported.
    if (ftt != "Y" || IsIndividual(fbh) || !AnyPresent(individualFields)) return false;
    return ReportIf(true, addLineBreak, "Data not required for a non-individual", target);
}

bool RuleV390(const std::string& fjl, const std::string& fbh, const std::string& aad,
              std::string& target, bool addLineBreak) {
    // For FJL "N" and an individual, the TFN field AAD must be present. V391 covers the same FJL
    // case for a non-individual through FLA.
    if (fjl != "N" || !IsIndividual(fbh) || IsPresent(aad)) return false;
    return ReportIf(true, addLineBreak, "Tax file number required", target);
}

bool RuleV391(const std::string& fjl, const std::string& fbh, const std::string& fla,
              std::string& target, bool addLineBreak) {
    // Non-individual counterpart of V390: with FJL "N", the FLA answer must be given.
    if (fjl != "N" || IsIndividual(fbh) || IsPresent(fla)) return false;
    return ReportIf(true, addLineBreak, "Response required to tax file number question", target);
}

bool RuleV392(const std::string& fbh, TFieldValues nameFields, std::string& target,
              bool addLineBreak) {
    // For an individual, AllPresent must hold over the four name fields of the V392 row (ABD ABF
    // ABQ ABG); otherwise the name is reported incomplete.
    if (!IsIndividual(fbh) || AllPresent(nameFields)) return false;
    return ReportIf(true, addLineBreak, "Individual name details are incomplete", target);
}

bool RuleV394A(const std::string& ftt, const std::string& flg, TFieldValues applicantFields,
               std::string& target, bool addLineBreak) {
    // The three V394 rules share one shape and differ only in the field group they test. In the
    // TFN-only case, any value in the group is reported.
    if (!IsTfnOnly(ftt, flg) || !AnyPresent(applicantFields)) return false;
    return ReportIf(true, addLineBreak, "Applicant details not required for TFN only application",
                    target);
}

bool RuleV394B(const std::string& ftt, const std::string& flg, TFieldValues registrationFields,
               std::string& target, bool addLineBreak) {
    if (!IsTfnOnly(ftt, flg) || !AnyPresent(registrationFields)) return false;
    return ReportIf(
        true, addLineBreak,
        "New registration details or bank account details not required for TFN only applications",
        target);
}

bool RuleV394C(const std::string& ftt, const std::string& flg, TFieldValues activityFields,
               std::string& target, bool addLineBreak) {
    if (!IsTfnOnly(ftt, flg) || !AnyPresent(activityFields)) return false;
    return ReportIf(true, addLineBreak,
                    "Business activity details not required for TFN only applications", target);
}

bool RuleV395(const std::string& ftt, const std::string& flg, const std::string& flf,
              const std::string& fcv, std::string& target, bool addLineBreak) {
    // In the TFN-only case, FLF and FCV must both be given. For example, FTT "N", FLG "Y", FLF
    // present and FCV blank reports.
    if (!IsTfnOnly(ftt, flg) || (IsPresent(flf) && IsPresent(fcv))) return false;
    return ReportIf(true, addLineBreak, "Insufficient information provided for TFN application",
                    target);
}

bool RuleV396B(const std::string& fjl, const std::string& fbh, const std::string& fla,
               const std::string& aad, std::string& target, bool addLineBreak) {
    // A non-individual with FJL "N" who answered FLA "N" must not give AAD. V396D checks the same
    // case for a blank FLG.
    if (fjl != "N" || IsIndividual(fbh) || fla != "N" || !IsPresent(aad)) return false;
    return ReportIf(true, addLineBreak, "Tax file number not required", target);
}

bool RuleV396D(const std::string& fjl, const std::string& fbh, const std::string& fla,
               const std::string& flg, std::string& target, bool addLineBreak) {
    if (fjl != "N" || IsIndividual(fbh) || fla != "N" || IsPresent(flg)) return false;
    return ReportIf(true, addLineBreak,
                    "Response required to application for a tax file number question", target);
}

bool RuleV397A(const std::string& fbh, const std::string& fla, const std::string& flg,
               std::string& target, bool addLineBreak) {
    // An individual answering either non-individual question (FLA or FLG) is reported. Both blank
    // returns false.
    if (!IsIndividual(fbh) || !(IsPresent(fla) || IsPresent(flg))) return false;
    return ReportIf(true, addLineBreak, "An Individual cannot respond to non-individual questions",
                    target);
}

bool RuleV405A(const std::string& ffb, const std::string& ffo, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // FFB exactly "OTH" requires FFO. V405B rejects FFO for any other FFB, an empty one included.
    if (ffb != "OTH" || IsPresent(ffo)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V405A - Details of reason for use of 'other code' required ", desc),
                    target);
}

bool RuleV405B(const std::string& ffo, const std::string& ffb, const std::string& desc,
               std::string& target, bool addLineBreak) {
    if (!IsPresent(ffo) || ffb == "OTH") return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V405B - Details of reason for use of other code not required ", desc),
                    target);
}

bool RuleV406A(const std::string& ftt, TFieldValues requiredFields, std::string& target,
               bool addLineBreak) {
    // With FTT "Y", AllPresent must hold over FFB, FLE and GSA, the inputs the V406A row lists
    // after FTT.
    if (ftt != "Y" || AllPresent(requiredFields)) return false;
    return ReportIf(true, addLineBreak, "Required information missing for ABN application", target);
}

bool RuleV409(const std::string& ffi, const std::string& ffb, const std::string& desc,
              std::string& target, bool addLineBreak) {
    // FFI is allowed only with reason RER, as V410 allows FFH only with CCT. Any other reason,
    // blank included, reports the field as not required.
    if (!IsPresent(ffi) || ffb == "RER") return false;
    return ReportIf(true, addLineBreak, WithDesc("V409 - Previous owner's ABN not required ", desc),
                    target);
}

bool RuleV410(const std::string& ffh, const std::string& ffb, const std::string& desc,
              std::string& target, bool addLineBreak) {
    if (!IsPresent(ffh) || ffb == "CCT") return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V410 - ABN of previous structure not required ", desc), target);
}

bool RuleV430A(TFieldValues tradingNames, const std::string& fcj, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // Forms a pair with V430B. Any trading name needs an FCJ answer, and an FCJ answer needs at
    // least one trading name. With FCJ "Y" and no names, V430B reports, so V488A need only catch
    // the single-name case.
    if (!AnyPresent(tradingNames) || IsPresent(fcj)) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V430A - Response to more than one trading name question required ", desc),
        target);
}

bool RuleV430B(const std::string& fcj, TFieldValues tradingNames, const std::string& desc,
               std::string& target, bool addLineBreak) {
    if (!IsPresent(fcj) || AnyPresent(tradingNames)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V430B - Response to more than one trading name not required ", desc),
                    target);
}

bool RuleV471A(const std::string& bfg, const std::string& abt, std::string& target,
               bool addLineBreak) {
    if (bfg != "Y" || IsPresent(abt)) return false;
    return ReportIf(true, addLineBreak, "V471A - Taxpayer previous surname required", target);
}

bool RuleV471B(const std::string& bfg, const std::string& abt, std::string& target,
               bool addLineBreak) {
    if (bfg != "N" || !IsPresent(abt)) return false;
    return ReportIf(true, addLineBreak, "V471B - Previous surname not required ", target);
}

bool RuleV479A(const std::string& dze, const std::string& fgk, const std::string& desc,
               std::string& target, bool addLineBreak) {
    if (dze != "OTH" || IsPresent(fgk)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V479A - Other preferred language required ", desc), target);
}

bool RuleV479B(const std::string& fgk, const std::string& dze, const std::string& desc,
               std::string& target, bool addLineBreak) {
    if (!IsPresent(fgk) || dze == "OTH") return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V479B - Description of other preferred language not required ", desc),
                    target);
}

bool RuleV486(const std::string& fbh, const std::string& dzl, std::string& target,
              bool addLineBreak) {
    if (!IsOneOf(fbh, kCompanyTypes) || IsPresent(dzl)) return false;
    return ReportIf(true, addLineBreak, "V486 - ACN/ARBN of company required", target);
}

bool RuleV487(const std::string& fbh, const std::string& fhy, std::string& target,
              bool addLineBreak) {
    if (!IsPresent(fhy) || IsOneOf(fbh, kCompanyTypes)) return false;
    return ReportIf(true, addLineBreak, "ACN/ARBN of ultimate holding company not required",
                    target);
}

bool RuleV488A(const std::string& fcj, TFieldValues tradingNames, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // Requires FCJ "Y" and a CountPresent result of exactly 1; zero names is left to V430B. For
    // example, FCJ "Y" with one trading name reports, and with two it does not.
    if (fcj != "Y" || CountPresent(tradingNames, 2) != 1) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V488A - More than one trading name is required ", desc), target);
}

bool RuleV488B(const std::string& fcj, TFieldValues tradingNames, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // FCJ "N" with CountPresent giving 2 or more names is rejected. One name with FCJ "N" passes
    // here.
    if (fcj != "N" || CountPresent(tradingNames, 2) < 2) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V488B - Not more than one trading name is required ", desc), target);
}

bool RuleV490(TFieldValues contactFamilyNames, const std::string& desc, std::string& target,
              bool addLineBreak) {
    // Has no trigger field: any run of it in which no family name in the starred FIG list is
    // present reports.
    if (AnyPresent(contactFamilyNames)) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V490 - Nominated contact for applicant - family name must be present ", desc),
        target);
}

bool RuleV491(const std::string& fif, const std::string& fih, const std::string& fig,
              const std::string& desc, std::string& target, bool addLineBreak) {
    // Either FIF or FIH given without FIG reports. All three blank returns false.
    if (!(IsPresent(fif) || IsPresent(fih)) || IsPresent(fig)) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V491 - Nominated contact for applicant - family name must be present ", desc),
        target);
}

bool RuleV492A(const std::string& fib, TFieldValues contactFamilyNames, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // Same pattern as V488A, applied to contacts: FIB "Y" with exactly one family name counted
    // reports.
    if (fib != "Y" || CountPresent(contactFamilyNames, 2) != 1) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V492A - More than one nominated contact for applicant required ", desc), target);
}

bool RuleV492B(const std::string& fib, TFieldValues contactFamilyNames, const std::string& desc,
               std::string& target, bool addLineBreak) {
    if (fib != "N" || CountPresent(contactFamilyNames, 2) < 2) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V492B - More than one nominated contact for applicant not required ", desc),
        target);
}

bool RuleV493A(const std::string& dzo, const std::string& dzq, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // DZO "Y" needs DZQ, and V493B rejects DZQ when DZO is "N". Any other DZO, blank included,
    // passes both.
    if (dzo != "Y" || IsPresent(dzq)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V493A - List states or territories in which you have business "
                             "locations required ",
                             desc),
                    target);
}

bool RuleV493B(const std::string& dzo, const std::string& dzq, const std::string& desc,
               std::string& target, bool addLineBreak) {
    if (dzo != "N" || !IsPresent(dzq)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V493B - List of states or territories in which you have business "
                             "locations not required ",
                             desc),
                    target);
}

bool RuleV494A(const std::string& fgm, const std::string& faa, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // FGM "N" requires FAA, and V494B rejects FAA when FGM is "Y". A blank FGM passes both.
    if (fgm != "N" || IsPresent(faa)) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V494A - Response to voluntary GST registration question required ", desc),
        target);
}

bool RuleV494B(const std::string& fgm, const std::string& faa, const std::string& desc,
               std::string& target, bool addLineBreak) {
    if (fgm != "Y" || !IsPresent(faa)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V494B - Response to voluntary GST question not required ", desc),
                    target);
}

bool RuleV495A(const std::string& fgm, const std::string& faa, const std::string& dzz,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // A "Y" in either FGM or FAA requires DZZ. For example, FGM "N", FAA "Y" and no DZZ reports.
    if (IsPresent(dzz) || !(fgm == "Y" || faa == "Y")) return false;
    return ReportIf(true, addLineBreak, WithDesc("V495A - Annual turnover range required ", desc),
                    target);
}

bool RuleV495B(const std::string& fgm, const std::string& faa, const std::string& dzz,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // A present DZZ is rejected only when FGM and FAA are both exactly "N". A blank FAA keeps this
    // rule silent.
    if (fgm != "N" || faa != "N" || !IsPresent(dzz)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V495B - Annual turnover range not required. ", desc), target);
}

bool RuleV1099A(const std::string& fjl, const std::string& ffk, const std::string& fgm,
                const std::string& faa, std::string& target, bool addLineBreak) {
    // With FJL "N", a "Y" in FGM or in FAA requires the FFK date.
    if (fjl != "N" || IsPresent(ffk) || !(fgm == "Y" || faa == "Y")) return false;
    return ReportIf(true, addLineBreak,
                    "Date you become eligible to claim input tax credits required", target);
}

bool RuleV1099B(const std::string& fjl, const std::string& ffk, const std::string& fgm,
                const std::string& faa, std::string& target, bool addLineBreak) {
    // The trigger here is an "N" in either FGM or FAA, so FGM "Y" with FAA "N" and FFK present
    // still reports.
    if (fjl != "N" || !IsPresent(ffk) || !(fgm == "N" || faa == "N")) return false;
    return ReportIf(true, addLineBreak,
                    "Date you became eligible to claim input credits not required", target);
}

bool RuleV1178(const std::string& ftt, const std::string& flg, std::string& target,
               bool addLineBreak) {
    // FTT "N" with FLG anything but "Y", blank included, means neither number is requested.
    if (ftt != "N" || flg == "Y") return false;
    return ReportIf(true, addLineBreak, "No request for TFN or ABN present", target);
}

bool RuleV1195(const std::string& ftt, TFieldValues requiredFields, std::string& target,
               bool addLineBreak) {
    // With FTT "Y", AllPresent must hold over FAR, FCQ, IJA and FGM, the V1195 row's inputs after
    // FTT.
    if (ftt != "Y" || AllPresent(requiredFields)) return false;
    return ReportIf(true, addLineBreak, "Insufficient information supplied for ABN application",
                    target);
}

bool RuleV1626A(const std::string& gsa, TFieldValues withholdingFields, const std::string& desc,
                std::string& target, bool addLineBreak) {
    // GSA "Y" needs AllPresent over GSB, GSC, GSD, GSE and GSG. V1626B, whose row also lists HFD,
    // reports any of them given when GSA is not "Y".
    if (gsa != "Y" || AllPresent(withholdingFields)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V1626A - Pay As You Go (PAYG) withholding details incomplete ", desc),
                    target);
}

bool RuleV1626B(const std::string& gsa, TFieldValues withholdingFields, const std::string& desc,
                std::string& target, bool addLineBreak) {
    if (gsa == "Y" || !AnyPresent(withholdingFields)) return false;
    return ReportIf(
        true, addLineBreak,
        WithDesc("V1626B - Pay As You Go (PAYG) withholding details not required ", desc), target);
}

bool RuleV1630(const std::string& ftt, const std::string& gsa, std::string& target,
               bool addLineBreak) {
    // FTT "N" with any GSA value reports.
    if (ftt != "N" || !IsPresent(gsa)) return false;
    return ReportIf(true, addLineBreak, "Not eligible to register for PAYG ITW", target);
}

bool RuleV1633A(const std::string& gsh, const std::string& fhy, const std::string& desc,
                std::string& target, bool addLineBreak) {
    // GSH "Y" requires FHY, and V1633B rejects FHY otherwise. V487 also tests FHY, but against the
    // company entity types.
    if (gsh != "Y" || IsPresent(fhy)) return false;
    return ReportIf(true, addLineBreak, WithDesc("V1633A - ACN or ARBN details missing ", desc),
                    target);
}

bool RuleV1633B(const std::string& gsh, const std::string& fhy, const std::string& desc,
                std::string& target, bool addLineBreak) {
    if (gsh == "Y" || !IsPresent(fhy)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V1633B - ACN or ARBN details not required ", desc), target);
}

bool RuleV1638A(const std::string& gse, const std::string& hfd, const std::string& desc,
                std::string& target, bool addLineBreak) {
    // GSE "E" requires HFD, and GSE "P" rejects it. Any other GSE value, blank included, leaves
    // HFD unchecked by both rules.
    if (gse != "E" || IsPresent(hfd)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V1638A - Answer to How will the applicant provide payment "
                             "summaries to it's payees required ",
                             desc),
                    target);
}

bool RuleV1638B(const std::string& gse, const std::string& hfd, const std::string& desc,
                std::string& target, bool addLineBreak) {
    if (gse != "P" || !IsPresent(hfd)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V1638B - Answer to How will the applicant provide payment "
                             "summaries to it's payees not required ",
                             desc),
                    target);
}

bool RuleV1957(const std::string& dzf, const std::string& fbh, std::string& target,
               bool addLineBreak) {
    // DZF "Y" is rejected for each entity type in kNonCharityTypes. "PDF" is in both that list and
    // kCompanyTypes, so such an entity can meet V486 and this rule at once.
    if (dzf != "Y" || !IsOneOf(fbh, kNonCharityTypes)) return false;
    return ReportIf(true, addLineBreak,
                    "Entity not eligible for endorsement as Tax Concession Charity", target);
}

bool RuleV1958A(const std::string& ffb, const std::string& hfb, const std::string& desc,
                std::string& target, bool addLineBreak) {
    // An FFB among the four kNewBusinessReasons codes requires HFB, and V1958B rejects HFB for any
    // other reason, blank included.
    if (!IsOneOf(ffb, kNewBusinessReasons) || IsPresent(hfb)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V1958A - Response to 'Is this your first time in business...' "
                             "question required ",
                             desc),
                    target);
}

bool RuleV1958B(const std::string& ffb, const std::string& hfb, const std::string& desc,
                std::string& target, bool addLineBreak) {
    if (IsOneOf(ffb, kNewBusinessReasons) || !IsPresent(hfb)) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("V1958B - Response to 'Is this your first time in business...' "
                             "question not required ",
                             desc),
                    target);
}

bool RuleV1959(const std::string& hfa, const std::string& ftt, const std::string& flg,
               std::string& target, bool addLineBreak) {
    // HFA "Y" reports unless the request is TFN-only. With FTT "N" and FLG "Y" both alternatives
    // fail and nothing is reported; FTT "Y" reports whatever FLG holds.
    if (hfa != "Y" || !(ftt == "Y" || flg != "Y")) return false;
    return ReportIf(true, addLineBreak, "Applicant already has an ABN", target);
}

bool RuleV1963(const std::string& fgm, const std::string& ikl, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // FGM "Y" together with IKL exactly "A" reports. Any other IKL returns false.
    if (fgm != "Y" || ikl != "A") return false;
    return ReportIf(true, addLineBreak, WithDesc("V1963 - Check lodgment frequency ", desc),
                    target);
}

bool RuleV1964(const std::string& ikl, const std::string& dzz, const std::string& dzg,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // Two early returns: IKL must be exactly "A", then DZZ must be "3" or "4", or "2" with DZG
    // "N". For example, IKL "A", DZZ "2", DZG "Y" returns false, while DZG "N" reports.
    if (ikl != "A") return false;
    if (!(dzz == "3" || dzz == "4" || (dzz == "2" && dzg == "N"))) return false;
    return ReportIf(true, addLineBreak,
                    WithDesc("Annual lodgment not available due to turnover ", desc), target);
}

namespace {

// --- Adapters from the rows' inputs to the routines.

bool EditV322(const TRuleArgs& a, std::string& t, bool lb) {
    // Each adapter reads its inputs by their order in its kRows string. For V322, Text(0) is FBH,
    // and TextRange(a, 1, 9) passes the nine fields after it to RuleV322 as one group.
    return RuleV322(a.Text(0), TextRange(a, 1, 9), t, lb);
}
bool EditV325(const TRuleArgs& a, std::string& t, bool lb) {
    // TextRange starts at 2 here, after FTT and FBH, the two single inputs RuleV325 takes first.
    return RuleV325(a.Text(0), a.Text(1), TextRange(a, 2, 9), t, lb);
}
bool EditV380A(const TRuleArgs& a, std::string& t, bool lb) {
    // Text(2) is the row's desc input, passed through to WithDesc unchanged.
    return RuleV380A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV380B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV380B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV383A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV383A(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV383B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV383B(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV389(const TRuleArgs& a, std::string& t, bool lb) {
    // As in V325, the group starts after FTT and FBH, so its first position is 2.
    return RuleV389(a.Text(0), a.Text(1), TextRange(a, 2, 7), t, lb);
}
bool EditV390(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV390(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV391(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV391(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV392(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV392(a.Text(0), TextRange(a, 1, 4), t, lb);
}
bool EditV394A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV394A(a.Text(0), a.Text(1), TextRange(a, 2, 13), t, lb);
}
bool EditV394B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV394B(a.Text(0), a.Text(1), TextRange(a, 2, 10), t, lb);
}
bool EditV394C(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV394C(a.Text(0), a.Text(1), TextRange(a, 2, 14), t, lb);
}
bool EditV395(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV395(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV396B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV396B(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV396D(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV396D(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV397A(const TRuleArgs& a, std::string& t, bool lb) {
    // Three plain inputs in row order, with no desc: V397A's message is fixed text.
    return RuleV397A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV405A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV405A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV405B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV405B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV406A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV406A(a.Text(0), TextRange(a, 1, 3), t, lb);
}
bool EditV409(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV409(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV410(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV410(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV430A(const TRuleArgs& a, std::string& t, bool lb) {
    // Starred inputs are read with List and the rest with Text, each numbered on its own. In "*DYP
    // FCJ desc", List(0) is DYP, Text(0) is FCJ and Text(1) is desc.
    return RuleV430A(a.List(0), a.Text(0), a.Text(1), t, lb);
}
bool EditV430B(const TRuleArgs& a, std::string& t, bool lb) {
    // Same inputs as V430A in a different row order, so FCJ is Text(0) while the list stays
    // List(0).
    return RuleV430B(a.Text(0), a.List(0), a.Text(1), t, lb);
}
bool EditV471A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV471A(a.Text(0), a.Text(1), t, lb);
}
bool EditV471B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV471B(a.Text(0), a.Text(1), t, lb);
}
bool EditV479A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV479A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV479B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV479B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV486(const TRuleArgs& a, std::string& t, bool lb) {
    // Two-input rules carry no desc, so their messages never include a description.
    return RuleV486(a.Text(0), a.Text(1), t, lb);
}
bool EditV487(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV487(a.Text(0), a.Text(1), t, lb);
}
bool EditV488A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV488A(a.Text(0), a.List(0), a.Text(1), t, lb);
}
bool EditV488B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV488B(a.Text(0), a.List(0), a.Text(1), t, lb);
}
bool EditV490(const TRuleArgs& a, std::string& t, bool lb) {
    // V490's row holds only the starred FIG list and desc, so desc is Text(0).
    return RuleV490(a.List(0), a.Text(0), t, lb);
}
bool EditV491(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV491(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV492A(const TRuleArgs& a, std::string& t, bool lb) {
    // As in V488A, the starred list does not shift the Text numbering: FIB is Text(0) and desc is
    // Text(1).
    return RuleV492A(a.Text(0), a.List(0), a.Text(1), t, lb);
}
bool EditV492B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV492B(a.Text(0), a.List(0), a.Text(1), t, lb);
}
bool EditV493A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV493A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV493B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV493B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV494A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV494A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV494B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV494B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV495A(const TRuleArgs& a, std::string& t, bool lb) {
    // Reads FGM, FAA, DZZ and desc in the same positions as V495B; the two rows list the same
    // inputs.
    return RuleV495A(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV495B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV495B(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV1099A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1099A(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV1099B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1099B(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV1178(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1178(a.Text(0), a.Text(1), t, lb);
}
bool EditV1195(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1195(a.Text(0), TextRange(a, 1, 4), t, lb);
}
bool EditV1626A(const TRuleArgs& a, std::string& t, bool lb) {
    // In "GSA GSB GSC GSD GSE GSG desc" the group is positions 1 to 5 and desc is Text(6). A field
    // added to the row must move these indices with it.
    return RuleV1626A(a.Text(0), TextRange(a, 1, 5), a.Text(6), t, lb);
}
bool EditV1626B(const TRuleArgs& a, std::string& t, bool lb) {
    // V1626B's row lists HFD as well, so its group reaches position 6 and desc moves to Text(7).
    return RuleV1626B(a.Text(0), TextRange(a, 1, 6), a.Text(7), t, lb);
}
bool EditV1630(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1630(a.Text(0), a.Text(1), t, lb);
}
bool EditV1633A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1633A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1633B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1633B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1638A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1638A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1638B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1638B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1957(const TRuleArgs& a, std::string& t, bool lb) {
    // Order is DZF then FBH, matching RuleV1957's parameters rather than the FBH-first order of
    // the other entity rules.
    return RuleV1957(a.Text(0), a.Text(1), t, lb);
}
bool EditV1958A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1958A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1958B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1958B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1959(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1959(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1963(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1963(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1964(const TRuleArgs& a, std::string& t, bool lb) {
    // Argument order follows the row, IKL DZZ DZG desc, which is also RuleV1964's parameter order.
    return RuleV1964(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}

// clang-format off
constexpr TRuleRow kRows[] = {
    {"V322",   "FBH DZF DZG DZH FLF FCV DZL GSH FHY FII", EditV322},
    {"V325",   "FTT FBH DZF DZG DZH FHZ FLF DZO FII DZU FCV", EditV325},
    {"V380A",  "DZZ IKL desc", EditV380A},
    {"V380B",  "DZZ IKL desc", EditV380B},
    {"V383A",  "DZZ FAC FAJ desc", EditV383A},
    {"V383B",  "FAC FAJ DZZ desc", EditV383B},
    {"V389",   "FTT FBH ABE ABD ABQ BBB ABG BAW ABF", EditV389},
    {"V390",   "FJL FBH AAD", EditV390},
    {"V391",   "FJL FBH FLA", EditV391},
    {"V392",   "FBH ABD ABF ABQ ABG", EditV392},
    {"V394A",  "FTT FLG AAD DYW FHZ DZH DZF DZG ABQ BBB BAW ABG ABF ABE ABD", EditV394A},
    {"V394B",  "FTT FLG FFB HFC ANH BFE ABV FLE FIC FFH FFI FFO", EditV394B},
    {"V394C",  "FTT FLG DZO IJA FAJ FAC IKL DZZ FFK FAA FGM FCQ FAR DZU FII DZQ", EditV394C},
    {"V395",   "FTT FLG FLF FCV", EditV395},
    {"V396B",  "FJL FBH FLA AAD", EditV396B},
    {"V396D",  "FJL FBH FLA FLG", EditV396D},
    {"V397A",  "FBH FLA FLG", EditV397A},
    {"V405A",  "FFB FFO desc", EditV405A},
    {"V405B",  "FFO FFB desc", EditV405B},
    {"V406A",  "FTT FFB FLE GSA", EditV406A},
    {"V409",   "FFI FFB desc", EditV409},
    {"V410",   "FFH FFB desc", EditV410},
    {"V430A",  "*DYP FCJ desc", EditV430A},
    {"V430B",  "FCJ *DYP desc", EditV430B},
    {"V471A",  "BFG ABT", EditV471A},
    {"V471B",  "BFG ABT", EditV471B},
    {"V479A",  "DZE FGK desc", EditV479A},
    {"V479B",  "FGK DZE desc", EditV479B},
    {"V486",   "FBH DZL", EditV486},
    {"V487",   "FBH FHY", EditV487},
    {"V488A",  "FCJ *DYP desc", EditV488A},
    {"V488B",  "FCJ *DYP desc", EditV488B},
    {"V490",   "*FIG desc", EditV490},
    {"V491",   "FIF FIH FIG desc", EditV491},
    {"V492A",  "FIB *FIG desc", EditV492A},
    {"V492B",  "FIB *FIG desc", EditV492B},
    {"V493A",  "DZO DZQ desc", EditV493A},
    {"V493B",  "DZO DZQ desc", EditV493B},
    {"V494A",  "FGM FAA desc", EditV494A},
    {"V494B",  "FGM FAA desc", EditV494B},
    {"V495A",  "FGM FAA DZZ desc", EditV495A},
    {"V495B",  "FGM FAA DZZ desc", EditV495B},
    {"V1099A", "FJL FFK FGM FAA", EditV1099A},
    {"V1099B", "FJL FFK FGM FAA", EditV1099B},
    {"V1178",  "FTT FLG", EditV1178},
    {"V1195",  "FTT FAR FCQ IJA FGM", EditV1195},
    {"V1626A", "GSA GSB GSC GSD GSE GSG desc", EditV1626A},
    {"V1626B", "GSA GSB GSC GSD GSE HFD GSG desc", EditV1626B},
    {"V1630",  "FTT GSA", EditV1630},
    {"V1633A", "GSH FHY desc", EditV1633A},
    {"V1633B", "GSH FHY desc", EditV1633B},
    {"V1638A", "GSE HFD desc", EditV1638A},
    {"V1638B", "GSE HFD desc", EditV1638B},
    {"V1957",  "DZF FBH", EditV1957},
    {"V1958A", "FFB HFB desc", EditV1958A},
    {"V1958B", "FFB HFB desc", EditV1958B},
    {"V1959",  "HFA FTT FLG", EditV1959},
    {"V1963",  "FGM IKL desc", EditV1963},
    {"V1964",  "IKL DZZ DZG desc", EditV1964},
};
// clang-format on

}  // namespace

// Hands out the whole table. Each entry's code, input string and adapter must agree, since an
// adapter reads the positions written into its own code whatever the string lists.
std::span<const TRuleRow> AbnApplicationRuleRows() {
    // kRows is a namespace-scope constexpr array with static storage duration, so the returned
    // span stays valid for the life of the program.
    return kRows;
}

}  // namespace tn

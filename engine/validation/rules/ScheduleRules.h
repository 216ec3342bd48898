// Rules that involve schedules: which schedules a form must or may carry, the preferences of
// schedules L and Z, and the associates of schedule BH.
//
// Each rule has a place, kept by its dispatch adapter (ScheduleRuleRows): some run only in a
// schedule's validator (V368, V480A, V485B, V1628, V1629, V1939), some only in the form's
// validator, where they look at the form's schedules (V117J, V360, V364, V513, V480B-V480L,
// V485A, V1624A-V1624C), V1624D and V1624E run in both on the form's schedule names, and the
// rest run on the values of the validator that lists them. A form-only rule listed by a
// schedule's specification does nothing there.
//
// In the form's validator the associate rules read each BH schedule (named "BH" exactly) in
// turn, into the same message target: V480B, V480D, V480E and V480H run on every BH schedule,
// so each failing schedule adds the message once more; V480I, V480K, V480L and V485A stop at
// the first failing schedule. Without a BH schedule, V480B, V480D and V480E run once on empty
// lists and the others pass.
//
// The routines have the common form (ReportIf.h): true when the check fails, the message then
// appended to target (with "\r" when addLineBreak is set). "names" are the form's schedule
// names (the XXX values of its schedules, in order). Code lists compare exactly; "among" a
// list means equal to one of its values without regard to letter case.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/validation/rules/RuleRow.h"

namespace tn {

// --- Schedule presence.

// "V117J - Details of health fund required": healthFund (BWU) is "OTH" and no name is "A".
bool RuleV117J(const std::string& healthFund, const std::vector<std::string>& names,
               std::string& target, bool addLineBreak);
// "V360 - Other attachments schedule absent": the return code (AGS, as an integer, 0 when it
// is not one) is 111, 118, 119, 125-129, 138 or 139 and "A" is not among the names.
bool RuleV360(const std::string& returnCode, const std::vector<std::string>& names,
              std::string& target, bool addLineBreak);
// "V364 - Details of other attachments schedule must be present": any of the three answers
// (AQM, AQO, AQN) is "Y" and "A" is not among the names.
bool RuleV364(const std::string& answer1, const std::string& answer2, const std::string& answer3,
              const std::vector<std::string>& names, std::string& target, bool addLineBreak);
// "V513 - Other attachments schedule must be present": first (AAD) equals second (APR) exactly,
// two empty values included, and "A" is not among the names.
bool RuleV513(const std::string& first, const std::string& second,
              const std::vector<std::string>& names, std::string& target, bool addLineBreak);
// "V368 - Schedule type is not valid for this return form": the schedules table does not
// accept scheduleName for formType.
bool RuleV368(const std::string& formType, const std::string& scheduleName, std::string& target,
              bool addLineBreak);

// --- Preference schedules (L: agent intermediary, Z: client). The flags are the form's GRR
// (agent preferences), GRS, GRT (add client preferences) and GRU (delete client preferences);
// a flag is set when it is exactly "Y".

// "V1624A - Schedule not required": GRS set, GRR, GRT and GRU not, and a name is "L" or "Z".
bool RuleV1624A(const std::string& grr, const std::string& grs, const std::string& grt,
                const std::string& gru, const std::vector<std::string>& names, std::string& target,
                bool addLineBreak);
// "V1624B - Agent preferences required": GRR set and no name is "L".
bool RuleV1624B(const std::string& grr, const std::vector<std::string>& names, std::string& target,
                bool addLineBreak);
// "V1624C - Client details required": GRT or GRU set and no name is "Z".
bool RuleV1624C(const std::string& grt, const std::string& gru,
                const std::vector<std::string>& names, std::string& target, bool addLineBreak);
// "V1624D - Only one Agent Intermediary preference schedule allowed": more than one L.
bool RuleV1624D(int lSchedules, std::string& target, bool addLineBreak);
// "V1624E - Maximum of 50 Client preference schedules allowed": more than 50 Z.
bool RuleV1624E(int zSchedules, std::string& target, bool addLineBreak);

// "V1623 - A combination of Role and Correspondence type selected more than once": a pair
// (roles[i], types[i]) repeats, i running to the longer list (a missing value is empty).
bool RuleV1623(const std::vector<std::string>& roles, const std::vector<std::string>& types,
               std::string& target, bool addLineBreak);
// "V1628 - Preferences not required when deleting a clients preferences": the form's GRU is
// set and one of the preference lists (GRW, GRX, GRY) holds a value that is not blank.
bool RuleV1628(const std::string& formGru, const std::vector<std::string>& roles,
               const std::vector<std::string>& types, const std::vector<std::string>& receivers,
               std::string& target, bool addLineBreak);
// "V1629 - Preferences required when adding a clients preferences": the form's GRT is set,
// the client has an ABN (GSI) or TFN (GSK), and one of the preference lists is empty or holds
// a blank value.
bool RuleV1629(const std::string& formGrt, const std::string& abn, const std::string& tfn,
               const std::vector<std::string>& roles, const std::vector<std::string>& types,
               const std::vector<std::string>& receivers, std::string& target, bool addLineBreak);
// "V1634 - ABN and TFN missing": both empty.
bool RuleV1634(const std::string& tfn, const std::string& abn, std::string& target,
               bool addLineBreak);
// "V1635A - Australian Business Number absent": a division part (GSJ) without an ABN (GSI).
bool RuleV1635A(const std::string& division, const std::string& abn, std::string& target,
                bool addLineBreak);
// "V1635B - Tax File Number Absent": a trailing numeric (GSL) without a TFN (GSK).
bool RuleV1635B(const std::string& tfn, const std::string& trailing, std::string& target,
                bool addLineBreak);

// --- Associates (schedule BH). entityType is the form's FBH; positions are FEJ values (of
// associated persons), orgPositions FEM values (of associated organisations); publicOfficer
// is the schedule's FIJ answer. desc is the description of the field the rule runs on.

// "V480G - Associated Individual/Organisations Schedule not required (desc)": entity type
// "IND" and "BH" among the names.
bool RuleV480G(const std::string& entityType, const std::vector<std::string>& names,
               const std::string& desc, std::string& target, bool addLineBreak);
// "V480B - Position held type must be 'partner' (desc)": entity type FPT or PTR, and "BH" is
// not among the names, or a position is DTC, TET, POC or OBC, or TET is among orgPositions.
// A partnership whose schedules include no BH fails as one without any schedule: either way
// its partners are missing (and V480D, V480E judge such a text the same way).
bool RuleV480B(const std::string& entityType, const std::vector<std::string>& names,
               const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak);
// "V480D - Position held type must be 'trustee' (desc)": entity type one of the trusts (DES,
// FXT, DST, DTT, DIT, CMT, PUT, PQT, HYT, FUT), and "BH" is not among the names, or a position
// is DTC, PRP, OBC or POC, or PRP is among orgPositions.
bool RuleV480D(const std::string& entityType, const std::vector<std::string>& names,
               const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak);
// "V480E - Position held type must be 'office bearer' or 'public officer' or 'director'
// (desc)": entity type COP, STR, PUB, PDF, PRV, UIE or OIE, and "BH" is not among the names,
// or a position is TET or PRP, or an orgPosition is not empty.
bool RuleV480E(const std::string& entityType, const std::vector<std::string>& names,
               const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak);
// "V480H - There must be at least one 'director' of the company (desc)": a company (PRV, PUB,
// PDF) whose public officer is not a director (publicOfficer not "Y") and DTC not among the
// positions.
bool RuleV480H(const std::string& entityType, const std::string& publicOfficer,
               const std::vector<std::string>& positions, const std::string& desc,
               std::string& target, bool addLineBreak);
// "V480I - There must be a 'public officer' of the company (desc)": a company (PRV, PUB, PDF)
// and POC not among the positions.
bool RuleV480I(const std::string& entityType, const std::vector<std::string>& positions,
               const std::string& desc, std::string& target, bool addLineBreak);
// "V480K - A partnership requires details of at least two associated individuals or
// organisations (desc)": a partnership (LPT, FPT, PTR) with PRP among the positions and every
// orgPosition empty, or PRP among the orgPositions and every position empty.
bool RuleV480K(const std::string& entityType, const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak);
// "V480L - More than one public officer indicated on Schedule BH. (desc)": entity type PRV,
// PUB, PDF, OIE, STR, COP, UIE, LPT, CUT, PTT or CMT and POC more than once among positions.
bool RuleV480L(const std::string& entityType, const std::vector<std::string>& positions,
               const std::string& desc, std::string& target, bool addLineBreak);
// "V485A - Response required to public officer/director of the company question (desc)": a
// company (PRV, PUB, PDF) with POC among the positions and publicOfficer empty.
bool RuleV485A(const std::string& entityType, const std::vector<std::string>& positions,
               const std::string& publicOfficer, const std::string& desc, std::string& target,
               bool addLineBreak);
// "V485B - Response not required to public officer/director of the company question (desc)":
// publicOfficer answered and POC not among the positions.
bool RuleV485B(const std::string& publicOfficer, const std::vector<std::string>& positions,
               const std::string& desc, std::string& target, bool addLineBreak);
// "Position held types must be 'public officer', 'office bearer' or 'director'" (the code
// V480A is put in front when reported): entity type PRV, PUB, PDF or OIE, and position (one
// FEJ) is not POC, DTC or OBC, or orgPosition (one FEM) is present.
bool RuleV480A(const std::string& entityType, const std::string& position,
               const std::string& orgPosition, std::string& target, bool addLineBreak);
// "ACN/ARBN required" (reported as V1939): entity type one of the trusts and unit trusts (CUT,
// PTT, DES, FXT, DST, DTT, DIT, CMT, PUT, PQT, HYT, FUT), an organisation name (FEK) and
// neither its TFN (FEL) nor its ACN/ARBN (IJR).
bool RuleV1939(const std::string& entityType, const std::string& orgName, const std::string& orgTfn,
               const std::string& acn, std::string& target, bool addLineBreak);
// "V403 - Non-individual name details incomplete (desc)": the organisation's name (FEK), TFN
// (FEL) and position (FEM) are not all empty, and name and position are not both present.
bool RuleV403(const std::string& orgName, const std::string& orgTfn, const std::string& orgPosition,
              const std::string& desc, std::string& target, bool addLineBreak);
// "V404 - Associated individual details incomplete (desc)": one of details is present and not
// all of required are. For the person: details are FDX, FDY, FDZ, FEA, FED, FEI, FEN and FEG;
// required are FDY, FEA, FEN, FEG and FEJ.
bool RuleV404(std::span<const std::string> details, std::span<const std::string> required,
              const std::string& desc, std::string& target, bool addLineBreak);

// The dispatch rows of these rules.
std::span<const TRuleRow> ScheduleRuleRows();

}  // namespace tn

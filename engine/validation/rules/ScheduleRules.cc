/*
 * Checks a return's schedules: whether the form has the attachment, preference and associate
 * schedules it needs or may have, and whether the values on preference and BH schedules agree with
 * the form. Each RuleXxx function takes plain values and appends its message through ReportIf when
 * the check fails. A matching EditXxx adapter unpacks the TRuleArgs the dispatcher filled from the
 * row's input words. It decides whether the rule runs on a form or on a schedule controller, and
 * adds the schedule names or per-BH-schedule lists the rule needs. kScheduleRows ties each code to
 * its inputs, adapter and flags, and ScheduleRuleRows hands that table to the dispatcher.
 */
#include "engine/validation/rules/ScheduleRules.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "engine/text/NumText.h"
#include "engine/text/StrProc.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

using TCodes = std::span<const std::string_view>;

// Entity types (the form's FBH) the associate rules single out.
constexpr std::array<std::string_view, 3> kCompanies = {"PRV", "PUB", "PDF"};
// V480A uses these entity types: a BH schedule of such an entity may hold only officer positions.
constexpr std::array<std::string_view, 4> kOfficerEntities = {"PRV", "PUB", "PDF", "OIE"};
// V480B uses these entity types, which may hold only partner positions.
constexpr std::array<std::string_view, 2> kPartnersOnly = {"FPT", "PTR"};
// V480K uses these partnership types, which need associates on both the individual and the
// organisation side.
constexpr std::array<std::string_view, 3> kPartnerships = {"LPT", "FPT", "PTR"};
// V480D uses these trust types, which may hold only trustee positions.
constexpr std::array<std::string_view, 10> kTrusteesOnly = {"DES", "FXT", "DST", "DTT", "DIT",
                                                            "CMT", "PUT", "PQT", "HYT", "FUT"};
// V480E uses these entity types, which may not hold organisation positions at all.
constexpr std::array<std::string_view, 7> kBearerEntities = {"COP", "STR", "PUB", "PDF",
                                                             "PRV", "UIE", "OIE"};
// V480L uses these entity types, which may have at most one POC position per BH schedule.
constexpr std::array<std::string_view, 11> kOnePublicOfficer = {
    "PRV", "PUB", "PDF", "OIE", "STR", "COP", "UIE", "LPT", "CUT", "PTT", "CMT"};
// V1939 uses these entity types, which need an ACN for an organisation associate that has no TFN.
constexpr std::array<std::string_view, 12> kNeedAcn = {"CUT", "PTT", "DES", "FXT", "DST", "DTT",
                                                       "DIT", "CMT", "PUT", "PQT", "HYT", "FUT"};

// Position codes (FEJ, FEM) that rule an entity type out.
constexpr std::array<std::string_view, 4> kNotPartner = {"DTC", "TET", "POC", "OBC"};
// V480D fails a trust on any FEJ position in this list (compared exactly).
constexpr std::array<std::string_view, 4> kNotTrustee = {"DTC", "PRP", "OBC", "POC"};
// V480E fails a bearer entity on any FEJ position in this list.
constexpr std::array<std::string_view, 2> kNotBearer = {"TET", "PRP"};
// V480A requires that a schedule's FEJ is exactly one of these.
constexpr std::array<std::string_view, 3> kOfficerPositions = {"POC", "DTC", "OBC"};

// Return codes (AGS) that need the other attachments schedule.
constexpr std::array<int, 10> kReturnsWithAttachments = {111, 118, 119, 125, 126,
                                                         127, 128, 129, 138, 139};

// Exact comparison with letter case counted. It is used for entity types and position codes,
// unlike IsAmong and CountAmong below, which ignore case.
bool IsOneOf(std::string_view value, TCodes codes) {
    return std::find(codes.begin(), codes.end(), value) != codes.end();
}

// A value of the list is one of the codes (exactly).
bool AnyIsOneOf(const std::vector<std::string>& values, TCodes codes) {
    // Stops at the first value found among the codes. An empty list gives false.
    return std::any_of(values.begin(), values.end(),
                       [codes](const std::string& value) { return IsOneOf(value, codes); });
}

// How often code occurs in the list, letter case ignored.
std::ptrdiff_t CountAmong(const std::vector<std::string>& values, std::string_view code) {
    // Counts every match rather than stopping at the first, since V480L must know whether a code
    // appears twice. For example {"POC", "poc"} counts 2.
    return std::count_if(values.begin(), values.end(),
                         [code](const std::string& value) { return SameTextAscii(value, code); });
}

// The code equals a value of the list, letter case ignored.
bool IsAmong(const std::vector<std::string>& values, std::string_view code) {
    // An empty list never contains the code, so a form without schedules fails every "schedule
    // required" check that uses this.
    return std::any_of(values.begin(), values.end(),
                       [code](const std::string& value) { return SameTextAscii(value, code); });
}

// Exact match with letter case counted. The preference rules use it on schedule names, so a
// schedule named "l" does not count as "L".
bool Contains(const std::vector<std::string>& values, std::string_view value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// Gives true for an empty list as well, so a BH schedule with no FEM values at all counts as
// having no organisation positions.
bool AllEmpty(const std::vector<std::string>& values) {
    return std::all_of(values.begin(), values.end(),
                       [](const std::string& value) { return value.empty(); });
}

// A value made only of whitespace counts as blank after Trim, unlike the plain empty() checks used
// elsewhere in this file.
bool IsBlank(const std::string& value) {
    return Trim(value).empty();
}

// Only an exact "Y" sets a flag: "y", "N" and empty all read as unset.
bool IsSet(const std::string& flag) {
    return flag == "Y";
}

// ReportIf with message + " (" + desc + ")", the text built only for a failure.
bool ReportIfWithDesc(bool failed, bool addLineBreak, std::string_view message,
                      const std::string& desc, std::string& target) {
    // On a pass the target is left untouched and nothing is allocated. The text is built only when
    // it will be appended: message "V403 - ..." with desc "Name" appends "V403 - ... (Name)".
    if (!failed) return false;
    std::string text(message);
    text += " (";
    text += desc;
    text += ")";
    return ReportIf(true, addLineBreak, text, target);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Schedule presence

bool RuleV117J(const std::string& healthFund, const std::vector<std::string>& names,
               std::string& target, bool addLineBreak) {
    // Only the "OTH" health fund needs schedule A, and the schedule name is compared exactly.
    const bool failed = healthFund == "OTH" && !Contains(names, "A");
    return ReportIf(failed, addLineBreak, "V117J - Details of health fund required", target);
}

bool RuleV360(const std::string& returnCode, const std::vector<std::string>& names,
              std::string& target, bool addLineBreak) {
    // The return code is compared as a number with kReturnsWithAttachments, while schedule A is
    // looked for with case ignored.
    const int code = TextToIntOrZero(returnCode);
    const bool failed = std::find(kReturnsWithAttachments.begin(), kReturnsWithAttachments.end(),
                                  code) != kReturnsWithAttachments.end() &&
                        !IsAmong(names, "A");
    return ReportIf(failed, addLineBreak, "V360 - Other attachments schedule absent", target);
}

bool RuleV364(const std::string& answer1, const std::string& answer2, const std::string& answer3,
              const std::vector<std::string>& names, std::string& target, bool addLineBreak) {
    // Any one of the three answers set to "Y" is enough to require schedule A.
    const bool failed =
        (IsSet(answer1) || IsSet(answer2) || IsSet(answer3)) && !IsAmong(names, "A");
    return ReportIf(failed, addLineBreak,
                    "V364 - Details of other attachments schedule must be present", target);
}

bool RuleV513(const std::string& first, const std::string& second,
              const std::vector<std::string>& names, std::string& target, bool addLineBreak) {
    // Schedule A is required whenever the two inputs (AAD and APR in the table) are equal as text,
    // including when both are empty.
    const bool failed = first == second && !IsAmong(names, "A");
    return ReportIf(failed, addLineBreak, "V513 - Other attachments schedule must be present",
                    target);
}

bool RuleV368(const std::string& formType, const std::string& scheduleName, std::string& target,
              bool addLineBreak) {
    // The F11 table decides whether a schedule type may go with a form type. The adapter passes
    // the parent form's AWR and the schedule's own XXX.
    const bool failed = !F11Table().IsValid(formType, scheduleName);
    return ReportIf(failed, addLineBreak, "V368 - Schedule type is not valid for this return form",
                    target);
}

// ---------------------------------------------------------------------------------------------
// Preference schedules

bool RuleV1624A(const std::string& grr, const std::string& grs, const std::string& grt,
                const std::string& gru, const std::vector<std::string>& names, std::string& target,
                bool addLineBreak) {
    // Fails when GRS is set but none of GRR, GRT or GRU is, and an L or Z schedule is present
    // anyway. Any of those three flags set makes the schedules expected, and the rule passes.
    const bool failed = IsSet(grs) && !IsSet(grr) && !IsSet(grt) && !IsSet(gru) &&
                        (Contains(names, "L") || Contains(names, "Z"));
    return ReportIf(failed, addLineBreak, "V1624A - Schedule not required", target);
}

bool RuleV1624B(const std::string& grr, const std::vector<std::string>& names, std::string& target,
                bool addLineBreak) {
    // GRR set requires an L schedule, matched by exact name.
    const bool failed = IsSet(grr) && !Contains(names, "L");
    return ReportIf(failed, addLineBreak, "V1624B - Agent preferences required", target);
}

bool RuleV1624C(const std::string& grt, const std::string& gru,
                const std::vector<std::string>& names, std::string& target, bool addLineBreak) {
    // Either GRT or GRU set requires a Z schedule, matched by exact name.
    const bool failed = (IsSet(grt) || IsSet(gru)) && !Contains(names, "Z");
    return ReportIf(failed, addLineBreak, "V1624C - Client details required", target);
}

// The adapter counts at most 2 L schedules, which is all this test needs: a count of 1 passes and
// 2 fails.
bool RuleV1624D(int lSchedules, std::string& target, bool addLineBreak) {
    return ReportIf(lSchedules > 1, addLineBreak,
                    "V1624D - Only one Agent Intermediary preference schedule allowed", target);
}

// The count arrives capped at 51, so 50 passes and 51 fails.
bool RuleV1624E(int zSchedules, std::string& target, bool addLineBreak) {
    return ReportIf(zSchedules > 50, addLineBreak,
                    "V1624E - Maximum of 50 Client preference schedules allowed", target);
}

// Pairs the i-th role with the i-th type and fails on the first pair seen twice. For roles {"R",
// "R"} and types {"T", "T"}, the second emplace finds the pair already present and the rule fails.
bool RuleV1623(const std::vector<std::string>& roles, const std::vector<std::string>& types,
               std::string& target, bool addLineBreak) {
    struct TPairHash {
        // Combines the two string hashes with shifts and a fixed constant, so the order of role
        // and type affects the hash.
        size_t operator()(const std::pair<std::string_view, std::string_view>& p) const {
            const size_t first = std::hash<std::string_view>()(p.first);
            return first ^ (std::hash<std::string_view>()(p.second) + 0x9e3779b9 + (first << 6) +
                            (first >> 2));
        }
    };
    // The longer list sets the count, and a position past the end of the shorter list is paired
    // with an empty string. Roles {a, b} with types {x} give the pairs (a, x) and (b, "").
    const size_t count = std::max(roles.size(), types.size());
    // The views point into roles and types, which outlive the set, so no strings are copied.
    std::unordered_set<std::pair<std::string_view, std::string_view>, TPairHash> seen;
    seen.reserve(count);
    bool failed = false;
    // The loop ends at the first duplicate, since one is enough to report.
    for (size_t i = 0; i < count && !failed; ++i) {
        const std::string_view role = i < roles.size() ? std::string_view(roles[i]) : "";
        const std::string_view type = i < types.size() ? std::string_view(types[i]) : "";
        failed = !seen.emplace(role, type).second;
    }
    return ReportIf(failed, addLineBreak,
                    "V1623 - A combination of Role and Correspondence type selected more than "
                    "once",
                    target);
}

bool RuleV1628(const std::string& formGru, const std::vector<std::string>& roles,
               const std::vector<std::string>& types, const std::vector<std::string>& receivers,
               std::string& target, bool addLineBreak) {
    const auto anyNotBlank = [](const std::vector<std::string>& values) {
        // A value counts only if something other than whitespace remains after Trim.
        return std::any_of(values.begin(), values.end(),
                           [](const std::string& value) { return !IsBlank(value); });
    };
    // With the form's GRU set, any non-blank role, type or receiver on the schedule fails.
    const bool failed =
        IsSet(formGru) && (anyNotBlank(roles) || anyNotBlank(types) || anyNotBlank(receivers));
    return ReportIf(failed, addLineBreak,
                    "V1628 - Preferences not required when deleting a clients preferences", target);
}

bool RuleV1629(const std::string& formGrt, const std::string& abn, const std::string& tfn,
               const std::vector<std::string>& roles, const std::vector<std::string>& types,
               const std::vector<std::string>& receivers, std::string& target, bool addLineBreak) {
    const auto incomplete = [](const std::vector<std::string>& values) {
        // An empty list counts as incomplete too, so a schedule with no preference rows fails
        // whenever the rule applies.
        return values.empty() || std::any_of(values.begin(), values.end(), IsBlank);
    };
    // Applies only when the form's GRT is set and the schedule gives an ABN or a TFN.
    const bool failed = IsSet(formGrt) && (!abn.empty() || !tfn.empty()) &&
                        (incomplete(roles) || incomplete(types) || incomplete(receivers));
    return ReportIf(failed, addLineBreak,
                    "V1629 - Preferences required when adding a clients preferences", target);
}

bool RuleV1634(const std::string& tfn, const std::string& abn, std::string& target,
               bool addLineBreak) {
    // Fails only when both identifiers are empty; either one alone passes.
    return ReportIf(tfn.empty() && abn.empty(), addLineBreak, "V1634 - ABN and TFN missing",
                    target);
}

bool RuleV1635A(const std::string& division, const std::string& abn, std::string& target,
                bool addLineBreak) {
    // A division (GSJ) requires an ABN.
    return ReportIf(!division.empty() && abn.empty(), addLineBreak,
                    "V1635A - Australian Business Number absent", target);
}

bool RuleV1635B(const std::string& tfn, const std::string& trailing, std::string& target,
                bool addLineBreak) {
    // A GSL value requires a TFN.
    return ReportIf(!trailing.empty() && tfn.empty(), addLineBreak,
                    "V1635B - Tax File Number Absent", target);
}

// ---------------------------------------------------------------------------------------------
// Associates

bool RuleV480G(const std::string& entityType, const std::vector<std::string>& names,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // An individual (FBH "IND") must not have a BH schedule. The schedule name is matched with
    // case ignored.
    const bool failed = entityType == "IND" && IsAmong(names, "BH");
    return ReportIfWithDesc(failed, addLineBreak,
                            "V480G - Associated Individual/Organisations Schedule not required",
                            desc, target);
}

bool RuleV480B(const std::string& entityType, const std::vector<std::string>& names,
               const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // For FPT and PTR this fails when there is no BH schedule, when any FEJ position excludes a
    // partner, or when any FEM is "TET". Without a BH schedule the adapter runs this once on empty
    // lists, so the missing schedule alone is enough to report.
    const bool failed = IsOneOf(entityType, kPartnersOnly) &&
                        (!IsAmong(names, "BH") || AnyIsOneOf(positions, kNotPartner) ||
                         IsAmong(orgPositions, "TET"));
    return ReportIfWithDesc(failed, addLineBreak, "V480B - Position held type must be 'partner'",
                            desc, target);
}

bool RuleV480D(const std::string& entityType, const std::vector<std::string>& names,
               const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // Same shape as V480B for trust types: a missing BH schedule, a non-trustee FEJ position or an
    // FEM of "PRP" fails.
    const bool failed = IsOneOf(entityType, kTrusteesOnly) &&
                        (!IsAmong(names, "BH") || AnyIsOneOf(positions, kNotTrustee) ||
                         IsAmong(orgPositions, "PRP"));
    return ReportIfWithDesc(failed, addLineBreak, "V480D - Position held type must be 'trustee'",
                            desc, target);
}

bool RuleV480E(const std::string& entityType, const std::vector<std::string>& names,
               const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // For bearer entity types, any non-empty FEM value fails, as does a TET or PRP position or a
    // missing BH schedule.
    const bool failed =
        IsOneOf(entityType, kBearerEntities) &&
        (!IsAmong(names, "BH") || AnyIsOneOf(positions, kNotBearer) || !AllEmpty(orgPositions));
    return ReportIfWithDesc(failed, addLineBreak,
                            "V480E - Position held type must be 'office bearer' or "
                            "'public officer' or 'director'",
                            desc, target);
}

bool RuleV480H(const std::string& entityType, const std::string& publicOfficer,
               const std::vector<std::string>& positions, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // A company passes if FIJ is "Y" or any position is "DTC". The adapter runs this on each BH
    // schedule, so every schedule lacking both adds its own message.
    const bool failed =
        IsOneOf(entityType, kCompanies) && !IsSet(publicOfficer) && !IsAmong(positions, "DTC");
    return ReportIfWithDesc(failed, addLineBreak,
                            "V480H - There must be at least one 'director' of the company", desc,
                            target);
}

bool RuleV480I(const std::string& entityType, const std::vector<std::string>& positions,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // Only companies are checked. The adapter stops at the first BH schedule without a "POC"
    // position and skips the rule when the form has no BH schedule.
    const bool failed = IsOneOf(entityType, kCompanies) && !IsAmong(positions, "POC");
    return ReportIfWithDesc(failed, addLineBreak,
                            "V480I - There must be a 'public officer' of the company", desc,
                            target);
}

bool RuleV480K(const std::string& entityType, const std::vector<std::string>& positions,
               const std::vector<std::string>& orgPositions, const std::string& desc,
               std::string& target, bool addLineBreak) {
    // Fails when PRP appears in one list while the other list is all empty. Positions {"PRP"} with
    // orgPositions {""} fail, while {"PRP"} with {"PRP"} pass, because neither list is then all
    // empty.
    const bool failed = IsOneOf(entityType, kPartnerships) &&
                        ((IsAmong(positions, "PRP") && AllEmpty(orgPositions)) ||
                         (IsAmong(orgPositions, "PRP") && AllEmpty(positions)));
    return ReportIfWithDesc(failed, addLineBreak,
                            "V480K - A partnership requires details of at least two "
                            "associated individuals or organisations",
                            desc, target);
}

bool RuleV480L(const std::string& entityType, const std::vector<std::string>& positions,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // Counted with case ignored, so {"POC", "DTC", "poc"} counts 2 and fails.
    const bool failed = IsOneOf(entityType, kOnePublicOfficer) && CountAmong(positions, "POC") > 1;
    return ReportIfWithDesc(failed, addLineBreak,
                            "V480L - More than one public officer indicated on Schedule BH.", desc,
                            target);
}

bool RuleV485A(const std::string& entityType, const std::vector<std::string>& positions,
               const std::string& publicOfficer, const std::string& desc, std::string& target,
               bool addLineBreak) {
    // A company with a POC position must answer FIJ. Any non-empty answer passes here.
    const bool failed =
        IsOneOf(entityType, kCompanies) && IsAmong(positions, "POC") && publicOfficer.empty();
    return ReportIfWithDesc(failed, addLineBreak,
                            "V485A - Response required to public officer/director of the "
                            "company question",
                            desc, target);
}

bool RuleV485B(const std::string& publicOfficer, const std::vector<std::string>& positions,
               const std::string& desc, std::string& target, bool addLineBreak) {
    // Runs on the BH schedule itself: an FIJ answer without any POC among its FEJ values fails. An
    // empty FIJ always passes.
    const bool failed = !publicOfficer.empty() && !IsAmong(positions, "POC");
    return ReportIfWithDesc(failed, addLineBreak,
                            "V485B - Response not required to public officer/director of "
                            "the company question",
                            desc, target);
}

bool RuleV480A(const std::string& entityType, const std::string& position,
               const std::string& orgPosition, std::string& target, bool addLineBreak) {
    // For officer entity types the position must be exactly POC, DTC or OBC, and the organisation
    // position must be empty. An empty position fails as well.
    const bool failed = IsOneOf(entityType, kOfficerEntities) &&
                        (!IsOneOf(position, kOfficerPositions) || !orgPosition.empty());
    return ReportIf(failed, addLineBreak,
                    "Position held types must be 'public officer', 'office bearer' or 'director'",
                    target);
}

bool RuleV1939(const std::string& entityType, const std::string& orgName, const std::string& orgTfn,
               const std::string& acn, std::string& target, bool addLineBreak) {
    // Applies only to the need-ACN types, and only when an organisation name is given without an
    // organisation TFN. In that case an ACN is required.
    const bool failed =
        IsOneOf(entityType, kNeedAcn) && !orgName.empty() && orgTfn.empty() && acn.empty();
    return ReportIf(failed, addLineBreak, "ACN/ARBN required", target);
}

bool RuleV403(const std::string& orgName, const std::string& orgTfn, const std::string& orgPosition,
              const std::string& desc, std::string& target, bool addLineBreak) {
    // Passes when all three organisation fields are empty, or when name and position are both
    // given. A TFN alone, a name without a position, or a position without a name fails.
    const bool none = orgName.empty() && orgTfn.empty() && orgPosition.empty();
    const bool named = !orgName.empty() && !orgPosition.empty();
    return ReportIfWithDesc(!none && !named, addLineBreak,
                            "V403 - Non-individual name details incomplete", desc, target);
}

bool RuleV404(std::span<const std::string> details, std::span<const std::string> required,
              const std::string& desc, std::string& target, bool addLineBreak) {
    const auto present = [](const std::string& value) { return !value.empty(); };
    // Applies only when at least one detail is present, and then every required field must be
    // non-empty. All eight details empty passes whatever the required fields hold.
    const bool failed = std::any_of(details.begin(), details.end(), present) &&
                        !std::all_of(required.begin(), required.end(), present);
    return ReportIfWithDesc(failed, addLineBreak, "V404 - Associated individual details incomplete",
                            desc, target);
}

// ---------------------------------------------------------------------------------------------
// Dispatch

namespace {

// A static empty list, so a TBHSchedule made when there is no BH schedule can hold references to
// it beyond the call.
const std::vector<std::string>& NoValues() {
    static const std::vector<std::string> empty;
    return empty;
}

// The form's controller as a rule sees it: the validator itself, or a schedule validator's
// Parent (null for a schedule that belongs to no form).
const TValidationControl* FormOf(const TValidationControl& control) {
    // For a schedule without a parent this gives null, which CountSchedulesNamed treats as having
    // no schedules.
    return control.IsSchedule() ? control.Parent() : &control;
}

// How many of the form's schedules are named name (exactly), counted up to limit: enough to
// decide a "more than" rule without walking every schedule from every schedule.
int CountSchedulesNamed(const TValidationControl* form, std::string_view name, int limit) {
    // Counting stops once limit is reached, so the result never exceeds limit. With limit 2 and
    // five L schedules it returns 2.
    int count = 0;
    if (form == nullptr) return count;
    for (const TValidationControl* schedule : form->Schedules()) {
        if (schedule->GetScheduleName() == name && ++count >= limit) break;
    }
    return count;
}

// What the associate rules of the form read from one BH schedule.
struct TBHSchedule {
    // The lists refer to the schedule's values, or to NoValues when there is no BH schedule. A
    // TBHSchedule lives only for one check call.
    const std::vector<std::string>& Positions;     // every FEJ value
    const std::vector<std::string>& OrgPositions;  // every FEM value
    std::string PublicOfficer;                     // FIJ
};

// When the form has no BH schedule: the rule is not run, or run once on empty lists.
enum class TWithoutBH { Pass, RunOnce };
// After a BH schedule fails: go on with the next (each failure adds its message) or stop.
enum class TAfterFailure { Continue, Stop };

// Runs check on each BH schedule of the form (named "BH" exactly), in order.
template <class TCheck>
bool ForEachBHSchedule(TValidationControl& form, TWithoutBH without, TAfterFailure after,
                       TCheck check) {
    // The form's own lookup matches the name "BH" exactly.
    const TScheduleValidationList& schedules = form.GetSchedulesByName("BH");
    if (schedules.Count() == 0) {
        // With no BH schedule, Pass skips check and reports nothing. RunOnce calls check once with
        // empty lists and an empty FIJ, so a rule can report the missing schedule.
        return without == TWithoutBH::RunOnce && check(TBHSchedule{NoValues(), NoValues(), {}});
    }
    bool failed = false;
    // Under Continue every schedule is checked even after one fails, and each failure appends its
    // own message. The result is whether any schedule failed.
    for (const TValidationControl* schedule : schedules) {
        if (!check(TBHSchedule{schedule->GetTagValues("FEJ"), schedule->GetTagValues("FEM"),
                               schedule->GetTagValue("FIJ")})) {
            continue;
        }
        failed = true;
        // Under Stop only the first failing schedule reports.
        if (after == TAfterFailure::Stop) break;
    }
    return failed;
}

// --- Adapters. The first line of each keeps the rule's place.

bool EditV117J(const TRuleArgs& a, std::string& t, bool lb) {
    // A schedule validator passes here with no message, because the rule reads the form's own list
    // of schedule names.
    if (a.Control.IsSchedule()) return false;
    return RuleV117J(a.Text(0), a.Control.GetScheduleNames(), t, lb);
}
bool EditV360(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    return RuleV360(a.Text(0), a.Control.GetScheduleNames(), t, lb);
}
bool EditV364(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    return RuleV364(a.Text(0), a.Text(1), a.Text(2), a.Control.GetScheduleNames(), t, lb);
}
bool EditV513(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    return RuleV513(a.Text(0), a.Text(1), a.Control.GetScheduleNames(), t, lb);
}
bool EditV368(const TRuleArgs& a, std::string& t, bool lb) {
    // The reverse guard: V368 runs on schedules only, and reads the parent form's type through its
    // ^AWR input.
    if (!a.Control.IsSchedule()) return false;
    return RuleV368(a.Text(0), a.Text(1), t, lb);
}

bool EditV1624A(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    return RuleV1624A(a.Text(0), a.Text(1), a.Text(2), a.Text(3), a.Control.GetScheduleNames(), t,
                      lb);
}
bool EditV1624B(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    return RuleV1624B(a.Text(0), a.Control.GetScheduleNames(), t, lb);
}
bool EditV1624C(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    return RuleV1624C(a.Text(0), a.Text(1), a.Control.GetScheduleNames(), t, lb);
}
bool EditV1624D(const TRuleArgs& a, std::string& t, bool lb) {
    // Runs on the form and on its schedules alike. Through FormOf it always counts the form's L
    // schedules, with a cap of 2.
    return RuleV1624D(CountSchedulesNamed(FormOf(a.Control), "L", 2), t, lb);
}
bool EditV1624E(const TRuleArgs& a, std::string& t, bool lb) {
    // The cap of 51 is one more than the largest number allowed.
    return RuleV1624E(CountSchedulesNamed(FormOf(a.Control), "Z", 51), t, lb);
}

bool EditV1623(const TRuleArgs& a, std::string& t, bool lb) {
    // No guard here: the two lists are whatever the row's * inputs read on the current controller.
    return RuleV1623(a.List(0), a.List(1), t, lb);
}
bool EditV1628(const TRuleArgs& a, std::string& t, bool lb) {
    // Schedule only. Text(0) is the parent's GRU, and the lists are the schedule's own GRW, GRX
    // and GRY.
    if (!a.Control.IsSchedule()) return false;
    return RuleV1628(a.Text(0), a.List(0), a.List(1), a.List(2), t, lb);
}
bool EditV1629(const TRuleArgs& a, std::string& t, bool lb) {
    if (!a.Control.IsSchedule()) return false;
    // Text(0) is the parent's GRT, Text(1) is the schedule's GSI (the ABN) and Text(2) is its GSK
    // (the TFN).
    return RuleV1629(a.Text(0), a.Text(1), a.Text(2), a.List(0), a.List(1), a.List(2), t, lb);
}
bool EditV1634(const TRuleArgs& a, std::string& t, bool lb) {
    // The row lists GSK before GSI, which matches the tfn, abn order of RuleV1634's parameters.
    return RuleV1634(a.Text(0), a.Text(1), t, lb);
}
bool EditV1635A(const TRuleArgs& a, std::string& t, bool lb) {
    // GSJ is the division and GSI the ABN.
    return RuleV1635A(a.Text(0), a.Text(1), t, lb);
}
bool EditV1635B(const TRuleArgs& a, std::string& t, bool lb) {
    // GSK is the TFN and GSL the value that requires it.
    return RuleV1635B(a.Text(0), a.Text(1), t, lb);
}

bool EditV480G(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    // Text(0) is FBH and Text(1) the item's description, per the row "FBH desc". This rule looks
    // only at the form's schedule names, not at any BH schedule.
    return RuleV480G(a.Text(0), a.Control.GetScheduleNames(), a.Text(1), t, lb);
}
bool EditV480B(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    // The names are read once and shared by the check of every BH schedule.
    const std::vector<std::string>& names = a.Control.GetScheduleNames();
    return ForEachBHSchedule(
        a.Control, TWithoutBH::RunOnce, TAfterFailure::Continue, [&](const TBHSchedule& bh) {
            return RuleV480B(a.Text(0), names, bh.Positions, bh.OrgPositions, a.Text(1), t, lb);
        });
}
bool EditV480D(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    const std::vector<std::string>& names = a.Control.GetScheduleNames();
    return ForEachBHSchedule(
        a.Control, TWithoutBH::RunOnce, TAfterFailure::Continue, [&](const TBHSchedule& bh) {
            return RuleV480D(a.Text(0), names, bh.Positions, bh.OrgPositions, a.Text(1), t, lb);
        });
}
bool EditV480E(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    const std::vector<std::string>& names = a.Control.GetScheduleNames();
    return ForEachBHSchedule(
        a.Control, TWithoutBH::RunOnce, TAfterFailure::Continue, [&](const TBHSchedule& bh) {
            return RuleV480E(a.Text(0), names, bh.Positions, bh.OrgPositions, a.Text(1), t, lb);
        });
}
bool EditV480H(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    // Pass: without a BH schedule there is no director to look for, so nothing reports.
    return ForEachBHSchedule(
        a.Control, TWithoutBH::Pass, TAfterFailure::Continue, [&](const TBHSchedule& bh) {
            return RuleV480H(a.Text(0), bh.PublicOfficer, bh.Positions, a.Text(1), t, lb);
        });
}
bool EditV480I(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    // Stop: at most one message, from the first BH schedule without a POC position.
    return ForEachBHSchedule(a.Control, TWithoutBH::Pass, TAfterFailure::Stop,
                             [&](const TBHSchedule& bh) {
                                 return RuleV480I(a.Text(0), bh.Positions, a.Text(1), t, lb);
                             });
}
bool EditV480K(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    // Each BH schedule is judged on its own. Two schedules that each fill only one side fail
    // separately and are not combined.
    return ForEachBHSchedule(
        a.Control, TWithoutBH::Pass, TAfterFailure::Stop, [&](const TBHSchedule& bh) {
            return RuleV480K(a.Text(0), bh.Positions, bh.OrgPositions, a.Text(1), t, lb);
        });
}
bool EditV480L(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    // POC positions are counted within one BH schedule at a time, not summed across schedules.
    return ForEachBHSchedule(a.Control, TWithoutBH::Pass, TAfterFailure::Stop,
                             [&](const TBHSchedule& bh) {
                                 return RuleV480L(a.Text(0), bh.Positions, a.Text(1), t, lb);
                             });
}
bool EditV485A(const TRuleArgs& a, std::string& t, bool lb) {
    if (a.Control.IsSchedule()) return false;
    // FIJ is read from each BH schedule, not from the form.
    return ForEachBHSchedule(
        a.Control, TWithoutBH::Pass, TAfterFailure::Stop, [&](const TBHSchedule& bh) {
            return RuleV485A(a.Text(0), bh.Positions, bh.PublicOfficer, a.Text(1), t, lb);
        });
}
bool EditV485B(const TRuleArgs& a, std::string& t, bool lb) {
    if (!a.Control.IsSchedule()) return false;
    // List(0) holds every FEJ value of the schedule, read through the *FEJ input, and Text(1) is
    // the description.
    return RuleV485B(a.Text(0), a.List(0), a.Text(1), t, lb);
}
bool EditV480A(const TRuleArgs& a, std::string& t, bool lb) {
    if (!a.Control.IsSchedule()) return false;
    // Text(0) is the parent form's FBH, while FEJ and FEM are this schedule's own group-aware
    // values.
    return RuleV480A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV1939(const TRuleArgs& a, std::string& t, bool lb) {
    if (!a.Control.IsSchedule()) return false;
    // The texts are the form's FBH, then this schedule's FEK, FEL and IJR.
    return RuleV1939(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV403(const TRuleArgs& a, std::string& t, bool lb) {
    // Runs wherever the row is dispatched, on the controller's own FEK, FEL and FEM.
    return RuleV403(a.Text(0), a.Text(1), a.Text(2), a.Text(3), t, lb);
}
bool EditV404(const TRuleArgs& a, std::string& t, bool lb) {
    // Inputs FDX FDZ FED FEI | FDY FEA FEN FEG | FEJ: the first eight are the details, the last
    // five the ones required with them.
    const std::span<const std::string> texts(a.Texts);
    // The ten texts are the nine tags followed by desc. subspan(0, 8) takes indices 0 to 7, and
    // subspan(4, 5) takes indices 4 to 8, FDY through FEJ. So FDY, FEA, FEN and FEG are both
    // details and required, and Text(9) is the description.
    return RuleV404(texts.subspan(0, 8), texts.subspan(4, 5), a.Text(9), t, lb);
}

// A rule whose inputs are the same on every occurrence of a repeating group is marked group
// wide: run once per group walk, not once per occurrence of every group field.
// clang-format off
const TRuleRow kScheduleRows[] = {
    // Schedule presence (form only; V368 schedule only; V1624D/E both, on the form's names).
    {"V117J", "BWU", EditV117J},
    {"V360", "AGS", EditV360},
    {"V364", "AQM AQO AQN", EditV364},
    {"V368", "^AWR XXX", EditV368},
    {"V513", "AAD APR", EditV513},
    {"V1624A", "GRR GRS GRT GRU", EditV1624A},
    {"V1624B", "GRR", EditV1624B},
    {"V1624C", "GRT GRU", EditV1624C},
    {"V1624D", "", EditV1624D},
    {"V1624E", "", EditV1624E},

    // Preferences (schedules L and Z; V1628 and V1629 schedule only).
    {"V1623", "*GRW *GRX", EditV1623, kRuleGroupWide},
    {"V1628", "^GRU *GRW *GRX *GRY", EditV1628, kRuleGroupWide},
    {"V1629", "^GRT GSI GSK *GRW *GRX *GRY", EditV1629, kRuleGroupWide},
    {"V1634", "GSK GSI", EditV1634},
    {"V1635A", "GSJ GSI", EditV1635A},
    {"V1635B", "GSK GSL", EditV1635B},

    // Associates. Form only, once per BH schedule: V480B, V480D, V480E (once on empty lists
    // without one), V480H; up to the first failing BH schedule: V480I, V480K, V480L, V485A.
    {"V480G", "FBH desc", EditV480G},
    {"V480B", "FBH desc", EditV480B},
    {"V480D", "FBH desc", EditV480D},
    {"V480E", "FBH desc", EditV480E},
    {"V480H", "FBH desc", EditV480H},
    {"V480I", "FBH desc", EditV480I},
    {"V480K", "FBH desc", EditV480K},
    {"V480L", "FBH desc", EditV480L},
    {"V485A", "FBH desc", EditV485A},
    // Schedule BH only, on its own values and the form's entity type.
    {"V480A", "^FBH FEJ FEM", EditV480A},
    {"V485B", "FIJ *FEJ desc", EditV485B, kRuleGroupWide},
    {"V1939", "^FBH FEK FEL IJR", EditV1939},
    // On the validator's own values.
    {"V403", "FEK FEL FEM desc", EditV403},
    {"V404", "FDX FDZ FED FEI FDY FEA FEN FEG FEJ desc", EditV404},
};
// clang-format on

}  // namespace

// Returns a view of the static table, so it stays valid for the whole program and the dispatcher
// can read it whenever it builds its tables.
std::span<const TRuleRow> ScheduleRuleRows() {
    return kScheduleRows;
}

}  // namespace tn

/*
 * Implements the report-request rules and the gateway lookup that V456 uses. The dispatch table
 * turns each row of kRows into texts in the order the row names its tags. The EditV adapters hand
 * those texts, plus control settings or the tag list where needed, to the matching RuleV routine.
 * Each routine returns false early on every passing case, so reaching its ReportIf call always
 * means failure.
 */
#include "engine/validation/rules/ReportRequestRules.h"

#include <array>
#include <utility>

#include "engine/formdata/TagItemList.h"
#include "engine/text/StrProc.h"
#include "engine/validation/ValidationControl.h"
#include "engine/validation/rules/ReportIf.h"
#include "engine/validation/tables/AtoTables.h"

namespace tn {
namespace {

// One constant serves both as the test address's gateway in the table below and as the value
// GatewayAcceptsOffice lets through, so the two cannot drift apart.
constexpr std::string_view kTestGateway = "TEST";

// CEGAddress settings (upper case) and the gateway each names.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kGatewayOfAddress = {{
    {"ATOMEL", "MELBOURNE"},
    {"ATOSYD", "SYDNEY"},
    {"ATOBRI", "BRISBANE"},
    {"ATOADE", "WAYMOUTH"},
    {"ATOTEST", kTestGateway},
}};

// Tax agent numbers that may request neither reports nor activity statements.
constexpr std::array<std::string_view, 3> kRestrictedAgentNumbers = {"00001333", "00001010",
                                                                     "00001118"};

}  // namespace

std::string_view GatewayOfAddress(std::string_view cegAddress) {
    // Upper-casing the setting once makes the match case-blind against the upper-case table keys;
    // for example "atoSyd" becomes "ATOSYD" and yields "SYDNEY".
    const std::string upper = UpperAscii(cegAddress);
    for (const auto& [address, gateway] : kGatewayOfAddress) {
        if (upper == address) return gateway;
    }
    // A setting that matches no key, an empty one included, falls through to this name, which then
    // goes to the gateways table like any other.
    return "UNKNOWN";
}

bool GatewayAcceptsOffice(std::string_view gateway, std::string_view lodgementOffice) {
    // The test gateway short-circuits, so F10Table is consulted only for other gateways, "UNKNOWN"
    // included.
    return gateway == kTestGateway || F10Table().IsValid(gateway, lodgementOffice);
}

bool RuleV451(std::string_view firstTag, std::string_view secondTag, std::string_view thirdTag,
              std::string& target, bool addLineBreak) {
    // Tags compare exactly and in order; for example "AWR", "AAE", "BGF" fails, as do lower-case
    // tags.
    if (firstTag == "AWR" && secondTag == "BGF" && thirdTag == "AAE") return false;
    // Every passing case has returned above, so the report here is unconditional.
    return ReportIf(true, addLineBreak,
                    "V451 - Return type, version identifier and tax agent number are not in the "
                    "required sequence",
                    target);
}

bool RuleV452(const std::string& bga, const std::string& bkk, const std::string& bkl,
              std::string& target, bool addLineBreak) {
    if (bga == "Y" || bkk == "Y" || bkl == "Y") return false;
    return ReportIf(true, addLineBreak, "V452 - A type of request must be present.", target);
}

bool RuleV453(const std::string& bkk, const std::string& bkl, std::string& target,
              bool addLineBreak) {
    if (bkk != "Y" || bkl != "Y") return false;
    return ReportIf(true, addLineBreak, "V453 - Invalid combination of requests.", target);
}

bool RuleV456(const std::string& bga, const std::string& bgd, const std::string& cegAddress,
              const std::string& lodgementOffice, std::string& target, bool addLineBreak) {
    // A BGD answer of "Y" or "N" counts as a report request even when BGA is not "Y"; with BGA not
    // "Y" and BGD empty or any other value, the rule does not apply.
    if (!(bga == "Y" || bgd == "Y" || bgd == "N")) return false;
    // The gateway comes from the installation's address setting, not from the text, so the same
    // text may pass on one installation and fail on another.
    if (GatewayAcceptsOffice(GatewayOfAddress(cegAddress), lodgementOffice)) return false;
    return ReportIf(true, addLineBreak,
                    "V456 - Request for report submitted to unauthorised gateway", target);
}

bool RuleV457A(const std::string& bga, const std::string& bgb, const std::string& bgc,
               std::string& target, bool addLineBreak) {
    if (bga != "Y") return false;
    // Passes when BGB is present, except for BGB "CL" with BGC empty; for example BGB "AS" passes,
    // an empty BGB fails, and BGB "CL" with BGC "" fails.
    if (IsPresent(bgb) && !(bgb == "CL" && !IsPresent(bgc))) return false;
    return ReportIf(true, addLineBreak,
                    "V457A - Type of solicited report and type of client list must be present",
                    target);
}

bool RuleV457B(const std::string& bga, const std::string& bgb, const std::string& bgc,
               std::string& target, bool addLineBreak) {
    // Applies only when BGB or BGC is given and BGA is not "Y"; for example BGA "N", BGB "", BGC
    // "X" fails.
    if (!(IsPresent(bgb) || IsPresent(bgc)) || bga == "Y") return false;
    return ReportIf(true, addLineBreak, "V457B - Check type of request", target);
}

bool RuleV458A(const std::string& bkk, const std::string& bkm, const std::string& bgd,
               std::string& target, bool addLineBreak) {
    // Fails when BKK is "Y" and either BKM or BGD is empty; any BKK other than "Y" passes whatever
    // the details.
    if (bkk != "Y" || (IsPresent(bkm) && IsPresent(bgd))) return false;
    return ReportIf(true, addLineBreak,
                    "V458A - Type of unsolicited report and answer to  unsolicited report "
                    "question must be present",
                    target);
}

bool RuleV458B(const std::string& bkk, const std::string& bkm, const std::string& bgd,
               std::string& target, bool addLineBreak) {
    // Mirror of V458A: either detail present while BKK is not exactly "Y" fails.
    if (!(IsPresent(bkm) || IsPresent(bgd)) || bkk == "Y") return false;
    return ReportIf(true, addLineBreak, "V458B - Check type of request ", target);
}

bool RuleV460A(const std::string& bkl, const std::string& bge, std::string& target,
               bool addLineBreak) {
    if (bkl != "Y" || IsPresent(bge)) return false;
    return ReportIf(true, addLineBreak,
                    "V460A - Nominate an ELS primary transmitter number must be present", target);
}

bool RuleV460B(const std::string& bkl, const std::string& bge, std::string& target,
               bool addLineBreak) {
    if (!IsPresent(bge) || bkl == "Y") return false;
    return ReportIf(true, addLineBreak,
                    "V460B - Check request to nominate an ELS primary transmitter number", target);
}

bool RuleV461(const std::string& bkl, const std::string& bkm, const std::string& bgd,
              std::string& target, bool addLineBreak) {
    if (bkl != "Y" || !(IsPresent(bkm) || IsPresent(bgd))) return false;
    return ReportIf(true, addLineBreak, "V461 - Check type request", target);
}

bool RuleV464(const std::string& bge, const std::string& elsRegNo, std::string& target,
              bool addLineBreak) {
    if (bge != elsRegNo) return false;
    return ReportIf(true, addLineBreak, "V464 - Self nomination is not allowed", target);
}

bool RuleV1139(const std::string& bgb, const std::string& bgc, std::string& target,
               bool addLineBreak) {
    if (!(bgb == "AS" || bgb == "CS") || !IsPresent(bgc)) return false;
    return ReportIf(true, addLineBreak, "V1139 - Type of client list report is not required",
                    target);
}

bool RuleV1141(const std::string& fpc, const std::string& aae, std::string& target,
               bool addLineBreak) {
    // Both conditions must hold: FPC exactly "Y" and AAE one of kRestrictedAgentNumbers.
    if (fpc != "Y" || !IsOneOf(aae, kRestrictedAgentNumbers)) return false;
    return ReportIf(true, addLineBreak,
                    "V1141 - ELS activity Statement request is not valid for this taxagent number",
                    target);
}

bool RuleV1142(const std::string& bga, const std::string& aae, std::string& target,
               bool addLineBreak) {
    // Same list as V1141, triggered by a solicited report instead of an activity statement
    // request.
    if (bga != "Y" || !IsOneOf(aae, kRestrictedAgentNumbers)) return false;
    return ReportIf(true, addLineBreak, "V1142 - Request not valid for this tax agent number",
                    target);
}

namespace {

// --- Adapters from the rows' inputs to the routines.

bool EditV451(const TRuleArgs& a, std::string& t, bool lb) {
    // The tag list is read from the control because V451 checks item order, which the row's input
    // words cannot express.
    const TValidationControl& control = a.Control;
    // With fewer than three items the indices 0 to 2 would not all exist, so empty tags are passed
    // instead and the rule fails.
    if (control.ItemCount() < 3) return RuleV451("", "", "", t, lb);
    return RuleV451(control.ItemTag(0), control.ItemTag(1), control.ItemTag(2), t, lb);
}
bool EditV452(const TRuleArgs& a, std::string& t, bool lb) {
    // Texts arrive in the order of the row's words, here BGA, BKK, BKL, matching the routine's
    // parameters.
    return RuleV452(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV453(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV453(a.Text(0), a.Text(1), t, lb);
}
bool EditV456(const TRuleArgs& a, std::string& t, bool lb) {
    // Text 0 is BGA and text 1 BGD; the CEGAddress and LodgementOffice settings come from the
    // control, not from the row.
    return RuleV456(a.Text(0), a.Text(1), a.Control.GetSetting("CEGAddress"),
                    a.Control.GetSetting("LodgementOffice"), t, lb);
}
bool EditV457A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV457A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV457B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV457B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV458A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV458A(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV458B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV458B(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV460A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV460A(a.Text(0), a.Text(1), t, lb);
}
bool EditV460B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV460B(a.Text(0), a.Text(1), t, lb);
}
bool EditV461(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV461(a.Text(0), a.Text(1), a.Text(2), t, lb);
}
bool EditV464(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV464(a.Text(0), a.Control.GetSetting("ELSRegNo"), t, lb);
}
bool EditV1139(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1139(a.Text(0), a.Text(1), t, lb);
}
bool EditV1141(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1141(a.Text(0), a.Text(1), t, lb);
}
bool EditV1142(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1142(a.Text(0), a.Text(1), t, lb);
}

// V451 reads the text's tag list, V456 and V464 the installation settings, besides the
// inputs their rows name.
// clang-format off
constexpr TRuleRow kRows[] = {
    {"V451",  "", EditV451},
    {"V452",  "BGA BKK BKL", EditV452},
    {"V453",  "BKK BKL", EditV453},
    {"V456",  "BGA BGD", EditV456},
    {"V457A", "BGA BGB BGC", EditV457A},
    {"V457B", "BGA BGB BGC", EditV457B},
    {"V458A", "BKK BKM BGD", EditV458A},
    {"V458B", "BKK BKM BGD", EditV458B},
    {"V460A", "BKL BGE", EditV460A},
    {"V460B", "BKL BGE", EditV460B},
    {"V461",  "BKL BKM BGD", EditV461},
    {"V464",  "BGE", EditV464},
    {"V1139", "BGB BGC", EditV1139},
    {"V1141", "FPC AAE", EditV1141},
    {"V1142", "BGA AAE", EditV1142},
};
// clang-format on

}  // namespace

std::span<const TRuleRow> ReportRequestRuleRows() {
    // The span views the static array, so it stays valid for the program's life.
    return kRows;
}

}  // namespace tn

// Cross-field rules of report requests and transmission: which request (BGA a solicited
// report, BKK an unsolicited report, BKL the nomination of an ELS primary transmitter) a text
// makes, the details each request needs, and where it may be sent from.
//
// Rule routines have the common form (see ReportIf.h): they return true when the check fails
// and then append the message to target (with "\r" when addLineBreak is set). Present means
// not empty; answers compare exactly (see FieldPresence.h).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/validation/rules/FieldPresence.h"
#include "engine/validation/rules/RuleRow.h"

namespace tn {

// The rows of this family for the dispatch table.
std::span<const TRuleRow> ReportRequestRuleRows();

// The gateway that a CEGAddress setting names (letter case ignored): "ATOMEL" "MELBOURNE",
// "ATOSYD" "SYDNEY", "ATOBRI" "BRISBANE", "ATOADE" "WAYMOUTH", "ATOTEST" "TEST"; any other
// address "UNKNOWN".
std::string_view GatewayOfAddress(std::string_view cegAddress);
// The test gateway accepts every lodgement office; any other gateway those the gateways table
// lists for it (none for "UNKNOWN").
bool GatewayAcceptsOffice(std::string_view gateway, std::string_view lodgementOffice);

// V451: the text's first three tags are AWR, BGF and AAE, in that order (a text of fewer than
// three items passes empty tags, which fail).
bool RuleV451(std::string_view firstTag, std::string_view secondTag, std::string_view thirdTag,
              std::string& target, bool addLineBreak);
// V452: at least one of BGA, BKK, BKL is "Y".
bool RuleV452(const std::string& bga, const std::string& bkk, const std::string& bkl,
              std::string& target, bool addLineBreak);
// V453: BKK and BKL are not both "Y".
bool RuleV453(const std::string& bkk, const std::string& bkl, std::string& target,
              bool addLineBreak);
// V456: a report request (BGA "Y", or BGD answered "Y" or "N") goes through a gateway that
// accepts the installation's lodgement office.
bool RuleV456(const std::string& bga, const std::string& bgd, const std::string& cegAddress,
              const std::string& lodgementOffice, std::string& target, bool addLineBreak);
// V457A: a solicited report names its type (BGB), and a client list ("CL") its list type
// (BGC).
bool RuleV457A(const std::string& bga, const std::string& bgb, const std::string& bgc,
               std::string& target, bool addLineBreak);
// V457B: BGB and BGC only with a solicited report.
bool RuleV457B(const std::string& bga, const std::string& bgb, const std::string& bgc,
               std::string& target, bool addLineBreak);
// V458A: an unsolicited report gives both BKM and BGD.
bool RuleV458A(const std::string& bkk, const std::string& bkm, const std::string& bgd,
               std::string& target, bool addLineBreak);
// V458B: BKM and BGD only with an unsolicited report.
bool RuleV458B(const std::string& bkk, const std::string& bkm, const std::string& bgd,
               std::string& target, bool addLineBreak);
// V460A, V460B: the transmitter number (BGE) exactly with a nomination request (BKL "Y").
bool RuleV460A(const std::string& bkl, const std::string& bge, std::string& target,
               bool addLineBreak);
bool RuleV460B(const std::string& bkl, const std::string& bge, std::string& target,
               bool addLineBreak);
// V461: a nomination request carries no unsolicited report details (BKM, BGD).
bool RuleV461(const std::string& bkl, const std::string& bkm, const std::string& bgd,
              std::string& target, bool addLineBreak);
// V464: the nominated transmitter (BGE) is not the installation's own ELS registration number
// (compared exactly, so two empty texts are equal).
bool RuleV464(const std::string& bge, const std::string& elsRegNo, std::string& target,
              bool addLineBreak);
// V1139: report types "AS" and "CS" (BGB) take no client list type (BGC).
bool RuleV1139(const std::string& bgb, const std::string& bgc, std::string& target,
               bool addLineBreak);
// V1141: an activity statement request (FPC "Y") is not open to the restricted tax agent
// numbers (AAE).
bool RuleV1141(const std::string& fpc, const std::string& aae, std::string& target,
               bool addLineBreak);
// V1142: nor is a solicited report (BGA "Y").
bool RuleV1142(const std::string& bga, const std::string& aae, std::string& target,
               bool addLineBreak);

}  // namespace tn

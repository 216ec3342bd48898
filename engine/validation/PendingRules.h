// Stand-ins for the rule families whose routines are not built yet. Each passes whatever
// its inputs, so a specification that lists one of their codes validates as if the rule held.
// The dispatch table points every code of a family at its stand-in; a family is finished by
// giving its rows their routines and inputs, after which its stand-in goes.
#pragma once

#include <string>

#include "engine/validation/RuleDispatch.h"

namespace tn {

// Names, addresses, telephone/fax/e-mail, bank details and dates, and the name and address
// notes (M501-M506, M569-M571).
bool PendingNameAddressContactRule(const TRuleArgs& args, std::string& target, bool addLineBreak);

// Rules that involve schedules: schedule presence, preferences (schedules L and Z) and
// associates (schedule BH).
bool PendingScheduleRule(const TRuleArgs& args, std::string& target, bool addLineBreak);

// Cross-field rules of the other ATO forms that share the engine (ABN/TFN application, client
// updates, report requests, fuel claims).
bool PendingCrossFormRule(const TRuleArgs& args, std::string& target, bool addLineBreak);

}  // namespace tn

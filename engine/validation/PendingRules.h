// Stand-ins for the rule families whose routines are not built yet. Each passes whatever its
// inputs, so a specification that lists one of their codes validates as if the rule held.
//
// Every code of a family has its row here, pointing at the family's stand-in and reading no
// inputs. A family is finished by writing its routines and its own rows (with their inputs,
// RuleRow.h), putting its rows in place of the pending ones in the dispatcher's list of
// families, and deleting its stand-in and rows here.
#pragma once

#include <span>
#include <string>

#include "engine/validation/RuleRow.h"

namespace tn {

// Names, addresses, telephone/fax/e-mail, bank details and dates.
bool PendingNameAddressContactRule(const TRuleArgs& args, std::string& target, bool addLineBreak);
std::span<const TRuleRow> PendingNameAddressContactRows();
// The name and address notes M501, M502, M503, M505, M506, M569, M570, M571.
std::span<const TRuleRow> PendingNameAddressNoteRows();

}  // namespace tn

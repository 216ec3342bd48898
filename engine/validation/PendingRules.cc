#include "engine/validation/PendingRules.h"

namespace tn {

bool PendingNameAddressContactRule(const TRuleArgs&, std::string&, bool) {
    return false;
}

bool PendingScheduleRule(const TRuleArgs&, std::string&, bool) {
    return false;
}

bool PendingCrossFormRule(const TRuleArgs&, std::string&, bool) {
    return false;
}

}  // namespace tn

/*
 * Appends a failing rule's message, with an optional carriage return, to the target and passes the
 * failure flag back.
 */
#include "engine/validation/rules/ReportIf.h"

namespace tn {

bool ReportIf(bool failed, bool addLineBreak, std::string_view message, std::string& target) {
    if (failed) {
        target.append(message);
        if (addLineBreak) target.push_back('\r');
    }
    return failed;
}

}  // namespace tn

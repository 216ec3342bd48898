// The reporting helper of the rule routines.
//
// Every rule routine of the rule library has the form
//     bool Rule(<inputs>, std::string& target, bool addLineBreak)
// and returns true when its check fails. A failing routine appends its message to target
// through ReportIf; a passing routine leaves target untouched.
#pragma once

#include <string>
#include <string_view>

namespace tn {

// When failed: appends message to target, followed by a carriage return ("\r") when
// addLineBreak is set. Does nothing otherwise. Returns failed.
bool ReportIf(bool failed, bool addLineBreak, std::string_view message, std::string& target);

}  // namespace tn

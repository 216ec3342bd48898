// What each field of the DJ form holds, in words: "tax agent number" for field 3. For
// listings of a form's fields; the field numbers are in DJFormFileObject.h.
#pragma once

#include <string_view>

namespace tn {

// The name of DJ field n; empty for a number the DJ form does not use.
std::string_view DJFieldName(int n);

}  // namespace tn

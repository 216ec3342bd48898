// Where the help tests find the built help file.
#pragma once

#include <string>

namespace tn::testing {

// build/bin/tax2008DJ.chm of the build the tests belong to.
inline std::string BuiltHelpFile() {
    return std::string(TN_BINARY_DIR) + "/bin/tax2008DJ.chm";
}

}  // namespace tn::testing

// The files a batch command checks, from the files and folders named on its command line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn::cli {

// One file to check. Error, when set, is why it cannot be checked (a folder that cannot be
// read stands in the list as such an item, so that nothing named is passed over in silence).
struct TBatchItem {
    std::string File;
    std::string Error;
};

// Each operand in order: a folder stands for its files whose names end in extension (".FRM";
// letter case ignored), in name order; with recursive, the files of its subfolders too, each
// subfolder at its place in name order (links to folders inside a folder are not followed).
// Any other operand is one file, taken as named: whether it can be read shows when checked.
std::vector<TBatchItem> ExpandOperands(const std::vector<std::string>& operands,
                                       std::string_view extension, bool recursive);

// True when the operand names a folder (or a link to one).
bool IsFolder(const std::string& operand);

}  // namespace tn::cli

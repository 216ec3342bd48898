// What a rule routine is: the arguments the dispatcher hands it and the routine's signature.
// The rule families and the dispatch table both build on these; the families never need the
// dispatch table itself.
#pragma once

#include <string>
#include <vector>

namespace tn {

class TValidationControl;
class TTagItemDetail;

// What a dispatched rule routine receives.
struct TRuleArgs {
    TValidationControl& Control;
    const TTagItemDetail& Item;
    std::vector<std::string> Texts;
    std::vector<const std::vector<std::string>*> Lists;

    // REQUIRES i below the number of inputs of that kind the row names.
    const std::string& Text(size_t i) const { return Texts.at(i); }
    const std::vector<std::string>& List(size_t i) const { return *Lists.at(i); }
};

// A rule routine: appends its message to target when the check fails (followed by a carriage
// return when addLineBreak is set) and returns whether it failed.
using TRuleRoutine = bool (*)(const TRuleArgs& args, std::string& target, bool addLineBreak);

// Storage for the inputs the dispatcher reads for a routine (RunRule). A caller that runs many
// rules passes the same buffers to every call, so that reading the inputs stops allocating
// once the buffers have grown.
struct TRuleInputBuffers {
    std::vector<std::string> Texts;
    std::vector<const std::vector<std::string>*> Lists;
};

}  // namespace tn

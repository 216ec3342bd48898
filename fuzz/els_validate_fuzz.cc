// Arbitrary bytes as an ELS text, validated by the DJ validator (schedules included) with every
// message collected, twice: handed over whole (as check-els does) and as the lines of an .ELS
// file (as the batch checker once did). A malformed text must raise one of the engine's
// errors; anything else must validate without crashing; and both ways must agree on the
// outcome, every message and every error.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/formdata/ELSFile.h"
#include "engine/text/Errors.h"
#include "engine/validation/FormValidation.h"

namespace {

struct TResult {
    bool Raised = false;
    std::string Error;
    tn::TValidationOutcome Outcome;
};

template <class TValidate>
TResult Run(TValidate validate) {
    TResult result;
    try {
        result.Outcome = validate();
    } catch (const tn::ETaxError& e) {
        // a structurally broken text: a clean error
        result.Raised = true;
        result.Error = e.what();
    }
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the mode; the rest is the text.
    const bool testReturn = data[0] & 1;
    const bool stopOnFirstError = data[0] & 2;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const TResult whole =
        Run([&] { return tn::ValidateDJText(text, testReturn, stopOnFirstError); });
    const TResult lines = Run([&] {
        return tn::ValidateDJLines(tn::SplitElsText(text), testReturn, stopOnFirstError);
    });
    if (whole.Raised != lines.Raised || whole.Error != lines.Error ||
        whole.Outcome.Valid != lines.Outcome.Valid ||
        whole.Outcome.Messages != lines.Outcome.Messages) {
        std::abort();  // the two ways of taking a text disagree
    }
    return 0;
}

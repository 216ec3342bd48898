// Arbitrary bytes split into lines as an ELS text, validated by the DJ validator (schedules
// included) with every message collected. A malformed text must raise one of the engine's
// errors; anything else must validate without crashing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/formdata/ELSFile.h"
#include "engine/text/Errors.h"
#include "engine/validation/FormValidation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the mode; the rest is the text, split into lines as an .ELS file is.
    const bool testReturn = data[0] & 1;
    const bool stopOnFirstError = data[0] & 2;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::vector<std::string> lines = tn::SplitElsText(text);
    try {
        tn::ValidateDJLines(lines, testReturn, stopOnFirstError);
    } catch (const tn::ETaxError&) {
        // a structurally broken text: a clean error
    }
    return 0;
}

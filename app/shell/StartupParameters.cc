/*
 * Parses the command line into the run's job number, data folder and read-only flag, and keeps
 * them in one mutex-guarded global that readers copy out. It also builds the form file's path from
 * them. It converts the job number to the 32-bit integer the host messages carry.
 */
#include "app/shell/StartupParameters.h"

#include <cstdint>
#include <mutex>

#include "engine/text/Errors.h"
#include "engine/text/NumText.h"
#include "engine/text/StrProc.h"
#include "platform/Folders.h"

namespace tn {
namespace {

std::mutex gMutex;
TStartupParameters gParameters;

}  // namespace

TStartupParameters ParseStartupParameters(const std::vector<std::string>& parameters) {
    TStartupParameters result;
    for (const std::string& parameter : parameters) {
        const std::string upper = UpperAscii(parameter);
        if (upper.compare(0, 7, "RETURN=") == 0)
            result.JobNo = upper.substr(7);
        else if (upper.compare(0, 4, "DIR=") == 0)
            result.DataDir = parameter.substr(4);
        else if (upper == "READONLY")
            result.ReadOnly = true;
    }
    return result;
}

void SetStartupParameters(const std::vector<std::string>& parameters) {
    // Parsed outside the lock, so only the assignment is held under it.
    const TStartupParameters parsed = ParseStartupParameters(parameters);
    std::lock_guard<std::mutex> lock(gMutex);
    gParameters = parsed;
}

void SetStartupParameters(const std::string& jobNo, const std::string& dataDir, bool readOnly) {
    std::lock_guard<std::mutex> lock(gMutex);
    gParameters = TStartupParameters{jobNo, dataDir, readOnly};
}

TStartupParameters GetStartupParameters() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gParameters;
}

std::string FormFileName(const TStartupParameters& parameters) {
    // For example DataDir "/data" and JobNo "123" give "/data/123.FRM" where the delimiter is a
    // slash.
    return platform::IncludeTrailingPathDelimiter(parameters.DataDir) + parameters.JobNo + ".FRM";
}

int32_t JobNumberValue(const std::string& jobNo) {
    const auto value = TextToInt64(jobNo);
    // The range is checked on the 64-bit value, so "3000000000" raises EConvertError instead of
    // wrapping.
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw EConvertError("'" + jobNo + "' is not a valid integer value");
    return static_cast<int32_t>(*value);
}

}  // namespace tn

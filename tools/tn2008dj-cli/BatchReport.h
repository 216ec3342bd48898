// The output of a batch run: a line per file (or a JSON object per line) and the summary.
#pragma once

#include <cstddef>
#include <string>

#include "tools/tn2008dj-cli/BatchCheck.h"

namespace tn::cli {

// "FILE: OK", "FILE: INVALID 3 messages" or "FILE: ERROR text"; with listMessages, each
// message follows on its own line, indented by four spaces, as the controller gives it.
void AppendTextResult(std::string& out, const TBatchResult& result, bool listMessages);

// One line: {"file":…,"valid":…,"messages":[{"code":…,"text":…,"tag":…},…]}, or
// {"file":…,"error":…} for a file that could not be checked.
void AppendJsonResult(std::string& out, const TBatchResult& result);

// The count of results by outcome, and the exit code they give.
struct TBatchTally {
    std::size_t Files = 0, Valid = 0, Invalid = 0, Errors = 0;
    void Add(const TBatchResult& result);
    // 0 when every file is valid, 1 when any is invalid, 2 when any could not be checked.
    int ExitCode() const;
    // "12 forms: 9 valid, 2 invalid, 1 error".
    std::string Summary(const std::string& noun) const;
};

}  // namespace tn::cli

/*
 * Formats one batch result as a text line or a JSON line, and counts results by outcome for the
 * summary and the exit code.
 */
#include "tools/tn2008dj-cli/BatchReport.h"

#include "tools/tn2008dj-cli/JsonText.h"

namespace tn::cli {
namespace {

std::string Count(std::size_t n, const std::string& noun) {
    // Example: Count(1, "message") is "1 message" and Count(0, "message") is "0 messages".
    return std::to_string(n) + " " + noun + (n == 1 ? "" : "s");
}

}  // namespace

void AppendTextResult(std::string& out, const TBatchResult& result, bool listMessages) {
    out += result.File;
    if (!result.Error.empty()) {
        out += ": ERROR " + result.Error + "\n";
        return;
    }
    out += result.Valid ? ": OK\n" : ": INVALID " + Count(result.Messages.size(), "message") + "\n";
    if (!listMessages) return;
    // The messages are listed whenever asked, also under a file that is OK.
    for (const TBatchMessage& message : result.Messages) out += "    " + message.Text + "\n";
}

void AppendJsonResult(std::string& out, const TBatchResult& result) {
    out += "{\"file\":";
    AppendJsonFileName(out, result.File);
    // A file with an error gets only its name and the error, with no valid or messages key.
    if (!result.Error.empty()) {
        out += ",\"error\":";
        AppendJsonFromCp1252(out, result.Error);
        out += "}\n";
        return;
    }
    out += result.Valid ? ",\"valid\":true" : ",\"valid\":false";
    out += ",\"messages\":[";
    for (std::size_t i = 0; i < result.Messages.size(); ++i) {
        const TBatchMessage& message = result.Messages[i];
        out += i == 0 ? "{\"code\":" : ",{\"code\":";
        AppendJsonFromCp1252(out, message.Code);
        out += ",\"text\":";
        AppendJsonFromCp1252(out, message.Text);
        out += ",\"tag\":";
        AppendJsonFromCp1252(out, message.Tag);
        out += '}';
    }
    out += "]}\n";
}

void TBatchTally::Add(const TBatchResult& result) {
    ++Files;
    // An error counts as an error alone, whatever Valid holds, so each file lands in exactly one
    // of the three counts.
    if (!result.Error.empty()) {
        ++Errors;
    } else if (result.Valid) {
        ++Valid;
    } else {
        ++Invalid;
    }
}

int TBatchTally::ExitCode() const {
    return Errors > 0 ? 2 : Invalid > 0 ? 1 : 0;
}

std::string TBatchTally::Summary(const std::string& noun) const {
    // Only the file and error counts take a plural: one valid form gives "1 form: 1 valid, 0
    // invalid, 0 errors".
    return Count(Files, noun) + ": " + std::to_string(Valid) + " valid, " +
           std::to_string(Invalid) + " invalid, " + Count(Errors, "error");
}

}  // namespace tn::cli

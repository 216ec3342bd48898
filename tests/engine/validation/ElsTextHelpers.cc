/*
 * Builds DJ ELS line lists for the validation tests and runs a single DJ validation over them.
 * Each editor takes the lines by value and uses LineOf to find the first line that starts with "^"
 * plus the tag. It changes that copy and returns it, so edits chain without touching the caller's
 * list.
 */
#include "ElsTextHelpers.h"

#include <algorithm>
#include <ctime>
#include <stdexcept>

#include "engine/validation/DJFormValidation.h"

namespace tn::testing {
namespace {

// Position of the first line of tag; throws when the text has none (a fault of the test).
TLines::iterator LineOf(TLines& lines, std::string_view tag) {
    // The match is a case-sensitive prefix test, so a tag also matches longer tags that begin with
    // it: "IJ" would find "^IJPPSO", the first IJ line of ValidDJLines.
    const std::string head = "^" + std::string(tag);
    auto found = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.compare(0, head.size(), head) == 0;
    });
    if (found == lines.end()) throw std::logic_error("no line of tag " + head);
    return found;
}

bool IsClaimLine(const std::string& line) {
    // A line shorter than four characters is compared whole, so it never matches.
    return line.compare(0, 4, "^IJK") == 0 || line.compare(0, 4, "^GLW") == 0;
}

}  // namespace

TLines ValidDJLines() {
    // ABN 51824753281 and tax agent number 12345676 carry valid check digits.
    return {"^AWRDJ",   "^ABB2008",     "^AAE12345676", "^EBN51824753281",
            "^ECY001",  "^IJPPSO",      "^GMDCLAP",     "^IJISTD",
            "^IJOCLM",  "^IJM01072007", "^IJN30062008", "^IJKCAT1",
            "^GLW1000", "^FGO15072008", "^FCT30",       "^ZZZ"};
}

TLines WithValue(TLines lines, std::string_view tag, std::string_view value) {
    *LineOf(lines, tag) = "^" + std::string(tag) + std::string(value);
    return lines;
}

TLines Without(TLines lines, std::string_view tag) {
    lines.erase(LineOf(lines, tag));
    return lines;
}

TLines WithLineBefore(TLines lines, std::string_view tag, std::string line) {
    lines.insert(LineOf(lines, tag), std::move(line));
    return lines;
}

TLines WithClaimLines(TLines lines, const std::vector<std::pair<std::string, std::string>>& pairs) {
    // Every IJK and GLW line goes first, so an empty pairs list leaves a text with no claim lines
    // at all.
    lines.erase(std::remove_if(lines.begin(), lines.end(), IsClaimLine), lines.end());
    TLines claims;
    for (const auto& [category, quantity] : pairs) {
        claims.push_back("^IJK" + category);
        claims.push_back("^GLW" + quantity);
    }
    // FGO is looked up after the erase, and inserting before it puts the claims where they stand
    // in ValidDJLines; with FGO absent LineOf throws.
    lines.insert(LineOf(lines, "FGO"), claims.begin(), claims.end());
    return lines;
}

std::string Date8FromToday(int days) {
    const std::time_t now = std::time(nullptr);
    std::tm date = *std::localtime(&now);
    date.tm_hour = 12;  // away from daylight-saving edges
    date.tm_mday += days;
    // mktime normalises an overflowing day, so 30 June moved by 5 days becomes 5 July.
    std::mktime(&date);
    auto digits = [](int value, int width) {
        std::string text(static_cast<size_t>(width), '0');
        // Digits are written from the right and zero-padded, so (7, 2) gives "07"; digits beyond
        // the width are dropped.
        for (int i = width - 1; i >= 0; --i, value /= 10) {
            text[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
        }
        return text;
    };
    // tm_mon counts from 0 and tm_year from 1900, so 5 July 2008 gives "05072008".
    return digits(date.tm_mday, 2) + digits(date.tm_mon + 1, 2) + digits(date.tm_year + 1900, 4);
}

TRunResult ValidateDJ(const TLines& lines, bool testReturn, bool stopOnFirstError) {
    TDJFormValidation control;
    control.SetTestReturn(testReturn);
    control.SetELS(lines);
    control.SetStopOnFirstError(stopOnFirstError);
    TRunResult result;
    result.Valid = control.Validate();
    result.Errors = control.Errors();
    return result;
}

}  // namespace tn::testing

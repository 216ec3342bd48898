// Builders of DJ ELS texts for the validation tests: a text that passes every check, and
// small edits of it, plus a one-call validation through a DJ controller.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tn::testing {

using TLines = std::vector<std::string>;

// A DJ claim that passes every rule on a production return: valid ABN and tax agent number
// check digits (neither a test number), one claim line, a declaration date in the past.
TLines ValidDJLines();

// The lines with the first line of tag made "^" + tag + value.
TLines WithValue(TLines lines, std::string_view tag, std::string_view value);
// The lines without the first line of tag.
TLines Without(TLines lines, std::string_view tag);
// The lines with line inserted before the first line of tag.
TLines WithLineBefore(TLines lines, std::string_view tag, std::string line);
// The lines with every IJK/GLW line replaced by one IJK and one GLW line per pair, placed
// where the claim lines stand (before FGO).
TLines WithClaimLines(TLines lines, const std::vector<std::pair<std::string, std::string>>& pairs);

// Today's local date moved by days, as DDMMCCYY.
std::string Date8FromToday(int days);

struct TRunResult {
    bool Valid = false;
    std::vector<std::string> Errors;
};

// SetELS, SetTestReturn and Validate on a new DJ controller.
TRunResult ValidateDJ(const TLines& lines, bool testReturn = false, bool stopOnFirstError = false);

}  // namespace tn::testing

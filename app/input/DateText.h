// Date texts of the entry controls: always "dd/mm/yyyy", whatever the locale says.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tn {

using TDate = std::chrono::year_month_day;

// "dd/mm/yyyy".
std::string DateText(const TDate& date);

// Digits typed without separators: six (ddmmyy) become "dd/mm/yy", eight (ddmmyyyy)
// "dd/mm/yyyy"; any other text is returned as it is.
std::string ExpandDigitDate(std::string_view text);

// Reads "d/m/y" with day and month of one or two digits and a year of one or two digits (in
// the century starting at 2000) or four digits; blanks around the text are ignored. None for
// any other text or a day that does not exist (31/02/2008).
std::optional<TDate> ReadDateText(std::string_view text);

}  // namespace tn

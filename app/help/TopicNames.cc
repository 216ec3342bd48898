/*
 * Maps help codes to help context numbers, and those numbers back to topic page names. A number is
 * a base chosen by the code's first letter, plus the code's digits times 100, plus its letter
 * suffix, with A=1 up to Z=26.
 */
#include "app/help/TopicNames.h"

#include <cstdint>

namespace tn {
namespace {

constexpr std::int64_t kMaxCodeNumber = 9999999;
constexpr int kTopicNumbers = 10000;  // four digits

std::string FourDigits(int n) {
    std::string digits(4, '0');
    for (int i = 3; i >= 0; --i, n /= 10) digits[static_cast<size_t>(i)] = static_cast<char>('0' + n % 10);
    return digits;
}

}  // namespace

int HelpNumberOfCode(std::string_view code) {
    if (code.empty()) return 0;
    const int base = code[0] == 'V' ? kVEditHelpBase
                     : code[0] == 'M' ? kWarningHelpBase
                                      : kOtherCodeHelpBase;
    std::int64_t number = 0;
    int suffixFirst = -1;  // the first non-digit character, upper-cased
    for (const char c : code.substr(1)) {
        if (c >= '0' && c <= '9') {
            number = number * 10 + (c - '0');
            // Clamping bounds the digit value, so a long run of digits cannot grow number without
            // limit.
            if (number > kMaxCodeNumber) number = kMaxCodeNumber;
        } else if (suffixFirst < 0) {
            const unsigned char u = static_cast<unsigned char>(c);
            suffixFirst = u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
        }
    }
    std::int64_t result = base + number * 100;
    // Example: "V12a" gives kVEditHelpBase + 1200 + ('A' - 64), that is kVEditHelpBase + 1201,
    // which NumberedTopicName turns into "V0012A.htm".
    if (suffixFirst >= 0) result += suffixFirst - 64;
    return static_cast<int>(result);
}

std::string NumberedTopicName(int context) {
    char prefix;
    int offset;
    if (context >= kVEditHelpBase && context < kVEditHelpBase + kTopicNumbers * 100) {
        prefix = 'V';
        offset = context - kVEditHelpBase;
    } else if (context >= kWarningHelpBase && context < kWarningHelpBase + kTopicNumbers * 100) {
        prefix = 'W';
        offset = context - kWarningHelpBase;
    } else {
        return {};
    }
    const int letter = offset % 100;
    // Warning topics carry no suffix. Example: "M0345" numbers as kWarningHelpBase + 34500, which
    // names "W0345.htm".
    if (letter > 26 || (prefix == 'W' && letter != 0)) return {};
    std::string name(1, prefix);
    name += FourDigits(offset / 100);
    if (letter > 0) name.push_back(static_cast<char>('A' + letter - 1));
    return name + ".htm";
}

}  // namespace tn

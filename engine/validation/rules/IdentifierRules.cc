/*
 * Implements check-digit validation of tax file, tax agent, ACN/ARBN and ABN numbers, and the rule
 * routines that turn those checks, plus membership in fixed test-number lists, into reported
 * messages. The validators share a few helpers: Digits keeps only 0-9, PaddedDigits left-pads that
 * result, and WeightedSum multiplies each leading character's digit by a per-scheme weight. Each
 * Rule routine works out a failure condition and passes it to ReportIf, which appends the message
 * to target and returns the condition. The test-number sets are built from the constexpr arrays on
 * first use and then reused.
 */
#include "engine/validation/rules/IdentifierRules.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "engine/text/StrProc.h"
#include "engine/validation/rules/FieldFormat.h"
#include "engine/validation/rules/ReportIf.h"

namespace tn {
namespace {

// IsTestTFN looks these up by the exact filtered digits, so an entry only matches a value with the
// same digit count: nothing strips leading zeros, so "01000001" does not match "1000001".
constexpr std::array<std::string_view, 198> kTestTFNs = {
    // 18 of 7 digits
    "1000001",
    "1405340",
    "1405358",
    "1405365",
    "1410851",
    "1410869",
    "1410876",
    "1546837",
    "1546844",
    "1546851",
    "2000002",
    "3000003",
    "4000004",
    "5000005",
    "6000006",
    "7000007",
    "8000008",
    "9000009",
    // 126 of 8 digits
    "10000001",
    "11111111",
    "20000002",
    "22222222",
    "30000003",
    "33333333",
    "40000004",
    "44444444",
    "50000005",
    "55555555",
    "60000006",
    "66666666",
    "70000007",
    "70091946",
    "70091951",
    "70091967",
    "70091972",
    "70091988",
    "70091993",
    "70092003",
    "70092019",
    "70092024",
    "70092045",
    "70092050",
    "70092066",
    "70092071",
    "70092087",
    "70092092",
    "70092100",
    "70092116",
    "70092121",
    "70092137",
    "70092142",
    "70092158",
    "70092163",
    "70092179",
    "70092184",
    "70092208",
    "70092213",
    "70092229",
    "77777777",
    "80000008",
    "80317634",
    "80317655",
    "80317660",
    "80317676",
    "80317697",
    "80317705",
    "80317710",
    "80317726",
    "80317731",
    "80317747",
    "80317752",
    "80317768",
    "80317773",
    "80317789",
    "80317794",
    "80317802",
    "80317818",
    "80317823",
    "80317839",
    "80317844",
    "80317865",
    "80317870",
    "80317886",
    "80317891",
    "80317915",
    "80317920",
    "88888888",
    "90000009",
    "94999707",
    "94999712",
    "94999728",
    "94999733",
    "94999749",
    "94999754",
    "94999775",
    "94999780",
    "94999796",
    "94999804",
    "94999825",
    "94999830",
    "94999846",
    "94999851",
    "94999867",
    "94999872",
    "94999888",
    "94999893",
    "94999901",
    "94999917",
    "94999922",
    "94999938",
    "94999943",
    "94999959",
    "94999964",
    "94999985",
    "94999990",
    "99999697",
    "99999705",
    "99999710",
    "99999726",
    "99999731",
    "99999747",
    "99999752",
    "99999768",
    "99999773",
    "99999789",
    "99999794",
    "99999802",
    "99999818",
    "99999823",
    "99999839",
    "99999844",
    "99999865",
    "99999870",
    "99999886",
    "99999891",
    "99999915",
    "99999920",
    "99999936",
    "99999941",
    "99999957",
    "99999962",
    "99999978",
    "99999983",
    "99999999",
    // 54 of 9 digits
    "100000001",
    "300000003",
    "400000004",
    "500000005",
    "600000006",
    "700000007",
    "800000008",
    "900000009",
    "999999507",
    "999999515",
    "999999523",
    "999999531",
    "999999558",
    "999999566",
    "999999574",
    "999999582",
    "999999590",
    "999999602",
    "999999610",
    "999999629",
    "999999637",
    "999999645",
    "999999653",
    "999999661",
    "999999688",
    "999999696",
    "999999708",
    "999999716",
    "999999724",
    "999999732",
    "999999740",
    "999999759",
    "999999767",
    "999999775",
    "999999783",
    "999999791",
    "999999803",
    "999999811",
    "999999838",
    "999999846",
    "999999854",
    "999999862",
    "999999870",
    "999999889",
    "999999897",
    "999999909",
    "999999917",
    "999999925",
    "999999933",
    "999999941",
    "999999968",
    "999999976",
    "999999984",
    "999999992",
};

// Entries carry leading zeros out to eight characters, while IsTestTaxAgentNumber compares
// Digits(text) without padding, so "13000" is not found here even though TaxAgentNumberValid pads
// it to "00013000".
constexpr std::array<std::string_view, 28> kTestTaxAgentNumbers = {
    "00013000", "00013016", "00013021", "00013037", "00013042", "00013058", "00013063",
    "00013079", "00013084", "00013108", "00013113", "00013129", "00013134", "00013155",
    "00013160", "00013176", "00013181", "00013197", "00013205", "00013210", "00013226",
    "00013231", "00013247", "00013252", "00013268", "00013273", "00013289", "00013294",
};

// Each entry has the eleven digits ABNValid demands; lookup is on the filtered digits, so "84 111
// 122 223" matches the first entry.
constexpr std::array<std::string_view, 14> kTestABNs = {
    "84111122223", "98111133334", "23111144445", "37111155556", "51111166667",
    "65111177778", "79111188889", "16111199990", "74222233334", "88222244445",
    "13222255556", "27222266667", "41222277778", "55222288889",
};

// The sizes above are exact: a missing entry would be an empty string, a test number.
template <std::size_t N>
constexpr bool AllFilled(const std::array<std::string_view, N>& list) {
    for (std::string_view entry : list) {
        if (entry.empty()) return false;
    }
    return true;
}
// AllFilled is constexpr, so this runs at compile time, and an initializer that falls short of its
// array's declared size stops the build.
static_assert(AllFilled(kTestTFNs) && AllFilled(kTestTaxAgentNumbers) && AllFilled(kTestABNs));

using TNumberSet = std::unordered_set<std::string_view>;

// The views refer to string literals with static storage, so they stay valid for the whole life of
// the set.
template <std::size_t N>
TNumberSet SetOf(const std::array<std::string_view, N>& list) {
    return TNumberSet(list.begin(), list.end());
}

std::string Digits(std::string_view text) {
    return KeepChars(text, DigitChars());
}

// There is no bounds check, so callers must pass i below text.size(). A non-digit reads as 0, so
// TFNValid weighs "12A4567" as 1204567.
int DigitAt(std::string_view text, std::size_t i) {
    const char c = text[i];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Sum of digit i times weights[i]; text has at least as many characters as there are weights.
template <std::size_t N>
int WeightedSum(std::string_view text, const std::array<int, N>& weights) {
    // Worked number for TFN "1000001" with the 7-digit weights: 1*10 + 1*1 = 11, and 11 % 11 == 0,
    // so it is valid. Only the first N characters are read.
    int sum = 0;
    for (std::size_t i = 0; i < N; ++i) sum += DigitAt(text, i) * weights[i];
    return sum;
}

// The digits, left-padded with "0" to width; empty when text holds no digit.
std::string PaddedDigits(std::string_view text, std::size_t width) {
    std::string digits = Digits(text);
    // Padding only widens: "13000" at width 8 becomes "00013000", while a longer digit string is
    // kept whole and only its leading positions are weighed. An empty result stays empty so
    // callers can reject it.
    if (!digits.empty() && digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

bool IsAllZero(std::string_view digits) {
    // Also true for an empty string, since find_first_not_of then returns npos.
    return digits.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

bool TFNValid(std::string_view text) {
    static constexpr std::array<int, 7> kWeights7 = {10, 7, 8, 4, 6, 3, 1};
    static constexpr std::array<int, 8> kWeights8 = {10, 7, 8, 4, 6, 3, 5, 1};
    static constexpr std::array<int, 9> kWeights9 = {10, 7, 8, 4, 6, 3, 5, 2, 1};
    // Empty passes here, so RuleV20 and RuleV1219 need no empty guard of their own.
    if (text.empty()) return true;
    if (text.front() == '0') return false;
    // The switch is on raw length, so spaces or dashes count toward the 7 to 9 characters while
    // weighing 0.
    switch (text.size()) {
        case 7:
            return WeightedSum(text, kWeights7) % 11 == 0;
        case 8:
            return WeightedSum(text, kWeights8) % 11 == 0;
        case 9:
            return WeightedSum(text, kWeights9) % 11 == 0;
        default:
            return false;
    }
}

bool TaxAgentNumberValid(std::string_view text) {
    static constexpr std::array<int, 8> kWeights = {7, 9, 8, 4, 6, 3, 5, 1};
    const std::string digits = PaddedDigits(text, 8);
    // The all-zero test runs after padding, so "0" and "000" both become "00000000" and fail.
    // Worked number: "13000" pads to "00013000", giving 1*4 + 3*6 = 22, which divides by 11, so it
    // is valid.
    if (digits.empty() || digits == "00000000") return false;
    return WeightedSum(digits, kWeights) % 11 == 0;
}

bool ACNValid(std::string_view text) {
    static constexpr std::array<int, 8> kWeights = {8, 7, 6, 5, 4, 3, 2, 1};
    const std::string digits = PaddedDigits(text, 9);
    if (digits.empty() || digits == "000000000") return false;
    const int sum = WeightedSum(digits, kWeights);
    const int check = DigitAt(digits, 8);
    // Small sums need check = 10 - sum: "19" pads to "000000019", the sum is 1*1 = 1 and the check
    // is 9, so it is valid. Larger sums use the sum's last digit: "200000004" gives sum 16,
    // remainder 6 and check 4, so it is valid. A sum ending in 0 needs check 0.
    if (sum <= 10) return sum + check == 10;
    const int remainder = sum % 10;
    return remainder == 0 ? check == 0 : remainder + check == 10;
}

bool ABNValid(std::string_view text) {
    static constexpr std::array<int, 11> kWeights = {10, 1, 3, 5, 7, 9, 11, 13, 15, 17, 19};
    // Trim is applied only for this test, so text holding only whitespace is valid, while Digits
    // below drops spaces and allows "84 111 122 223".
    if (Trim(text).empty()) return true;
    const std::string digits = Digits(text);
    // The length test also guards WeightedSum, which reads all eleven positions. Worked number:
    // "84111122223" weighs to 277, and 277 - 10 = 267 = 3*89, so it is valid.
    if (digits.size() != 11 || IsAllZero(digits)) return false;
    // The first digit counts one less; a leading 0 makes the sum negative, which is fine.
    return (WeightedSum(digits, kWeights) - kWeights[0]) % 89 == 0;
}

bool IsTestTFN(std::string_view text) {
    // A function-local static is initialized once, on the first call, with thread-safe
    // initialization under C++11, and every later call reuses it.
    static const TNumberSet kSet = SetOf(kTestTFNs);
    return kSet.count(Digits(text)) != 0;
}

bool IsTestTaxAgentNumber(std::string_view text) {
    static const TNumberSet kSet = SetOf(kTestTaxAgentNumbers);
    return kSet.count(Digits(text)) != 0;
}

bool IsTestABN(std::string_view text) {
    static const TNumberSet kSet = SetOf(kTestABNs);
    return kSet.count(Digits(text)) != 0;
}

// ACNValid rejects text with no digits, so the empty guard is what lets an absent value pass; a
// non-empty value holding no digit still fails.
bool RuleV19(std::string_view value, std::string& target, bool addLineBreak) {
    return ReportIf(!value.empty() && !ACNValid(value), addLineBreak, "V19 - Invalid ACN/ARBN",
                    target);
}

bool RuleV20(std::string_view value, std::string& target, bool addLineBreak) {
    return ReportIf(!TFNValid(value), addLineBreak, "V20 - Invalid TFN", target);
}

// This uses the same empty guard as V19, because TaxAgentNumberValid also rejects text with no
// digits.
bool RuleV21(std::string_view value, std::string& target, bool addLineBreak) {
    return ReportIf(!value.empty() && !TaxAgentNumberValid(value), addLineBreak,
                    "V21 - Invalid tax agent number", target);
}

bool RuleV176(std::string_view value, std::string& target, bool addLineBreak) {
    std::int64_t number = 0;
    // Length is checked on the raw text before parsing, so "99999" fails for having five
    // characters even though it is above 12000. The comparison runs only when ParseInt64 succeeds,
    // so a value that does not parse fails.
    const bool valid = value.size() >= 6 && ParseInt64(value, number) && number > 12000;
    return ReportIf(!value.empty() && !valid, addLineBreak,
                    "V176 - Bank/State/Branch number invalid", target);
}

bool RuleV1200(std::string_view value, std::string& target, bool addLineBreak) {
    return ReportIf(!ABNValid(value), addLineBreak, "V1200 - Invalid ABN", target);
}

bool RuleV1219(std::string_view value, std::string& target, bool addLineBreak) {
    return ReportIf(!TFNValid(value), addLineBreak, "V1219 - Invalid Excise Identification Number",
                    target);
}

bool RuleV1203(bool testReturn, std::string_view value, std::string& target, bool addLineBreak) {
    const bool isTest = IsTestTFN(value);
    // The production case is reported outright and returns at once. A test return whose value is
    // empty is never reported, because of the !value.empty() guard.
    if (!testReturn && isTest) {
        return ReportIf(true, addLineBreak,
                        "V1203 - Production returns cannot have test tax file numbers", target);
    }
    return ReportIf(testReturn && !value.empty() && !isTest, addLineBreak,
                    "Test returns cannot have production tax file numbers", target);
}

// This has the same two-branch shape as RuleV1203, using the ABN test list.
bool RuleV1204(bool testReturn, std::string_view value, std::string& target, bool addLineBreak) {
    const bool isTest = IsTestABN(value);
    if (!testReturn && isTest) {
        return ReportIf(true, addLineBreak, "V1204 - Production returns cannot have test ABN's",
                        target);
    }
    return ReportIf(testReturn && !value.empty() && !isTest, addLineBreak,
                    "Test returns cannot have production ABN's", target);
}

bool RuleV1211(bool testReturn, std::string_view value, std::string& target, bool addLineBreak) {
    // An invalid number returns false with no message, leaving RuleV21 to report it, so the
    // test/production check never runs on a malformed number. The test-return case is checked
    // before the production one, the reverse of V1203 and V1204.
    if (!TaxAgentNumberValid(value)) return false;
    const bool isTest = IsTestTaxAgentNumber(value);
    if (testReturn && !isTest) {
        return ReportIf(true, addLineBreak, "Test returns cannot have production tax agent numbers",
                        target);
    }
    return ReportIf(!testReturn && isTest, addLineBreak,
                    "V1211 - Production returns cannot have test tax agent numbers", target);
}

}  // namespace tn

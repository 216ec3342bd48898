/*
 * Implements the claim-line rules of a fuel claim: each walks the value columns of a repeating
 * group line by line, compares upper-cased codes, and reports one message through ReportIf once an
 * offending line is found. Columns may differ in length; lines are counted to the longer column
 * and a missing entry reads as empty. The Edit wrappers pass the row's list inputs in tag order,
 * and every row carries kRuleGroupWide.
 */
#include "engine/validation/rules/FuelClaimLineRules.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "engine/text/StrProc.h"
#include "engine/validation/rules/ReportIf.h"

namespace tn {
namespace {

constexpr std::string_view kRoad = "ROAD";
constexpr std::string_view kBurner = "BURN";
// These are activity sets for IsOneOf: V1934A forbids both road and burner use, V1934B only burner
// use.
constexpr std::array<std::string_view, 2> kRoadOrBurner = {kRoad, kBurner};
constexpr std::array<std::string_view, 1> kBurnerOnly = {kBurner};

// Categories that may be claimed on one line only.
constexpr std::array<std::string_view, 3> kOncePerClaim = {"ZON1", "ZON2", "PREM"};

// The entry of a value column at line i; empty past its end.
std::string_view At(TFieldValues column, size_t i) {
    // A shorter column gives an empty entry, so a line missing its fuel type compares as "" and
    // matches no fuel code.
    return i < column.size() ? std::string_view(column[i]) : std::string_view();
}

size_t LineCount(TFieldValues a, TFieldValues b) {
    // The longer column decides the line count, so no line of either column is skipped.
    return std::max(a.size(), b.size());
}

// Some line claims fuel for one of the activities.
bool AnyLineFuelWith(TFieldValues fuelTypes, TFieldValues activities, std::string_view fuel,
                     std::span<const std::string_view> forbidden) {
    for (size_t i = 0; i < LineCount(fuelTypes, activities); ++i) {
        if (UpperAscii(At(fuelTypes, i)) == fuel &&
            IsOneOf(UpperAscii(At(activities, i)), forbidden)) {
            return true;
        }
    }
    return false;
}

// Some line claims fuel for an activity other than the one it is valid for.
bool AnyLineFuelNotFor(TFieldValues fuelTypes, TFieldValues activities, std::string_view fuel,
                       std::string_view onlyActivity) {
    for (size_t i = 0; i < LineCount(fuelTypes, activities); ++i) {
        // A line with this fuel and an empty activity also fails, since "" differs from
        // onlyActivity.
        if (UpperAscii(At(fuelTypes, i)) == fuel && UpperAscii(At(activities, i)) != onlyActivity) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool RuleV1929(TFieldValues activities, TFieldValues fuelTypes, std::string& target,
               bool addLineBreak) {
    // These are the pairs already met; emplace's second is false when the pair exists, which marks
    // a repeat.
    std::set<std::pair<std::string, std::string>> seen;
    bool repeated = false;
    // The loop stops at the first repeat. Empty entries take part, so two lines with both tags
    // empty count as a repeated combination; e.g. lines (ROAD, DSL) and (road, dsl) repeat after
    // upper-casing.
    for (size_t i = 0; i < LineCount(activities, fuelTypes) && !repeated; ++i) {
        repeated =
            !seen.emplace(UpperAscii(At(activities, i)), UpperAscii(At(fuelTypes, i))).second;
    }
    if (!repeated) return false;
    return ReportIf(true, addLineBreak,
                    "V1929 - A combination of Activity and Fuel type selected more than once",
                    target);
}

bool RuleV1934A(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    // Fails on a LIKE line whose activity is ROAD or BURN; LIKE with any other activity, or with
    // none, passes.
    if (!AnyLineFuelWith(fuelTypes, activities, "LIKE", kRoadOrBurner)) return false;
    return ReportIf(true, addLineBreak,
                    "V1934A - Road transport or Burner use not valid with Like Fuels", target);
}

bool RuleV1934B(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    if (!AnyLineFuelWith(fuelTypes, activities, "DSL", kBurnerOnly)) return false;
    return ReportIf(true, addLineBreak, "V1934B - Burner use not valid with Diesel", target);
}

bool RuleV1934C(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    if (!AnyLineFuelNotFor(fuelTypes, activities, "ETL", kRoad)) return false;
    return ReportIf(true, addLineBreak,
                    "V1934C - Road transport is the only valid Activity for Ethanol", target);
}

bool RuleV1934D(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    if (!AnyLineFuelNotFor(fuelTypes, activities, "LPG", kRoad)) return false;
    return ReportIf(true, addLineBreak,
                    "V1934D - Road transport is the only valid Activity for Liquid Petroleum Gas",
                    target);
}

bool RuleV1934E(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    if (!AnyLineFuelNotFor(fuelTypes, activities, "LNG", kRoad)) return false;
    return ReportIf(true, addLineBreak,
                    "V1934E - Road transport is the only valid Activity for Liquid Natural Gas",
                    target);
}

bool RuleV1934F(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    if (!AnyLineFuelNotFor(fuelTypes, activities, "BIOD", kRoad)) return false;
    return ReportIf(true, addLineBreak,
                    "V1934F - Road transport is the only valid Activity for Biodiesel", target);
}

bool RuleV1934G(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    // This is the one rule of its kind that requires burner use instead of road transport.
    if (!AnyLineFuelNotFor(fuelTypes, activities, "SPDI", kBurner)) return false;
    return ReportIf(true, addLineBreak,
                    "V1934G - Burner Use is the only valid Activity for Specified Diesel", target);
}

bool RuleV1934H(TFieldValues fuelTypes, TFieldValues activities, std::string& target,
                bool addLineBreak) {
    if (!AnyLineFuelNotFor(fuelTypes, activities, "CNG", kRoad)) return false;
    return ReportIf(true, addLineBreak,
                    "V1934H - Road transport is the only valid Activity for Compressed Natural Gas",
                    target);
}

bool RuleV1938(TFieldValues categories, std::string& target, bool addLineBreak) {
    // There is one zero-initialised counter per entry of kOncePerClaim; index i counts
    // kOncePerClaim[i].
    std::array<int, kOncePerClaim.size()> counts{};
    bool repeated = false;
    for (const std::string& category : categories) {
        const std::string upper = UpperAscii(category);
        for (size_t i = 0; i < kOncePerClaim.size(); ++i) {
            // A counter is incremented only on a match, and a second match of the same code sets
            // repeated; e.g. ZON1, ZON2, ZON1 fails on the third line, while ZON1, ZON2, PREM
            // passes. Other codes are not counted.
            if (upper == kOncePerClaim[i] && ++counts[i] > 1) repeated = true;
        }
    }
    if (!repeated) return false;
    return ReportIf(true, addLineBreak, "V1938 - Similar category code details not permitted",
                    target);
}

namespace {

// Row "#GLU #GLV" gives activities as List(0) and fuel types as List(1), the order RuleV1929
// takes; the V1934 rows list GLV first to match their fuelTypes parameter.
bool EditV1929(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1929(a.List(0), a.List(1), t, lb);
}
bool EditV1934A(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934A(a.List(0), a.List(1), t, lb);
}
bool EditV1934B(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934B(a.List(0), a.List(1), t, lb);
}
bool EditV1934C(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934C(a.List(0), a.List(1), t, lb);
}
bool EditV1934D(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934D(a.List(0), a.List(1), t, lb);
}
bool EditV1934E(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934E(a.List(0), a.List(1), t, lb);
}
bool EditV1934F(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934F(a.List(0), a.List(1), t, lb);
}
bool EditV1934G(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934G(a.List(0), a.List(1), t, lb);
}
bool EditV1934H(const TRuleArgs& a, std::string& t, bool lb) {
    return RuleV1934H(a.List(0), a.List(1), t, lb);
}
bool EditV1938(const TRuleArgs& a, std::string& t, bool lb) {
    // V1938 reads one column, the category codes of #IJL.
    return RuleV1938(a.List(0), t, lb);
}

// clang-format off
constexpr TRuleRow kRows[] = {
    {"V1929",  "#GLU #GLV", EditV1929, kRuleGroupWide},
    {"V1934A", "#GLV #GLU", EditV1934A, kRuleGroupWide},
    {"V1934B", "#GLV #GLU", EditV1934B, kRuleGroupWide},
    {"V1934C", "#GLV #GLU", EditV1934C, kRuleGroupWide},
    {"V1934D", "#GLV #GLU", EditV1934D, kRuleGroupWide},
    {"V1934E", "#GLV #GLU", EditV1934E, kRuleGroupWide},
    {"V1934F", "#GLV #GLU", EditV1934F, kRuleGroupWide},
    {"V1934G", "#GLV #GLU", EditV1934G, kRuleGroupWide},
    {"V1934H", "#GLV #GLU", EditV1934H, kRuleGroupWide},
    {"V1938",  "#IJL", EditV1938, kRuleGroupWide},
};
// clang-format on

}  // namespace

// The returned span refers to the static kRows, so it stays valid for the whole run of the
// program.
std::span<const TRuleRow> FuelClaimLineRuleRows() {
    return kRows;
}

}  // namespace tn

/*
 * Holds the help data that the rule tables lack as constexpr tables and hands it out through small
 * accessors. Field rows and extra V-edit topics come back as spans in table order, one field row
 * through a linear search by tag, advice through a binary search by code, and the warning page
 * numbers as a span. Every string is a view of a literal and every span views a static array, so
 * callers can keep what they get for the whole run without owning it. The advice table and the
 * page numbers must stay sorted, and static_asserts check this when the code is built.
 */
#include "tools/helpgen/TopicData.h"

#include <algorithm>
#include <array>

namespace tn::helpgen {
namespace {

// clang-format off
constexpr TFieldHelp kDJFields[] = {
    {"AWR", "", "the form type <b>DJ</b>, which the program writes itself", "FixedValues"},
    {"ABB", "", "the year of return <b>2008</b>, which the program writes itself", "FixedValues"},
    {"AAE", "Claim Details",
     "<b>Number</b> in the <b>Tax Agent</b> group; it is shown only and comes from the practice's "
     "settings in Norvik Central", "TaxAgent"},
    {"EBN", "Claim Details", "<b>ABN</b> in the <b>Client</b> group", "ABN"},
    {"ECY", "Claim Details",
     "the three-digit box after the <b>/</b> beside the ABN in the <b>Client</b> group",
     "Division"},
    {"IJP", "", "the scheme type <b>PSO</b>, which the program writes itself", "FixedValues"},
    {"GMD", "", "the scheme document type <b>CLAP</b>, which the program writes itself",
     "FixedValues"},
    {"IJI", "", "the scheme document sub type <b>STD</b>, which the program writes itself",
     "FixedValues"},
    {"IJO", "Claim Details",
     "the claim application type <b>CLM</b>, which the program writes each time you leave the "
     "<b>Claim</b> group", "Claim"},
    {"IJM", "Claim Details", "<b>Claim period is from</b> in the <b>Claim</b> group",
     "ClaimPeriod"},
    {"IJN", "Claim Details", "<b>to</b> (the end of the claim period) in the <b>Claim</b> group",
     "ClaimPeriod"},
    {"IJK", "Claim Details", "the <b>Category</b> column of the claim lines", "ClaimLines"},
    {"GLW", "Claim Details", "the <b>Quantity</b> column of the claim lines", "ClaimLines"},
    {"FGO", "Claim Details", "<b>Date declaration made</b> in the <b>Declaration</b> group",
     "DeclarationDate"},
    {"FCT", "Claim Details",
     "<b>Time taken to complete this form (minutes)</b> in the <b>Declaration</b> group",
     "TimeTaken"},
};

// Pairs a code with its HTML advice text. Both views point at string literals, which lets the
// table be constexpr.
struct TAdvice {
    std::string_view Code;
    std::string_view Text;
};

// Sorted by code.
constexpr TAdvice kAdvice[] = {
    {"V11", "Dates are entered as day, month and four-digit year with slashes, for example "
            "01/07/2007. The program sends them without the slashes, so a date typed as 1/7/2007 "
            "is not a valid date: type two digits for the day and the month."},
    {"V1200", "The ABN's check digits do not work out: a digit is wrong or two digits are "
              "swapped. Compare the ABN with the client's records or the ABN Lookup."},
    {"V1204", "Production claims cannot carry one of the ATO's test ABNs, and test claims must. "
              "Enter the client's real ABN, or ask the practice whether the job was set up as a "
              "test."},
    {"V1211", "Test claims need one of the ATO's test tax agent numbers, production claims a "
              "real one. The tax agent number and the test setting come from Norvik Central."},
    {"V145", "The form type and year are written by the program (DJ, 2008). If this error "
             "appears, the form file may not belong to this program."},
    {"V17", "Fill in the field named in parentheses. Every field of form DJ is required, and "
            "every claim line needs both a category and a quantity."},
    {"V1930", "The end of the claim period cannot be earlier than its start, and it cannot be "
              "left empty once the start is entered."},
    {"V1936", "Each of the categories CAT1 to CAT6 and CAT8 may be claimed on one claim line "
              "only. Add the quantities together on one line and delete the other line."},
    {"V21", "The tax agent number's check digit does not work out. The number comes from the "
            "practice's settings in Norvik Central: correct it there, then open the claim "
            "again."},
    {"V253", "The declaration cannot be dated in the future. Enter the date on which the "
             "client made the declaration; \"/\" in the date box enters today's date."},
    {"V3", "The lodgment text holds a tag that form DJ does not have. The program builds the "
           "text itself, so the form file may be damaged: keep a copy and contact support."},
    {"V35", "The value is not one of the codes the ATO accepts for the field named in "
            "parentheses. For the claim lines, pick the category from the drop-down list; for "
            "the division part of the ABN, enter its three digits (often 001)."},
    {"V4", "The lodgment text does not end properly. The program builds the text itself, so "
           "the form file may be damaged: keep a copy and contact support."},
    {"V44", "The field takes digits only: no spaces, letters, signs or decimal point (the ABN's "
            "spaces are removed for you; quantities are whole numbers)."},
    {"V5", "Every claim line must give its category first and its quantity second. The program "
           "writes the lines this way; if the error appears, re-enter the claim lines."},
    {"V55", "Form DJ takes at most 20 claim lines. Combine lines of the same category or lodge "
            "a second claim."},
    {"V7", "The value is longer than the field allows: the ABN has 11 digits, its division "
           "part 3, a category code 4 characters, a quantity at most 11 digits and the time "
           "taken at most 3 digits."},
    {"V76", "Nothing may follow the end of the lodgment text. The program builds the text "
            "itself, so the form file may be damaged: keep a copy and contact support."},
    {"V77", "The lodgment text must begin with the form type, the year and the tax agent number. "
            "The program writes them itself; if this error appears, contact support."},
    {"V8", "A field occurs twice in the lodgment text. The program writes each field once, so "
           "the form file may be damaged: keep a copy and contact support."},
    {"V9", "The value holds a character the ATO does not accept in text fields. Pick category "
           "codes from the drop-down list rather than typing them."},
};

// Kept in the order the pages are to appear. Nothing ever searches this table, so unlike the
// advice table it needs no sorting.
constexpr TExtraTopic kExtraVEdits[] = {
    {"V2089A", "This V edit belongs to the ATO's lodgment rules of other forms. The checks of "
               "form DJ never report it."},
    {"V2091", "This V edit belongs to the ATO's lodgment rules of other forms. The checks of "
              "form DJ never report it."},
};

// The size 48 must match the list. An extra number fails to compile, and a missing one leaves a
// trailing 0 that breaks the ascending order, so the check below stops the build.
constexpr std::array<int, 48> kWarningPages = {
    501,  502,  503,  504,  505,  506,  507,  510,  511,  512,  513,  516,
    517,  518,  520,  521,  522,  551,  552,  553,  561,  562,  563,  569,
    570,  571,  588,  610,  628,  629,  653,  706,  707,  995,  1000, 1001,
    1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014};
// clang-format on

static_assert(std::is_sorted(std::begin(kAdvice), std::end(kAdvice),
                             [](const TAdvice& a, const TAdvice& b) { return a.Code < b.Code; }));
// Holds at build time the ascending order that WarningPageNumbers states for its callers.
static_assert(std::is_sorted(kWarningPages.begin(), kWarningPages.end()));

}  // namespace

// The span covers the 15 rows in the order written, AWR first and FCT last, not sorted by tag.
std::span<const TFieldHelp> DJFieldHelp() {
    return kDJFields;
}

// Because the rows follow the form rather than the tags, a linear scan is used. With fifteen rows
// it costs nothing. It returns the first row whose tag matches, or null when the tag is not in the
// table.
const TFieldHelp* FindDJFieldHelp(std::string_view tag) {
    for (const TFieldHelp& field : kDJFields) {
        if (field.Tag == tag) return &field;
    }
    return nullptr;
}

// The binary search relies on the string_view ordering that the static_assert checks, which
// compares character by character. "V1200" therefore sorts before "V145", and "V3" sorts after
// "V253". A new advice row must go where that order puts it, not where its number would, or the
// build fails.
std::string_view CodeAdvice(std::string_view code) {
    const auto found = std::lower_bound(
        std::begin(kAdvice), std::end(kAdvice), code,
        [](const TAdvice& advice, std::string_view wanted) { return advice.Code < wanted; });
    // lower_bound only finds the first row whose code is not below the one sought, so the code
    // must also be compared for equality. For "V2" the search stops at "V21", the codes differ,
    // and the result is an empty view. A code past "V9" reaches the end and is also empty.
    return found != std::end(kAdvice) && found->Code == code ? found->Text : std::string_view();
}

// The two rows come back in table order, and the view stays valid for the whole run.
std::span<const TExtraTopic> ExtraVEditTopics() {
    return kExtraVEdits;
}

// The 48 numbers come back ascending, as the static_assert above ensures.
std::span<const int> WarningPageNumbers() {
    return kWarningPages;
}

}  // namespace tn::helpgen

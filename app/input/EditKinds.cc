/*
 * Holds the kind tables of the entry control: one row of settings per numeric type and per ATO
 * data type, each looked up by the enum's value, and the names of the kinds in the same order. The
 * rows are built on first use and live for the rest of the run; the model applies a row's filled
 * fields when a kind is assigned. Two predicates group the numeric kinds whose value is parsed
 * from the text and the identifier kinds.
 */
#include "app/input/EditKinds.h"

#include <array>

namespace tn {
namespace {

using enum TAlignment;

// Texts of the allowed characters (see ValidChars.h for their grammar). A backslash and a
// double quote stand for themselves.
const std::string kAnyText =
    "A..Z,a..z,0..9,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],|,\\,;,:,',\",.,?, ,/,,";
const std::string kNameText =
    "A..Z,a..z,0..9,`,!,@,#,$,%,&,(,),_,-,=,{,},[,],\\,;,:,',\",.,?, ,/,|";
const std::string kText = "A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/";
const std::string kFreeText =
    "A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/,#,`,{,},|,\\,+,<,>,_";
const std::string kEmailText = "A..Z,a..z,0..9,!,@,$,%,&,*,-,=,.,?, ,/,#,`,{,},|,+,_,|,'";
const std::string kWebText =
    "A..Z,a..z,0..9,!,@,$,%,&,*,(,),-,=,[,],;,:,',\",,,.,?, ,/,#,`,{,},|,\\,+,<,>,_,|";

// These strings are joined into the allowed-character texts below, so changing a separator
// constant changes which characters the numeric and date kinds accept.
const std::string kDecimal(1, kDecimalSeparator);
const std::string kDate(1, kDateSeparator);

const std::array<TKindRow, 17>& NumericRows() {
    // Indexed by the TNumericType value, so the rows must stay in the enum's order. A field left
    // {} keeps the control's setting; ntSpecial, for example, changes only Decimals.
    static const std::array<TKindRow, 17> rows = {{
        /* ntNone        */ {0, Left, {}, kAnyText, {}},
        /* ntCurrency    */ {0, Right, {}, "-,0..9", {}},
        /* ntCurrencyCnt */ {2, Right, {}, "-,0..9," + kDecimal, {}},
        /* ntPercentage  */ {{}, Right, {}, "-,0..9," + kDecimal + ",%", {}},
        /* ntDate        */ {{}, Left, 10, "0..9," + kDate, {}},
        /* ntSpecial     */ {0, {}, {}, {}, {}},
        /* ntNumeric     */ {0, {}, {}, "0..9", {}},
        /* ntPhone       */ {{}, Left, {}, "0..9", {}},
        /* ntCPI         */ {{}, Right, {}, "0..9," + kDecimal, {}},
        /* ntTFN         */ {0, Left, {}, "0..9", {}},
        /* ntABN         */ {0, Left, {}, "0..9", {}},
        /* ntACN         */ {0, Left, {}, "0..9", {}},
        /* ntSFN         */ {0, Left, {}, "0..9", {}},
        /* ntDIN         */ {0, Left, {}, "0..9", {}},
        /* ntEGN         */ {0, Left, {}, "0..9", {}},
        /* ntPCode       */ {0, Left, {}, "0..9", {}},
        /* ntDec2        */ {2, Right, 6, "0..9," + kDecimal, {}},
    }};
    return rows;
}

const std::array<TKindRow, 15>& AtoRows() {
    // Indexed by the edit::TATODataType value in the enum's order. Only the email and web rows
    // fill CapitaliseWords, turning it off, since the model sets it to true before applying any
    // row. atNone leaves every setting as it was.
    static const std::array<TKindRow, 15> rows = {{
        /* atAddressText        */ {0, Left, {}, "A..Z,a..z,0..9,&,',/,-,(, ,)", {}},
        /* atDate               */ {0, Left, 8, "0..9", {}},
        /* atDate8              */ {0, Left, 10, "0..9," + kDate, {}},
        /* atDollar             */ {0, Right, {}, "0..9", {}},
        /* atDollarCents        */ {2, Right, {}, ".,0..9", {}},
        /* atDollarNegative     */ {0, Right, {}, "-,0..9", {}},
        /* atInteger            */ {0, Left, {}, "0..9", {}},
        /* atNameText           */ {0, Left, {}, kNameText, {}},
        /* atNone               */ {{}, {}, {}, {}, {}},
        /* atQuestion           */ {0, Left, 1, "Y, ,N", {}},
        /* atRestrictedNameText */ {0, Left, {}, "A..Z,a..z,0..9,-, ,'", {}},
        /* atText               */ {0, Left, {}, kText, {}},
        /* atFreeText           */ {0, Left, {}, kFreeText, {}},
        /* atEmailAddress       */ {0, Left, {}, kEmailText, false},
        /* atWebAddress         */ {0, Left, {}, kWebText, false},
    }};
    return rows;
}

// Names in enum order for KindName; a kind added to an enum needs a row and a name at the matching
// position.
constexpr std::array<const char*, 17> kNumericNames = {
    "ntNone",    "ntCurrency", "ntCurrencyCnt", "ntPercentage", "ntDate", "ntSpecial",
    "ntNumeric", "ntPhone",    "ntCPI",         "ntTFN",        "ntABN",  "ntACN",
    "ntSFN",     "ntDIN",      "ntEGN",         "ntPCode",      "ntDec2"};
constexpr std::array<const char*, 15> kAtoNames = {
    "atAddressText",        "atDate",    "atDate8",    "atDollar",       "atDollarCents",
    "atDollarNegative",     "atInteger", "atNameText", "atNone",         "atQuestion",
    "atRestrictedNameText", "atText",    "atFreeText", "atEmailAddress", "atWebAddress"};

}  // namespace

const TKindRow& KindRow(TNumericType kind) {
    // .at throws std::out_of_range for a value cast from outside the enum rather than reading past
    // the table.
    return NumericRows().at(static_cast<size_t>(kind));
}
const TKindRow& KindRow(edit::TATODataType kind) {
    return AtoRows().at(static_cast<size_t>(kind));
}

const char* KindName(TNumericType kind) {
    return kNumericNames.at(static_cast<size_t>(kind));
}
const char* KindName(edit::TATODataType kind) {
    return kAtoNames.at(static_cast<size_t>(kind));
}

bool IsParsedNumericKind(TNumericType kind) {
    using enum TNumericType;
    // The other kinds, ntDate, ntPhone and the identifiers among them, are left out, so NumValue
    // returns their last assigned value without reading the text.
    return kind == ntCurrency || kind == ntCurrencyCnt || kind == ntPercentage ||
           kind == ntNumeric || kind == ntCPI || kind == ntDec2;
}

bool IsIdentifierKind(TNumericType kind) {
    // Relies on ntTFN, ntABN, ntACN, ntSFN, ntDIN and ntEGN being declared next to each other;
    // ntPCode, which follows ntEGN, is not one.
    return kind >= TNumericType::ntTFN && kind <= TNumericType::ntEGN;
}

}  // namespace tn

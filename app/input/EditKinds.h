// The kinds of the entry control: what it accepts, how it aligns and how many decimals and
// characters it takes, chosen through NumericType or ATODataType. Each kind is one row of a
// table; assigning a kind applies its row over the control's settings.
#pragma once

#include <optional>
#include <string>

namespace tn {

enum class TNumericType {
    ntNone,
    ntCurrency,
    ntCurrencyCnt,
    ntPercentage,
    ntDate,
    ntSpecial,
    ntNumeric,
    ntPhone,
    ntCPI,
    ntTFN,
    ntABN,
    ntACN,
    ntSFN,
    ntDIN,
    ntEGN,
    ntPCode,
    ntDec2,
};

// The entry control's data kinds. The ELS field rows have ATO data types of their own under
// the same name (engine/formdata/ELSFormSpec.h), a different list: the control's kinds live in
// their own namespace so a file may use both.
namespace edit {
enum class TATODataType {
    atAddressText,
    atDate,
    atDate8,
    atDollar,
    atDollarCents,
    atDollarNegative,
    atInteger,
    atNameText,
    atNone,
    atQuestion,
    atRestrictedNameText,
    atText,
    atFreeText,
    atEmailAddress,
    atWebAddress,
};
}  // namespace edit

enum class TAlignment { Left, Right, Centre };

// The decimal and date separators of every number and date text the control reads or shows.
// They are fixed, whatever the user's locale says.
inline constexpr char kDecimalSeparator = '.';
inline constexpr char kDateSeparator = '/';

// What assigning a kind changes; an empty field leaves that setting as it was.
struct TKindRow {
    std::optional<int> Decimals;
    std::optional<TAlignment> Alignment;
    std::optional<int> MaxLength;
    std::optional<std::string> ValidChars;
    std::optional<bool> CapitaliseWords;
};

const TKindRow& KindRow(TNumericType kind);
const TKindRow& KindRow(edit::TATODataType kind);

// Names as the screens and messages spell them ("ntABN", "atInteger").
const char* KindName(TNumericType kind);
const char* KindName(edit::TATODataType kind);

// The kinds whose NumValue is read from the text.
bool IsParsedNumericKind(TNumericType kind);
// ntTFN .. ntEGN: identifiers with a check digit and a grouped display form.
bool IsIdentifierKind(TNumericType kind);

}  // namespace tn

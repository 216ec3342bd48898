/*
 * Implements the entry control's model. Setters keep the settings and push changes to the host;
 * KeyPress filters each typed character against the allowed set and the kind's typing rules.
 * FocusEnter saves the alignment and strips the text to editing form; FocusExit, FocusDropped and
 * Refuse restore it, so entering and leaving must pair. Exit checks run by kind: identifiers
 * through a table of check-digit tests and formatters, amounts through NumValue and ValidateValue,
 * dates through ExitDate. Only an accepted exit rewrites the text in display form.
 */
#include "app/input/NumEditModel.h"

#include <algorithm>
#include <cmath>

#include "app/input/NumberDisplay.h"
#include "app/input/ValidChars.h"
#include "engine/text/Errors.h"
#include "engine/text/NumText.h"

namespace tn {
namespace {

using enum TNumericType;

// Only ASCII a..z, so other Windows-1252 letters are never capitalised.
bool IsUpperableLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// The kinds whose display rounds the value to Decimals places.
bool RoundsOnDisplay(TNumericType kind) {
    return kind == ntCurrency || kind == ntCurrencyCnt || kind == ntPercentage || kind == ntCPI ||
           kind == ntDec2;
}

// The kinds whose typing rules guard the sign, the separator and the whole part's length.
bool GuardsAmountTyping(TNumericType kind) {
    return kind == ntCurrency || kind == ntCurrencyCnt || kind == ntNumeric || kind == ntCPI;
}

// The kinds shown in editing form (without separators, groups or "%") while focused.
bool StripsOnEnter(TNumericType kind) {
    return kind == ntCurrency || kind == ntCurrencyCnt || kind == ntPercentage ||
           IsIdentifierKind(kind);
}

// The check digit test, display form and message of each identifier kind, ntTFN to ntEGN.
struct TIdentifierRules {
    bool (*IsValid)(std::string_view);
    std::string (*Format)(std::string_view);
    std::string_view Message;
};

const TIdentifierRules& IdentifierRulesOf(TNumericType kind) {
    // One entry per identifier kind in enum order, ntTFN first. The index is the kind's distance
    // from ntTFN, so only identifier kinds may be passed; every caller here ensures that through
    // IsIdentifierKind or its switch.
    static const TIdentifierRules kRules[] = {
        {IsValidTFN, FormatTFN, "Invalid Tax File Number (TFN)"},
        {IsValidABN, FormatABN, "Invalid Australian Business Number (ABN)"},
        {IsValidACN, FormatACN, "Invalid ACN/ARBN"},
        {IsValidSFN, FormatSFN, "Invalid SFN"},
        {IsValidDIN, FormatDIN, "Invalid Document Indentification Number (DIN)"},
        {IsValidEGN, FormatEGN, "Invalid Employer group number"},
    };
    return kRules[static_cast<int>(kind) - static_cast<int>(ntTFN)];
}

// The text as it stands once the selection is replaced by a key.
std::string WithoutSelection(const TEditState& state) {
    // Example: "12345" with a selection starting at 1 of length 2 gives "145". A start past the
    // end leaves the text as it is, and erase stops a length that runs past the end at the end of
    // the text.
    if (state.SelectionLength <= 0) return state.Text;
    std::string text = state.Text;
    const auto start = static_cast<size_t>(std::max(0, state.SelectionStart));
    if (start < text.size()) text.erase(start, static_cast<size_t>(state.SelectionLength));
    return text;
}

}  // namespace

std::string_view InvalidIdentifierMessage(TNumericType kind) {
    // Empty for any kind without a check digit.
    return IsIdentifierKind(kind) ? IdentifierRulesOf(kind).Message : std::string_view();
}

void TNumEditModel::SetAlignment(TAlignment value) {
    if (value == alignment_) return;
    alignment_ = value;
    host_.SettingsChanged();
}

void TNumEditModel::SetDecimals(int value) {
    // Clamped to 0..65535 before the change test, so a negative value sets 0. A change reformats
    // the text at once by the current kind's rules.
    value = std::clamp(value, 0, 0xFFFF);
    if (value == decimals_) return;
    decimals_ = value;
    FormatDisplay();
}

void TNumEditModel::SetMaxLength(int value) {
    value = std::max(value, 0);
    if (value == maxLength_) return;
    maxLength_ = value;
    host_.SettingsChanged();
}

void TNumEditModel::SetMinDate(TDate value) {
    if (value == minDate_) return;
    minDate_ = value;
    // sys_days turns both dates into day counts for the comparison; only DateValue moves, and
    // EnteredDate is untouched.
    if (std::chrono::sys_days(dateValue_) < std::chrono::sys_days(value)) dateValue_ = value;
}

void TNumEditModel::SetMaxDate(TDate value) {
    if (value == maxDate_) return;
    maxDate_ = value;
    if (std::chrono::sys_days(dateValue_) > std::chrono::sys_days(value)) dateValue_ = value;
}

void TNumEditModel::SetNumericType(TNumericType kind) {
    // Assigning the current kind again does nothing, so its row is not reapplied over settings
    // changed since.
    if (kind == numericType_) return;
    numericType_ = kind;
    ApplyRow(KindRow(kind));
}

void TNumEditModel::SetATODataType(edit::TATODataType kind) {
    if (kind == atoDataType_) return;
    atoDataType_ = kind;
    // Set before the row, so every ATO kind but the email and web addresses, whose rows turn it
    // off, ends with capitalisation on.
    capitaliseWords_ = true;
    ApplyRow(KindRow(kind));
}

void TNumEditModel::ApplyRow(const TKindRow& row) {
    // The kind is assigned before this runs, so a Decimals change reformats the text by the new
    // kind's display rules.
    if (row.Decimals) SetDecimals(*row.Decimals);
    if (row.Alignment) SetAlignment(*row.Alignment);
    if (row.MaxLength) SetMaxLength(*row.MaxLength);
    if (row.ValidChars) SetValidChars(*row.ValidChars);
    if (row.CapitaliseWords) capitaliseWords_ = *row.CapitaliseWords;
}

void TNumEditModel::SetValidate(bool value) {
    if (value == validate_) return;
    validate_ = value;
    // Turning validation on reformats the display only when the stored value lies outside
    // MinVal..MaxVal; nothing is refused here.
    if (value && (numValue_ < minVal_ || numValue_ > maxVal_)) FormatDisplay();
}

void TNumEditModel::SetValidChars(std::string_view spec) {
    // The specification is cut to kMaxValidCharsLength characters before parsing, and a failed
    // parse is reported through the host at once.
    validChars_ = spec.substr(0, kMaxValidCharsLength);
    const TValidCharsParse parse = ParseValidChars(validChars_);
    allowed_ = parse.Set;
    if (!parse.Ok) host_.ShowError(BadValidCharsMessage(validChars_));
}

double TNumEditModel::NumValue() {
    // Amount kinds reread the text on every call and keep the result in numValue_, so a later
    // FormatDisplay shows what was typed, rounded.
    if (!IsParsedNumericKind(numericType_)) return numValue_;
    const std::string text = host_.EditText();
    const std::optional<double> value = ReadAmountText(text);
    if (!value) throw EConvertError(NotANumberMessage(text));
    numValue_ = *value;
    return numValue_;
}

void TNumEditModel::SetNumValue(double value) {
    numValue_ = value;
    FormatDisplay();
}

void TNumEditModel::FormatDisplay() {
    const TNumericType kind = numericType_;
    // Rounding applies only with Decimals above 0, to finite values above 0.005.
    if (RoundsOnDisplay(kind) && decimals_ > 0 && std::isfinite(numValue_)) {
        // Zero, the explicit zero and negative amounts keep their value.
        if (numValue_ > 0.005) {
            numValue_ = useRounding_ ? RoundDecimals(numValue_, decimals_) : std::trunc(numValue_);
        }
    }
    const double v = numValue_;
    // Values within 0.001 of zero show as empty text for the amount kinds: 0.0004 shows nothing,
    // 0.002 shows its digits.
    const bool blank = std::fabs(v) <= 0.001;
    switch (kind) {
        case ntCurrency:
            host_.SetEditText(blank ? "" : FixedText(v, 0));
            break;
        case ntCurrencyCnt:
            host_.SetEditText(blank ? "" : FixedText(v, 2));
            break;
        case ntPercentage:
            // kExplicitZero, of either sign, is the one near-zero value a percentage shows, as a
            // zero with Decimals places and "%"; the range check in ValidateValue also lets it
            // through.
            if (std::fabs(v) == kExplicitZero) {
                host_.SetEditText(FixedText(0, decimals_, maxLength_) + "%");
            } else {
                host_.SetEditText(blank ? "" : FixedText(v, 2) + "%");
            }
            break;
        case ntDate:
            // ntDate shows the date held, not numValue_; no date gives an empty text.
            host_.SetEditText(enteredDate_ ? DateText(*enteredDate_) : "");
            break;
        case ntNumeric:
        case ntCPI:
        case ntDec2:
            host_.SetEditText(blank ? "" : FixedText(v, decimals_, maxLength_));
            break;
        case ntTFN:
        case ntABN:
        case ntACN:
        case ntSFN:
        case ntDIN:
        case ntEGN:
            // Identifiers are regrouped from the current text by the kind's formatter; numValue_
            // plays no part.
            host_.SetEditText(IdentifierRulesOf(kind).Format(host_.EditText()));
            break;
        // These kinds keep the text as typed.
        case ntNone:
        case ntSpecial:
        case ntPhone:
        case ntPCode:
            break;
    }
}

void TNumEditModel::StripDisplay() {
    // ntNone keeps free text; every other kind keeps only '-', digits and the decimal separator,
    // so "12,345.50" becomes "12345.50".
    if (numericType_ == ntNone) return;
    host_.SetEditText(KeepNumberChars(host_.EditText()));
}

bool TNumEditModel::HasCharOutsideSet(std::string_view text, bool allowPercent) const {
    // An empty set places no restriction. '%' is exempt only when asked, for percentages, whose
    // display adds it.
    if (allowed_.none()) return false;
    for (const char c : text) {
        if (allowPercent && c == '%') continue;
        if (!allowed_.test(static_cast<unsigned char>(c))) return true;
    }
    return false;
}

bool TNumEditModel::Refuse(const std::string& message) {
    // Every refusal restores the alignment FocusEnter saved and shows the message; callers return
    // its false.
    alignment_ = savedAlignment_;
    host_.ShowError(message);
    return false;
}

bool TNumEditModel::ValidateValue(double /*value: the checks read NumValue themselves*/) {
    // The checks run in the order mandatory, range, characters, and the first failure's message is
    // the one shown.
    const std::string trimmed = Trim(host_.EditText());
    if (mandatory_ && trimmed.empty()) return Refuse(std::string(kMandatoryMessage));
    if (validate_ && !trimmed.empty()) {
        // When FocusExit calls this, the text has just parsed, so NumValue does not throw here.
        const double v = NumValue();
        // The explicit zero passes whatever the range; with MinVal 1 and MaxVal 100, 0.5 is
        // refused.
        if ((v < minVal_ || v > maxVal_) && v != kExplicitZero) {
            return Refuse("Value must be between " + FloatToGeneralText(minVal_) + " and " +
                          FloatToGeneralText(maxVal_));
        }
    }
    if (!trimmed.empty() && HasCharOutsideSet(host_.EditText(), numericType_ == ntPercentage)) {
        return Refuse(std::string(kInvalidCharsMessage));
    }
    return true;
}

TKeyResult TNumEditModel::KeyPress(char key, const TEditState& state) {
    using TAction = TKeyResult::TAction;
    const auto code = static_cast<unsigned char>(key);
    // Codes 0..26 are control keys such as Backspace (8) and Enter (13); the edit handles them
    // unfiltered.
    if (code < 27) return {TAction::Pass, key, {}, 0};
    const TNumericType kind = numericType_;
    // ntNone with no allowed set takes any key; for any other kind an empty set refuses every key
    // from code 27 up.
    if (kind == ntNone && allowed_.none()) return {TAction::Insert, key, {}, 0};
    if (!allowed_.test(code)) {
        host_.Beep();
        return {TAction::Discard, key, {}, 0};
    }
    if (GuardsAmountTyping(kind)) {
        // At most one '-' and one decimal separator per text, wherever the caret is.
        if ((key == '-' || key == kDecimalSeparator) && state.Text.find(key) != std::string::npos) {
            host_.Beep();
            return {TAction::Discard, key, {}, 0};
        }
        if (key == '-' && !state.Text.empty()) {
            // A '-' typed into non-empty text goes to the front: "12" with the caret at 2 becomes
            // "-12" with the caret at 3. Into empty text it is inserted as usual.
            return {TAction::Replace, key, "-" + state.Text, state.Cursor + 1};
        }
        // Leave room for the separator and the decimals: the whole part takes at most
        // MaxLength - Decimals - 1 characters until a separator is typed.
        const std::string landing = WithoutSelection(state);
        // Example: MaxLength 8 and Decimals 2 give a limit of 4, so a digit is refused once the
        // landing text has 5 characters and no separator, leaving at most 5 = 8 - 2 - 1 before the
        // separator. The length counts the text with the selection removed, so a digit typed over
        // a selection can still be accepted.
        if (decimals_ != 0 && maxLength_ > 0 && key != '-' && key != kDecimalSeparator &&
            landing.find(kDecimalSeparator) == std::string::npos &&
            static_cast<int>(landing.size()) > maxLength_ - decimals_ - 2) {
            host_.Beep();
            return {TAction::Discard, key, {}, 0};
        }
    }
    if ((kind == ntNone || kind == ntSpecial) && capitaliseWords_ && IsUpperableLetter(key)) {
        // The letter lands at the selection's start, or at the caret when nothing is selected.
        const int at = state.SelectionLength > 0 ? state.SelectionStart : state.Cursor;
        const std::string landing = WithoutSelection(state);
        // Capitalised at the start of the text or after a space: in "john " with the caret at 5,
        // "s" becomes "S".
        if (landing.empty() || at <= 0 ||
            (static_cast<size_t>(at) <= landing.size() &&
             landing[static_cast<size_t>(at) - 1] == ' ')) {
            key = static_cast<char>(key - 'a' + 'A');
        }
    }
    return {TAction::Insert, key, {}, 0};
}

bool TNumEditModel::PasteAllowed(std::string_view text) {
    std::string checked(text);
    // Spaces are dropped only for TFN, ABN and DIN, so grouped numbers of those kinds paste. Every
    // other character must be in the allowed set, so an empty set refuses any non-empty paste.
    if (numericType_ == ntTFN || numericType_ == ntABN || numericType_ == ntDIN) {
        RemoveSpaces(checked);
    }
    bool allowed = true;
    for (const char c : checked) {
        if (!allowed_.test(static_cast<unsigned char>(c))) allowed = false;
    }
    if (!allowed) host_.ShowError(std::string(kPasteMessage));
    return allowed;
}

void TNumEditModel::FocusEnter() {
    if (StripsOnEnter(numericType_)) StripDisplay();
    // Saved before Left is forced, so FocusExit, FocusDropped and Refuse can put the display
    // alignment back.
    savedAlignment_ = alignment_;
    alignment_ = TAlignment::Left;
}

void TNumEditModel::FocusDropped() {
    alignment_ = savedAlignment_;
}

bool TNumEditModel::FocusExit() {
    alignment_ = savedAlignment_;
    const TNumericType kind = numericType_;
    const std::string text = host_.EditText();
    const std::string trimmed = Trim(text);
    switch (kind) {
        case ntDate:
            // Dates return straight from ExitDate, which writes its own display text, so
            // FormatDisplay is skipped.
            return ExitDate();
        case ntTFN:
        case ntABN:
        case ntACN:
        case ntSFN:
        case ntDIN:
        case ntEGN:
            // An empty identifier is accepted; a non-empty one is tested as typed, spaces
            // included.
            if (!trimmed.empty() && !IdentifierRulesOf(kind).IsValid(text)) {
                host_.Beep();
                return Refuse(std::string(InvalidIdentifierMessage(kind)));
            }
            break;
        case ntNone:
        case ntPCode:
            // Only ntNone and ntPCode check characters on exit; ntSpecial checks nothing.
            if (!trimmed.empty() && HasCharOutsideSet(text, false)) {
                host_.Beep();
                return Refuse(std::string(kInvalidCharsMessage));
            }
            break;
        case ntSpecial:
            break;
        case ntCurrency:
        case ntCurrencyCnt:
        case ntPercentage:
        case ntNumeric:
        case ntPhone:
        case ntCPI:
        case ntDec2: {
            double value = 0;
            try {
                // ntPhone is not a parsed kind, so NumValue returns its stored value without
                // throwing; the mandatory and character checks still apply to it.
                value = NumValue();
            } catch (const EConvertError& error) {
                // A pasted text that is no number: said like any other failed check.
                host_.Beep();
                return Refuse(error.what());
            }
            if (!ValidateValue(value)) return false;
            break;
        }
    }
    // Reached only on acceptance, so a refused entry stays as typed for the user to correct.
    FormatDisplay();
    return true;
}

bool TNumEditModel::ExitDate() {
    const std::string trimmed = Trim(host_.EditText());
    // A blank text and "/  /" both count as no date. The date is cleared before the mandatory
    // check, so a refused exit also leaves EnteredDate empty.
    if (trimmed.empty() || trimmed == "/  /") {
        enteredDate_.reset();
        if (mandatory_) return Refuse(std::string(kMandatoryMessage));
        host_.SetEditText("");
        return true;
    }
    // Digits typed without separators get them first, and keep them when the date is refused.
    const std::string expanded = ExpandDigitDate(trimmed);
    // For example "31022008" becomes "31/02/2008" and stays so when it is refused, since 31
    // February does not exist.
    if (expanded != trimmed) host_.SetEditText(expanded);
    const std::optional<TDate> date = ReadDateText(expanded);
    if (!date) {
        host_.Beep();
        return Refuse(std::string(kDateFormatMessage));
    }
    enteredDate_ = date;
    // The accepted text is rewritten in full form: "5/3/08" becomes "05/03/2008".
    host_.SetEditText(DateText(*date));
    return true;
}

}  // namespace tn

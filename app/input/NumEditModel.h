// The behaviour of the validating entry control without a widget: its settings, the allowed
// characters, the key filter, the paste check, the display and editing forms of a value and
// the checks run when the user leaves the control. The widget (TaxEdit.h) feeds it keys and
// focus changes and gives it the control's text through TNumEditHost; tests drive it with a
// plain host.
//
// Text is Windows-1252 bytes. Numbers use "." and dates "dd/mm/yyyy" whatever the locale.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "app/input/DateText.h"
#include "app/input/EditKinds.h"
#include "engine/text/StrProc.h"

namespace tn {

// What the model needs of the control that shows it.
class TNumEditHost {
  public:
    virtual ~TNumEditHost() = default;
    virtual std::string EditText() const = 0;
    virtual void SetEditText(const std::string& text) = 0;
    // A modal error message with one OK button.
    virtual void ShowError(const std::string& message) = 0;
    virtual void Beep() = 0;
    // Alignment or MaxLength changed.
    virtual void SettingsChanged() {}
};

// The text and caret a key lands in. The selection, when not empty, is replaced by the key.
struct TEditState {
    std::string Text;
    int Cursor = 0;
    int SelectionStart = 0;
    int SelectionLength = 0;
};

struct TKeyResult {
    enum class TAction {
        Pass,     // a control key: the edit handles it as usual
        Discard,  // refused (the model has beeped)
        Insert,   // type Key at the caret, over the selection
        Replace,  // the text becomes Text, the caret goes to Cursor
    };
    TAction Action = TAction::Pass;
    char Key = 0;
    std::string Text;
    int Cursor = 0;
};

// The day before 1 January 1900: the date a new control's date settings hold.
inline constexpr TDate kZeroDate{std::chrono::year{1899}, std::chrono::December,
                                 std::chrono::day{30}};

class TNumEditModel {
  public:
    explicit TNumEditModel(TNumEditHost& host) : host_(host) {}
    virtual ~TNumEditModel() = default;
    TNumEditModel(const TNumEditModel&) = delete;
    TNumEditModel& operator=(const TNumEditModel&) = delete;

    // --- Settings. Setters other than SetValidChars and SetNumValue do nothing when the value
    // does not change.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool value) { autoSelect_ = value; }
    // Where the text stands while the control is not focused (it is edited left-aligned).
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    int Decimals() const { return decimals_; }
    void SetDecimals(int value);  // then FormatDisplay
    double MinVal() const { return minVal_; }
    void SetMinVal(double value) { minVal_ = value; }
    double MaxVal() const { return maxVal_; }
    void SetMaxVal(double value) { maxVal_ = value; }
    // Characters the control holds at most (0: no limit); also the precision of fixed display.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    TDate MinDate() const { return minDate_; }
    void SetMinDate(TDate value);  // raises DateValue to it
    TDate MaxDate() const { return maxDate_; }
    void SetMaxDate(TDate value);  // lowers DateValue to it
    TDate DateValue() const { return dateValue_; }
    void SetDateValue(TDate value) { dateValue_ = value; }
    TNumericType NumericType() const { return numericType_; }
    void SetNumericType(TNumericType kind);  // then applies the kind's row
    edit::TATODataType ATODataType() const { return atoDataType_; }
    // CapitaliseWords becomes true, then the kind's row applies.
    void SetATODataType(edit::TATODataType kind);
    bool UseRounding() const { return useRounding_; }
    void SetUseRounding(bool value) { useRounding_ = value; }
    // Check NumValue against MinVal..MaxVal on exit.
    bool Validate() const { return validate_; }
    void SetValidate(bool value);
    // Kept for screen definitions that assign it: no date range check is offered, so it stays
    // false.
    bool ValidateDate() const { return false; }
    void SetValidateDate(bool) {}
    const std::string& ValidChars() const { return validChars_; }
    // Keeps the first 100 characters and parses them; a bad specification shows "Bad
    // ValidChars property <spec> !" and leaves no character allowed.
    void SetValidChars(std::string_view spec);
    const TCharSet& AllowedChars() const { return allowed_; }
    bool Mandatory() const { return mandatory_; }
    void SetMandatory(bool value) { mandatory_ = value; }
    bool ChangeFocusColor() const { return changeFocusColor_; }
    void SetChangeFocusColor(bool value) { changeFocusColor_ = value; }
    bool CapitaliseWords() const { return capitaliseWords_; }
    void SetCapitaliseWords(bool value) { capitaliseWords_ = value; }

    // The value. For the amount kinds (IsParsedNumericKind) reading parses the text and keeps
    // the result; it raises EConvertError when the text does not read as a number. Other kinds
    // return the value last assigned.
    double NumValue();
    void SetNumValue(double value);  // then FormatDisplay
    // The date an ntDate control or a date edit holds; none while it is empty.
    const std::optional<TDate>& EnteredDate() const { return enteredDate_; }
    void SetEnteredDate(std::optional<TDate> date) { enteredDate_ = date; }

    // --- Display and editing forms.
    // Rewrites the text in display form (amounts rounded and formatted, identifiers grouped,
    // percentages with "%", dates as dd/mm/yyyy).
    virtual void FormatDisplay();
    // For any kind but ntNone: keeps only '-', digits and the decimal separator.
    virtual void StripDisplay();
    // The exit checks of the numeric kinds (mandatory, range, characters); shows the message
    // of the first that fails and returns false.
    virtual bool ValidateValue(double value);

    // --- Events.
    // Decides what a typed character does (beeping when it is refused).
    TKeyResult KeyPress(char key, const TEditState& state);
    // Whether `text` may be pasted: every character allowed (spaces aside for TFN, ABN and
    // DIN). Shows "Cannot perform paste, text contains invalid characters" when not.
    bool PasteAllowed(std::string_view text);
    // The user entered the control: the editing form, left-aligned.
    void FocusEnter();
    // The control goes without being left (hidden with its screen): the alignment is restored,
    // nothing is checked.
    void FocusDropped();
    // The user is leaving: restores the alignment and checks the entry by kind. True: the
    // exit is accepted and the text is in display form. False: refused, the message shown
    // (the caller selects the text and keeps the focus); the text is left as typed.
    virtual bool FocusExit();
    // The date check of ntDate controls and date edits: an empty text (or "/  /") clears the
    // date (refused with "This field is mandatory and MUST be completed" when Mandatory);
    // six or eight digits get separators; a text that reads as a date becomes it in
    // dd/mm/yyyy; any other text is refused with "The date must be in dd/mm/yyyy format !".
    bool ExitDate();

  protected:
    TNumEditHost& Host() const { return host_; }

  private:
    void ApplyRow(const TKindRow& row);
    bool Refuse(const std::string& message);
    bool HasCharOutsideSet(std::string_view text, bool allowPercent) const;

    TNumEditHost& host_;
    bool autoSelect_ = true;
    TAlignment alignment_ = TAlignment::Left;
    TAlignment savedAlignment_ = TAlignment::Left;
    int decimals_ = 0;
    double minVal_ = 0;
    double maxVal_ = 0;
    int maxLength_ = 0;
    TDate minDate_ = kZeroDate;
    TDate maxDate_ = kZeroDate;
    TDate dateValue_ = kZeroDate;
    TNumericType numericType_ = TNumericType::ntNone;
    double numValue_ = 0;
    bool useRounding_ = true;
    bool validate_ = false;
    std::string validChars_;
    // atNone is the declared default, so assigning any other kind, atAddressText included,
    // applies that kind's row.
    edit::TATODataType atoDataType_ = edit::TATODataType::atNone;
    bool mandatory_ = false;
    bool changeFocusColor_ = true;
    bool capitaliseWords_ = true;
    TCharSet allowed_;  // empty: no character allowed (for ntNone: any key may be typed)
    std::optional<TDate> enteredDate_;
};

// The messages of the exit checks.
inline constexpr std::string_view kMandatoryMessage =
    "This field is mandatory and MUST be completed";
inline constexpr std::string_view kInvalidCharsMessage = "Result contains invalid characters";
inline constexpr std::string_view kPasteMessage =
    "Cannot perform paste, text contains invalid characters";
inline constexpr std::string_view kDateFormatMessage = "The date must be in dd/mm/yyyy format !";

// The message of a failed check digit test of an identifier kind.
std::string_view InvalidIdentifierMessage(TNumericType kind);

}  // namespace tn

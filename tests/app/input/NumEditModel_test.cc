/*
 * Drives the entry control's model without widgets, using test::ModelUnderTest objects. Each test
 * sets the model's kind and properties, then types, assigns text, enters and leaves. It then
 * checks the text, errors and beeps that the host recorded. Leave returns whether the exit was
 * accepted; a refused exit keeps the typed text and puts one message into host.errors. Cases cover
 * identifiers with check digits and grouped display, amounts with decimals, signs, explicit zero
 * and ranges, free text with allowed characters and word capitals, paste checks, and dates.
 */
#include "app/input/NumEditModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelHelpers.h"
#include "app/input/NumberDisplay.h"
#include "engine/text/Errors.h"

namespace tn {
namespace {

using enum TNumericType;
using Strings = std::vector<std::string>;

// Holds one model under test. Tests that need a second, independent control build their own
// test::ModelUnderTest locally, so beeps and errors from one case never count in another.
class NumEditModelTest : public testing::Test {
  protected:
    // A control of the kind with `text` typed into it, then left.
    bool TypeAndLeave(TNumericType kind, const std::string& text) {
        // The kind is set before Enter, so entering and the key filter already use it. The result
        // is the exit's acceptance, not the text.
        m.model.SetNumericType(kind);
        m.Enter();
        m.Type(text);
        return m.Leave();
    }

    test::ModelUnderTest m;
};

// --- Identifiers

TEST_F(NumEditModelTest, AbnShowsGroupsAndIsEditedWithout) {
    // A valid ABN is grouped 2,3,3,3 once left. Entering again strips the spaces, so the user
    // always edits the bare digits.
    EXPECT_TRUE(TypeAndLeave(ntABN, "51824753281"));
    EXPECT_EQ(m.host.text, "51 824 753 281");
    m.Enter();
    EXPECT_EQ(m.host.text, "51824753281");
    EXPECT_TRUE(m.host.errors.empty());
}

TEST_F(NumEditModelTest, InvalidAbnIsRefusedAndKeptAsTyped) {
    // Only the last digit differs from the valid number, which is enough to fail the check: the
    // exit is refused with one message and one beep, and the text is not regrouped.
    EXPECT_FALSE(TypeAndLeave(ntABN, "51824753282"));
    EXPECT_EQ(m.host.errors, Strings{"Invalid Australian Business Number (ABN)"});
    EXPECT_EQ(m.host.text, "51824753282");
    EXPECT_EQ(m.host.beeps, 1);
}

TEST_F(NumEditModelTest, IdentifierKindsCheckAndGroup) {
    struct Case {
        TNumericType kind;
        const char* valid;
        const char* shown;
        const char* invalid;
        const char* message;
    };
    // Each row pairs a valid number with its grouped display and an invalid twin that differs only
    // in the last digit. Groupings follow the kind and length: a nine-digit TFN groups 3,3,3, an
    // eight-digit one 2,3,3, and the SFN 4,3,2.
    const Case cases[] = {
        {ntTFN, "142857006", "142 857 006", "142857007", "Invalid Tax File Number (TFN)"},
        {ntTFN, "27182809", "27 182 809", "27182808", "Invalid Tax File Number (TFN)"},
        {ntABN, "51824753281", "51 824 753 281", "51824753282",
         "Invalid Australian Business Number (ABN)"},
        {ntACN, "161803005", "161 803 005", "161803006", "Invalid ACN/ARBN"},
        {ntSFN, "577215002", "5772 150 02", "577215003", "Invalid SFN"},
        {ntDIN, "66260700070", "66 260 700 070", "66260700071",
         "Invalid Document Indentification Number (DIN)"},
        {ntEGN, "44330006", "443 300 06", "44330007", "Invalid Employer group number"},
    };
    // Fresh models per row keep the valid case's state out of the invalid check. Typing without
    // Enter is enough for Leave to run the check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.valid);
        test::ModelUnderTest valid;
        valid.model.SetNumericType(c.kind);
        valid.Type(c.valid);
        EXPECT_TRUE(valid.Leave());
        EXPECT_EQ(valid.host.text, c.shown);

        test::ModelUnderTest invalid;
        invalid.model.SetNumericType(c.kind);
        invalid.Type(c.invalid);
        EXPECT_FALSE(invalid.Leave());
        EXPECT_EQ(invalid.host.errors, Strings{c.message});
    }
}

// Unlike amounts and dates, an empty identifier passes even when mandatory, and it stays empty
// instead of being formatted.
TEST_F(NumEditModelTest, EmptyIdentifierIsAcceptedEvenWhenMandatory) {
    m.model.SetMandatory(true);
    EXPECT_TRUE(TypeAndLeave(ntABN, ""));
    EXPECT_TRUE(m.host.errors.empty());
    EXPECT_EQ(m.host.text, "");
}

// --- Amounts

TEST_F(NumEditModelTest, TypedZeroIsTheExplicitZero) {
    // A typed 0 is stored as kExplicitZero, distinct from 0.0, which reads back from empty text.
    // It passes a 1..100 range check, so the explicit zero escapes the range test, and it shows as
    // 0.00 rather than blank.
    m.model.SetValidate(true);
    m.model.SetMinVal(1);
    m.model.SetMaxVal(100);
    EXPECT_TRUE(TypeAndLeave(ntCurrencyCnt, "0"));
    EXPECT_EQ(m.model.NumValue(), kExplicitZero);
    EXPECT_EQ(m.host.text, "0.00");
    EXPECT_TRUE(m.host.errors.empty());
    // A second enter and leave keeps the explicit zero; it is not turned into an empty field.
    m.Enter();
    EXPECT_TRUE(m.Leave());
    EXPECT_EQ(m.host.text, "0.00");
}

TEST_F(NumEditModelTest, WholePartLeavesRoomForTheDecimals) {
    m.model.SetNumericType(ntCurrencyCnt);
    // MaxLength 8 keeps room for the point and two decimals, leaving five whole digits. Example:
    // in 123456 the sixth digit is refused with one beep.
    m.model.SetMaxLength(8);
    m.Type("123456");
    EXPECT_EQ(m.host.text, "12345");
    EXPECT_EQ(m.host.beeps, 1);
    // After the point only the three remaining characters fit, so 12345.678 ends as 12345.67.
    m.Type(".678");
    EXPECT_EQ(m.host.text, "12345.67");
    // Typing over the whole selected text is not held back by the old length.
    m.host.selectionStart = 0;
    m.host.selectionLength = 8;
    m.Type("9");
    EXPECT_EQ(m.host.text, "9");
}

// With no MaxLength there is no room to reserve, so all ten whole digits are kept.
TEST_F(NumEditModelTest, WholePartIsUnlimitedWithoutMaxLength) {
    m.model.SetNumericType(ntCurrencyCnt);
    m.Type("1234567890");
    EXPECT_EQ(m.host.text, "1234567890");
}

TEST_F(NumEditModelTest, MinusGoesInFrontOnceAndSeparatorOnce) {
    m.model.SetNumericType(ntCurrency);
    // A '-' typed after digits is moved to the front. A second '-' is refused with a beep rather
    // than removing the sign.
    m.Type("123-");
    EXPECT_EQ(m.host.text, "-123");
    m.Type("-");
    EXPECT_EQ(m.host.text, "-123");
    EXPECT_EQ(m.host.beeps, 1);

    test::ModelUnderTest cents;
    cents.model.SetNumericType(ntCurrencyCnt);
    // The second decimal point is refused with one beep. A '-' typed after the fraction still
    // lands in front.
    cents.Type("1.5.");
    EXPECT_EQ(cents.host.text, "1.5");
    EXPECT_EQ(cents.host.beeps, 1);
    cents.Type("-");
    EXPECT_EQ(cents.host.text, "-1.5");
}

// One row of DisplayForms. A decimals value of -1 keeps the kind's default; kept is what NumValue
// returns afterwards, which is the rounded value for some kinds.
struct DisplayCase {
    TNumericType kind;
    int decimals;  // -1: the kind's own
    double value;
    const char* shown;
    double kept;  // NumValue afterwards
};

TEST_F(NumEditModelTest, DisplayForms) {
    // ntCurrency shows whole units: 1234.56 is shown as 1235 but keeps its value, and a value too
    // small to show, like 0.001, shows blank. ntCurrencyCnt and the decimal kinds store the
    // rounded value for positives: 1234.567 keeps 1234.57. ntPercentage adds '%', and
    // kExplicitZero shows as 0 in the kind's decimals while plain 0 shows blank.
    const DisplayCase cases[] = {
        {ntCurrency, -1, 1234.56, "1235", 1234.56},
        {ntCurrency, -1, 0, "", 0},
        {ntCurrency, -1, 0.001, "", 0.001},
        {ntCurrency, -1, kExplicitZero, "0", kExplicitZero},
        {ntCurrency, -1, -5, "-5", -5},
        {ntCurrencyCnt, -1, 12.345, "12.34", 12.34},  // the value rounds ties to even
        {ntCurrencyCnt, -1, 12.355, "12.36", 12.36},
        {ntCurrencyCnt, -1, -12.125, "-12.13", -12.125},  // negatives keep their value
        {ntCurrencyCnt, 3, 12.125, "12.13", 12.125},      // the display shows two decimals
        {ntPercentage, 2, 12.5, "12.50%", 12.5},
        {ntPercentage, 0, kExplicitZero, "0%", kExplicitZero},
        {ntPercentage, 2, kExplicitZero, "0.00%", kExplicitZero},
        {ntPercentage, 2, 0, "", 0},
        {ntNumeric, -1, 42, "42", 42},
        {ntNumeric, -1, kExplicitZero, "0", kExplicitZero},
        {ntNumeric, -1, 0, "", 0},
        {ntCPI, 1, 3.75, "3.8", 3.8},
        {ntDec2, -1, 1234.567, "1234.57", 1234.57},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(KindName(c.kind)) + " " + std::to_string(c.value));
        test::ModelUnderTest t;
        t.model.SetNumericType(c.kind);
        if (c.decimals >= 0) t.model.SetDecimals(c.decimals);
        // SetNumValue alone rewrites the host text; no Enter or Leave is needed.
        t.model.SetNumValue(c.value);
        EXPECT_EQ(t.host.text, c.shown);
        t.model.SetNumericType(ntSpecial);  // read the stored value, not the text
        EXPECT_DOUBLE_EQ(t.model.NumValue(), c.kept);
    }
}

TEST_F(NumEditModelTest, WithoutRoundingTheFractionIsDropped) {
    // With rounding off the fraction is dropped, so 12.75 shows 12.00 rather than 12.75 or 13.
    m.model.SetNumericType(ntCurrencyCnt);
    m.model.SetUseRounding(false);
    m.model.SetNumValue(12.75);
    EXPECT_EQ(m.host.text, "12.00");
}

TEST_F(NumEditModelTest, KindsWithoutDisplayFormKeepTheirText) {
    // These kinds have no number form: a value set afterwards leaves the assigned text, here a
    // phone-like text with a space, exactly as it was.
    for (const TNumericType kind : {ntNone, ntSpecial, ntPhone, ntPCode}) {
        test::ModelUnderTest t;
        t.model.SetNumericType(kind);
        t.SetText("0412 345");
        t.model.SetNumValue(7);
        EXPECT_EQ(t.host.text, "0412 345") << KindName(kind);
    }
}

TEST_F(NumEditModelTest, EnteringStripsTheDisplayForm) {
    // Entering shows the editing form without '%' and aligned left. Leaving adds the '%' back and
    // returns to right alignment.
    m.model.SetNumericType(ntPercentage);
    m.model.SetDecimals(2);
    m.model.SetNumValue(12.5);
    m.Enter();
    EXPECT_EQ(m.host.text, "12.50");
    EXPECT_EQ(m.model.Alignment(), TAlignment::Left);
    EXPECT_TRUE(m.Leave());
    EXPECT_EQ(m.model.Alignment(), TAlignment::Right);
    EXPECT_EQ(m.host.text, "12.50%");
}

TEST_F(NumEditModelTest, RangeCheck) {
    m.model.SetNumericType(ntNumeric);
    m.model.SetMinVal(1);
    m.model.SetMaxVal(10);
    m.model.SetValidate(true);
    // Max 10 is inclusive. The texts "0" and empty pass, since they read as explicit zero and
    // empty, which the range test lets through.
    const std::pair<const char*, bool> cases[] = {
        {"5", true}, {"10", true}, {"11", false}, {"0", true}, {"", true}};
    for (const auto& [text, accepted] : cases) {
        // Errors are cleared on each round, so a refusal is matched to its own text only.
        m.host.errors.clear();
        m.SetText(text);
        EXPECT_EQ(m.Leave(), accepted) << text;
        if (!accepted) {
            EXPECT_EQ(m.host.errors, Strings{"Value must be between 1 and 10"});
        }
    }
}

// The limits in the message are written in a general number form, 0.5 and 1E20, not with the
// kind's two decimals.
TEST_F(NumEditModelTest, RangeMessageUsesGeneralNumbers) {
    m.model.SetNumericType(ntCurrencyCnt);
    m.model.SetMinVal(0.5);
    m.model.SetMaxVal(1e20);
    m.model.SetValidate(true);
    m.SetText("0.25");
    EXPECT_FALSE(m.Leave());
    EXPECT_EQ(m.host.errors, Strings{"Value must be between 0.5 and 1E20"});
}

// An empty amount is refused when mandatory, unlike an empty identifier.
TEST_F(NumEditModelTest, MandatoryAmount) {
    m.model.SetMandatory(true);
    EXPECT_FALSE(TypeAndLeave(ntCurrency, ""));
    EXPECT_EQ(m.host.errors, Strings{"This field is mandatory and MUST be completed"});
}

TEST_F(NumEditModelTest, StrayCharactersAreRefusedOnExit) {
    // SetText bypasses the key filter, so the stray '%' is caught only by the character check at
    // exit.
    m.model.SetNumericType(ntCurrency);
    m.SetText("12%");  // assigned, not typed
    EXPECT_FALSE(m.Leave());
    EXPECT_EQ(m.host.errors, Strings{"Result contains invalid characters"});

    test::ModelUnderTest percent;
    // A percentage accepts its '%' on top of a ValidChars set of digits only.
    percent.model.SetNumericType(ntPercentage);
    percent.model.SetValidChars("0..9");
    percent.SetText("12%");
    EXPECT_TRUE(percent.Leave()) << "'%' passes in a percentage";

    test::ModelUnderTest text;
    // With A..Z a lowercase letter fails at exit, yet a text of spaces alone passes.
    text.model.SetValidChars("A..Z");
    text.SetText("ABc");
    EXPECT_FALSE(text.Leave());
    EXPECT_EQ(text.host.errors, Strings{"Result contains invalid characters"});
    text.SetText("   ");
    EXPECT_TRUE(text.Leave());
}

TEST_F(NumEditModelTest, AmountThatDoesNotReadIsRefused) {
    m.model.SetNumericType(ntCurrencyCnt);
    // Two points make the text unreadable: NumValue throws EConvertError. Leave turns this into
    // the standard message and leaves the text untouched.
    m.SetText("1.2.3");
    EXPECT_THROW(m.model.NumValue(), EConvertError);
    EXPECT_FALSE(m.Leave());
    EXPECT_EQ(m.host.errors, Strings{"'1.2.3' is not a valid floating point value"});
    EXPECT_EQ(m.host.text, "1.2.3");
}

TEST_F(NumEditModelTest, ValidateSwitchedOnOutsideTheRangeRedisplays) {
    // The stored 50 is above the new max of 10. Switching Validate on reports nothing and rewrites
    // the host text from the stored value, discarding the text assigned after it.
    m.model.SetNumericType(ntNumeric);
    m.model.SetNumValue(50);
    m.SetText("changed");
    m.model.SetMaxVal(10);
    m.model.SetValidate(true);
    EXPECT_EQ(m.host.text, "50");
    EXPECT_TRUE(m.host.errors.empty());
}

// --- Free text

TEST_F(NumEditModelTest, CapitalisesWordStartsAfterTheSetTest) {
    // The set is tested before capitalising: 'b' is refused with a beep even though 'B' is
    // allowed. An allowed 'x' at the text start or after a space becomes 'X', while the 'A' and
    // 'x' inside a word stay as typed.
    m.model.SetValidChars("A..Z,x, ");
    m.Type("b");
    EXPECT_EQ(m.host.text, "");
    EXPECT_EQ(m.host.beeps, 1);
    m.Type("xx xAx");
    EXPECT_EQ(m.host.text, "Xx XAx");
    // With the cursor back at 0 the next character is again a word start, so it is raised as well.
    m.host.cursor = 0;
    m.Type("x");
    EXPECT_EQ(m.host.text, "XXx XAx");
}

TEST_F(NumEditModelTest, NoCapitalsWhenSwitchedOffOrForOtherKinds) {
    // With word capitals off, lowercase stays. ntSpecial still capitalises under a set. The email
    // data type never does.
    m.model.SetCapitaliseWords(false);
    m.Type("ab cd");
    EXPECT_EQ(m.host.text, "ab cd");

    test::ModelUnderTest special;
    special.model.SetNumericType(ntSpecial);
    special.model.SetValidChars("a..z, ");
    special.Type("ab cd");
    EXPECT_EQ(special.host.text, "Ab Cd");

    test::ModelUnderTest mail;
    mail.model.SetATODataType(edit::TATODataType::atEmailAddress);
    mail.Type("jo@x.au");
    EXPECT_EQ(mail.host.text, "jo@x.au");
}

TEST_F(NumEditModelTest, BadValidCharsLeavesAPlainControlUnrestricted) {
    // An unreadable ValidChars is reported through the host and leaves no allowed characters. A
    // plain control then takes any key, without capitals.
    m.model.SetValidChars("0..9,abc");
    EXPECT_EQ(m.host.errors, Strings{"Bad ValidChars property 0..9,abc !"});
    EXPECT_TRUE(m.model.AllowedChars().none());
    m.Type("~q ^");
    EXPECT_EQ(m.host.text, "~q ^") << "typed as is, without capitals";

    test::ModelUnderTest numeric;
    numeric.model.SetNumericType(ntNumeric);
    // A numeric kind with the same bad set refuses every key instead.
    numeric.model.SetValidChars("0..9,abc");
    numeric.Type("12");
    EXPECT_EQ(numeric.host.text, "") << "other kinds refuse every key";
}

TEST_F(NumEditModelTest, ControlKeysPass) {
    m.model.SetValidChars("0..9");
    // A control character such as backspace passes to the editor untouched by the 0..9 set and
    // makes no beep.
    const TKeyResult result = m.model.KeyPress('\b', {"12", 2, 0, 0});
    EXPECT_EQ(result.Action, TKeyResult::TAction::Pass);
    EXPECT_EQ(m.host.beeps, 0);
}

TEST_F(NumEditModelTest, QuestionTakesYNOrSpace) {
    // A question takes only upper-case Y, N or a space, and only one character: lowercase y is
    // refused, and a Y after N is refused too.
    m.model.SetATODataType(edit::TATODataType::atQuestion);
    m.Type("y");
    EXPECT_EQ(m.host.text, "");
    m.Type("N");
    EXPECT_EQ(m.host.text, "N");
    m.Type("Y");
    EXPECT_EQ(m.host.text, "N") << "one character";
}

// --- Paste

TEST_F(NumEditModelTest, PasteCheck) {
    // A TFN paste may keep its group spaces, but a hyphen refuses the whole paste with a message.
    m.model.SetNumericType(ntTFN);
    EXPECT_TRUE(m.model.PasteAllowed("142 857 006"));
    EXPECT_TRUE(m.host.errors.empty());
    EXPECT_FALSE(m.model.PasteAllowed("142-857"));
    EXPECT_EQ(m.host.errors, Strings{"Cannot perform paste, text contains invalid characters"});

    test::ModelUnderTest phone;
    phone.model.SetNumericType(ntPhone);
    // Phone kind refuses spaces in a paste.
    EXPECT_FALSE(phone.model.PasteAllowed("0412 345")) << "spaces pass only for TFN, ABN, DIN";

    test::ModelUnderTest plain;  // no set: nothing may be pasted
    // Without a set, any non-empty paste is refused, but an empty one is allowed.
    EXPECT_FALSE(plain.model.PasteAllowed("a"));
    EXPECT_TRUE(plain.model.PasteAllowed(""));
}

// --- Dates

TEST_F(NumEditModelTest, DateKind) {
    struct Case {
        const char* typed;
        bool accepted;
        const char* shown;
    };
    // Six or eight digits, or day/month/year with slashes, become dd/mm/yyyy; a two-digit year 08
    // becomes 2008. A day that does not exist, like 31 February, is refused and shown slashed. Day
    // and month without a year are refused and left as typed, and empty passes.
    const Case cases[] = {
        {"010708", true, "01/07/2008"},
        {"01072008", true, "01/07/2008"},
        {"1/7/08", true, "01/07/2008"},
        {"31022008", false, "31/02/2008"},
        {"31/02/2008", false, "31/02/2008"},
        {"1/7", false, "1/7"},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ModelUnderTest t;
        t.model.SetNumericType(ntDate);
        t.Type(c.typed);
        EXPECT_EQ(t.Leave(), c.accepted);
        EXPECT_EQ(t.host.text, c.shown);
        if (c.accepted) {
            EXPECT_TRUE(t.host.errors.empty());
        } else {
            EXPECT_EQ(t.host.errors, Strings{"The date must be in dd/mm/yyyy format !"});
            // A refused date leaves no entered date behind.
            EXPECT_FALSE(t.model.EnteredDate());
        }
    }
}

TEST_F(NumEditModelTest, DateKindRemembersTheDate) {
    EXPECT_TRUE(TypeAndLeave(ntDate, "010708"));
    ASSERT_TRUE(m.model.EnteredDate());
    EXPECT_EQ(DateText(*m.model.EnteredDate()), "01/07/2008");
    // With the text cleared, FormatDisplay rebuilds it from the remembered date.
    m.SetText("");
    m.model.FormatDisplay();
    EXPECT_EQ(m.host.text, "01/07/2008");
    // Text holding only the date separators counts as empty: the exit passes, and both the date
    // and the text are cleared.
    m.SetText("/  /");
    EXPECT_TRUE(m.Leave());
    EXPECT_FALSE(m.model.EnteredDate());
    EXPECT_EQ(m.host.text, "");
}

// Unlike an empty identifier, an empty date is refused when mandatory.
TEST_F(NumEditModelTest, EmptyMandatoryDateKeepsTheFocus) {
    m.model.SetMandatory(true);
    EXPECT_FALSE(TypeAndLeave(ntDate, ""));
    EXPECT_EQ(m.host.errors, Strings{"This field is mandatory and MUST be completed"});
}

TEST_F(NumEditModelTest, DateLimitsPullTheDateValue) {
    using namespace std::chrono;
    const TDate mid{year{2008}, July, day{1}};
    // A new limit pulls a date outside it onto the limit. 1 July 2008 moves up to the 2009
    // minimum, then down to the 2008 maximum. A minimum below the current date leaves it alone.
    m.model.SetDateValue(mid);
    m.model.SetMinDate(TDate{year{2009}, January, day{1}});
    EXPECT_EQ(m.model.DateValue(), (TDate{year{2009}, January, day{1}}));
    m.model.SetMaxDate(TDate{year{2008}, December, day{31}});
    EXPECT_EQ(m.model.DateValue(), (TDate{year{2008}, December, day{31}}));
    m.model.SetMinDate(TDate{year{2000}, January, day{1}});
    EXPECT_EQ(m.model.DateValue(), (TDate{year{2008}, December, day{31}})) << "inside: unchanged";
}

}  // namespace
}  // namespace tn

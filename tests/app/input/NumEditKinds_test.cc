// Every kind of both tables applied to a new control: decimals, alignment, length and the
// characters that may be typed.
#include <gtest/gtest.h>

#include <string>

#include "ModelHelpers.h"
#include "app/input/EditKinds.h"

namespace tn {
namespace {

using enum TAlignment;

// Holds what a control must show after a kind is applied. Each character of allowed and refused is
// checked against the AllowedChars bitset, and word capitalising is expected on unless a row says
// otherwise.
struct KindCase {
    int decimals;
    TAlignment alignment;
    int maxLength;
    std::string allowed;  // each may be typed
    std::string refused;  // none may be typed
    bool capitaliseWords = true;
};

void ExpectKind(const test::ModelUnderTest& m, const KindCase& c) {
    EXPECT_EQ(m.model.Decimals(), c.decimals);
    EXPECT_EQ(m.model.Alignment(), c.alignment);
    EXPECT_EQ(m.model.MaxLength(), c.maxLength);
    EXPECT_EQ(m.model.CapitaliseWords(), c.capitaliseWords);
    EXPECT_TRUE(m.host.errors.empty());
    // The cast to unsigned char keeps characters above 127 from becoming negative indexes on
    // platforms where char is signed.
    for (const char ch : c.allowed) {
        EXPECT_TRUE(m.model.AllowedChars().test(static_cast<unsigned char>(ch)))
            << "'" << ch << "'";
    }
    for (const char ch : c.refused) {
        EXPECT_FALSE(m.model.AllowedChars().test(static_cast<unsigned char>(ch)))
            << "'" << ch << "'";
    }
}

const std::string kDigits = "0123456789";

// ntSpecial expects no allowed characters and refuses both 'a' and '0', while ntDec2 is the only
// numeric kind here that sets a maximum length.
TEST(NumEditKindsTest, NumericTypes) {
    using enum TNumericType;
    const std::pair<TNumericType, KindCase> cases[] = {
        {ntNone, {0, Left, 0, "AZaz09`!@#$%&()_-={}[]|\\;:'\".? /,", "*+<>~^\t"}},
        {ntCurrency, {0, Right, 0, "-" + kDigits, ".,a%"}},
        {ntCurrencyCnt, {2, Right, 0, "-." + kDigits, ",a%"}},
        {ntPercentage, {0, Right, 0, "-.%" + kDigits, ",a"}},
        {ntDate, {0, Left, 10, "/" + kDigits, "-.a"}},
        {ntSpecial, {0, Left, 0, "", "a0"}},  // characters unchanged: none yet
        {ntNumeric, {0, Left, 0, kDigits, "-.a"}},
        {ntPhone, {0, Left, 0, kDigits, "-. +"}},
        {ntCPI, {0, Right, 0, "." + kDigits, "-a"}},
        {ntTFN, {0, Left, 0, kDigits, " -"}},
        {ntABN, {0, Left, 0, kDigits, " -"}},
        {ntACN, {0, Left, 0, kDigits, " -"}},
        {ntSFN, {0, Left, 0, kDigits, " -"}},
        {ntDIN, {0, Left, 0, kDigits, " -"}},
        {ntEGN, {0, Left, 0, kDigits, " -"}},
        {ntPCode, {0, Left, 0, kDigits, " -"}},
        {ntDec2, {2, Right, 6, "." + kDigits, "-a"}},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(KindName(kind));
        test::ModelUnderTest m;
        // A new control is ntNone already: its row applies only when assigned after another.
        if (kind == ntNone) m.model.SetNumericType(ntSpecial);
        m.model.SetNumericType(kind);
        EXPECT_EQ(m.model.NumericType(), kind);
        ExpectKind(m, expected);
    }
}

TEST(NumEditKindsTest, AtoDataTypes) {
    using enum edit::TATODataType;
    // This character set is shared by the text kinds; free text and web addresses extend it.
    const std::string text = "AZaz09!@$%&*()-=[];:'\",.? /";
    const std::pair<edit::TATODataType, KindCase> cases[] = {
        {atAddressText, {0, Left, 0, "AZaz09&'/-( )", ".,\"!"}},
        {atDate, {0, Left, 8, kDigits, "/-"}},
        {atDate8, {0, Left, 10, "/" + kDigits, "-."}},
        {atDollar, {0, Right, 0, kDigits, "-.,"}},
        {atDollarCents, {2, Right, 0, "." + kDigits, "-,"}},
        {atDollarNegative, {0, Right, 0, "-" + kDigits, ".,"}},
        {atInteger, {0, Left, 0, kDigits, "-. "}},
        {atNameText, {0, Left, 0, "AZaz09`!@#$%&()_-={}[]\\;:'\".? /|", "*+,<>~"}},
        {atNone, {0, Left, 0, "", "a"}},  // nothing changes
        {atQuestion, {0, Left, 1, "Y N", "yn0"}},
        {atRestrictedNameText, {0, Left, 0, "AZaz09-' ", ".,&"}},
        {atText, {0, Left, 0, text, "#`{}|\\+<>_~"}},
        {atFreeText, {0, Left, 0, text + "#`{}|\\+<>_", "~^"}},
        {atEmailAddress, {0, Left, 0, "AZaz09!@$%&*-=.? /#`{}|+_'", "()[];:\",\\<>~", false}},
        {atWebAddress, {0, Left, 0, text + "#`{}|\\+<>_", "~^", false}},
    };
    for (const auto& [kind, expected] : cases) {
        SCOPED_TRACE(KindName(kind));
        test::ModelUnderTest m;
        // Capitalising is turned off before each kind is assigned. A row expecting true therefore
        // shows the kind turned it on, while email and web addresses leave it off.
        m.model.SetCapitaliseWords(false);
        m.model.SetATODataType(kind);
        EXPECT_EQ(m.model.ATODataType(), kind);
        KindCase c = expected;
        // atNone is the model's starting kind, so assigning it does nothing and capitalising stays
        // off, as set above.
        if (kind == atNone) c.capitaliseWords = false;  // assigning the same kind does nothing
        ExpectKind(m, c);
    }
}

TEST(NumEditKindsTest, NewControlTakesAnyKey) {
    test::ModelUnderTest m;
    // A new control has no allowed characters set, and that empty set lets any key through: "~^*"
    // is inserted in full.
    EXPECT_TRUE(m.model.AllowedChars().none());
    m.Type("~^*");
    EXPECT_EQ(m.host.text, "~^*");
}

TEST(NumEditKindsTest, TheKindAssignedLastWins) {
    // A screen applies NumericType, then ValidChars, then ATODataType.
    test::ModelUnderTest m;
    m.model.SetNumericType(TNumericType::ntCurrencyCnt);
    m.model.SetValidChars("0..9");
    // The data type assigned last replaces the characters and decimals from ntCurrencyCnt and
    // "0..9": '-' is allowed, '.' is refused and decimals drop to 0. NumericType still reports
    // ntCurrencyCnt.
    m.model.SetATODataType(edit::TATODataType::atDollarNegative);
    EXPECT_TRUE(m.model.AllowedChars().test('-'));
    EXPECT_FALSE(m.model.AllowedChars().test('.'));
    EXPECT_EQ(m.model.Decimals(), 0);
    EXPECT_EQ(m.model.NumericType(), TNumericType::ntCurrencyCnt);
}

TEST(NumEditKindsTest, AssigningTheSameKindAgainChangesNothing) {
    test::ModelUnderTest m;
    m.model.SetNumericType(TNumericType::ntCurrency);
    m.model.SetValidChars("0..9");
    m.model.SetAlignment(TAlignment::Centre);
    // Reassigning ntCurrency keeps the "0..9" characters and the Centre alignment set after it, so
    // '-' stays refused.
    m.model.SetNumericType(TNumericType::ntCurrency);
    EXPECT_FALSE(m.model.AllowedChars().test('-'));
    EXPECT_EQ(m.model.Alignment(), TAlignment::Centre);
}

}  // namespace
}  // namespace tn

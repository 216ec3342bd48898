/*
 * Checks the single-byte code page conversions. Each byte maps to one UTF-16 unit and back again.
 * Bytes the page leaves undefined map to the code point of equal value, yet they still round-trip.
 * Code points that have no byte give -1 from UnicodeToCp1252. A table of sample bytes is checked
 * first, then all 256 bytes at once.
 */
#include "engine/text/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

TEST(Cp1252, CharactersOfTheCodePage) {
    struct TCase {
        unsigned char Byte;
        char16_t Unicode;
        bool Defined;
    };
    // Undefined bytes keep their own value as code point, so the reverse lookup must still return
    // them and IsDefinedCp1252 is the only way to tell them apart.
    const TCase cases[] = {
        {0x00, 0x0000, true},  {0x41, 0x0041, true},  {0x7F, 0x007F, true},
        {0x80, 0x20AC, true},  {0x81, 0x0081, false}, {0x8D, 0x008D, false},
        {0x8F, 0x008F, false}, {0x90, 0x0090, false}, {0x93, 0x201C, true},
        {0x9D, 0x009D, false}, {0x9F, 0x0178, true},  {0xA0, 0x00A0, true},
        {0xE9, 0x00E9, true},  {0xFF, 0x00FF, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Byte));
        EXPECT_EQ(Cp1252ToUnicode(c.Byte), c.Unicode);
        EXPECT_EQ(IsDefinedCp1252(c.Byte), c.Defined);
        EXPECT_EQ(UnicodeToCp1252(c.Unicode), c.Byte);
    }
}

TEST(Cp1252, EveryByteSurvivesTheRoundTripAndOthersHaveNoByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const std::u16string text = Cp1252ToUtf16(all);
    ASSERT_EQ(text.size(), 256u);
    // The index runs over every byte 0 to 255, so a duplicate mapping or a dropped byte fails
    // here.
    for (int b = 0; b < 256; ++b) EXPECT_EQ(UnicodeToCp1252(text[static_cast<size_t>(b)]), b);
    // Latin-1 characters the code page replaced, and characters beyond it.
    for (const char32_t code : {0x80u, 0x93u, 0x9Fu, 0x100u, 0x3A9u, 0x2192u, 0x6F22u, 0x1F600u}) {
        // The loop variable is char32_t, so code points beyond one UTF-16 unit, such as 0x1F600,
        // are passed in and must also give -1.
        EXPECT_EQ(UnicodeToCp1252(code), -1) << static_cast<unsigned>(code);
    }
}

}  // namespace
}  // namespace tn

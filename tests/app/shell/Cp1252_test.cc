/*
 * Checks the conversion between single-byte code page 1252 strings and QString in both directions.
 */
#include "app/shell/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace tn {
namespace {

// Each of the 256 byte values becomes exactly one character and converts back unchanged.
TEST(Cp1252Test, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const QString text = ToQString(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(FromQString(text), all);
}

TEST(Cp1252Test, CharactersOfTheCodePage) {
    EXPECT_EQ(ToQString("\x80 \x93x\x94 \xE9 \x9F"), QString::fromUtf8("€ “x” é Ÿ"));
    EXPECT_EQ(FromQString(QString::fromUtf8("€ “x” é Ÿ")), "\x80 \x93x\x94 \xE9 \x9F");
    // Outside the code page.
    EXPECT_EQ(FromQString(QString::fromUtf8("Ω→漢")), "???");
}

}  // namespace
}  // namespace tn

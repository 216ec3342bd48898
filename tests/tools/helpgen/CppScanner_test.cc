// The scanner reads literals as the compiler would and skips what the compiler skips.
#include "tools/helpgen/CppScanner.h"

#include <gtest/gtest.h>

namespace tn::helpgen {
namespace {

std::string Joined(const std::vector<TToken>& tokens) {
    std::string out;
    for (const TToken& t : tokens) {
        const char* kind = t.Type == TToken::Kind::String       ? "S"
                           : t.Type == TToken::Kind::Char       ? "C"
                           : t.Type == TToken::Kind::Identifier ? "I"
                           : t.Type == TToken::Kind::Number     ? "N"
                                                                : "P";
        out += std::string(kind) + "[" + t.Text + "]";
    }
    return out;
}

TEST(CppScanner, ReadsTokensAndSkipsCommentsAndPreprocessorLines) {
    const struct {
        const char* source;
        const char* tokens;
    } cases[] = {
        {"a->b::c", "I[a]P[->]I[b]P[::]I[c]"},
        {"f(1'000, 0x1F)", "I[f]P[(]N[1'000]P[,]N[0x1F]P[)]"},
        {"\"say \\\"hi\\\"\\r\" 'x' '\\''", "S[say \"hi\"\r]C[x]C[']"},
        {"x // \"not a string\"\ny", "I[x]I[y]"},
        {"x /* \"no\" \n */ y", "I[x]I[y]"},
        {"#include \"a.h\"\n  #define M(x) \\\n  x\nz", "I[z]"},
        {"a # b", "I[a]P[#]I[b]"},  // a "#" inside a line is punctuation
        {"u8\"text\"", "S[text]"},
        {"\"unterminated", "S[unterminated]"},
        {"\"\\x41\\x4a\"", "S[AJ]"},
    };
    // The cases show several rules. String and char tokens hold their text after escapes are
    // resolved, and a digit separator stays inside one number. Comments and whole preprocessor
    // lines, continuations included, give no tokens. A u8 prefix is dropped, and an unterminated
    // string still yields its text.
    for (const auto& c : cases) {
        EXPECT_EQ(Joined(ScanCpp(c.source)), c.tokens) << c.source;
    }
}

}  // namespace
}  // namespace tn::helpgen

// A token scanner for the C++ sources of the rule library, enough to read the message texts
// the rule routines report: identifiers, numbers, string and character literals (escapes
// decoded) and punctuation. Comments and preprocessor lines are skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tn::helpgen {

struct TToken {
    enum class Kind { Identifier, Number, String, Char, Punct };
    Kind Type = Kind::Punct;
    // Identifier or number as written; string and character literals decoded; punctuation
    // one character, or "::" and "->".
    std::string Text;
};

// The tokens of source. Never fails: an unterminated literal or comment ends at the end of
// the text, and a byte that starts no token is skipped.
std::vector<TToken> ScanCpp(std::string_view source);

}  // namespace tn::helpgen

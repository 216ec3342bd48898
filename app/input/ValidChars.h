// The allowed-character specification of the entry control.
//
// A specification is a comma-separated list of items: one character stands for itself, four
// characters "f..l" for the range from f to l (the middle two are not checked). A comma is an
// item where it stands first in the remaining text: ",..z" is the range from ',' to 'z', a
// comma followed by a comma is the comma and its separator, a comma at the end is the comma.
// A trailing separator adds nothing. "-,0..9,." gives '-', '0'..'9' and '.'.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/text/StrProc.h"

namespace tn {

// Specifications longer than this are cut to it before parsing.
inline constexpr std::size_t kMaxValidCharsLength = 100;

struct TValidCharsParse {
    TCharSet Set;
    bool Ok = true;  // false: an item had neither 1 nor 4 characters; Set is then empty
};

TValidCharsParse ParseValidChars(std::string_view spec);

// "Bad ValidChars property <spec> !", the message for a specification that does not parse.
std::string BadValidCharsMessage(std::string_view spec);

}  // namespace tn

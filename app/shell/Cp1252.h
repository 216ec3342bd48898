// Text crosses into Qt here: our texts are Windows-1252 bytes, Qt's are Unicode.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tn {

// Every byte maps to one character; the five bytes Windows-1252 leaves undefined map to the
// control characters of the same value, so every byte string survives a round trip.
QString ToQString(std::string_view cp1252);
// Characters outside Windows-1252 become "?".
std::string FromQString(const QString& text);

}  // namespace tn

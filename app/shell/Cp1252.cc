/*
 * Converts text between Windows-1252 byte strings and QString, one character or code unit at a
 * time.
 */
#include "app/shell/Cp1252.h"

#include "engine/text/Cp1252.h"

namespace tn {

QString ToQString(std::string_view cp1252) {
    const std::u16string text = Cp1252ToUtf16(cp1252);
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::string FromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar ch : text) {
        // A negative result means the UTF-16 code unit has no Windows-1252 byte. Each code unit is
        // mapped on its own.
        const int byte = UnicodeToCp1252(ch.unicode());
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

}  // namespace tn

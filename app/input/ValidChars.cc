/*
 * Splits an allowed-character specification into items and folds each into a character set,
 * failing at the first item that is neither one nor four characters long.
 */
#include "app/input/ValidChars.h"

namespace tn {

TValidCharsParse ParseValidChars(std::string_view spec) {
    TValidCharsParse result;
    std::string_view rest = spec.substr(0, kMaxValidCharsLength);
    while (!rest.empty()) {
        std::string_view item;
        if (rest.front() == ',') {
            // A leading comma starts a range only when two dots follow it, as in ",..z"; the size
            // check guarantees item[3] exists.
            if (rest.size() >= 4 && rest.substr(1, 2) == "..") {
                item = rest.substr(0, 4);
                rest.remove_prefix(4);
                if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
            } else {
                item = rest.substr(0, 1);
                // The comma item ends at the separator that follows it, if any.
                rest.remove_prefix(rest.size() >= 2 && rest[1] == ',' ? 2 : 1);
            }
        } else {
            const size_t comma = rest.find(',');
            item = rest.substr(0, comma);
            // The separator goes with the item: "-,0..9,." yields "-", "0..9" and ".", and an
            // empty specification leaves the loop unrun, giving an empty set with Ok true.
            rest.remove_prefix(comma == std::string_view::npos ? rest.size() : comma + 1);
        }
        if (item.size() == 1) {
            result.Set.set(static_cast<unsigned char>(item[0]));
        } else if (item.size() == 4) {
            result.Set |=
                CharRange(static_cast<unsigned char>(item[0]), static_cast<unsigned char>(item[3]));
        } else {
            return {TCharSet{}, false};
        }
    }
    return result;
}

std::string BadValidCharsMessage(std::string_view spec) {
    return "Bad ValidChars property " + std::string(spec.substr(0, kMaxValidCharsLength)) + " !";
}

}  // namespace tn

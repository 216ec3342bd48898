// The .ELS file: a form's ELS lines, each followed by CR LF, nothing before or after.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/formdata/FormFileObject.h"

namespace tn {

// The form file's name with its extension replaced by ".ELS" (appended when it has none).
// Both "/" and "\" count as folder separators.
std::string ElsFileName(const std::string& formFileName);

// Calls take(line) for each line of an ELS text as read from a file, in order, without its
// line end: a line may end in LF or CR LF, and a final line end adds no line.
template <class TTake>
void ForEachElsLine(std::string_view text, TTake&& take) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        size_t stop = end;
        if (stop > start && text[stop - 1] == '\r') --stop;
        take(text.substr(start, stop - start));
        start = end + 1;
    }
}

// The lines of an ELS text as read from a file (ForEachElsLine).
std::vector<std::string> SplitElsText(std::string_view text);

// Writes form.ELSLines to ElsFileName(form.FileName), atomically. EInOutError on failure,
// and when that name reaches the form file itself (a form file named *.ELS).
void WriteElsFile(const TBaseFormFileObject& form);

}  // namespace tn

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

// The lines of an ELS text as read from a file: a line may end in LF or CR LF, and a final
// line end adds no line.
std::vector<std::string> SplitElsText(std::string_view text);

// Writes form.ELSLines to ElsFileName(form.FileName), atomically. EInOutError on failure,
// and when that name reaches the form file itself (a form file named *.ELS).
void WriteElsFile(const TBaseFormFileObject& form);

}  // namespace tn

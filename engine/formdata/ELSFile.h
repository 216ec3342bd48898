// The .ELS file: a form's ELS lines, each followed by CR LF, nothing before or after.
#pragma once

#include <string>

#include "engine/formdata/FormFileObject.h"

namespace tn {

// The form file's name with its extension replaced by ".ELS" (appended when it has none).
// Both "/" and "\" count as folder separators.
std::string ElsFileName(const std::string& formFileName);

// Writes form.ELSLines to ElsFileName(form.FileName), atomically. EInOutError on failure.
void WriteElsFile(const TBaseFormFileObject& form);

}  // namespace tn

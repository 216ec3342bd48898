// Validation of the library's open form: commands 2 and 3 and the error list.
#pragma once

#include <string>
#include <vector>

#include "engine/formdata/DJFormFileObject.h"

namespace tn::fieldlib {

struct ValidationOutcome {
    bool Valid = false;
    std::vector<std::string> Messages;  // every message, in the order found
};

// Rebuilds the form's ELS text (which also refreshes its derived fields) and validates it
// with a controller made for this call and freed before returning, also on errors.
ValidationOutcome ValidateForm(TDJFormFileObject& form, bool stopOnFirstError);

// The form file's name with its extension replaced by ".ELS" (appended when it has none).
// Both "/" and "\" count as folder separators.
std::string ElsFileName(const std::string& formFileName);

// Writes the form's ELS lines, each followed by CR LF, to ElsFileName(form.FileName).
void WriteElsFile(const TDJFormFileObject& form);

}  // namespace tn::fieldlib

// One validation of a DJ form object, as the library's commands and the command-line tool
// run it: build the ELS text, validate it with a controller made for this call only.
#pragma once

#include <string>
#include <vector>

#include "engine/formdata/DJFormFileObject.h"

namespace tn {

struct TValidationOutcome {
    bool Valid = false;
    std::vector<std::string> Messages;  // every message, in the order found
};

// Rebuilds the form's ELS text (which refreshes its derived fields 4, 9, 18 and 19), sets the
// test-return mode from field 2 and validates. The controller is freed before returning, also
// when an error (a broken claim-line list, a malformed text) escapes. The lines are taken as
// built from the form's fields (TValidationControl::SetLinesFromFields): a value holding "^"
// or a line break is reported as V9 on its field and adds no field or line.
TValidationOutcome ValidateDJForm(TDJFormFileObject& form, bool stopOnFirstError);

class TDJFormValidation;

// The same with a controller the caller keeps from validation to validation: its results
// equal a fresh controller's, and it saves building one (several times the validation's own
// cost) for every call.
TValidationOutcome ValidateDJForm(TDJFormFileObject& form, bool stopOnFirstError,
                                  TDJFormValidation& validation);

// Validates raw ELS lines (with any schedules) with the DJ validator; every "^" starts a
// field and a line not beginning with "^" continues the value before it.
TValidationOutcome ValidateDJLines(const std::vector<std::string>& lines, bool testReturn,
                                   bool stopOnFirstError);

// The same for the text of a .ELS file (lines ending in LF or CR LF, a final line end adding
// no line), which is given up before it is parsed: the text is not held twice.
TValidationOutcome ValidateDJText(std::string text, bool testReturn, bool stopOnFirstError);

}  // namespace tn

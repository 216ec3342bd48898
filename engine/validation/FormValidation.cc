#include "engine/validation/FormValidation.h"

#include <memory>

#include "engine/validation/DJFormValidation.h"

namespace tn {
namespace {

TValidationOutcome Validate(const std::vector<std::string>& lines, bool testReturn,
                            bool stopOnFirstError, bool linesFromFields) {
    auto validation = std::make_unique<TDJFormValidation>();
    validation->SetTestReturn(testReturn);
    validation->SetLinesFromFields(linesFromFields);
    validation->SetELS(lines);
    validation->SetStopOnFirstError(stopOnFirstError);
    TValidationOutcome outcome;
    outcome.Valid = validation->Validate();
    outcome.Messages = validation->Errors();
    return outcome;
}

}  // namespace

TValidationOutcome ValidateDJLines(const std::vector<std::string>& lines, bool testReturn,
                                   bool stopOnFirstError) {
    return Validate(lines, testReturn, stopOnFirstError, false);
}

TValidationOutcome ValidateDJForm(TDJFormFileObject& form, bool stopOnFirstError) {
    form.BuildELS();
    // The lines come from the form's fields: a value cannot add fields or lines.
    return Validate(form.ELSLines, form.IsChecked(djfield::kTestReturn), stopOnFirstError, true);
}

}  // namespace tn

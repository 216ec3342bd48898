#include "engine/validation/FormValidation.h"

#include <memory>

#include "engine/validation/DJFormValidation.h"

namespace tn {

TValidationOutcome ValidateDJLines(const std::vector<std::string>& lines, bool testReturn,
                                   bool stopOnFirstError) {
    auto validation = std::make_unique<TDJFormValidation>();
    validation->SetTestReturn(testReturn);
    validation->SetELS(lines);
    validation->SetStopOnFirstError(stopOnFirstError);
    TValidationOutcome outcome;
    outcome.Valid = validation->Validate();
    outcome.Messages = validation->Errors();
    return outcome;
}

TValidationOutcome ValidateDJForm(TDJFormFileObject& form, bool stopOnFirstError) {
    form.BuildELS();
    return ValidateDJLines(form.ELSLines, form.IsChecked(djfield::kTestReturn), stopOnFirstError);
}

}  // namespace tn

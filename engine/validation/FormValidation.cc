/*
 * Runs one validation of DJ data through a TDJFormValidation. It sets the test-return mode, the
 * line source and the stop-on-first-error switch, hands over the ELS lines or text, calls
 * Validate, then copies out the verdict and the messages. Controllers made here sit in a
 * unique_ptr, so they are freed even when Validate throws.
 */
#include "engine/validation/FormValidation.h"

#include <memory>
#include <utility>

#include "engine/validation/DJFormValidation.h"

namespace tn {
namespace {

TValidationOutcome Run(TDJFormValidation& validation, const std::vector<std::string>& lines,
                       bool testReturn, bool stopOnFirstError, bool linesFromFields) {
    validation.SetTestReturn(testReturn);
    validation.SetLinesFromFields(linesFromFields);
    validation.SetELS(lines);
    validation.SetStopOnFirstError(stopOnFirstError);
    TValidationOutcome outcome;
    outcome.Valid = validation.Validate();
    // Errors is read after Validate, so it holds this run's messages.
    outcome.Messages = validation.Errors();
    return outcome;
}

}  // namespace

TValidationOutcome ValidateDJLines(const std::vector<std::string>& lines, bool testReturn,
                                   bool stopOnFirstError) {
    auto validation = std::make_unique<TDJFormValidation>();
    return Run(*validation, lines, testReturn, stopOnFirstError, false);
}

TValidationOutcome ValidateDJText(std::string text, bool testReturn, bool stopOnFirstError) {
    auto validation = std::make_unique<TDJFormValidation>();
    validation->SetTestReturn(testReturn);
    validation->SetLinesFromFields(false);
    // The text is moved into the controller, so it is not held twice.
    validation->SetELSText(std::move(text));
    validation->SetStopOnFirstError(stopOnFirstError);
    TValidationOutcome outcome;
    outcome.Valid = validation->Validate();
    outcome.Messages = validation->Errors();
    return outcome;
}

TValidationOutcome ValidateDJForm(TDJFormFileObject& form, bool stopOnFirstError,
                                  TDJFormValidation& validation) {
    // BuildELS must run first, because Run reads form.ELSLines as BuildELS leaves them.
    form.BuildELS();
    // The lines come from the form's fields: a value cannot add fields or lines.
    return Run(validation, form.ELSLines, form.IsChecked(djfield::kTestReturn), stopOnFirstError,
               true);
}

TValidationOutcome ValidateDJForm(TDJFormFileObject& form, bool stopOnFirstError) {
    auto validation = std::make_unique<TDJFormValidation>();
    return ValidateDJForm(form, stopOnFirstError, *validation);
}

}  // namespace tn

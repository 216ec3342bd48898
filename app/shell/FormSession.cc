/*
 * Owns the category list, the form and the validation controller of one run, each made by its own
 * call, and keeps the run's flags. Revalidate needs the form and the controller to exist, and Save
 * needs the form.
 */
#include "app/shell/FormSession.h"

#include "engine/choices/CategoryItemList.h"
#include "engine/text/Errors.h"
#include "engine/validation/FormValidation.h"

namespace tn {

TFormSession::TFormSession() = default;
TFormSession::~TFormSession() = default;

void TFormSession::CreateCategories() {
    categories_ = std::make_unique<TCategoryItemList>();
}

void TFormSession::LoadForm(const std::string& fileName) {
    form_ = std::make_unique<TDJFormFileObject>();
    form_->FileName = fileName;
    form_->Load();
}

void TFormSession::CreateValidation() {
    validation_ = std::make_unique<TDJFormValidation>();
}

bool TFormSession::Revalidate() {
    validation_->SetOnBeforeValidate(nullptr);
    validation_->SetOnAfterValidate(nullptr);
    validation_->SetOnError(nullptr);
    // Set to false first, so an exception from the validation leaves the result as invalid rather
    // than as the previous result.
    lastValid_ = false;
    lastValid_ = ValidateDJForm(*form_, true, *validation_).Valid;
    return lastValid_;
}

std::string TFormSession::Save() {
    if (!form_) return "No form is loaded";
    try {
        if (!form_->Save()) return form_->LastError;
    } catch (const ETaxError& e) {
        return e.what();
    }
    // Reached only when Save returned true without raising, so a failed save never marks the run
    // as saved.
    savedThisRun_ = true;
    return {};
}

bool TFormSession::LoadFailed() const {
    return loadFailed_ || (form_ && form_->LoadFailed());
}

}  // namespace tn

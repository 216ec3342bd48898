// The form of one run as the main window holds it: the DJ form file object, the DJ validation
// controller, the claim categories, the flags of the run (read-only, load failed, saved during this run) and the
// last validation result; with the decisions the main window takes on them: revalidating
// after a change, saving, and whether closing asks "Save changes?".
//
// Plain C++, no widgets: the main window shows what these return.
#pragma once

#include <memory>
#include <string>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/validation/DJFormValidation.h"

namespace tn {

class TCategoryItemList;

class TFormSession {
  public:
    TFormSession();
    ~TFormSession();
    TFormSession(const TFormSession&) = delete;
    TFormSession& operator=(const TFormSession&) = delete;

    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
    bool ReadOnly() const { return readOnly_; }

    // Creates the form file object for the file and loads it. A missing file leaves an empty
    // form; a file that cannot be read raises its error (the object keeps what was read).
    void LoadForm(const std::string& fileName);
    // Creates the validation controller.
    void CreateValidation();
    TDJFormFileObject* Form() const { return form_.get(); }
    TDJFormValidation* Validation() const { return validation_.get(); }
    // Creates the claim categories (the code choice list of the claim lines); ETaxError when
    // they do not match the ATO's valid values.
    void CreateCategories();
    const TCategoryItemList* Categories() const { return categories_.get(); }

    // The change callback: rebuilds the ELS text from the form's fields and validates it,
    // stopping at the first error, with no events on the controller (a screen may have left
    // its own). The lines are taken as the form built them, so a value holding "^" or a line
    // break is reported (V9) rather than read as more fields. Returns and remembers the
    // result (true: no V errors). REQUIRES the form and the controller.
    bool Revalidate();
    bool LastValid() const { return lastValid_; }

    // Saves the form file. Returns the error text, empty when saved; marks the run as saved
    // only then. A form whose load failed is not saved over its file (the form object
    // refuses, and its message is returned).
    std::string Save();
    bool SavedThisRun() const { return savedThisRun_; }
    void ClearSavedThisRun() { savedThisRun_ = false; }

    // A failed start-up step or first screen; also true when the form file was not read
    // completely.
    void SetLoadFailed(bool failed) { loadFailed_ = failed; }
    bool LoadFailed() const;

    // Closing asks "Save changes?" unless the run is read-only or failed to load.
    bool AskSaveChangesOnClose() const { return !readOnly_ && !LoadFailed(); }

  private:
    std::unique_ptr<TCategoryItemList> categories_;
    std::unique_ptr<TDJFormFileObject> form_;
    std::unique_ptr<TDJFormValidation> validation_;
    bool readOnly_ = false;
    bool loadFailed_ = false;
    bool savedThisRun_ = false;
    bool lastValid_ = false;
};

}  // namespace tn

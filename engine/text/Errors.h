// Error classes of the engine.
//
// ETaxError is the general error: a fault of the caller, of a specification or of an ELS
// text's structure, carrying a message. The named subclasses add nothing but their class, so
// callers (and the library's error reporting) can tell them apart by ClassName().
// Faults in a form's data are never errors: they become validation messages.
#pragma once

#include <stdexcept>
#include <string>

namespace tn {

class ETaxError : public std::runtime_error {
  public:
    explicit ETaxError(const std::string& message) : std::runtime_error(message) {}
    // The class name as hosts see it through tnGetLastErrorClass.
    virtual const char* ClassName() const noexcept { return "ETaxError"; }
};

#define TN_DECLARE_ERROR(Name, Base)                                      \
    class Name : public Base {                                            \
      public:                                                             \
        using Base::Base;                                                 \
        const char* ClassName() const noexcept override { return #Name; } \
    }

// The form library has no open form.
TN_DECLARE_ERROR(EDataFileNotInit, ETaxError);
// A field number of 500 or more was used with no current worksheet page.
TN_DECLARE_ERROR(EWorksheetNotDefined, ETaxError);
// A list was asked of a field holding text (or text of a field holding a list).
TN_DECLARE_ERROR(EDataTypeException, ETaxError);
// An ELS text names a schedule the form does not know.
TN_DECLARE_ERROR(EUnknownSchedule, ETaxError);
// A position outside a list: "List index out of bounds (n)".
TN_DECLARE_ERROR(EListError, ETaxError);
// A value outside what a format can hold (file records, numbers).
TN_DECLARE_ERROR(ERangeError, ETaxError);
// A file could not be opened, read or written.
TN_DECLARE_ERROR(EInOutError, ETaxError);
// Text that does not convert to a number.
TN_DECLARE_ERROR(EConvertError, ETaxError);

#undef TN_DECLARE_ERROR

// Raises EListError with the conventional text for a bad position.
[[noreturn]] void ThrowListIndexError(long long index);

}  // namespace tn

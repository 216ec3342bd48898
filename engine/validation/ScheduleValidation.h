// Schedule validators: controllers for the schedules an ELS text carries after the form's
// own fields. Each runs the same engine as the form's controller with its schedule's field
// specification; its Parent is the form's controller, and it skips the end-tag check.
// The validators of one kind share one set of specification tables, made by the first: a
// text with thousands of schedules holds their specification once.
#pragma once

#include <memory>
#include <string>

#include "engine/validation/ValidationControl.h"

namespace tn {

// Marks a controller as a schedule validator (IsSchedule()).
class TScheduleValidation : public TValidationControl {
  public:
    void CheckFormRules() override {}
};

// Schedule L: agent intermediary preferences.
class TLScheduleValidation : public TScheduleValidation {
  public:
    TLScheduleValidation();
    TAddressTags GetAddressTags(const std::string& tag) override;
};

// Schedule Z: client preferences.
class TZScheduleValidation : public TScheduleValidation {
  public:
    TZScheduleValidation();
    TAddressTags GetAddressTags(const std::string& tag) override;
    // GSN/GSP/GSQ for any of those three tags; all empty otherwise.
    TNameTags GetNameTags(const std::string& tag) override;
};

// Schedule BH: associated individuals and organisations.
class TBHScheduleValidation : public TScheduleValidation {
  public:
    TBHScheduleValidation();
    TAddressTags GetAddressTags(const std::string& tag) override;
    // FDY/FEA/FED for any of those three tags; all empty otherwise.
    TNameTags GetNameTags(const std::string& tag) override;
};

// Schedule A: other attachments.
class TAScheduleValidation : public TScheduleValidation {
  public:
    TAScheduleValidation();
    TAddressTags GetAddressTags(const std::string& tag) override;
};

// The schedule factory: name (compared in upper case) "L", "Z", "BH" or "A" gives its
// validator. Any other name raises EUnknownSchedule
// "Unknown schedule \"<NAME>\" found in ELS file.".
std::unique_ptr<TScheduleValidation> CreateScheduleValidation(const std::string& name);

}  // namespace tn

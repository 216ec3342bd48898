// A form validator for the schedule rule tests: its specification is given per test, so a
// test lists the rules under test on the form's own fields, and the schedules of its text are
// checked by the real schedule validators (L, Z, BH, A) with their own specifications.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "../ElsTextHelpers.h"
#include "engine/validation/ValidationControl.h"

namespace tn::testing {

// One field of the test form: an optional TEXT field without a length limit.
struct TScheduleFormRow {
    std::string Tag;
    std::string VEdits;       // codes separated by spaces
    std::string Description;  // empty: the tag followed by " field"
};

// The fields every test form has, none listing a rule: AWR and the fields the schedule rules
// read from the form (BWU, AGS, AQM, AQO, AQN, AAD, APR, GRR, GRS, GRT, GRU, FBH, the last
// described as "Entity type"); followed by rows.
std::vector<TScheduleFormRow> ScheduleFormRows(std::vector<TScheduleFormRow> rows = {});

class TScheduleTestForm : public TValidationControl {
  public:
    explicit TScheduleTestForm(const std::vector<TScheduleFormRow>& rows);
    void CheckFormRules() override {}
};

// The form's lines, then the schedule lines, then "^ZZZ".
TLines ScheduleFormText(const TLines& formLines, const TLines& scheduleLines = {});

// SetELS and Validate on a new TScheduleTestForm.
TRunResult ValidateScheduleForm(const std::vector<TScheduleFormRow>& rows, const TLines& lines,
                                bool stopOnFirstError = false);

// Schedules that pass every rule of their own specification (under a form type that the
// schedules table accepts them for, with the form's flags all empty).
// L: one preference, role A, type 1, received by A.
TLines CompleteLSchedule();
// Z: ABN 51824753281, an organisation name, one preference.
TLines CompleteZSchedule();
// A: one attachment text.
TLines CompleteASchedule();
// BH: "^XXXBH" and one associated person for each position code (FEJ).
TLines BHSchedule(const std::vector<std::string>& positions);
// The nine lines of an associated person (FEG to FEJ): MR JOHN CITIZEN, born 1970, with the
// given position code.
TLines AssociatedPerson(const std::string& position);
// The four lines of an associated organisation (FEK to IJR): the name, no TFN, the position
// code (FEM) and the ACN/ARBN.
TLines AssociatedOrganisation(const std::string& name, const std::string& position,
                              const std::string& acn = "");

// lines joined.
TLines Concat(std::initializer_list<TLines> parts);

}  // namespace tn::testing

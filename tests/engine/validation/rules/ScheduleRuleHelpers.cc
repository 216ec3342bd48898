/*
 * Builds the parts of a schedule test run: a form specification made from rows given per test, the
 * ELS text that puts schedule lines after the form's lines and ends with "^ZZZ", and ready-made
 * schedule lines. ScheduleFormRows supplies the row list, and TScheduleTestForm turns it into a
 * specification through TScheduleTestSpec. ValidateScheduleForm then runs a fresh form over the
 * text and copies out its verdict and messages.
 */
#include "ScheduleRuleHelpers.h"

#include <memory>

#include "engine/formdata/ELSFormSpec.h"

namespace tn::testing {
namespace {

// Form specification built only from TScheduleFormRow values; it keeps its own copy of the rows,
// so DefineSpecs can run after construction.
class TScheduleTestSpec : public TELSFormSpecList {
  public:
    explicit TScheduleTestSpec(std::vector<TScheduleFormRow> rows) : rows_(std::move(rows)) {}
    void DefineSpecs() override {
        Clear();
        for (const TScheduleFormRow& row : rows_) {
            // An empty description becomes the tag plus " field"; for example, tag "FIJ" is
            // described as "FIJ field".
            const std::string description =
                row.Description.empty() ? row.Tag + " field" : row.Description;
            Define(row.Tag, "", "TEXT", "", "", description, "", row.VEdits, "");
        }
    }

  private:
    std::vector<TScheduleFormRow> rows_;
};

}  // namespace

std::vector<TScheduleFormRow> ScheduleFormRows(std::vector<TScheduleFormRow> rows) {
    std::vector<TScheduleFormRow> all = {
        {"AWR", "", "Form type"},
        {"BWU", "", "Health fund"},
        {"AGS", "", "Return code"},
        {"AQM", "", "First attachment question"},
        {"AQO", "", "Second attachment question"},
        {"AQN", "", "Third attachment question"},
        {"AAD", "", "First identifier"},
        {"APR", "", "Second identifier"},
        {"GRR", "", "Agent preferences"},
        {"GRS", "", "No preferences"},
        {"GRT", "", "Add client preferences"},
        {"GRU", "", "Delete client preferences"},
        {"FBH", "", "Entity type"},
    };
    // Caller rows are appended after the base rows without merging, so a tag already among the
    // base rows appears twice.
    all.insert(all.end(), rows.begin(), rows.end());
    return all;
}

TScheduleTestForm::TScheduleTestForm(const std::vector<TScheduleFormRow>& rows) {
    // DefineSpecs runs before SetSpec, so the specification is complete when the form takes
    // ownership of it.
    auto spec = std::make_unique<TScheduleTestSpec>(rows);
    spec->DefineSpecs();
    SetSpec(std::move(spec));
}

TLines ScheduleFormText(const TLines& formLines, const TLines& scheduleLines) {
    TLines lines = formLines;
    lines.insert(lines.end(), scheduleLines.begin(), scheduleLines.end());
    // With no schedule lines, the form's lines are followed directly by "^ZZZ".
    lines.push_back("^ZZZ");
    return lines;
}

TRunResult ValidateScheduleForm(const std::vector<TScheduleFormRow>& rows, const TLines& lines,
                                bool stopOnFirstError) {
    // A new form is made for each call, so neither errors nor the stop setting carry over between
    // runs; SetELS comes before Validate, and Errors is read after it.
    TScheduleTestForm control(rows);
    control.SetELS(lines);
    control.SetStopOnFirstError(stopOnFirstError);
    TRunResult result;
    result.Valid = control.Validate();
    result.Errors = control.Errors();
    return result;
}

TLines CompleteLSchedule() {
    return {"^XXXL", "^GRWA", "^GRX1", "^GRYA"};
}

TLines CompleteZSchedule() {
    return {"^XXXZ", "^GSI51824753281", "^GSRHarbour Oil Recyclers", "^GRWA", "^GRX1", "^GRYA"};
}

TLines CompleteASchedule() {
    return {"^XXXA", "^AEBFuel purchase records kept at the depot"};
}

TLines AssociatedPerson(const std::string& position) {
    return {"^FEGM", "^FDXMR",       "^FDYCITIZEN", "^FDZ",           "^FEAJOHN",
            "^FED",  "^FEN01011970", "^FEI",        "^FEJ" + position};
}

TLines AssociatedOrganisation(const std::string& name, const std::string& position,
                              const std::string& acn) {
    // With the default empty acn, the last line is just "^IJR".
    return {"^FEK" + name, "^FEL", "^FEM" + position, "^IJR" + acn};
}

TLines BHSchedule(const std::vector<std::string>& positions) {
    TLines lines = {"^XXXBH"};
    for (const std::string& position : positions) {
        const TLines person = AssociatedPerson(position);
        lines.insert(lines.end(), person.begin(), person.end());
    }
    return lines;
}

TLines Concat(std::initializer_list<TLines> parts) {
    TLines lines;
    for (const TLines& part : parts) lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

}  // namespace tn::testing

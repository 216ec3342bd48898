// The data holder of the printed DJ claim: the form it prints, its own copy of the claim
// lines, the category list that describes a category code, the form-is-valid flag, and the
// claim-line feed that hands the report one record (a category and a quantity) at a time.
#pragma once

#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/output/ClaimReport.h"

namespace tn {

class TBaseFormFileObject;

namespace report {

// What the report needs of a code choice list: the text shown for a code, formatted with
// the code and its description ("%s - %s"), empty for an unknown code.
class TCategoryLookup {
  public:
    virtual ~TCategoryLookup() = default;
    virtual std::string DisplayText(const std::string& code, const std::string& format) const = 0;
};

// Any list with that operation (the program's category list) seen as a TCategoryLookup.
template <class List>
class TCategoryLookupOf : public TCategoryLookup {
  public:
    explicit TCategoryLookupOf(const List& list) : list_(list) {}
    std::string DisplayText(const std::string& code, const std::string& format) const override {
        return list_.DisplayText(code, format);
    }

  private:
    const List& list_;
};

// Raised for a field name the claim-line feed does not offer.
class EReportError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kNoItems = "NO ITEMS";

class TdmPrintDJ {
  public:
    TdmPrintDJ() = default;
    TdmPrintDJ(const TdmPrintDJ&) = delete;
    TdmPrintDJ& operator=(const TdmPrintDJ&) = delete;

    // Keeps the form (which must outlive this holder) and copies its claim lines, field 20;
    // an empty list becomes the one line "NO ITEMS" with an empty quantity.
    void SetForm(TBaseFormFileObject& form);
    // The list must outlive this holder; without one every category text is empty.
    void SetCategoryList(const TCategoryLookup* list) { categories_ = list; }
    void SetFormIsValid(bool valid) { formIsValid_ = valid; }
    // The footer's print date and time; when never set, the time of Print.
    void SetPrintedAt(const std::string& text) { printedAt_ = text; }

    // Fills every value of the report from the form (the before-print step).
    void rptPrintDJBeforePrint();
    const TClaimReportValues& Values() const { return values_; }

    // The claim-line feed. Records are the whole pairs of the claim list.
    int RecordCount() const { return static_cast<int>(claimLines_.size() / 2); }
    void First() { record_ = 0; }
    void Last() { record_ = RecordCount() - 1; }
    void MoveBy(int count) { record_ += count; }
    bool AtStart() const { return record_ < 1; }
    bool AtEnd() const { return record_ >= RecordCount(); }
    int Bookmark() const { return record_; }
    void GotoBookmark(int bookmark) { record_ = bookmark; }
    // "Code": the category text of the record ("NO ITEMS" stays as it is); "Quantity": the
    // quantity as stored. Names compare without regard to case; any other name raises
    // EReportError "Unknown field name "NAME"". REQUIRES a record inside the feed.
    std::string GetFieldAsText(const std::string& fieldName) const;
    std::string GetFieldValue(const std::string& fieldName) const { return GetFieldAsText(fieldName); }

    // Runs the report: the before-print step, then the claim-line feed from its first
    // record to its end, into the page model.
    report::TReportDocument Print();

    const std::vector<std::string>& ClaimLines() const { return claimLines_; }

  private:
    TBaseFormFileObject* form_ = nullptr;
    const TCategoryLookup* categories_ = nullptr;
    std::vector<std::string> claimLines_;
    bool formIsValid_ = true;
    int record_ = 0;
    std::string printedAt_;
    TClaimReportValues values_;
};

// The print date and time as the footer shows it: "dd/mm/yyyy hh:mm:ss", local time.
std::string FormatPrintTime(std::time_t when);

}  // namespace report
}  // namespace tn

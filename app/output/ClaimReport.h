// The layout of the printed DJ claim: an A4 page with a header band, six body sections in
// order (claim type, claim information, claim lines, declaration, the entity's and the tax
// agent's declarations) and a footer band. The two declaration sections are never split
// across pages; the claim lines run on to further pages when they do not fit.
#pragma once

#include <string>

#include "app/output/ReportLayout.h"

namespace tn::report {

// Every value the claim report shows besides its claim lines, as placed on the report.
struct TClaimReportValues {
    std::string Title;
    std::string TaxAgentNumber;  // "TAN:"
    std::string Abn;             // "ABN:"
    std::string AbnDivision;     // "CAN:"
    std::string SchemeTypeDescription, SchemeTypeCode;
    std::string DocumentTypeDescription, DocumentTypeCode;
    std::string DocumentSubTypeDescription, DocumentSubTypeCode;
    std::string ApplicationTypeDescription, ApplicationTypeCode;
    std::string PeriodFrom, PeriodTo;
    std::string DeclarationDate;
    std::string Minutes;
    std::string EntityName;
    std::string ClientReference;
    std::string ContactName;
    std::string PhoneArea, PhoneNumber;
    std::string AgentReference;
    std::string PrintedAt;  // the print date and time in the footer
    bool FormIsValid = true;
};

// Texts of the claim report that tests and the preview's search refer to.
inline constexpr const char* kVErrorFooterText = "FORM CONTAINS V-ERRORS AND IS NOT VALID";
inline constexpr const char* kNotValidSignText = "This form is not valid. Do not sign.";
inline constexpr const char* kPaperFooterText =
    "THIS FORM CANNOT BE LODGED WITH THE ATO AS A PAPER REPRESENTATION OF THE FORM.";

// Positions of the layout, in millimetres from the left margin and from the top of a band.
namespace claimlayout {
inline constexpr double kBodyWidth = 197.4;
inline constexpr double kHeaderHeight = 12.2;
inline constexpr double kFooterHeight = 9.8;
inline constexpr double kClaimTypeHeight = 21.7;
inline constexpr double kClaimInfoHeight = 37.8;
inline constexpr double kLinesTitleHeight = 6.3;
inline constexpr double kLineRowHeight = 5.3;
inline constexpr double kDeclarationHeight = 20.6;
inline constexpr double kEntityHeight = 103.2;
inline constexpr double kAgentHeight = 44.5;
inline constexpr double kCodeX = 57.4;
inline constexpr double kQuantityLeft = 128.3;
inline constexpr double kQuantityRight = 156.1;
// Texts inside a box or a row sit this far below its top.
inline constexpr double kTextInset = 0.3;
}  // namespace claimlayout

// Builds the report in feed order: Begin, then AddClaimLine for each record, then Finish.
class TClaimReportLayout {
  public:
    explicit TClaimReportLayout(const TClaimReportValues& values);
    TClaimReportLayout(const TClaimReportLayout&) = delete;
    TClaimReportLayout& operator=(const TClaimReportLayout&) = delete;

    // Places the claim type and claim information sections and the claim lines' title row.
    void Begin();
    void AddClaimLine(const std::string& codeText, const std::string& quantity);
    // Places the closing line of the claim lines and the three declaration sections.
    TReportDocument Finish();

  private:
    const TClaimReportValues& values_;
    TPageBuilder pages_;
};

}  // namespace tn::report

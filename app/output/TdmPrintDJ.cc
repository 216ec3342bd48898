/*
 * Feeds one DJ claim form to the claim report. SetForm copies the claim list, a flat list
 * alternating category code and quantity, and resets the cursor. Print fills the report values
 * from the form, then walks the records through GetFieldAsText into TClaimReportLayout. Category
 * texts come from the optional lookup. Without a form, every value taken from the form is empty.
 */
#include "app/output/TdmPrintDJ.h"

#include <cstdio>
#include <ctime>

#include "engine/formdata/DJFormFileObject.h"
#include "engine/text/StrProc.h"

namespace tn::report {
namespace {

constexpr const char* kCategoryFormat = "%s - %s";

}  // namespace

void TdmPrintDJ::SetForm(TBaseFormFileObject& form) {
    form_ = &form;
    claimLines_ = form.GetList(djfield::kClaimLines).Texts();
    // An empty list still gives one record, so the report prints one "NO ITEMS" line.
    if (claimLines_.empty()) claimLines_ = {kNoItems, ""};
    record_ = 0;
}

void TdmPrintDJ::rptPrintDJBeforePrint() {
    // With no form set, every field reads as an empty string.
    auto field = [this](int n) { return form_ ? form_->GetValue(n) : std::string(); };
    TClaimReportValues& v = values_;
    // The form's own year field has no say in the title.
    v.Title = "Tax Norvik 2008 DJ Form - Product Stewardship Oil Scheme";
    v.TaxAgentNumber = field(djfield::kTaxAgentNumber);
    v.Abn = field(djfield::kAbn);
    v.AbnDivision = field(djfield::kAbnDivision);
    v.SchemeTypeDescription = "Product Stewardship Oil scheme";
    v.SchemeTypeCode = "PSO";
    v.DocumentTypeDescription = "Claim Application";
    v.DocumentTypeCode = "CLAP";
    v.DocumentSubTypeDescription = "Standard";
    v.DocumentSubTypeCode = "STD";
    v.ApplicationTypeDescription = "Claim";
    v.ApplicationTypeCode = field(djfield::kClaimType);
    v.PeriodFrom = field(djfield::kPeriodFrom);
    v.PeriodTo = field(djfield::kPeriodTo);
    v.DeclarationDate = field(djfield::kDeclarationDate);
    v.Minutes = field(djfield::kMinutes);
    v.EntityName = field(djfield::kClientName);
    v.ClientReference = field(djfield::kClientReference);
    v.ContactName = field(djfield::kContactName);
    v.PhoneArea = field(djfield::kContactArea);
    v.PhoneNumber = field(djfield::kContactPhone);
    // The agent reference is read from the same field as TaxAgentNumber.
    v.AgentReference = field(djfield::kTaxAgentNumber);
    v.FormIsValid = formIsValid_;
    // A time set through SetPrintedAt wins; otherwise it is the local time when this step runs.
    v.PrintedAt = printedAt_.empty() ? FormatPrintTime(std::time(nullptr)) : printedAt_;
}

std::string TdmPrintDJ::GetFieldAsText(const std::string& fieldName) const {
    // Record n has its code at index 2n and its quantity at 2n + 1; record 2 reads indexes 4 and
    // 5. at() throws std::out_of_range for a record past the list.
    const size_t codeAt = static_cast<size_t>(record_) * 2;
    if (SameTextAscii(fieldName, "Code")) {
        const std::string& code = claimLines_.at(codeAt);
        // The placeholder bypasses the lookup, so it prints even without a category list.
        if (code == kNoItems) return code;
        return categories_ ? categories_->DisplayText(code, kCategoryFormat) : std::string();
    }
    if (SameTextAscii(fieldName, "Quantity")) return claimLines_.at(codeAt + 1);
    throw EReportError("Unknown field name \"" + fieldName + "\"");
}

TReportDocument TdmPrintDJ::Print() {
    rptPrintDJBeforePrint();
    TClaimReportLayout layout(values_);
    layout.Begin();
    // First resets the cursor, so Print covers every record even after earlier cursor moves.
    for (First(); !AtEnd(); MoveBy(1))
        layout.AddClaimLine(GetFieldAsText("Code"), GetFieldAsText("Quantity"));
    return layout.Finish();
}

std::string FormatPrintTime(std::time_t when) {
    std::tm local{};
    // localtime_r fills local with the local time; local starts zeroed.
    localtime_r(&when, &local);
    char text[80];
    // Fields are zero-padded; the month is tm_mon + 1 and the year is tm_year + 1900.
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec);
    return text;
}

}  // namespace tn::report

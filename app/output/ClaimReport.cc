/*
 * Draws the printed claim as a series of fixed-height bands of boxes, lines and texts and hands
 * them to a page builder in page order. Header and footer bands are built once, in the
 * constructor, from the values passed in. The body bands are built from the stored values
 * reference when Begin and Finish run. Callers must run Begin, then AddClaimLine once for each
 * line, then Finish. Each claim row draws only its top edge, so the closing band supplies the
 * bottom edge of the last row.
 */
#include "app/output/ClaimReport.h"

#include <algorithm>
#include <array>

namespace tn::report {
namespace {

using namespace claimlayout;

// Each font is a point size and a bold flag.
constexpr TReportFont kFont8{8, false};
constexpr TReportFont kFont10{10, false};
constexpr TReportFont kFont10Bold{10, true};
constexpr TReportFont kFont11Bold{11, true};
constexpr TReportFont kFont12Bold{12, true};
constexpr TReportFont kFont14Bold{14, true};

// Heights of a plain box and of a signature box, in millimetres.
constexpr double kBoxHeight = 4.8;
constexpr double kTallBoxHeight = 9.8;
constexpr double kLabelX = 4.2;
constexpr double kHeadingX = 1.1;
// The description box and the code box meet at 127.8, so the two boxes of a described row share
// one edge.
constexpr double kDescriptionLeft = 56.4, kDescriptionRight = 127.8;
constexpr double kCodeBoxRight = 147.1;
constexpr double kValueBoxRight = 82.1;
constexpr double kLinesBoxRight = 156.9;
// Code texts start at kCodeX (57.4) and end at 123.5, inside the column that is divided at 127.8.
constexpr double kCodeTextWidth = 66.1;
constexpr double kSignatureLeft = 33.3, kSignatureRight = 95.5;
constexpr double kDateLabelX = 100.0, kDateLeft = 108.7, kDateRight = 134.4;
constexpr double kWideRight = 193.9;
constexpr double kReferenceLeft = 164.8;
// Declaration texts run at 12 points a line.
constexpr double kMemoLinePitch = 12 * kMmPerPoint;

// EntitySection draws each element as its own line; continuation lines begin with blanks so that
// they sit under their item's text.
const std::array<const char*, 12> kEntityDeclaration = {
    "I declare that:",
    "1.   I understand the obligations as a claimant under the product stewardship for oil "
    "program and that the consequences for",
    "      non-compliance include penalties and repayment of the grants received.",
    "2.   I am a person entitled to a product stewardship for oil benefit or a person duly "
    "authorised to make this claim on behalf of",
    "      an eligible claimant.",
    "3.   All the information supplied in this claim is true and correct.",
    "4.   The claimant maintains records which substantiate this claim and will retain these "
    "records for five years after the Tax",
    "      Office receives this form.",
    "5.   If claiming for categories 1-7 or 9, the claimant has a current Excise manufacturer's "
    "licence under the Excise Act 1901",
    "      and holds all the required State and Territory Government authorisations or permits "
    "to conduct oil recycling activities. The",
    "      production of recycled oils claimed under this program complies with relevant State "
    "or Territory Government laws and",
    "      conditions, in addition to any other conditions as prescribed in the Product "
    "Stewardship (Oil) Scheme Regulations 2000.",
};

// The degree sign of Windows-1252 serves as the bullet.
const std::array<const char*, 3> kAgentDeclaration = {
    "I declare that:",
    "     \xB0     I have prepared this PSO claim in accordance with the information supplied by "
    "the entity; and",
    "     \xB0     I am authorised by the entity to give the information in this PSO claim to the "
    "Commissioner.",
};

// A box with a value written 1 mm in from its left edge.
void AddValueBox(TReportBand& band, double left, double right, double y, const std::string& text,
                 double height = kBoxHeight) {
    // The text starts 1 mm inside the box and is 1 mm narrower than it, so it ends at the box's
    // right edge.
    band.AddBox(left, y, right - left, height);
    band.AddTextIn(left + 1, y + kTextInset, right - left - 1, text, kFont10, TAlignment::Left);
}

// A label at the row's height, in line with the text of the row's boxes.
void AddLabel(TReportBand& band, double x, double y, const std::string& text,
              TReportFont font = kFont10) {
    // The same kTextInset as box texts, so a label drawn at a row's y lines up with the values in
    // that row's boxes.
    band.AddText(x, y + kTextInset, text, font);
}

// A label ending 1 mm before the box it names.
void AddLabelBefore(TReportBand& band, double boxLeft, double y, const std::string& text) {
    // The measured width plus 1.5 mm of slack, right-aligned in a field that ends 1 mm before
    // boxLeft; for boxLeft 164.8 the label ends at 163.8.
    const double width = TextWidthMm(text, kFont10) + 1.5;
    band.AddTextIn(boxLeft - 1 - width, y + kTextInset, width, text, kFont10, TAlignment::Right);
}

void AddDescribedRow(TReportBand& band, double y, const std::string& label,
                     const std::string& description, const std::string& code) {
    // The label at 4.2, then the description box from 56.4 to 127.8 and the code box from 127.8 to
    // 147.1.
    AddLabel(band, kLabelX, y, label);
    AddValueBox(band, kDescriptionLeft, kDescriptionRight, y, description);
    AddValueBox(band, kDescriptionRight, kCodeBoxRight, y, code);
}

// A box 9.8 mm high whose foot lines up with the foot of a plain box of the same row, holding
// the warning against signing when the form is not valid.
void AddSignatureBox(TReportBand& band, double rowY, bool formIsValid) {
    // With a 4.8 mm row and a 9.8 mm box, the top is rowY - 5.0; for row 93.9 the box spans 88.9
    // to 98.7, ending level with the date box at 93.9 + 4.8.
    const double top = rowY + kBoxHeight - kTallBoxHeight;
    band.AddBox(kSignatureLeft, top, kSignatureRight - kSignatureLeft, kTallBoxHeight);
    // The warning is centred vertically in the box, (9.8 - line height) / 2 below its top, and
    // drawn in red.
    if (!formIsValid)
        band.AddTextIn(kSignatureLeft + 1, top + (kTallBoxHeight - LineHeightMm(kFont10)) / 2,
                       kSignatureRight - kSignatureLeft - 1, kNotValidSignText, kFont10,
                       TAlignment::Left, kRed);
}

TReportBand Header(const TClaimReportValues& v) {
    TReportBand band(kBodyWidth, kHeaderHeight);
    band.AddTextIn(1.1, 0.3, kBodyWidth - 1.1, v.Title, kFont14Bold, TAlignment::Centre);
    // Label at x 0 and value at x 7.9, rows 3.4 mm apart: y 0.3, 3.7 and 7.1.
    const std::array<std::pair<const char*, const std::string*>, 3> rows = {
        {{"TAN:", &v.TaxAgentNumber}, {"ABN:", &v.Abn}, {"CAN:", &v.AbnDivision}}};
    double y = 0.3;
    for (const auto& [label, value] : rows) {
        band.AddText(0, y, label, kFont8);
        band.AddText(7.9, y, *value, kFont8);
        y += 3.4;
    }
    // The rule sits 0.2 mm above the band's foot.
    band.AddLine(0, kHeaderHeight - 0.2, kBodyWidth, kHeaderHeight - 0.2);
    return band;
}

TReportBand Footer(const TClaimReportValues& v) {
    TReportBand band(kBodyWidth, kFooterHeight);
    // The red error line appears only for an invalid form; the paper notice and the print time are
    // always drawn.
    if (!v.FormIsValid) band.AddText(52.7, 0.8, kVErrorFooterText, kFont10Bold, kRed);
    band.AddText(25.1, 5.8, kPaperFooterText, kFont8);
    band.AddText(167.5, 5.8, v.PrintedAt, kFont8);
    return band;
}

TReportBand ClaimTypeSection(const TClaimReportValues& v) {
    TReportBand band(kBodyWidth, kClaimTypeHeight);
    band.AddText(kHeadingX, 0.3, "CLAIM TYPE", kFont11Bold);
    // Rows sit 5.3 mm apart at 5.8, 11.1 and 16.4; the last box ends at 21.2, inside the 21.7 mm
    // band.
    AddDescribedRow(band, 5.8, "Scheme Type", v.SchemeTypeDescription, v.SchemeTypeCode);
    AddDescribedRow(band, 11.1, "Scheme Document Type", v.DocumentTypeDescription,
                    v.DocumentTypeCode);
    AddDescribedRow(band, 16.4, "Scheme Document Sub Type", v.DocumentSubTypeDescription,
                    v.DocumentSubTypeCode);
    return band;
}

TReportBand ClaimInformationSection(const TClaimReportValues& v) {
    TReportBand band(kBodyWidth, kClaimInfoHeight);
    band.AddText(kHeadingX, 0.3, "CLAIM INFORMATION", kFont11Bold);
    AddDescribedRow(band, 5.8, "Application Type", v.ApplicationTypeDescription,
                    v.ApplicationTypeCode);
    // A bold subheading with no box; the two period boxes below it are shorter, ending at 82.1.
    AddLabel(band, kLabelX, 12.4, "Fuel Purchase", kFont10Bold);
    AddLabel(band, kLabelX, 18.0, "A. Claim Period From Date");
    AddValueBox(band, kDescriptionLeft, kValueBoxRight, 18.0, v.PeriodFrom);
    AddLabel(band, kLabelX, 23.5, "B. Claim Period To Date");
    AddValueBox(band, kDescriptionLeft, kValueBoxRight, 23.5, v.PeriodTo);
    return band;
}

TReportBand ClaimLinesTitle() {
    TReportBand band(kBodyWidth, kLinesTitleHeight);
    // With a 6.3 mm band the box top is 1.5, so the title row ends at the band's foot and the
    // first claim row follows directly.
    const double top = kLinesTitleHeight - kBoxHeight;
    AddLabel(band, kLabelX, top, "Category", kFont10Bold);
    // One box spans both columns, 56.4 to 156.9; the vertical line at 127.8 divides it into the
    // category column and the quantity column.
    band.AddBox(kDescriptionLeft, top, kLinesBoxRight - kDescriptionLeft, kBoxHeight);
    band.AddLine(kDescriptionRight, top, kDescriptionRight, kLinesTitleHeight);
    band.AddTextIn(kCodeX, top + kTextInset, kCodeTextWidth, "Category Number", kFont10Bold,
                   TAlignment::Left);
    // Quantities are right-aligned between 128.3 and 156.1, 0.8 mm inside the box's right edge.
    band.AddTextIn(kQuantityLeft, top + kTextInset, kQuantityRight - kQuantityLeft, "Quantity",
                   kFont10Bold, TAlignment::Right);
    return band;
}

TReportBand ClaimLineRow(const std::string& codeText, const std::string& quantity) {
    TReportBand band(kBodyWidth, kLineRowHeight);
    // Only the top edge and the three verticals are drawn; the next row's top edge, or the closing
    // band, closes the row.
    band.AddLine(kDescriptionLeft, 0, kLinesBoxRight, 0);
    for (double x : {kDescriptionLeft, kDescriptionRight, kLinesBoxRight})
        band.AddLine(x, 0, x, kLineRowHeight);
    band.AddTextIn(kCodeX, kTextInset, kCodeTextWidth, codeText, kFont10, TAlignment::Left);
    band.AddTextIn(kQuantityLeft, kTextInset, kQuantityRight - kQuantityLeft, quantity, kFont10,
                   TAlignment::Right);
    return band;
}

TReportBand ClaimLinesClosing() {
    TReportBand band(kBodyWidth, 0);  // stays on the page of the last row
    // This line at y 0 is the bottom edge of the last row.
    band.AddLine(kDescriptionLeft, 0, kLinesBoxRight, 0);
    return band;
}

TReportBand DeclarationSection(const TClaimReportValues& v) {
    TReportBand band(kBodyWidth, kDeclarationHeight);
    band.AddText(kHeadingX, 1.1, "Declaration", kFont10Bold);
    AddLabel(band, kLabelX, 6.3, "Date declaration made");
    AddValueBox(band, kDescriptionLeft, kValueBoxRight, 6.3, v.DeclarationDate);
    AddLabel(band, kLabelX, 11.6, "Time taken to complete the form");
    AddValueBox(band, kDescriptionLeft, kValueBoxRight, 11.6, v.Minutes);
    // The unit follows the box, which ends at 82.1.
    AddLabel(band, 82.8, 11.6, "(minutes)");
    // The separating rule at 18.3, inside the 20.6 mm band.
    band.AddLine(0, 18.3, kBodyWidth, 18.3);
    return band;
}

TReportBand EntitySection(const TClaimReportValues& v) {
    TReportBand band(kBodyWidth, kEntityHeight);
    band.AddTextIn(0, 0.3, kBodyWidth, "GENERIC PAYMENTS SYSTEM", kFont12Bold, TAlignment::Centre);
    // The second heading line sits one 12-point bold line height below the first.
    band.AddTextIn(0, 0.3 + LineHeightMm(kFont12Bold),
                   kBodyWidth, "DECLARATIONS FOR PRODUCT STEWARDSHIP (OIL) SCHEME CLAIM",
                   kFont12Bold, TAlignment::Centre);
    band.AddText(kHeadingX, 13.0,
                 "This declaration is to be used if an entity chooses to use a third party for "
                 "returning a PSO Claim to the Tax Office.",
                 kFont10);
    band.AddText(kHeadingX, 21.4, "Entity's Declaration", kFont11Bold);
    // The twelve declaration lines start at 28.6, each one kMemoLinePitch below the one before.
    double y = 28.6;
    for (const char* line : kEntityDeclaration) {
        band.AddText(kHeadingX, y, line, kFont10);
        y += kMemoLinePitch;
    }
    AddLabel(band, kLabelX, 82.5, "Name");
    // The name box starts at kSignatureLeft, so it shares its left edge with the signature box
    // below it.
    AddValueBox(band, kSignatureLeft, kWideRight, 82.5, v.EntityName);
    AddLabel(band, kLabelX, 93.9, "Signature");
    AddSignatureBox(band, 93.9, v.FormIsValid);
    AddLabel(band, kDateLabelX, 93.9, "Date");
    // The date box holds no text.
    band.AddBox(kDateLeft, 93.9, kDateRight - kDateLeft, kBoxHeight);
    // The closing rule at 100.8, inside the 103.2 mm band.
    band.AddLine(0, 100.8, kBodyWidth, 100.8);
    return band;
}

TReportBand AgentSection(const TClaimReportValues& v) {
    TReportBand band(kBodyWidth, kAgentHeight);
    // The heading is placed at a fixed x rather than centred across the body.
    band.AddText(74.6, 0.3, "Tax Agent's Declaration", kFont12Bold);
    double y = 6.3;
    for (const char* line : kAgentDeclaration) {
        band.AddText(kHeadingX, y, line, kFont10);
        y += kMemoLinePitch;
    }
    AddLabel(band, kLabelX, 27.3, "Agent's signature");
    AddSignatureBox(band, 27.3, v.FormIsValid);
    AddLabel(band, kDateLabelX, 27.3, "Date");
    band.AddBox(kDateLeft, 27.3, kDateRight - kDateLeft, kBoxHeight);
    // Right-aligned to end at 163.8, just before the reference box at 164.8.
    AddLabelBefore(band, kReferenceLeft, 27.3, "Client Reference");
    AddValueBox(band, kReferenceLeft, kWideRight, 27.3, v.ClientReference);
    AddLabel(band, kLabelX, 33.3, "Contact Name");
    AddValueBox(band, kSignatureLeft, kWideRight, 33.3, v.ContactName);
    AddLabel(band, kLabelX, 39.4, "Agent's Phone No.");
    // The area code box spans 33.3 to 43.9 and the number box 45.8 to 95.5, leaving a 1.9 mm gap
    // between them.
    AddValueBox(band, kSignatureLeft, 43.9, 39.4, v.PhoneArea);
    AddValueBox(band, 45.8, kSignatureRight, 39.4, v.PhoneNumber);
    AddLabelBefore(band, kReferenceLeft, 39.4, "Agent's Reference No.");
    AddValueBox(band, kReferenceLeft, kWideRight, 39.4, v.AgentReference);
    return band;
}

}  // namespace

// values_ is a reference, so the values passed in must outlive the layout until Finish has
// returned.
TClaimReportLayout::TClaimReportLayout(const TClaimReportValues& values)
    : values_(values), pages_(TPageSetup{}, Header(values), Footer(values)) {}

void TClaimReportLayout::Begin() {
    // Bands appear in the order they are placed, so this order is the page order of the opening
    // sections.
    pages_.Place(ClaimTypeSection(values_));
    pages_.Place(ClaimInformationSection(values_));
    pages_.Place(ClaimLinesTitle());
}

void TClaimReportLayout::AddClaimLine(const std::string& codeText, const std::string& quantity) {
    // One band of 5.3 mm for each call, in call order.
    pages_.Place(ClaimLineRow(codeText, quantity));
}

TReportDocument TClaimReportLayout::Finish() {
    // Placed before the declaration sections so that the bottom edge lands directly under the last
    // claim row.
    pages_.Place(ClaimLinesClosing());
    pages_.Place(DeclarationSection(values_));
    pages_.Place(EntitySection(values_));
    pages_.Place(AgentSection(values_));
    return pages_.Finish("Report");
}

}  // namespace tn::report

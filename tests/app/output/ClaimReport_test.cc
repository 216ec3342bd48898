// The claim report's pages: what is printed where, the V-error warnings, and how the claim
// lines and the declarations fall onto pages.
#include "app/output/ClaimReport.h"

#include <gtest/gtest.h>

#include "ReportHelpers.h"

namespace tn::test {
namespace {

using namespace report;
using namespace report::claimlayout;

// Positions checked below are page coordinates: an offset within the body or a band, plus this
// margin, as in kMargin + kCodeX.
constexpr double kMargin = 6.35;
constexpr double kBodyTop = kMargin + kHeaderHeight;
// A text whose top lies at or below this limit counts as footer; a body text must end by it.
constexpr double kBodyBottom = 297.128 - kMargin - kFooterHeight;

// The same three-line claim is printed once valid and once not, so the counts differ only by the
// flag: one V-error footer and two red signs when not valid, none when valid, and one paper footer
// either way.
TEST(ClaimReport, VErrorWarningsArePrintedExactlyWhenTheFormIsNotValid) {
    ClaimCategories categories;
    for (bool valid : {true, false}) {
        TDJFormFileObject form;
        FillCompleteClaim(form, 3);
        const TReportDocument doc = PrintClaim(form, valid, &categories);
        EXPECT_EQ(CountText(doc, kVErrorFooterText), valid ? 0 : 1) << valid;
        EXPECT_EQ(CountText(doc, kNotValidSignText), valid ? 0 : 2) << valid;
        EXPECT_EQ(CountText(doc, kPaperFooterText), 1) << valid;
        const FoundText warning = FindText(doc, kNotValidSignText);
        if (!valid) {
            EXPECT_EQ(warning.Item->Colour, kRed);
        }
    }
}

// A form with no claim lines still gets a lines section: one NO ITEMS row at the code column, with
// an empty quantity at the same Y.
TEST(ClaimReport, NoClaimLinesPrintsOneNoItemsRow) {
    TDJFormFileObject form;
    ClaimCategories categories;
    const TReportDocument doc = PrintClaim(form, true, &categories);
    const FoundText noItems = FindText(doc, "NO ITEMS");
    ASSERT_NE(noItems.Item, nullptr);
    EXPECT_NEAR(noItems.Item->X, kMargin + kCodeX, 1e-9);
    // The row's quantity is an empty text right-aligned in its column.
    int emptyQuantities = 0;
    // Matching by exact Y ties the empty text to the NO ITEMS row and not to empty texts elsewhere
    // on the page.
    for (const auto& t : doc.Pages[0].Texts)
        if (t.Text.empty() && t.Alignment == TAlignment::Right &&
            std::abs(t.Y - noItems.Item->Y) < 1e-9)
            ++emptyQuantities;
    EXPECT_EQ(emptyQuantities, 1);
}

TEST(ClaimReport, HeaderValuesAndTitleSitAtTheirPositions) {
    TDJFormFileObject form;
    FillCompleteClaim(form, 1);
    const TReportDocument doc = PrintClaim(form, true, nullptr);
    struct Expected {
        const char* text;
        double x, y;
    };
    // Offsets are band-relative; for the first value, X = 6.35 + 7.9 = 14.25 and Y = 6.35 + 0.3 =
    // 6.65.
    for (const Expected& e : {Expected{"12345678", 7.9, 0.3}, Expected{"51 824 753 556", 7.9, 3.7},
                              Expected{"001", 7.9, 7.1}, Expected{"TAN:", 0, 0.3}}) {
        const FoundText found = FindText(doc, e.text);
        ASSERT_NE(found.Item, nullptr) << e.text;
        EXPECT_NEAR(found.Item->X, kMargin + e.x, 1e-9) << e.text;
        EXPECT_NEAR(found.Item->Y, kMargin + e.y, 1e-9) << e.text;
        EXPECT_DOUBLE_EQ(found.Item->Font.SizePt, 8) << e.text;
    }
    const FoundText title = FindText(doc, "Tax Norvik 2008 DJ Form - Product Stewardship Oil Scheme");
    ASSERT_NE(title.Item, nullptr);
    EXPECT_EQ(title.Item->Alignment, TAlignment::Centre);
    EXPECT_TRUE(title.Item->Font.Bold);
    EXPECT_DOUBLE_EQ(title.Item->Font.SizePt, 14);
    EXPECT_NEAR(title.Item->X, kMargin + 1.1, 1e-9);
    // The centred title spans band offsets 1.1 to 197.4, a width of 196.3.
    EXPECT_NEAR(title.Item->X + title.Item->Width, kMargin + 197.4, 1e-9);
}

// Every page carries the header and the footer; nothing of the body reaches into them.
void ExpectBandsOnEveryPage(const TReportDocument& doc) {
    // Titles are counted by prefix, so a page with two titles or none fails; boxes get no band
    // exemption and must lie wholly in the body.
    for (size_t p = 0; p < doc.Pages.size(); ++p) {
        const TReportPage& page = doc.Pages[p];
        int titles = 0, footers = 0;
        for (const auto& t : page.Texts) {
            titles += t.Text.rfind("Tax Norvik 2008", 0) == 0;
            footers += t.Text == kPaperFooterText;
            // Only a text's top decides its band, so a header or footer text is not checked for
            // where it ends.
            const bool inHeader = t.Y < kBodyTop;
            const bool inFooter = t.Y >= kBodyBottom;
            if (!inHeader && !inFooter) {
                EXPECT_LE(t.Y + t.Height, kBodyBottom + 1e-9) << t.Text;
            }
        }
        EXPECT_EQ(titles, 1) << "page " << p;
        EXPECT_EQ(footers, 1) << "page " << p;
        for (const auto& b : page.Boxes) {
            EXPECT_GE(b.Y, kBodyTop - 1e-9);
            EXPECT_LE(b.Y + b.Height, kBodyBottom + 1e-9);
        }
    }
}

// The page on which a text lies, and whether the whole of a section's texts share a page.
int PageOf(const TReportDocument& doc, const std::string& text) {
    return FindText(doc, text).Page;
}

struct PagingCase {
    int lines;
    int pages;
    int entityPage;  // page of the entity's declaration
};

class ClaimReportPaging : public ::testing::TestWithParam<PagingCase> {};

// Printing as not valid adds the warnings to each layout; each case checks the page count, the
// bands, that each declaration stays on one page with the agent's not before the entity's, and
// that every claim line appears in order.
TEST_P(ClaimReportPaging, DeclarationsAreNeverSplitAndClaimLinesRunOn) {
    TDJFormFileObject form;
    FillCompleteClaim(form, GetParam().lines);
    ClaimCategories categories;
    const TReportDocument doc = PrintClaim(form, false, &categories);
    EXPECT_EQ(static_cast<int>(doc.Pages.size()), GetParam().pages);
    ExpectBandsOnEveryPage(doc);

    // The entity's section from its first line to its last box, and the agent's likewise.
    const int entity = PageOf(doc, "GENERIC PAYMENTS SYSTEM");
    EXPECT_EQ(entity, GetParam().entityPage);
    EXPECT_EQ(PageOf(doc, "Entity's Declaration"), entity);
    EXPECT_EQ(PageOf(doc, "Signature"), entity);
    const int agent = PageOf(doc, "Tax Agent's Declaration");
    EXPECT_EQ(PageOf(doc, "Agent's Phone No."), agent);
    EXPECT_EQ(PageOf(doc, "Agent's signature"), agent);
    EXPECT_GE(agent, entity);

    // Every claim line is printed once, in order.
    int lastPage = 0;
    double lastY = 0;
    // Line i is found by its text 1000 + i and must lie on a later page or lower down than the one
    // before, starting from page 0 at Y 0.
    for (int i = 0; i < GetParam().lines; ++i) {
        const FoundText q = FindText(doc, std::to_string(1000 + i));
        ASSERT_NE(q.Item, nullptr) << i;
        EXPECT_TRUE(q.Page > lastPage || q.Item->Y > lastY) << i;
        lastPage = q.Page;
        lastY = q.Item->Y;
    }
}

// Five lines still fit on one page with both declarations; a sixth forces a second page while the
// entity's declaration stays on page 0, and from 20 lines it moves to later pages.
INSTANTIATE_TEST_SUITE_P(Lines, ClaimReportPaging,
                         ::testing::Values(PagingCase{1, 1, 0}, PagingCase{5, 1, 0},
                                           PagingCase{6, 2, 0}, PagingCase{20, 2, 1},
                                           PagingCase{60, 3, 1}, PagingCase{100, 3, 2}));

// With two lines everything fits one page, so the labels' Y values must rise strictly in the
// listed order.
TEST(ClaimReport, SectionsFollowEachOtherInOrder) {
    TDJFormFileObject form;
    FillCompleteClaim(form, 2);
    const TReportDocument doc = PrintClaim(form, true, nullptr);
    ASSERT_EQ(doc.Pages.size(), 1u);
    const char* order[] = {"CLAIM TYPE", "Scheme Type", "CLAIM INFORMATION", "Fuel Purchase",
                           "Category Number", "1000", "1001", "Declaration",
                           "GENERIC PAYMENTS SYSTEM", "Tax Agent's Declaration", "Contact Name"};
    double y = 0;
    for (const char* text : order) {
        const FoundText found = FindText(doc, text);
        ASSERT_NE(found.Item, nullptr) << text;
        EXPECT_GT(found.Item->Y, y) << text;
        y = found.Item->Y;
    }
    // Section tops follow from the heights: claim type, claim information, title row.
    EXPECT_NEAR(FindText(doc, "CLAIM INFORMATION").Item->Y, kBodyTop + kClaimTypeHeight + 0.3, 1e-9);
    EXPECT_NEAR(FindText(doc, "1000").Item->Y,
                kBodyTop + kClaimTypeHeight + kClaimInfoHeight + kLinesTitleHeight + kTextInset,
                1e-9);
}

// Measured in its own font, each text must fit its given width, and its box must end within the
// body width from the margin.
TEST(ClaimReport, EveryTextFitsItsBoxOnOneLine) {
    TDJFormFileObject form;
    FillCompleteClaim(form, 20);
    ClaimCategories categories;
    const TReportDocument doc = PrintClaim(form, false, &categories);
    for (const auto& page : doc.Pages)
        for (const auto& t : page.Texts) {
            EXPECT_LE(TextWidthMm(t.Text, t.Font), t.Width + 1e-9) << t.Text;
            EXPECT_LE(t.X + t.Width, kMargin + kBodyWidth + 1e-6) << t.Text;
        }
}

}  // namespace
}  // namespace tn::test

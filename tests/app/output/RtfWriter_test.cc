// The Rich Text writer: frames at the model's positions, one section per page, escaped text,
// and a third-party reader (LibreOffice) that lays the claim out on one page.
#include "app/output/RtfWriter.h"

#include <gtest/gtest.h>

#include "ReportHelpers.h"
#include "ThirdPartyHelpers.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using namespace report;

// Positions are in millimetres: X 25.4 and Y 50.8 are one and two inches, 1440 and 2880 twips; the
// 5 mm height is 283 twips, written as an exact height (-283); 12 point bold becomes \fs24\b, as
// font sizes are in half points.
TReportDocument OneTextDocument(const std::string& text, TAlignment alignment, int pages = 1) {
    TReportDocument doc;
    for (int p = 0; p < pages; ++p) {
        TReportPage page;
        TReportText item;
        item.X = 25.4;
        item.Y = 50.8;
        item.Width = 50.8;
        item.Height = 5;
        item.Text = text;
        item.Font = {12, true};
        item.Colour = kRed;
        item.Alignment = alignment;
        page.Texts.push_back(item);
        // The box is x, y, width, height: 10, 20, 30, 4.8 mm gives left 567, top 1134, right 2268
        // (40 mm) and bottom 1406 (24.8 mm) twips.
        page.Boxes.push_back({10, 20, 30, 4.8});
        // 0.75 pt is 9525 EMU, at 12700 EMU a point.
        page.Lines.push_back({0, 100, 200, 100, 0.75});
        doc.Pages.push_back(page);
    }
    return doc;
}

size_t Count(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Each search starts one past the last find, so overlapping matches count too.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(RtfWriter, EachTextIsAFrameAtItsPositionInTwips) {
    const std::string rtf = RenderRtf(OneTextDocument("Quantity", TAlignment::Right));
    // rfind from position 0 tests only whether the text begins with the header.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_NE(rtf.find("\\phpg\\pvpg\\posx1440\\posy2880\\absw2880\\absh-283"), std::string::npos);
    EXPECT_NE(rtf.find("\\qr\\f0\\fs24\\b\\cf2 Quantity\\par"), std::string::npos);
    // The left margin of 360 twips is 6.35 mm.
    EXPECT_NE(rtf.find("\\paperw11910\\paperh16845\\margl360"), std::string::npos);
    // The box and the line as shapes: a rectangle and a line 0.75 pt wide.
    EXPECT_NE(rtf.find("\\shpleft567\\shptop1134\\shpright2268\\shpbottom1406"), std::string::npos);
    EXPECT_NE(rtf.find("{\\sv 20}}{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn lineWidth}{\\sv 9525}}"),
              std::string::npos);
}

TEST(RtfWriter, SpecialCharactersAreEscapedAndLeadingBlanksBecomeTheOffset) {
    const std::string rtf = RenderRtf(OneTextDocument("   a\\b{c}\xB0\x80\x01", TAlignment::Left));
    // The blank before "a" only ends the control word \cf2; the backslash and braces are escaped,
    // bytes 0xB0 and 0x80 become \'hh escapes and the control byte 0x01 is dropped.
    EXPECT_NE(rtf.find(" a\\\\b\\{c\\}\\'b0\\'80\\par"), std::string::npos);
    // Three blanks of 12 point Arial (3 * 0.278 em, 3.53 mm) move the frame to 28.93 mm.
    EXPECT_NE(rtf.find("\\posx1640"), std::string::npos);
    // The braces must nest and close to zero, which the escaped braces in the text must not
    // disturb.
    int depth = 0;
    for (char c : rtf) {
        depth += c == '{' ? 1 : 0;
        depth -= c == '}' ? 1 : 0;
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
}

TEST(RtfWriter, OneSectionPerPage) {
    for (int pages : {1, 3}) {
        const std::string rtf = RenderRtf(OneTextDocument("x", TAlignment::Left, pages));
        // Every page opens a \sectd; each page after the first is preceded by \sect\sectd\sbkpage,
        // so three pages give three and two.
        EXPECT_EQ(Count(rtf, "\\sectd"), static_cast<size_t>(pages));
        EXPECT_EQ(Count(rtf, "\\sect\\sectd\\sbkpage"), static_cast<size_t>(pages - 1));
    }
}

TEST(RtfWriterWithLibreOffice, TheClaimOpensAsOnePageWithItsTexts) {
    if (!HaveLibreOffice() || !HavePoppler()) GTEST_SKIP() << "LibreOffice or poppler missing";
    TempDir dir;
    TDJFormFileObject form;
    // Three lines: 1002 is the quantity of the third, CAT3, line; the form is printed as not
    // valid, so the invalid-form warnings are expected.
    FillCompleteClaim(form, 3);
    ClaimCategories categories;
    WriteRtf(PrintClaim(form, false, &categories), dir.File("claim.rtf"));
    const std::string pdf = ConvertWithLibreOffice(dir, "claim.rtf", "pdf");
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const std::string text = PdfText(pdf);
    for (const char* expected :
         {"Tax Norvik 2008 DJ Form - Product Stewardship Oil Scheme", "12345678",
          "CAT2 - Other Re-refined Base Oils", "1002", "FORM CONTAINS V-ERRORS AND IS NOT VALID",
          "Acme Oil Recyclers Pty Ltd", "an eligible claimant.", "to the Commissioner.",
          "This form is not valid. Do not sign.", "THIS FORM CANNOT BE LODGED"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

}  // namespace
}  // namespace tn::test

// The PDF of the claim report, read back with poppler's tools: the text in reading order,
// the positions of the main values, embedded fonts and compressed streams.
#include "app/output/qt/PdfWriter.h"

#include <gtest/gtest.h>

#include <regex>

#include "QtAppHelpers.h"
#include "app/output/ReportHelpers.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using namespace report;

constexpr double kMmPerPt = 25.4 / 72;
// The sheet margin in millimetres; every expected position below is measured from the sheet's
// corner by adding it.
constexpr double kMargin = 6.35;

// One word from pdftotext's bounding-box output: its zero-based page, and its left, top and right
// edges already converted to millimetres (the bottom edge is not kept).
struct Word {
    int page;
    double xMin, yMin, xMax;  // millimetres
    std::string text;
};

// Runs pdftotext -bbox and keeps every <word> element in output order. A failed run records a test
// failure but the output is still parsed, so the caller sees an empty list and stops at its own
// check.
std::vector<Word> WordsOf(const std::string& pdf) {
    const CommandResult r = RunCommand("pdftotext -bbox " + ShellQuote(pdf) + " -");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<Word> words;
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    // Starts at -1 because each "<page " line increments it before that page's words, so the first
    // page is 0.
    int page = -1;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos) ++page;
        std::smatch m;
        // Only the first word element on a line is matched.
        if (std::regex_search(line, m, word))
            words.push_back({page, std::stod(m[1]) * kMmPerPt, std::stod(m[2]) * kMmPerPt,
                             std::stod(m[3]) * kMmPerPt, m[4]});
    }
    return words;
}

// The first word equal to `text` on or after word `from`.
const Word* Find(const std::vector<Word>& words, const std::string& text, size_t from = 0) {
    // Searching from `from` lets a caller find a later occurrence after an earlier match; nullptr
    // when none remains.
    for (size_t i = from; i < words.size(); ++i)
        if (words[i].text == text) return &words[i];
    return nullptr;
}

// Before each test, skips when pdftotext is absent, otherwise fills a complete claim, prints it
// with the claim categories and writes it as claim.pdf in a fresh temporary folder.
class PdfOfClaim : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HaveProgram("pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
        EnsureQtApp();
        FillCompleteClaim(form, 20);
        document = PrintClaim(form, false, &categories);
        pdf = dir.File("claim.pdf");
        WritePdf(document, pdf);
    }
    TempDir dir;
    TDJFormFileObject form;
    ClaimCategories categories;
    TReportDocument document;
    std::string pdf;
};

TEST_F(PdfOfClaim, TextComesOutInTheReportsReadingOrder) {
    // The -layout output keeps each line's text together, so multi-word strings such as the title
    // can be searched for directly.
    const CommandResult r = RunCommand("pdftotext -layout " + ShellQuote(pdf) + " -");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> order = {
        // The title's line lies between the first two of TAN, ABN and CAN.
        "TAN:", "12345678", "ABN:", "Tax Norvik 2008 DJ Form - Product Stewardship Oil Scheme",
        "CAN:", "001", "CLAIM TYPE", "Scheme Type", "Product Stewardship Oil scheme", "PSO",
        "CLAIM INFORMATION", "A. Claim Period From Date", "01/07/2007",
        "Category Number", "CAT1 - Re-refined Base Oil", "1000", "CAT2 - Other Re-refined Base Oils",
        "1019", "Date declaration made", "15/08/2008",
        "FORM CONTAINS V-ERRORS AND IS NOT VALID", "THIS FORM CANNOT BE LODGED",
        "GENERIC PAYMENTS SYSTEM", "I declare that:", "Acme Oil Recyclers Pty Ltd",
        "This form is not valid. Do not sign.", "Tax Agent's Declaration", "Jo Bloggs", "9876 5432"};
    // Each string is searched for after the end of the previous match, so the test proves order
    // but allows any text in between.
    size_t at = 0;
    for (const std::string& text : order) {
        const size_t found = r.out.find(text, at);
        ASSERT_NE(found, std::string::npos) << "\"" << text << "\" missing after offset " << at;
        at = found + text.size();
    }
}

TEST_F(PdfOfClaim, MainValuesLieWithinHalfAMillimetreOfTheirPositions) {
    const std::vector<Word> words = WordsOf(pdf);
    ASSERT_FALSE(words.empty());
    struct Expected {
        const char* word;
        int page;
        double x, y;  // from the sheet's corner, mm
    };
    // Worked values: firstRow = 6.35 + 12.2 + 21.7 + 37.8 + 6.3 = 84.35 mm, and footerTop =
    // 297.128 - 6.35 - 9.8 = 280.978 mm.
    const double bodyTop = kMargin + 12.2;
    const double firstRow = bodyTop + 21.7 + 37.8 + 6.3;
    const double footerTop = 297.128 - kMargin - 9.8;
    const Expected expected[] = {
        {"12345678", 0, kMargin + 7.9, kMargin + 0.3},         // TAN
        {"51", 0, kMargin + 7.9, kMargin + 3.7},               // ABN
        {"001", 0, kMargin + 7.9, kMargin + 7.1},              // CAN
        {"CAT1", 0, kMargin + 57.4, firstRow},                 // the first claim line
        {"THIS", 0, kMargin + 25.1, footerTop + 5.8},          // footer
        {"FORM", 0, kMargin + 52.7, footerTop + 0.8},          // the V-error warning
        {"THIS", 1, kMargin + 25.1, footerTop + 5.8},          // footer of the second page
    };
    for (const Expected& e : expected) {
        const Word* w = nullptr;
        // Takes the first word with that text on the expected page, which is why "THIS" is checked
        // once per page.
        for (const Word& candidate : words)
            if (candidate.page == e.page && candidate.text == e.word) {
                w = &candidate;
                break;
            }
        ASSERT_NE(w, nullptr) << e.word << " on page " << e.page;
        EXPECT_NEAR(w->xMin, e.x, 0.5) << e.word;
        EXPECT_NEAR(w->yMin, e.y, 0.5) << e.word;
    }
    // The title is centred over 1.1 .. 197.4 mm of the body and starts 0.3 mm down.
    const Word* first = Find(words, "Tax");
    const Word* last = Find(words, "Scheme");
    ASSERT_TRUE(first && last);
    // The title's midpoint is the left edge of "Tax" and the right edge of "Scheme" averaged;
    // expected 6.35 + 99.25 = 105.6 mm.
    EXPECT_NEAR((first->xMin + last->xMax) / 2, kMargin + (1.1 + 197.4) / 2, 0.5);
    EXPECT_NEAR(first->yMin, kMargin + 0.3, 0.5);
}

TEST_F(PdfOfClaim, FontsAreEmbeddedAndStreamsCompressed) {
    const CommandResult fonts = RunCommand("pdffonts " + ShellQuote(pdf));
    ASSERT_EQ(fonts.exitCode, 0) << fonts.err;
    std::istringstream in(fonts.out);
    int fontsSeen = 0;
    for (std::string line; std::getline(in, line);) {
        // Only pdffonts lines naming a TrueType or CID font are counted; the header lines and any
        // other font type are skipped.
        if (line.find("TrueType") == std::string::npos && line.find("CID") == std::string::npos)
            continue;
        ++fontsSeen;
        EXPECT_NE(line.find(" yes "), std::string::npos) << line;  // embedded
    }
    EXPECT_GE(fontsSeen, 2);  // regular and bold
    const std::string bytes = ReadBytes(pdf);
    EXPECT_NE(bytes.find("/FlateDecode"), std::string::npos);
    EXPECT_NE(bytes.find("/Title"), std::string::npos);
    // qpdf is optional; without it the structure check and the page count of two are not run.
    if (HaveProgram("qpdf")) {
        const CommandResult check = RunCommand("qpdf --check " + ShellQuote(pdf));
        EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
        const CommandResult pages = RunCommand("qpdf --show-npages " + ShellQuote(pdf));
        EXPECT_EQ(pages.out, "2\n");
    }
}

// Writing into a folder that does not exist must throw, and the temporary folder must stay empty
// afterwards, so no partial file is left.
TEST(PdfWriter, AFailedWriteLeavesNoFileBehind) {
    EnsureQtApp();
    TempDir dir;
    TDJFormFileObject form;
    const TReportDocument doc = PrintClaim(form, true, nullptr);
    const std::string target = dir.File("missing-folder/claim.pdf");
    EXPECT_ANY_THROW(WritePdf(doc, target));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

}  // namespace
}  // namespace tn::test

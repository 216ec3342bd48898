// The Excel writer: texts on the positional grid, the shared strings across record
// boundaries, and the workbook read back by libfreexl and LibreOffice.
#include "app/output/XlsWriter.h"

#include <gtest/gtest.h>

#ifdef TN_HAVE_FREEXL
#include <freexl.h>
#endif

#include "ReportHelpers.h"
#include "ThirdPartyHelpers.h"
#include "app/output/OleCompoundFile.h"
#include "support/TempDir.h"

namespace tn::test {
namespace {

using namespace report;

// The printable area starts at this margin, so TextAt(0, 0) lands in the grid's first cell.
constexpr double kMargin = 6.35;

// Height 3 puts a text's middle at its top + 1.5 mm, the point that picks its row.
TReportText TextAt(double x, double y, const std::string& text,
                   TAlignment alignment = TAlignment::Left, double width = 10) {
    TReportText t;
    t.X = kMargin + x;
    t.Y = kMargin + y;
    t.Width = width;
    t.Height = 3;
    t.Text = text;
    t.Alignment = alignment;
    return t;
}

struct GridCase {
    const char* name;
    std::vector<std::vector<TReportText>> pages;
    // Expected cells in the order PlaceOnGrid returns them; the order is compared too.
    std::vector<std::tuple<int, int, std::string>> cells;  // row, column, text
};

class XlsGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(XlsGrid, PlacesTextsOnTheGrid) {
    TReportDocument doc;
    // Each inner vector becomes one page of texts.
    for (const auto& texts : GetParam().pages) {
        doc.Pages.emplace_back();
        doc.Pages.back().Texts = texts;
    }
    std::vector<std::tuple<int, int, std::string>> cells;
    // "TAN:" and "12345678" share row 0 and column 0 at the same top, so they are joined with a
    // blank; "two" and "three" fall in occupied cells at other tops and move down to rows 1 and 2.
    for (const TXlsCell& c : PlaceOnGrid(doc)) cells.emplace_back(c.Row, c.Column, c.Text);
    EXPECT_EQ(cells, GetParam().cells);
}

// Rows are 4.234 mm and columns 16.934 mm; a text's row is that of its middle (top + 1.5).
INSTANTIATE_TEST_SUITE_P(
    Cases, XlsGrid,
    ::testing::Values(
        GridCase{"CornerAndFarCell",
                 {{TextAt(0, 0, "a"), TextAt(16.934 * 3 + 0.1, 4.234 * 5, "b")}},
                 {{0, 0, "a"}, {5, 3, "b"}}},
        GridCase{"RightAlignedByItsRightEdge",
                 {{TextAt(128.3, 0, "1000", TAlignment::Right, 27.8)}},
                 {{0, 9, "1000"}}},
        GridCase{"CentredByItsMiddle", {{TextAt(0, 0, "T", TAlignment::Centre, 100)}}, {{0, 2, "T"}}},
        GridCase{"SameLineSameCellIsAppended",
                 {{TextAt(0, 0.3, "TAN:"), TextAt(7.9, 0.3, "12345678")}},
                 {{0, 0, "TAN: 12345678"}}},
        GridCase{"OtherLineSameCellMovesDown",
                 {{TextAt(0, 0, "one"), TextAt(0, 1.5, "two"), TextAt(0, 4.3, "three")}},
                 {{0, 0, "one"}, {1, 0, "two"}, {2, 0, "three"}}},
        GridCase{"EmptyTextsAreLeftOut", {{TextAt(0, 0, "")}}, {}},
        GridCase{"PagesFollowDownTheSheet",
                 {{TextAt(0, 0, "p1")}, {TextAt(0, 0, "p2")}},
                 // A page's printable height, 284.428 mm, is 67.18 rows.
                 {{0, 0, "p1"}, {67, 0, "p2"}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(OleCompoundFile, HeaderDirectoryAndStreamWhereTheHeaderSays) {
    const std::string stream(5000, 'x');
    // 5000 bytes need ten 512-byte sectors (0 to 9); the directory follows in sector 10 and the
    // FAT in sector 11.
    const std::string file = BuildCompoundFile({{"Workbook", stream}});
    ASSERT_EQ(file.size() % 512, 0u);
    EXPECT_EQ(file.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    // Reads a little-endian 32-bit value at a byte offset.
    auto u32 = [&file](size_t at) {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(file[at + i]);
        return v;
    };
    // 10 sectors of data, then the directory, then one FAT sector.
    EXPECT_EQ(u32(44), 1u);
    EXPECT_EQ(u32(48), 10u);
    EXPECT_EQ(u32(76), 11u);
    // Sector n starts at 512 * (n + 1), since the 512-byte header comes first.
    const size_t dir = 512 * (1 + 10);
    // Directory entries are 128 bytes: entry 0 is the root storage (type 5), entry 1 the stream,
    // whose UTF-16 name starts with 'W'.
    EXPECT_EQ(file[dir + 66], 5);  // root storage
    EXPECT_EQ(file[dir + 128], 'W');
    EXPECT_EQ(u32(dir + 128 + 116), 0u);      // first sector of the stream
    EXPECT_EQ(u32(dir + 128 + 120), 5000u);   // its size
    const size_t fat = 512 * (1 + 11);
    // The FAT links sector 8 to 9, ends the chain at 9 with 0xFFFFFFFE and marks its own sector 11
    // with 0xFFFFFFFD.
    EXPECT_EQ(u32(fat + 4 * 8), 9u);           // chain inside the stream
    EXPECT_EQ(u32(fat + 4 * 9), 0xFFFFFFFEu);  // end of the stream
    EXPECT_EQ(u32(fat + 4 * 11), 0xFFFFFFFDu); // the FAT sector itself
    // The stream's bytes begin right after the header, in sector 0.
    EXPECT_EQ(file.substr(512, 5000), stream);
    // A directory name holds at most 31 characters, so a 32-character name is refused.
    EXPECT_ANY_THROW(BuildCompoundFile({{std::string(32, 'n'), "x"}}));
}

#ifdef TN_HAVE_FREEXL
// The workbook's first sheet as texts by cell, read with libfreexl.
std::map<std::pair<int, int>, std::string> ReadWithFreexl(const std::string& file) {
    // Failures are recorded with EXPECT, so a file that cannot be opened gives an empty map and
    // the caller's checks then fail.
    std::map<std::pair<int, int>, std::string> cells;
    const void* handle = nullptr;
    EXPECT_EQ(freexl_open(file.c_str(), &handle), FREEXL_OK);
    if (!handle) return cells;
    unsigned int version = 0, sheets = 0;
    EXPECT_EQ(freexl_get_info(handle, FREEXL_BIFF_VERSION, &version), FREEXL_OK);
    // The workbook must be BIFF8 with exactly one sheet.
    EXPECT_EQ(version, static_cast<unsigned>(FREEXL_BIFF_VER_8));
    EXPECT_EQ(freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets), FREEXL_OK);
    EXPECT_EQ(sheets, 1u);
    EXPECT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short columns = 0;
    EXPECT_EQ(freexl_worksheet_dimensions(handle, &rows, &columns), FREEXL_OK);
    for (unsigned r = 0; r < rows; ++r)
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value;
            // Only text cells, shared-string or inline, are kept: a quantity written as a number
            // would not be found below.
            if (freexl_get_cell_value(handle, r, c, &value) != FREEXL_OK) continue;
            if (value.type == FREEXL_CELL_SST_TEXT || value.type == FREEXL_CELL_TEXT)
                cells[{static_cast<int>(r), c}] = value.value.text_value;
        }
    freexl_close(handle);
    return cells;
}

TEST(XlsWriterWithFreexl, ClaimLinesAreInTheirCells) {
    TempDir dir;
    TDJFormFileObject form;
    FillCompleteClaim(form, 20);
    ClaimCategories categories;
    const TReportDocument doc = PrintClaim(form, false, &categories);
    WriteXls(doc, dir.File("claim.xls"));
    const auto cells = ReadWithFreexl(dir.File("claim.xls"));
    // Each claim line: its category text in column 3 and its quantity in column 9 of one row.
    for (int i = 0; i < 20; ++i) {
        const std::string quantity = std::to_string(1000 + i);
        int row = -1;
        for (const auto& [at, text] : cells)
            if (text == quantity && at.second == 9) row = at.first;
        ASSERT_GE(row, 0) << quantity;
        const auto code = cells.find({row, 3});
        ASSERT_NE(code, cells.end()) << quantity;
        const char* codes[] = {"CAT1", "CAT2", "CAT3", "CAT4", "CAT5", "CAT6", "CAT8", "AB01"};
        // The seven characters are the four-letter code and " - ".
        EXPECT_EQ(code->second.substr(0, 7), std::string(codes[i % 8]) + " - ");
    }
    // The label and the agent number are joined in one cell, as in the SameLineSameCellIsAppended
    // grid case.
    EXPECT_EQ(cells.at({0, 0}), "TAN: 12345678");
}

TEST(XlsWriterWithFreexl, SharedStringsSurviveBeingSplitAcrossRecords) {
    // 300 distinct texts of 60 characters, some needing two bytes a character: more than
    // one record's worth, so the table continues and strings are split between records.
    TReportDocument doc;
    doc.Pages.emplace_back();
    std::vector<std::string> texts;
    for (int i = 0; i < 300; ++i) {
        // Every seventh text carries byte 0x80, the euro sign in Windows-1252, which needs two
        // bytes as UTF-16; padding to 60 characters uses a letter that varies with i.
        std::string text = std::to_string(i) + (i % 7 == 0 ? " \x80uro " : " euro ");
        text.resize(60, static_cast<char>('a' + i % 26));
        texts.push_back(text);
        // One row apart, so text i lands on row i.
        doc.Pages.back().Texts.push_back(TextAt(0, 4.234 * i, text));
    }
    // A page tall enough that all 300 rows fall within the first page.
    doc.Page.Height = 4.234 * 400;
    TempDir dir;
    WriteXls(doc, dir.File("strings.xls"));
    const auto cells = ReadWithFreexl(dir.File("strings.xls"));
    // An equal count shows no string was lost or broken into extra cells where a record boundary
    // splits it.
    ASSERT_EQ(cells.size(), texts.size());
    for (int i = 0; i < 300; ++i) {
        std::string expected = texts[i];
        const size_t euro = expected.find('\x80');
        if (euro != std::string::npos) expected.replace(euro, 1, "\xE2\x82\xAC");  // UTF-8 of the euro sign
        EXPECT_EQ(cells.at({i, 0}), expected) << i;
    }
}
#endif

TEST(XlsWriterWithLibreOffice, TheClaimConvertsToCsvWithItsLinesInCells) {
    if (!HaveLibreOffice()) GTEST_SKIP() << "LibreOffice missing";
    TempDir dir;
    TDJFormFileObject form;
    FillCompleteClaim(form, 2);
    ClaimCategories categories;
    // Printed as valid, so no invalid-form text may appear.
    WriteXls(PrintClaim(form, true, &categories), dir.File("claim.xls"));
    const std::string csv = ConvertWithLibreOffice(dir, "claim.xls", "csv");
    ASSERT_FALSE(csv.empty());
    const std::string text = ReadBytes(csv);
    // Three commas put the category text in column 3, six more put its quantity in column 9.
    EXPECT_NE(text.find(",,,CAT1 - Re-refined Base Oil,,,,,,1000"), std::string::npos) << text;
    EXPECT_NE(text.find(",,,CAT2 - Other Re-refined Base Oils,,,,,,1001"), std::string::npos);
    // \xC2\xB0 is the degree sign in UTF-8, as the csv filter writes; the five blanks after it are
    // kept.
    EXPECT_NE(text.find("\xC2\xB0     I have prepared this PSO claim"), std::string::npos);
    EXPECT_EQ(text.find("NOT VALID"), std::string::npos);
}

}  // namespace
}  // namespace tn::test

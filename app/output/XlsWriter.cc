/*
 * Converts the page model into a BIFF8 workbook with one worksheet, wrapped in a compound file.
 * PlaceOnGrid maps every non-empty text onto a fixed grid of rows and columns, stacking the pages
 * end to end. RenderXls then collects distinct fonts, cell formats and strings in order of first
 * use. It writes the workbook globals, patches the sheet entry's stream offset once their size is
 * known, and writes the worksheet with one LABELSST per cell. Boxes and lines are not written.
 */
#include "app/output/XlsWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "app/output/OleCompoundFile.h"
#include "engine/formdata/AtomicFile.h"
#include "engine/text/Cp1252.h"

namespace tn::report {
namespace {

// Record types.
constexpr uint16_t kBof = 0x0809, kEof = 0x000A, kCodePage = 0x0042, kWindow1 = 0x003D,
                   kFont = 0x0031, kXf = 0x00E0, kStyle = 0x0293, kBoundSheet = 0x0085,
                   kSst = 0x00FC, kContinue = 0x003C, kDimensions = 0x0200,
                   kDefaultRowHeight = 0x0225, kDefColWidth = 0x0055, kColInfo = 0x007D,
                   kRow = 0x0208, kLabelSst = 0x00FD, kWindow2 = 0x023E;
// The largest record body; a shared string table longer than this continues in CONTINUE records.
constexpr size_t kMaxRecordData = 8224;
// Grid limits: texts pushed past the last row are dropped, and columns are clamped into 0..255.
constexpr int kMaxRows = 65536;
constexpr int kMaxColumns = 256;
constexpr uint16_t kUtf16CodePage = 1200;
constexpr uint16_t kRowHeightTwips = 240;  // 12 points, 4.234 mm
constexpr int kStyleXfCount = 15;          // the style formats every workbook starts with
// Cell formats are numbered from here in order of first use, after the 15 style formats and the
// default cell format.
constexpr int kFirstCellXf = 16;           // 15 is the default cell format
// Colour indexes of the default palette.
constexpr uint16_t kAutomaticColour = 0x7FFF, kBlackIndex = 0x08, kRedIndex = 0x0A;

class Bytes {
  public:
    // Values are written little-endian: U16(0x0809) gives the bytes 09 then 08.
    void U8(unsigned v) { data_.push_back(static_cast<char>(v & 0xFF)); }
    void U16(unsigned v) {
        U8(v);
        U8(v >> 8);
    }
    void U32(uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void Raw(const std::string& bytes) { data_ += bytes; }
    size_t Size() const { return data_.size(); }
    std::string& Data() { return data_; }

  private:
    std::string data_;
};

void Record(Bytes& out, uint16_t type, const std::string& body) {
    // Each record is a 2-byte type and a 2-byte body length, followed by the body.
    out.U16(type);
    out.U16(static_cast<unsigned>(body.size()));
    out.Raw(body);
}

// A string's characters in BIFF8 form: one byte each when every character is below 256
// ("compressed"), else UTF-16 little-endian.
struct TXlsString {
    std::u16string Chars;
    bool Wide = false;
    // The string becomes wide as soon as one converted character is above 0xFF; otherwise each
    // character is written as one byte.
    explicit TXlsString(const std::string& cp1252) : Chars(Cp1252ToUtf16(cp1252)) {
        Wide = std::any_of(Chars.begin(), Chars.end(), [](char16_t c) { return c > 0xFF; });
    }
    void AppendChars(Bytes& out, size_t from, size_t to) const {
        for (size_t i = from; i < to; ++i) Wide ? out.U16(Chars[i]) : out.U8(Chars[i]);
    }
};

// A name for BOUNDSHEET and FONT: 8-bit length, flags, characters.
std::string ShortString(const std::string& text) {
    Bytes b;
    const TXlsString s(text);
    b.U8(static_cast<unsigned>(s.Chars.size()));
    b.U8(s.Wide ? 1 : 0);
    s.AppendChars(b, 0, s.Chars.size());
    return b.Data();
}

// The shared string table: SST, continued in CONTINUE records when it outgrows one record.
// A string's characters may be split between records; the continuation then starts with the
// string's flags byte again.
void SharedStrings(Bytes& out, const std::vector<std::string>& strings, uint32_t totalUses) {
    // The first record opens with the total number of uses and the number of distinct strings.
    std::vector<std::string> records(1);
    Bytes first;
    first.U32(totalUses);
    first.U32(static_cast<uint32_t>(strings.size()));
    records.back() = first.Data();
    // Room is measured in the last record only, the one being filled.
    auto room = [&records] { return kMaxRecordData - records.back().size(); };
    for (const std::string& text : strings) {
        const TXlsString s(text);
        const size_t charSize = s.Wide ? 2 : 1;
        // The header (length and flags) and at least one character stay together.
        if (room() < 3 + charSize) records.emplace_back();
        Bytes head;
        head.U16(static_cast<unsigned>(s.Chars.size()));
        head.U8(s.Wide ? 1 : 0);
        records.back() += head.Data();
        size_t done = 0;
        while (done < s.Chars.size()) {
            // Example: with 5 bytes left and a wide 10-character string, 2 characters fit. That
            // leaves 1 byte, so a CONTINUE starts with flag 1 and takes the other 8.
            if (room() < charSize) {
                records.emplace_back();
                records.back() += static_cast<char>(s.Wide ? 1 : 0);
            }
            const size_t take = std::min(s.Chars.size() - done, room() / charSize);
            Bytes chars;
            s.AppendChars(chars, done, done + take);
            records.back() += chars.Data();
            done += take;
        }
    }
    // The first record is written as SST and every later one as CONTINUE.
    for (size_t i = 0; i < records.size(); ++i) Record(out, i == 0 ? kSst : kContinue, records[i]);
}

std::string FontRecord(double sizePt, bool bold, uint16_t colour) {
    Bytes b;
    // The height is in twentieths of a point: 10 pt gives 200.
    b.U16(static_cast<unsigned>(std::lround(sizePt * 20)));
    b.U16(0);  // not italic, not struck out
    b.U16(colour);
    // Weight 700 for bold, 400 for normal.
    b.U16(bold ? 700 : 400);
    b.U16(0);  // no super- or subscript
    b.U8(0);   // not underlined
    b.U8(2);   // family: swiss
    b.U8(0);   // character set: ANSI
    b.U8(0);
    b.Raw(ShortString("Arial"));
    return b.Data();
}

std::string XfRecord(unsigned font, bool styleFormat, unsigned horizontal) {
    Bytes b;
    b.U16(font);
    b.U16(0);                              // number format: General
    b.U16(styleFormat ? 0xFFF5 : 0x0001);  // style: parent none; cell: locked, parent style 0
    b.U8(horizontal | (0 << 4));           // vertical: top
    b.U8(0);                               // no rotation
    b.U8(0);                               // no indent
    b.U8(styleFormat ? 0 : 0xF8);          // a cell format sets its own attributes
    b.U32(0);                              // no borders
    b.U32(0);
    b.U16(0x20C0);  // fill colours: automatic foreground and background
    return b.Data();
}

// Left falls out of the switch and shares the final return with any other value.
unsigned HorizontalOf(TAlignment alignment) {
    switch (alignment) {
        case TAlignment::Centre:
            return 2;
        case TAlignment::Right:
            return 3;
        case TAlignment::Left:
            break;
    }
    return 1;
}

// Column width in 1/256 of the width of "0" in the default font (Arial 10: 0.556 em).
unsigned ColumnWidthUnits() {
    // The width of "0" is 0.556 em at 10 pt, which is 5.56 pt or 111.2 twips. A 20 mm column would
    // be 1133.9 twips, so 1133.9 / 111.2 × 256 ≈ 2610 units.
    const double zeroWidthTwips = 0.556 * 10 * 20;
    const double columnTwips = kXlsColumnWidthMm * 1440 / 25.4;
    return static_cast<unsigned>(std::lround(columnTwips / zeroWidthTwips * 256));
}

// Alignment is part of a cell format but not of a font, so one font record can serve several
// formats. Any colour other than kRed counts as black.
struct TStyleKey {
    double SizePt;
    bool Bold;
    bool Red;
    TAlignment Alignment;
    bool operator<(const TStyleKey& o) const {
        return std::tie(SizePt, Bold, Red, Alignment) <
               std::tie(o.SizePt, o.Bold, o.Red, o.Alignment);
    }
};

struct TFontKey {
    double SizePt;
    bool Bold;
    bool Red;
    bool operator<(const TFontKey& o) const {
        return std::tie(SizePt, Bold, Red) < std::tie(o.SizePt, o.Bold, o.Red);
    }
};

}  // namespace

std::vector<TXlsCell> PlaceOnGrid(const TReportDocument& document) {
    // Taken notes which cell holds a grid position, with the page and on-page Y of its first text,
    // so later pieces of the same line can be recognised.
    struct Taken {
        size_t Cell;
        int Page;
        double Top;
    };
    std::vector<TXlsCell> cells;
    std::map<std::pair<int, int>, Taken> taken;
    const double printable = document.Page.Height - 2 * document.Page.Margin;
    const double margin = document.Page.Margin;
    for (size_t p = 0; p < document.Pages.size(); ++p) {
        // Pages are stacked without margins: page p starts p × printable millimetres down the
        // grid.
        const double pageTop = static_cast<double>(p) * printable;
        for (const TReportText& text : document.Pages[p].Texts) {
            if (text.Text.empty()) continue;
            double x = text.X - margin;
            // Right-aligned texts are anchored at their right edge less 0.01 mm, so an edge
            // exactly on a column boundary stays in the column to its left. Centred texts are
            // anchored at their middle.
            if (text.Alignment == TAlignment::Right) x += text.Width - 0.01;
            if (text.Alignment == TAlignment::Centre) x += text.Width / 2;
            // Rows are chosen from the vertical middle of the text's box.
            const double y = pageTop + text.Y - margin + text.Height / 2;
            int row = static_cast<int>(std::floor(y / kXlsRowHeightMm));
            const int column =
                std::clamp(static_cast<int>(std::floor(x / kXlsColumnWidthMm)), 0, kMaxColumns - 1);
            row = std::max(row, 0);
            bool appended = false;
            while (row < kMaxRows) {
                auto it = taken.find({row, column});
                if (it == taken.end()) break;
                // For an occupied position, a text from the same page whose top is within 1 mm
                // counts as the same line and is appended after a space. Otherwise the text moves
                // down a row until it finds a free one. Example: Y 50.0 and 50.4 in one cell give
                // "A B".
                if (it->second.Page == static_cast<int>(p) && std::abs(it->second.Top - text.Y) < 1.0) {
                    cells[it->second.Cell].Text += " " + text.Text;
                    appended = true;
                    break;
                }
                ++row;
            }
            // A text that ran past the last row is dropped.
            if (appended || row >= kMaxRows) continue;
            taken[{row, column}] = {cells.size(), static_cast<int>(p), text.Y};
            cells.push_back({row, column, text.Text, text.Font, text.Colour, text.Alignment});
        }
    }
    // Row-major order is needed: LABELSST records follow it, and the last row is read from the
    // final cell.
    std::sort(cells.begin(), cells.end(), [](const TXlsCell& a, const TXlsCell& b) {
        return std::tie(a.Row, a.Column) < std::tie(b.Row, b.Column);
    });
    return cells;
}

std::string RenderXls(const TReportDocument& document) {
    const std::vector<TXlsCell> cells = PlaceOnGrid(document);

    // Fonts and cell formats in order of first use; shared strings likewise.
    std::map<TFontKey, unsigned> fontIndex;  // the index an XF names (4 is never used)
    std::vector<TFontKey> fonts;
    std::map<TStyleKey, unsigned> xfIndex;
    std::vector<std::pair<unsigned, TAlignment>> xfs;
    std::map<std::string, uint32_t> stringIndex;
    std::vector<std::string> strings;
    std::vector<std::pair<unsigned, uint32_t>> cellRefs;  // XF and string of each cell
    for (const TXlsCell& cell : cells) {
        const bool red = cell.Colour == kRed;
        const TFontKey fontKey{cell.Font.SizePt, cell.Font.Bold, red};
        auto font = fontIndex.find(fontKey);
        if (font == fontIndex.end()) {
            // Font indexes start at 5, after the four default fonts and the unused index 4; the
            // first distinct font gets 5 and the next 6.
            font = fontIndex.emplace(fontKey, static_cast<unsigned>(5 + fonts.size())).first;
            fonts.push_back(fontKey);
        }
        const TStyleKey styleKey{cell.Font.SizePt, cell.Font.Bold, red, cell.Alignment};
        auto xf = xfIndex.find(styleKey);
        if (xf == xfIndex.end()) {
            xf = xfIndex.emplace(styleKey, static_cast<unsigned>(kFirstCellXf + xfs.size())).first;
            xfs.emplace_back(font->second, cell.Alignment);
        }
        // Equal texts share one string-table entry; cellRefs runs parallel to cells.
        auto str = stringIndex.find(cell.Text);
        if (str == stringIndex.end()) {
            str = stringIndex.emplace(cell.Text, static_cast<uint32_t>(strings.size())).first;
            strings.push_back(cell.Text);
        }
        cellRefs.emplace_back(xf->second, str->second);
    }

    Bytes book;
    // Workbook globals.
    Bytes bof;
    bof.U16(0x0600);  // BIFF8
    bof.U16(0x0005);  // workbook globals
    bof.U16(0x0DBB);
    bof.U16(0x07CC);
    bof.U32(0);
    bof.U32(0x0006);
    Record(book, kBof, bof.Data());
    Bytes codePage;
    codePage.U16(kUtf16CodePage);
    Record(book, kCodePage, codePage.Data());
    Bytes window1;
    for (unsigned v : {0u, 0u, 0x4000u, 0x3000u, 0x0038u, 0u, 0u, 1u, 0x0258u}) window1.U16(v);
    Record(book, kWindow1, window1.Data());
    // Fonts 0 to 3 are default Arial 10 in the automatic colour.
    for (int i = 0; i < 4; ++i) Record(book, kFont, FontRecord(10, false, kAutomaticColour));
    for (const TFontKey& f : fonts)
        Record(book, kFont, FontRecord(f.SizePt, f.Bold, f.Red ? kRedIndex : kBlackIndex));
    for (int i = 0; i < kStyleXfCount; ++i) Record(book, kXf, XfRecord(0, true, 0));
    Record(book, kXf, XfRecord(0, false, 0));  // 15: the default cell format
    for (const auto& [font, alignment] : xfs) Record(book, kXf, XfRecord(font, false, HorizontalOf(alignment)));
    Bytes style;
    style.U16(0x8000);  // built-in style of format 0
    style.U8(0);        // "Normal"
    style.U8(0xFF);
    Record(book, kStyle, style.Data());
    // The offset field sits 4 bytes into the BOUNDSHEET record, just past its type and length.
    const size_t sheetOffsetAt = book.Size() + 4;
    Bytes sheetEntry;
    sheetEntry.U32(0);  // patched below
    sheetEntry.U8(0);   // visible
    sheetEntry.U8(0);   // worksheet
    sheetEntry.Raw(ShortString(document.Name));
    Record(book, kBoundSheet, sheetEntry.Data());
    // Each cell is one use of a shared string, so the total number of uses is the number of cells.
    SharedStrings(book, strings, static_cast<uint32_t>(cells.size()));
    Record(book, kEof, "");

    // The worksheet.
    const uint32_t sheetOffset = static_cast<uint32_t>(book.Size());
    for (int i = 0; i < 4; ++i)
        book.Data()[sheetOffsetAt + i] = static_cast<char>((sheetOffset >> (8 * i)) & 0xFF);
    Bytes sheetBof;
    sheetBof.U16(0x0600);
    sheetBof.U16(0x0010);  // worksheet
    sheetBof.U16(0x0DBB);
    sheetBof.U16(0x07CC);
    sheetBof.U32(0);
    sheetBof.U32(0x0006);
    Record(book, kBof, sheetBof.Data());
    Bytes rowHeight;
    rowHeight.U16(0x0001);  // rows do not follow the font height
    rowHeight.U16(kRowHeightTwips);
    Record(book, kDefaultRowHeight, rowHeight.Data());
    Bytes defColWidth;
    defColWidth.U16(8);
    Record(book, kDefColWidth, defColWidth.Data());
    Bytes colInfo;
    colInfo.U16(0);
    colInfo.U16(kMaxColumns - 1);
    colInfo.U16(ColumnWidthUnits());
    // Columns 0 to 255 use format 15, the default cell format.
    colInfo.U16(15);
    colInfo.U16(0);
    colInfo.U16(0);
    Record(book, kColInfo, colInfo.Data());
    // Both values are -1 without cells, so DIMENSIONS records zero rows and columns and no ROW
    // record is written.
    const int lastRow = cells.empty() ? -1 : cells.back().Row;
    int lastColumn = -1;
    for (const TXlsCell& c : cells) lastColumn = std::max(lastColumn, c.Column);
    Bytes dimensions;
    dimensions.U32(0);
    // The bounds stored are one past the last used row and column.
    dimensions.U32(static_cast<uint32_t>(lastRow + 1));
    dimensions.U16(0);
    dimensions.U16(static_cast<unsigned>(lastColumn + 1));
    dimensions.U16(0);
    Record(book, kDimensions, dimensions.Data());
    // Every row of the grid gets the grid's height.
    for (int r = 0; r <= lastRow; ++r) {
        Bytes row;
        row.U16(static_cast<unsigned>(r));
        row.U16(0);
        // Every row declares the same column span, up to one past the last used column.
        row.U16(static_cast<unsigned>(lastColumn + 1));
        row.U16(kRowHeightTwips);
        row.U16(0);
        row.U16(0);
        row.U32(0x0140 | (15u << 16));  // custom height; format 15
        Record(book, kRow, row.Data());
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        Bytes label;
        label.U16(static_cast<unsigned>(cells[i].Row));
        label.U16(static_cast<unsigned>(cells[i].Column));
        // Each label names its cell format and shared-string index from cellRefs.
        label.U16(cellRefs[i].first);
        label.U32(cellRefs[i].second);
        Record(book, kLabelSst, label.Data());
    }
    Bytes window2;
    window2.U16(0x06B6);  // grid lines, headers, zeros, default colours, active sheet
    window2.U16(0);
    window2.U16(0);
    window2.U32(0x40);
    window2.U32(0);
    window2.U32(0);
    Record(book, kWindow2, window2.Data());
    Record(book, kEof, "");

    // The workbook is the compound file's only stream. BuildCompoundFile raises an error for a
    // document too large for it.
    return BuildCompoundFile({{"Workbook", std::move(book.Data())}});
}

void WriteXls(const TReportDocument& document, const std::string& fileName) {
    // The rendered bytes are handed to WriteFileAtomically under the given file name.
    WriteFileAtomically(fileName, RenderXls(document));
}

}  // namespace tn::report

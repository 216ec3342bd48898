/*
 * Turns a TReportDocument into one RTF string. It writes a fixed header with an Arial font table,
 * a two-entry colour table, the title, the paper size and the margins. Then each page becomes a
 * section: its first paragraph carries every box and line as a drawing shape, and each following
 * paragraph is an absolutely positioned text frame. Millimetres become twips by rounding. WriteRtf
 * passes the finished string to WriteFileAtomically.
 */
#include "app/output/RtfWriter.h"

#include <cmath>

#include "engine/formdata/AtomicFile.h"

namespace tn::report {
namespace {

constexpr double kTwipsPerMm = 1440 / 25.4;
constexpr long kEmuPerPoint = 12700;

// Example: a margin of 6.35 mm is 6.35 × 1440 / 25.4 = 360 twips.
long Twips(double mm) { return std::lround(mm * kTwipsPerMm); }

void Append(std::string& out, const char* keyword, long value) {
    out += keyword;
    out += std::to_string(value);
}

// Text with RTF's special characters escaped; bytes of the upper half as \'hh; control
// characters dropped.
void AppendText(std::string& out, const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    for (unsigned char c : text) {
        // A backslash or brace gets a backslash before it so it is not read as RTF syntax.
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x80) {
            // A high byte is written as lowercase hex, so 0xE9 becomes \'e9, read in code page
            // 1252 by the header.
            out += "\\'";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else if (c >= 0x20) {
            out += static_cast<char>(c);
        }
    }
}

// Colour table: 1 black, 2 red, then any other colour in order of use.
int ColourIndex(const TColour& colour) {
    // Only black and red have colour-table entries, at 1 and 2; every other colour gets index 1.
    if (colour == kBlack) return 1;
    if (colour == kRed) return 2;
    return 1;
}

void AppendShape(std::string& out, int shapeType, double x1, double y1, double x2, double y2,
                 double lineWidthPt, int& shapeId) {
    out += "{\\shp{\\*\\shpinst";
    Append(out, "\\shpleft", Twips(x1));
    Append(out, "\\shptop", Twips(y1));
    Append(out, "\\shpright", Twips(x2));
    Append(out, "\\shpbottom", Twips(y2));
    out += "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0"
           "\\shpfblwtxt0";
    // shapeId gives each shape on a page its own z-order and an id offset by 1025; the counter
    // then moves on.
    Append(out, "\\shpz", shapeId);
    Append(out, "\\shplid", 1025 + shapeId);
    ++shapeId;
    out += "{\\sp{\\sn shapeType}{\\sv " + std::to_string(shapeType) + "}}";
    out += "{\\sp{\\sn fFilled}{\\sv 0}}";
    // Line width is in EMU: the default 0.75 pt × 12700 = 9525.
    out += "{\\sp{\\sn lineWidth}{\\sv " +
           std::to_string(std::lround(lineWidthPt * static_cast<double>(kEmuPerPoint))) + "}}";
    out += "}}";
}

void AppendTextFrame(std::string& out, const TReportText& original) {
    // Leading blanks become the frame's offset: readers lay out runs of blanks at the start of
    // a frame differently (some wider), which would wrap a line that just fits.
    TReportText text = original;
    const size_t firstNonBlank = text.Text.find_first_not_of(' ');
    if (text.Alignment == TAlignment::Left && firstNonBlank != std::string::npos &&
        firstNonBlank > 0) {
        // Example: "   Total" at 10 pt regular has three blanks of 278, which is 0.834 em or about
        // 2.94 mm. X moves right and the width shrinks by that, and the text becomes "Total".
        // All-blank texts and texts that are not left-aligned keep their blanks.
        const double indent = TextWidthMm(text.Text.substr(0, firstNonBlank), text.Font);
        text.X += indent;
        text.Width -= indent;
        text.Text.erase(0, firstNonBlank);
    }
    out += "\\pard\\plain\\phpg\\pvpg";
    Append(out, "\\posx", Twips(text.X));
    Append(out, "\\posy", Twips(text.Y));
    Append(out, "\\absw", Twips(text.Width));
    // The minus sign makes the height exact rather than a minimum.
    Append(out, "\\absh-", Twips(text.Height));  // exact height
    // No wrapping, no gap between frame and text, and no paragraph spacing, so the text sits at
    // the frame's top as in the model.
    out += "\\nowrap\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0\\sb0\\sa0\\sl0";
    out += text.Alignment == TAlignment::Centre  ? "\\qc"
           : text.Alignment == TAlignment::Right ? "\\qr"
                                                 : "\\ql";
    out += "\\f0";
    // \fs counts half-points: 10 pt becomes 20.
    Append(out, "\\fs", std::lround(text.Font.SizePt * 2));
    if (text.Font.Bold) out += "\\b";
    Append(out, "\\cf", ColourIndex(text.Colour));
    out += ' ';
    AppendText(out, text.Text);
    out += "\\par\n";
}

void AppendPage(std::string& out, const TReportPage& page) {
    // Shape ids and z-order restart at 0 on each page.
    int shapeId = 0;
    // The shapes ride in one empty paragraph at the top of the page's section.
    out += "\\pard\\plain\\sb0\\sa0\\fs2 ";
    for (const TReportBox& box : page.Boxes)
        AppendShape(out, 1, box.X, box.Y, box.X + box.Width, box.Y + box.Height, kBoxFramePt,
                    shapeId);
    for (const TReportLine& line : page.Lines)
        AppendShape(out, 20, line.X1, line.Y1, line.X2, line.Y2, line.WidthPt, shapeId);
    out += "\\par\n";
    for (const TReportText& text : page.Texts)
        if (!text.Text.empty()) AppendTextFrame(out, text);
}

}  // namespace

std::string RenderRtf(const TReportDocument& document) {
    std::string out;
    out.reserve(64 * 1024);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    out += "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n";
    out += "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\n";
    out += "{\\info{\\title ";
    AppendText(out, document.Name);
    out += "}}\n";
    const TPageSetup& page = document.Page;
    Append(out, "\\paperw", Twips(page.Width));
    Append(out, "\\paperh", Twips(page.Height));
    Append(out, "\\margl", Twips(page.Margin));
    Append(out, "\\margr", Twips(page.Margin));
    Append(out, "\\margt", Twips(page.Margin));
    Append(out, "\\margb", Twips(page.Margin));
    out += "\\viewkind1\n";
    for (size_t i = 0; i < document.Pages.size(); ++i) {
        // The first page opens its section directly; each later one closes the previous section
        // and forces a page break. Every section repeats the paper size.
        out += i == 0 ? "\\sectd" : "\\sect\\sectd\\sbkpage";
        Append(out, "\\pgwsxn", Twips(page.Width));
        Append(out, "\\pghsxn", Twips(page.Height));
        out += "\n";
        AppendPage(out, document.Pages[i]);
    }
    out += "}\n";
    return out;
}

void WriteRtf(const TReportDocument& document, const std::string& fileName) {
    WriteFileAtomically(fileName, RenderRtf(document));
}

}  // namespace tn::report

// The page model of a printed report: pages of positioned text items, framed boxes and
// lines, all in millimetres from the top-left corner of the sheet. Every renderer (screen,
// printer, PDF, Rich Text, Excel) draws this one model, so they all agree on what goes where.
//
// The model holds no fonts beyond a size and a weight: all text is Arial. Text is
// Windows-1252 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tn::report {

struct TColour {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    friend bool operator==(const TColour&, const TColour&) = default;
};
inline constexpr TColour kBlack{0, 0, 0};
inline constexpr TColour kRed{255, 0, 0};

enum class TAlignment { Left, Centre, Right };

struct TReportFont {
    double SizePt = 10;
    bool Bold = false;
    friend bool operator==(const TReportFont&, const TReportFont&) = default;
};

// One line of text. (X, Y) is the top-left corner of its box; the text is aligned inside the
// box's Width and starts at its top.
struct TReportText {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
    std::string Text;
    TReportFont Font;
    TColour Colour = kBlack;
    TAlignment Alignment = TAlignment::Left;
};

// A rectangle drawn with a thin frame and no fill.
struct TReportBox {
    double X = 0;
    double Y = 0;
    double Width = 0;
    double Height = 0;
};

struct TReportLine {
    double X1 = 0;
    double Y1 = 0;
    double X2 = 0;
    double Y2 = 0;
    double WidthPt = 0.75;
};

// Texts are kept in reading order (top to bottom, left to right within a row).
struct TReportPage {
    std::vector<TReportBox> Boxes;
    std::vector<TReportLine> Lines;
    std::vector<TReportText> Texts;
};

struct TPageSetup {
    double Width = 210.08;
    double Height = 297.128;
    double Margin = 6.35;  // the same on all four sides
};

struct TReportDocument {
    std::string Name = "Report";
    TPageSetup Page;
    std::vector<TReportPage> Pages;
};

inline constexpr double kMmPerPoint = 25.4 / 72.0;

// The frame width of a box, in points.
inline constexpr double kBoxFramePt = 0.5;

// The height of a text's box for a font: one line of Arial.
double LineHeightMm(const TReportFont& font);

// The advance width of the text in Arial at that font, in millimetres. Arial's widths are
// those of Helvetica, which every PDF reader knows; bytes outside printable ASCII count as a
// digit's width, except the degree sign.
double TextWidthMm(const std::string& text, const TReportFont& font);

}  // namespace tn::report

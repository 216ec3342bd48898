/*
 * Measures text for the layout. A line's height comes from the point size alone. A string's width
 * is the sum of per-byte advance widths, taken from one of two tables chosen by weight, then
 * scaled by the point size and converted from points to millimetres.
 */
#include "app/output/ReportModel.h"

#include <array>

namespace tn::report {
namespace {

// Advance widths of the printable ASCII characters (32..126) in thousandths of an em.
constexpr std::array<uint16_t, 95> kRegular = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' '../
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0..?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // @..O
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P.._
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // `..o
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p..~
constexpr std::array<uint16_t, 95> kBold = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

constexpr unsigned char kDegree = 0xB0;

}  // namespace

double LineHeightMm(const TReportFont& font) {
    // Arial's ascent plus descent is 1.15 em.
    return font.SizePt * 1.15 * kMmPerPoint;
}

double TextWidthMm(const std::string& text, const TReportFont& font) {
    // Both tables are indexed by the byte minus 32, covering bytes 32 to 126.
    const auto& widths = font.Bold ? kBold : kRegular;
    // The sum is kept in a long so that long strings add up beyond the range of the table entries.
    long total = 0;
    for (unsigned char c : text) {
        // Bytes outside the tables count 400 for kDegree and 556 for anything else, control bytes
        // included.
        if (c >= 32 && c <= 126)
            total += widths[c - 32];
        else if (c == kDegree)
            total += 400;
        else
            total += 556;
    }
    // Example: "AB" regular at 10 pt is 667 + 667 = 1334 thousandths, which is 1.334 em, 13.34 pt,
    // or about 4.71 mm.
    return static_cast<double>(total) / 1000.0 * font.SizePt * kMmPerPoint;
}

}  // namespace tn::report

/*
 * Bands collect boxes, lines and one-line texts in millimetres relative to their own top-left
 * corner. TPageBuilder copies them onto the pages of a TReportDocument, shifted by the margin, the
 * header height and the body height already used. Copy always writes into the last page, so a page
 * must be opened first; Place and Finish open one when none is open. Each ClosePage stamps the
 * footer, so every finished page carries both header and footer. Items that would cross the given
 * bottom limit are dropped, except boxes, which are shortened.
 */
#include "app/output/ReportLayout.h"

#include <algorithm>
#include <utility>

namespace tn::report {
namespace {

// What a left-aligned text's box is given beyond its measured width, so that a renderer with
// slightly wider glyphs (or one that wraps text in its boxes) keeps it on one line.
double Slack(double width) { return width * 0.03 + 1.0; }

}  // namespace

void TReportBand::AddText(double x, double y, const std::string& text, TReportFont font,
                          TColour colour) {
    // The width is the measured width plus slack, capped at the room left to the band's right
    // edge. A text wider than that room keeps its measured width. Example: measured 20 mm gives
    // slack 1.6 and width 21.6 when 30 mm are left, 21 when 21 mm are left, and 20 when 15 mm are
    // left.
    const double measured = TextWidthMm(text, font);
    const double width = std::min(measured + Slack(measured), std::max(Width - x, measured));
    AddTextIn(x, y, width, text, font, TAlignment::Left, colour);
}

void TReportBand::AddTextIn(double x, double y, double width, const std::string& text,
                            TReportFont font, TAlignment alignment, TColour colour) {
    TReportText item;
    item.X = x;
    item.Y = y;
    item.Width = width;
    // The height is one line of the font, so Copy keeps or drops the text as a whole at a page's
    // foot.
    item.Height = LineHeightMm(font);
    item.Text = text;
    item.Font = font;
    item.Colour = colour;
    item.Alignment = alignment;
    Items.Texts.push_back(std::move(item));
}

void TReportBand::AddBox(double x, double y, double width, double height) {
    Items.Boxes.push_back({x, y, width, height});
}

void TReportBand::AddLine(double x1, double y1, double x2, double y2, double widthPt) {
    Items.Lines.push_back({x1, y1, x2, y2, widthPt});
}

TPageBuilder::TPageBuilder(const TPageSetup& setup, TReportBand header, TReportBand footer)
    : setup_(setup), header_(std::move(header)), footer_(std::move(footer)) {
    document_.Page = setup;
}

double TPageBuilder::BodyWidth() const { return setup_.Width - 2 * setup_.Margin; }

double TPageBuilder::BodyHeight() const {
    return setup_.Height - 2 * setup_.Margin - header_.Height - footer_.Height;
}

// After ClosePage, used_ still holds the old page's height, so it is ignored while no page is
// open.
double TPageBuilder::Remaining() const { return pageOpen_ ? BodyHeight() - used_ : BodyHeight(); }

void TPageBuilder::Place(const TReportBand& band) {
    // A little tolerance, so that bands adding up to the body height exactly still fit.
    constexpr double kEpsilon = 1e-6;
    if (!pageOpen_) OpenPage();
    // A band on an empty page is placed even when taller than the body, so it cannot open pages
    // without end. Example: body 250, used 200, band 60: 260 > 250, so the band starts a new page.
    if (used_ > 0 && used_ + band.Height > BodyHeight() + kEpsilon) {
        ClosePage();
        OpenPage();
    }
    const double top = setup_.Margin + header_.Height + used_;
    const double bottom = setup_.Margin + header_.Height + BodyHeight();
    Copy(band, top, bottom);
    // The clamp means an oversized band leaves nothing free, so the next band always starts a new
    // page.
    used_ = std::min(used_ + band.Height, BodyHeight());
}

void TPageBuilder::NewPage() {
    // With no page open, or an empty one, nothing happens; the next Place opens the page.
    if (pageOpen_ && used_ > 0) {
        ClosePage();
        OpenPage();
    }
}

TReportDocument TPageBuilder::Finish(const std::string& name) {
    // Finish with nothing placed still yields one page with header and footer. document_ is moved
    // out, so the builder's document is not valid for reuse.
    if (!pageOpen_) OpenPage();
    ClosePage();
    document_.Name = name;
    return std::move(document_);
}

void TPageBuilder::OpenPage() {
    document_.Pages.emplace_back();
    pageOpen_ = true;
    used_ = 0;
    // The header is limited only by the sheet's height, not by the body.
    Copy(header_, setup_.Margin, setup_.Height);
}

void TPageBuilder::ClosePage() {
    // The footer ends exactly at the bottom margin.
    const double top = setup_.Height - setup_.Margin - footer_.Height;
    Copy(footer_, top, setup_.Height);
    pageOpen_ = false;
}

void TPageBuilder::Copy(const TReportBand& band, double top, double bottomLimit) {
    TReportPage& page = document_.Pages.back();
    const double left = setup_.Margin;
    for (const TReportBox& box : band.Items.Boxes) {
        // A box starting at or below the limit is skipped; otherwise its height is cut to reach
        // the limit at most. Example: top 100, Y 40, height 30, limit 120 gives height 20.
        if (top + box.Y >= bottomLimit) continue;
        page.Boxes.push_back({left + box.X, top + box.Y, box.Width,
                              std::min(box.Height, bottomLimit - top - box.Y)});
    }
    for (const TReportLine& line : band.Items.Lines) {
        // A line is kept only when both ends lie within the limit; it is never shortened.
        if (top + std::max(line.Y1, line.Y2) > bottomLimit) continue;
        page.Lines.push_back(
            {left + line.X1, top + line.Y1, left + line.X2, top + line.Y2, line.WidthPt});
    }
    for (const TReportText& text : band.Items.Texts) {
        if (top + text.Y + text.Height > bottomLimit) continue;
        TReportText placed = text;
        placed.X += left;
        placed.Y += top;
        page.Texts.push_back(std::move(placed));
    }
}

}  // namespace tn::report

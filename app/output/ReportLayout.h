// Bands and the page builder of the report model.
//
// A band is a strip of the body (or the page header or footer) as wide as the printable
// area, with items placed relative to its top-left corner. The page builder stacks bands down
// the body of a page, starting a new page when the next band does not fit, and puts the
// header band at the top and the footer band at the bottom of every page.
#pragma once

#include <string>

#include "app/output/ReportModel.h"

namespace tn::report {

struct TReportBand {
    double Width = 0;
    double Height = 0;
    TReportPage Items;  // positions relative to the band's top-left corner

    TReportBand(double width, double height) : Width(width), Height(height) {}

    // Left-aligned text as wide as it needs (never past the band's right edge).
    void AddText(double x, double y, const std::string& text, TReportFont font,
                 TColour colour = kBlack);
    // Text aligned inside [x, x + width].
    void AddTextIn(double x, double y, double width, const std::string& text, TReportFont font,
                   TAlignment alignment, TColour colour = kBlack);
    void AddBox(double x, double y, double width, double height);
    void AddLine(double x1, double y1, double x2, double y2, double widthPt = 0.75);
};

class TPageBuilder {
  public:
    TPageBuilder(const TPageSetup& setup, TReportBand header, TReportBand footer);

    double BodyWidth() const;
    // The height between the header and the footer band.
    double BodyHeight() const;
    // The body height still free on the current page (the whole body before the first band).
    double Remaining() const;

    // Places the band below the previous one, on a new page when it does not fit in what is
    // left. A band taller than a whole body starts a page of its own and is cut at its foot.
    void Place(const TReportBand& band);
    // Starts a new page unless the current one is still empty.
    void NewPage();
    // The finished document; at least one page (header and footer only) when nothing was
    // placed.
    TReportDocument Finish(const std::string& name = "Report");

  private:
    void OpenPage();
    void ClosePage();
    void Copy(const TReportBand& band, double top, double bottomLimit);

    TPageSetup setup_;
    TReportBand header_;
    TReportBand footer_;
    TReportDocument document_;
    bool pageOpen_ = false;
    double used_ = 0;  // body height used on the current page
};

}  // namespace tn::report

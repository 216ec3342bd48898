/*
 * Renders the report into an in-memory PDF with QPdfWriter, then writes the bytes out atomically.
 * The page is sized to the document's own page with zero margins, because PaintReportPage takes
 * positions from the sheet's corner. The resolution is set to kPdfDotsPerInch, so UnitsPerMm gives
 * 254 / 25.4 = 10 units per millimetre.
 */
#include "app/output/qt/PdfWriter.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "app/output/qt/ReportPainter.h"
#include "app/shell/Cp1252.h"
#include "engine/formdata/AtomicFile.h"
#include "engine/text/Errors.h"

namespace tn::report {

QByteArray RenderPdf(const TReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfDotsPerInch);
        writer.setTitle(ToQString(document.Name));
        writer.setCreator(QStringLiteral("TN2008DJ"));
        const QPageSize size(QSizeF(document.Page.Width, document.Page.Height),
                             QPageSize::Millimeter, QStringLiteral("A4"), QPageSize::ExactMatch);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        QPainter painter;
        // Without an active painter nothing can be drawn, so this fails before any page is
        // painted.
        if (!painter.begin(&writer)) throw EInOutError("Cannot start the PDF document");
        const double unitsPerMm = UnitsPerMm(kPdfDotsPerInch);
        for (size_t i = 0; i < document.Pages.size(); ++i) {
            // The writer already starts on a first page, so newPage is called only between pages;
            // calling it first would leave a blank first page.
            if (i > 0) writer.newPage();
            PaintReportPage(painter, document.Pages[i], unitsPerMm);
        }
        painter.end();
    }
    return bytes;
}

void WritePdf(const TReportDocument& document, const std::string& fileName) {
    const QByteArray bytes = RenderPdf(document);
    WriteFileAtomically(fileName, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace tn::report

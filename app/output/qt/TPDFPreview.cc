/*
 * Wraps QPrintPreviewWidget in a dialog with a toolbar of fixed buttons. The widget asks for pages
 * through paintRequested, which calls Paint. Paint draws each page of the dialog's own copy of the
 * report, with a yellow mark behind the current search match. FindNext stores the match and asks
 * the widget to repaint, so the mark appears through the same Paint path. Printing from the print
 * dialog calls Paint on the same printer, so a marked match is printed highlighted as well. The
 * job reference and help context are process-wide statics, read when the print-to-file dialog is
 * built.
 */
#include "app/output/qt/TPDFPreview.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/output/DocumentManager.h"
#include "app/output/qt/FileDevices.h"
#include "app/output/qt/ReportPainter.h"
#include "app/output/qt/TfmPrintToFile.h"
#include "app/shell/Cp1252.h"
#include "app/shell/Settings.h"
#include "app/shell/UserDialogs.h"

namespace tn::report {
namespace {

// A function-local static is created on first use and shared by every preview in the process.
std::string& JobReferenceSetting() {
    static std::string job;
    return job;
}

int& HelpContextSetting() {
    static int context = 0;
    return context;
}

// Buttons get absolute positions inside the toolbar rather than a layout. The hint serves as both
// tooltip and accessible name.
QToolButton* ToolButton(QWidget* parent, const char* name, const QString& text, const char* hint,
                        int x, int width) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setToolTip(QString::fromLatin1(hint));
    button->setAccessibleName(QString::fromLatin1(hint));
    button->setAutoRaise(true);
    button->setGeometry(x, 2, width, 24);
    return button;
}

}  // namespace

void TPDFPreview::SetJobReference(const std::string& jobReference) { JobReferenceSetting() = jobReference; }
void TPDFPreview::SetDialogHelpContext(int helpContext) { HelpContextSetting() = helpContext; }
const std::string& TPDFPreview::JobReference() { return JobReferenceSetting(); }
int TPDFPreview::DialogHelpContext() { return HelpContextSetting(); }

TPDFPreview::TPDFPreview(TReportDocument document, QWidget* parent)
    : QDialog(parent), document_(std::move(document)) {
    setObjectName(QStringLiteral("PDFPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    // QPrinter is not a QObject, so the dialog owns it and deletes it in its destructor.
    printer_ = new QPrinter(QPrinter::HighResolution);
    printer_->setDocName(ToQString(document_.Name));
    // The pages are painted from the sheet's corner (the report's positions include its
    // margins), so the printer paints on the full page.
    printer_->setPageLayout(QPageLayout(
        QPageSize(QSizeF(document_.Page.Width, document_.Page.Height), QPageSize::Millimeter,
                  QStringLiteral("A4"), QPageSize::FuzzyMatch),
        QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    printer_->setFullPage(true);

    // The toolbar: a panel 600 pixels wide with the buttons at fixed places.
    auto* toolbar = new QWidget(this);
    toolbar->setObjectName(QStringLiteral("pnlToolbar"));
    toolbar->setFixedSize(600, 28);
    auto* print = ToolButton(toolbar, "btnPrint", QString(), "Print", 2, 24);
    print->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    auto* toFile = ToolButton(toolbar, "btnPrintToFile", QString(), "Print to file", 30, 24);
    toFile->setIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    auto* wholePage = ToolButton(toolbar, "btnWholePage", QStringLiteral("Page"), "Whole page", 62, 40);
    auto* hundred = ToolButton(toolbar, "btnHundredPercent", QStringLiteral("100%"), "100 %", 104, 40);
    auto* pageWidth = ToolButton(toolbar, "btnPageWidth", QStringLiteral("Width"), "Page width", 146, 44);
    auto* zoomIn = ToolButton(toolbar, "btnZoomIn", QStringLiteral("+"), "Zoom in", 194, 24);
    auto* zoomOut = ToolButton(toolbar, "btnZoomOut", QStringLiteral("-"), "Zoom out", 220, 24);
    auto* first = ToolButton(toolbar, "btnFirstPage", QStringLiteral("|<"), "First page", 252, 24);
    auto* previous = ToolButton(toolbar, "btnPriorPage", QStringLiteral("<"), "Previous page", 278, 24);
    auto* next = ToolButton(toolbar, "btnNextPage", QStringLiteral(">"), "Next page", 304, 24);
    auto* last = ToolButton(toolbar, "btnLastPage", QStringLiteral(">|"), "Last page", 330, 24);
    edSearch_ = new QLineEdit(toolbar);
    edSearch_->setObjectName(QStringLiteral("edSearch"));
    edSearch_->setAccessibleName(QStringLiteral("Find text"));
    edSearch_->setPlaceholderText(QStringLiteral("Find text"));
    edSearch_->setGeometry(364, 3, 150, 22);
    auto* findNext = ToolButton(toolbar, "btnFindNext", QStringLiteral("Find Next"), "Find next", 518, 70);

    // The widget takes its page size and resolution from printer_ and passes that printer to
    // Paint.
    preview_ = new QPrintPreviewWidget(printer_, this);
    preview_->setObjectName(QStringLiteral("ppViewer"));
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TPDFPreview::Paint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(preview_, 1);

    connect(print, &QToolButton::clicked, this, &TPDFPreview::PrintAction);
    connect(toFile, &QToolButton::clicked, this, &TPDFPreview::PrintToFileAction);
    connect(wholePage, &QToolButton::clicked, preview_, &QPrintPreviewWidget::fitInView);
    connect(hundred, &QToolButton::clicked, this, [this] {
        preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview_->setZoomFactor(1.0);
    });
    connect(pageWidth, &QToolButton::clicked, preview_, &QPrintPreviewWidget::fitToWidth);
    connect(zoomIn, &QToolButton::clicked, this, [this] { preview_->zoomIn(); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { preview_->zoomOut(); });
    // The widget numbers pages from 1; the clamps below keep Previous on page 1 and Next on the
    // last page.
    connect(first, &QToolButton::clicked, this, [this] { preview_->setCurrentPage(1); });
    connect(previous, &QToolButton::clicked, this,
            [this] { preview_->setCurrentPage(std::max(1, preview_->currentPage() - 1)); });
    connect(next, &QToolButton::clicked, this, [this] {
        preview_->setCurrentPage(std::min(preview_->pageCount(), preview_->currentPage() + 1));
    });
    connect(last, &QToolButton::clicked, this, [this] { preview_->setCurrentPage(preview_->pageCount()); });
    auto find = [this] { FindNext(edSearch_->text()); };
    connect(findNext, &QToolButton::clicked, this, find);
    connect(edSearch_, &QLineEdit::returnPressed, this, find);
    // The preview opens at page width.
    preview_->fitToWidth();
}

TPDFPreview::~TPDFPreview() { delete printer_; }

int TPDFPreview::ShowPreview() {
    // The maximised state is set before exec so the modal dialog opens maximised.
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void TPDFPreview::Paint(QPrinter* printer) {
    QPainter painter(printer);
    // The units follow the printer's resolution; for example, at 1200 dpi a millimetre is 1200 /
    // 25.4 ≈ 47.2 units.
    const double unitsPerMm = UnitsPerMm(printer->resolution());
    for (size_t i = 0; i < document_.Pages.size(); ++i) {
        if (i > 0) printer->newPage();
        // The mark is filled before the page is painted, so the text is drawn over the yellow.
        // matchText_ is -1 until FindNext finds something.
        if (static_cast<int>(i) == matchPage_ && matchText_ >= 0) {
            const QRectF mark = TextBoundsMm(document_.Pages[i].Texts[static_cast<size_t>(matchText_)]);
            painter.fillRect(QRectF(mark.x() * unitsPerMm, mark.y() * unitsPerMm,
                                    mark.width() * unitsPerMm, mark.height() * unitsPerMm),
                             QColor(255, 255, 0));
        }
        PaintReportPage(painter, document_.Pages[i], unitsPerMm);
    }
}

// Converts the widget's 1-based page number to the 0-based page index.
int TPDFPreview::CurrentPage() const { return preview_->currentPage() - 1; }

bool TPDFPreview::FindNext(const QString& text) {
    // An empty search leaves the match unchanged.
    if (text.isEmpty()) return false;
    // Items in reading order, page by page, starting after the last match.
    std::vector<std::pair<int, int>> order;
    for (size_t p = 0; p < document_.Pages.size(); ++p)
        for (size_t t = 0; t < document_.Pages[p].Texts.size(); ++t)
            order.emplace_back(static_cast<int>(p), static_cast<int>(t));
    // Starts just after the last match; with no match, (-1, -1) equals no entry and the search
    // begins at the first item. For example, with 3 items and the last match at index 2, start is
    // 3, and the modulo below wraps it to 0.
    size_t start = 0;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == std::make_pair(matchPage_, matchText_)) start = i + 1;
    for (size_t k = 0; k < order.size(); ++k) {
        // With no text items the loop does not run, so the modulo never divides by zero. If only
        // one item matches, it is found again.
        const auto [page, item] = order[(start + k) % order.size()];
        const QString candidate = ToQString(document_.Pages[static_cast<size_t>(page)].Texts[static_cast<size_t>(item)].Text);
        if (!candidate.contains(text, Qt::CaseInsensitive)) continue;
        matchPage_ = page;
        matchText_ = item;
        // The repaint draws the new mark; the page switch then shows the match's page.
        preview_->updatePreview();
        preview_->setCurrentPage(page + 1);
        return true;
    }
    return false;
}

// Kept separate and virtual so the modal exec can be replaced.
int TPDFPreview::RunPrintToFileDialog(TfmPrintToFile& dialog) { return dialog.exec(); }

void TPDFPreview::PrintToFileAction() {
    try {
        TfmPrintToFile dialog(this, DialogHelpContext());
        // Folder suggestions come from the document manager only when IsSoftwareProvider is false.
        if (!IsSoftwareProvider()) {
            TdmDocumentManager dm;
            dm.SetDataFolder(GetClientDataDir());
            // A job reference yields client and job folders; otherwise the practice folder is
            // offered.
            if (!JobReference().empty()) {
                std::string client, job;
                dm.GetJobFolders(JobReference(), client, job);
                dialog.SetClientFolder(client);
                dialog.SetJobFolder(job);
            } else {
                dialog.SetPracticeFolder(dm.GetPracticeFolder());
            }
        }
        // A cancelled dialog writes nothing.
        if (RunPrintToFileDialog(dialog) != QDialog::Accepted) return;
        const TFileDevice* device = dialog.GetDeviceClass();
        // When the dialog returns no device, nothing is written.
        if (device) device->Write(document_, dialog.GetFileName());
    } catch (const std::exception& e) {
        ShowMessage(TMessageKind::Error, e.what());
    }
}

void TPDFPreview::PrintAction() {
    QPrintDialog dialog(printer_, this);
    // The print dialog also offers Qt's own printing to a file.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() == QDialog::Accepted) Paint(printer_);
}

}  // namespace tn::report

// The preview of a report: Qt's print preview around the report's pages, with printing
// (the print dialog offers printing to a file), whole page, 100 % and page width zooms, zoom
// in and out, page navigation, text search over the report's texts (find next, the page shown
// and the match marked) and "Print to file", which exports the report as Rich Text, Excel or
// PDF into a folder chosen in the print-to-file dialog.
#pragma once

#include <QDialog>
#include <string>

#include "app/output/ReportModel.h"

class QLineEdit;
class QPrinter;
class QPrintPreviewWidget;
class QToolButton;

namespace tn::report {

class TfmPrintToFile;

class TPDFPreview : public QDialog {
    Q_OBJECT
  public:
    explicit TPDFPreview(TReportDocument document, QWidget* parent = nullptr);
    ~TPDFPreview() override;

    // Settings of every preview of the process: the job reference (the run's job number,
    // empty until set) and the help context of the print-to-file dialog (1049 once the main
    // window sets it).
    static void SetJobReference(const std::string& jobReference);
    static void SetDialogHelpContext(int helpContext);
    static const std::string& JobReference();
    static int DialogHelpContext();

    // Shows the preview maximised and runs it modally.
    int ShowPreview();

    // The print-to-file action: the dialog with the document manager's folders (when the
    // practice uses it), then the export of the report to the chosen file. An error of the
    // folder lookup or of the export is shown as an error message; the preview stays open.
    void PrintToFileAction();
    // Prints through the print dialog.
    void PrintAction();

    // Finds the next text item containing `text` (without regard to case) after the last
    // match, wrapping round to the first page; shows its page and marks it. False when no
    // item contains it.
    bool FindNext(const QString& text);
    // The page shown (0-based) and the marked match (page and text index, -1 when none).
    int CurrentPage() const;
    int MatchPage() const { return matchPage_; }
    int MatchText() const { return matchText_; }

    const TReportDocument& Document() const { return document_; }
    QPrintPreviewWidget* PreviewWidget() const { return preview_; }
    // The printer the preview paints for and prints on.
    QPrinter& Printer() const { return *printer_; }

  protected:
    // Runs the print-to-file dialog modally; tests replace it to drive the dialog.
    virtual int RunPrintToFileDialog(TfmPrintToFile& dialog);

  private:
    void Paint(QPrinter* printer);

    TReportDocument document_;
    QPrinter* printer_;
    QPrintPreviewWidget* preview_;
    QLineEdit* edSearch_;
    int matchPage_ = -1;
    int matchText_ = -1;
};

}  // namespace tn::report

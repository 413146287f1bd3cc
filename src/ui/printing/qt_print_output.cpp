/*
 * Puts the PrintOutput interface onto a QPrinter. PrintPages either paints pages straight onto the
 * printer or, for PDF output, paints them into a memory buffer and writes the bytes with
 * ReplaceFile. SystemPrinters lets the user pick a printer or PDF file in Qt's print dialog and
 * keeps that QPrinter between prints. PdfFileOutput prints to a fixed A4 PDF file without a
 * dialog. ChoosePrinter is the step that sets orientation and printer before Sheet and PrintPages
 * are used.
 */
#include "ui/printing/qt_print_output.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <utility>

#include "core/base/atomic_file.h"
#include "core/base/file_error_text.h"
#include "ui/base/qt_text.h"
#include "ui/base/standard_dialog_help.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

namespace {

// The paper and resolution of a paged device, known before any painting begins.
PageDevice SheetOf(const QPagedPaintDevice& device, int resolution) {
    // fullRectPixels gives the whole paper in pixels at `resolution`: an A4 sheet at 600 dpi is
    // about 4961 by 7016 pixels.
    const QRect sheet = device.pageLayout().fullRectPixels(resolution);
    return {{sheet.width(), sheet.height()},
            static_cast<double>(device.logicalDpiX()),
            static_cast<double>(device.logicalDpiY())};
}

} // namespace

PageDevice QtPrinterOutput::Sheet() const {
    return SheetOf(printer_, printer_.resolution());
}

bool QtPrinterOutput::PrintPages(int pages,
                                 const std::function<void(Canvas&, const PageDevice&, int)>& drawPage,
                                 std::string& error) {
    // PDF output goes through memory so the file is written in one step.
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        return PrintToPdfFile(pages, drawPage, error);
    }
    // Full-page mode is set before Sheet so the page origin is the paper's corner, matching the
    // sheet size Sheet reports.
    printer_.setFullPage(true);
    const PageDevice device = Sheet();
    QPainter painter;
    if (!painter.begin(&printer_)) {
        error = "Der Drucker " + printer_.printerName().toStdString() + " kann nicht drucken.";
        return false;
    }
    // Every page after the first needs newPage; a failure there ends the painter before reporting.
    // With `pages` of zero or less, nothing is drawn and the result depends only on ending the
    // painter.
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !printer_.newPage()) {
            painter.end();
            error = "Der Druck konnte nicht abgeschlossen werden.";
            return false;
        }
        // Each page gets a fresh QtCanvas over the same painter.
        QtCanvas canvas(painter);
        drawPage(canvas, device, index);
    }
    if (!painter.end()) {
        error = "Der Druck konnte nicht abgeschlossen werden.";
        return false;
    }
    return true;
}

std::string QtPrinterOutput::PdfPath() const {
    return ToOsPath(printer_.outputFileName());
}

bool QtPrinterOutput::PrintToPdfFile(int pages,
                                     const std::function<void(Canvas&, const PageDevice&, int)>& drawPage,
                                     std::string& error) {
    // The path is fetched first so every error message can name it.
    const std::string path = PdfPath();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setCreator(printer_.creator());
        pdf.setTitle(printer_.docName());
        pdf.setResolution(printer_.resolution());
        QPageLayout page = printer_.pageLayout();
        // Full-page mode here matches setFullPage on the printer path, so both draw from the
        // paper's corner.
        page.setMode(QPageLayout::FullPageMode);
        pdf.setPageLayout(page);
        QPainter painter;
        if (!painter.begin(&pdf)) {
            error = "Die PDF-Datei " + path + " kann nicht geschrieben werden.";
            return false;
        }
        // The sheet is measured on the writer itself, with the resolution and page layout copied
        // from the printer.
        const PageDevice device = SheetOf(pdf, pdf.resolution());
        for (int index = 0; index < pages; ++index) {
            if (index > 0 && !pdf.newPage()) {
                painter.end();
                error = "Die PDF-Datei " + path + " kann nicht geschrieben werden.";
                return false;
            }
            QtCanvas canvas(painter);
            drawPage(canvas, device, index);
        }
        if (!painter.end()) {
            error = "Die PDF-Datei " + path + " kann nicht geschrieben werden.";
            return false;
        }
    }
    // ReplaceFile refuses a path that is one of InputFiles and reports write failures, which
    // FileWriteErrorText turns into the message.
    const FileWriteResult problem =
        ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    {.inputs = InputFiles()});
    if (problem) {
        error = FileWriteErrorText(*problem);
        return false;
    }
    return true;
}

SystemPrinters::SystemPrinters(QWidget* parent, std::function<void()> help)
    : QtPrinterOutput(QPrinter::HighResolution), parent_(parent), help_(std::move(help)) {
    // Without any installed printer, the dialog starts on PDF output to "Korvane.pdf" in the home
    // folder.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QDir::home().filePath(QStringLiteral("Korvane.pdf")));
    }
}

bool SystemPrinters::ChoosePrinter(PrinterChoice& choice) {
    // A remembered printer is chosen only if it is still installed; otherwise the printer's
    // current settings stay, such as PDF output.
    if (!choice.printer.empty() && QPrinterInfo::availablePrinterNames().contains(FromUtf8(choice.printer))) {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(FromUtf8(choice.printer));
    }
    printer_.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer_, parent_);
    // Page range and selection are turned off, so every print covers all its pages.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    AddHelpToStandardDialog(dialog, help_);
    // Cancel returns false and leaves `choice` unchanged.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // PDF output is remembered as an empty printer name, so the next print skips the first step
    // and keeps the printer's current settings.
    choice.printer =
        printer_.outputFormat() == QPrinter::NativeFormat ? printer_.printerName().toStdString() : "";
    choice.landscape = printer_.pageLayout().orientation() == QPageLayout::Landscape;
    return true;
}

PdfFileOutput::PdfFileOutput(std::string path, std::vector<std::string> inputs)
    : QtPrinterOutput(QPrinter::ScreenResolution), path_(std::move(path)), inputs_(std::move(inputs)) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(FromOsPath(path_));
    printer_.setPageSize(QPageSize(QPageSize::A4));
    // The resolution is set to 600 dpi after construction, replacing the one from screen mode.
    printer_.setResolution(600);
}

bool PdfFileOutput::ChoosePrinter(PrinterChoice& choice) {
    // There is no dialog: only the orientation is taken from `choice`, and the call always returns
    // true.
    printer_.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

} // namespace korvane

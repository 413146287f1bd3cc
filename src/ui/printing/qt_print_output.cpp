#include "ui/printing/qt_print_output.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "ui/base/qt_text.h"
#include "ui/base/standard_dialog_help.h"
#include "ui/view/qt_canvas.h"

namespace korvane {

// The printer reports its paper and resolution before any painting begins.
PageDevice QtPrinterOutput::Sheet() const {
    const QRect sheet = printer_.pageLayout().fullRectPixels(printer_.resolution());
    return {{sheet.width(), sheet.height()},
            static_cast<double>(printer_.logicalDpiX()),
            static_cast<double>(printer_.logicalDpiY())};
}

bool QtPrinterOutput::PrintDocument(const std::function<void(Canvas&, const PageDevice&)>& drawPage,
                                    std::string& error) {
    printer_.setFullPage(true);
    const PageDevice device = Sheet();
    QPainter painter;
    if (!painter.begin(&printer_)) {
        error =
            printer_.outputFormat() == QPrinter::PdfFormat
                ? "Die PDF-Datei " + ToOsPath(printer_.outputFileName()) + " kann nicht geschrieben werden."
                : "Der Drucker " + printer_.printerName().toStdString() + " kann nicht drucken.";
        return false;
    }
    {
        QtCanvas canvas(painter);
        drawPage(canvas, device);
    }
    if (!painter.end()) {
        error = "Der Druck konnte nicht abgeschlossen werden.";
        return false;
    }
    return true;
}

SystemPrinters::SystemPrinters(QWidget* parent, std::function<void()> help)
    : QtPrinterOutput(QPrinter::HighResolution), parent_(parent), help_(std::move(help)) {
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(QDir::home().filePath(QStringLiteral("Korvane.pdf")));
    }
}

bool SystemPrinters::ChoosePrinter(PrinterChoice& choice) {
    if (!choice.printer.empty() && QPrinterInfo::availablePrinterNames().contains(FromUtf8(choice.printer))) {
        printer_.setOutputFormat(QPrinter::NativeFormat);
        printer_.setPrinterName(FromUtf8(choice.printer));
    }
    printer_.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialog(&printer_, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    AddHelpToStandardDialog(dialog, help_);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    choice.printer =
        printer_.outputFormat() == QPrinter::NativeFormat ? printer_.printerName().toStdString() : "";
    choice.landscape = printer_.pageLayout().orientation() == QPageLayout::Landscape;
    return true;
}

PdfFileOutput::PdfFileOutput(const QString& path) : QtPrinterOutput(QPrinter::ScreenResolution) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setResolution(600);
}

bool PdfFileOutput::ChoosePrinter(PrinterChoice& choice) {
    printer_.setPageOrientation(choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

} // namespace korvane

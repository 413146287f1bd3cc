#pragma once

#include <QPrinter>
#include <QString>

#include <functional>

#include "core/printing/print_output.h"

class QWidget;

namespace korvane {

// Printing on a QPrinter: the page is the whole sheet from its corner (full page), drawn
// through a QtCanvas in the printer's device pixels.
class QtPrinterOutput : public PrintOutput {
public:
    PageDevice Sheet() const override;
    bool PrintDocument(const std::function<void(Canvas&, const PageDevice&)>& drawPage,
                       std::string& error) override;

protected:
    explicit QtPrinterOutput(QPrinter::PrinterMode mode) : printer_(mode) {}
    QPrinter printer_;
};

// The system's printers through its print dialog, which also offers printing to a PDF file;
// without any printer that is what it starts with. The printer and its settings stay from one
// print to the next.
class SystemPrinters final : public QtPrinterOutput {
public:
    // `help` opens the help page of printing from the print dialog's help button.
    SystemPrinters(QWidget* parent, std::function<void()> help);
    bool ChoosePrinter(PrinterChoice& choice) override;

private:
    QWidget* parent_;
    std::function<void()> help_;
};

// A PDF file of A4 pages at 600 dpi, with no dialog: for printing from the command line.
class PdfFileOutput final : public QtPrinterOutput {
public:
    explicit PdfFileOutput(const QString& path);
    bool ChoosePrinter(PrinterChoice& choice) override;
};

} // namespace korvane

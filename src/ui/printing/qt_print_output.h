#pragma once

#include <QPrinter>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "core/printing/print_output.h"

class QWidget;

namespace korvane {

// Printing on a QPrinter: the page is the whole sheet from its corner (full page), drawn
// through a QtCanvas in the printer's device pixels. A PDF file is drawn in memory with the
// printer's page and resolution and then written through AtomicFileWriter, so that a full
// disk is noticed and never leaves half a PDF file under its name.
class QtPrinterOutput : public PrintOutput {
public:
    PageDevice Sheet() const override;
    bool PrintPages(int pages, const std::function<void(Canvas&, const PageDevice&, int)>& drawPage,
                    std::string& error) override;

protected:
    explicit QtPrinterOutput(QPrinter::PrinterMode mode) : printer_(mode) {}
    // The PDF file to write (the operating system's bytes); the printer's own file name when
    // empty.
    virtual std::string PdfPath() const;
    // The files a PDF file must not replace.
    virtual std::vector<std::string> InputFiles() const { return {}; }

    QPrinter printer_;

private:
    bool PrintToPdfFile(int pages, const std::function<void(Canvas&, const PageDevice&, int)>& drawPage,
                        std::string& error);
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
// `path` holds the operating system's bytes; a path that is one of `inputs` is refused.
class PdfFileOutput final : public QtPrinterOutput {
public:
    explicit PdfFileOutput(std::string path, std::vector<std::string> inputs = {});
    bool ChoosePrinter(PrinterChoice& choice) override;

private:
    std::string PdfPath() const override { return path_; }
    std::vector<std::string> InputFiles() const override { return inputs_; }

    std::string path_;
    std::vector<std::string> inputs_;
};

} // namespace korvane

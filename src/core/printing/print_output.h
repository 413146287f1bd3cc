#pragma once

#include <functional>
#include <string>

#include "core/printing/page_geometry.h"
#include "core/view/canvas.h"

namespace korvane {

// The printer to print on, as the print dialog leaves it: its name (empty for the system's
// default or for a file) and the paper's orientation.
struct PrinterChoice {
    std::string printer;
    bool landscape = false;
};

// The platform's printers, and whatever else it can print on (a PDF file). The application
// implements it on the system's printers; tests record the page.
class PrintOutput {
public:
    virtual ~PrintOutput() = default;

    // Shows the print dialog with `choice` preselected; false when the user cancels. What the
    // user chose is left in `choice`.
    virtual bool ChoosePrinter(PrinterChoice& choice) = 0;
    // The sheet of the chosen printer, known before a document is begun, so that a page that
    // cannot be printed is refused without printing an empty one.
    virtual PageDevice Sheet() const = 0;
    // Prints one document of `pages` pages on the chosen printer: begins it, lets `drawPage`
    // draw each page (numbered from 0) on its canvas in device pixels (the device is the Sheet),
    // and ends it. False when the document could not be begun or finished; `error` then says
    // why, in German.
    virtual bool PrintPages(int pages, const std::function<void(Canvas&, const PageDevice&, int)>& drawPage,
                            std::string& error) = 0;

    // A document of one page.
    bool PrintDocument(const std::function<void(Canvas&, const PageDevice&)>& drawPage, std::string& error) {
        return PrintPages(
            1, [&drawPage](Canvas& canvas, const PageDevice& device, int) { drawPage(canvas, device); },
            error);
    }
};

} // namespace korvane

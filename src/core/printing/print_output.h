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
    // Prints one document of one page on the chosen printer: begins it, lets `drawPage` draw on
    // the page's canvas in device pixels, and ends it. False when the document could not be
    // begun or finished; `error` then says why, in German.
    virtual bool PrintDocument(const std::function<void(Canvas&, const PageDevice&)>& drawPage,
                               std::string& error) = 0;
};

} // namespace korvane

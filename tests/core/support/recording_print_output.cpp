/*
 * Plays the test printer's two calls. The print dialog records the choice it opened with and
 * answers from the public fields. Printing draws each page on a recording canvas and keeps only
 * the first page and the latest one.
 */
#include "support/recording_print_output.h"

namespace korvane::testing {

bool RecordingPrintOutput::ChoosePrinter(PrinterChoice& choice) {
    preselected.push_back(choice);
    if (cancelDialog) {
        return false;
    }
    choice.printer = printerPicked;
    choice.landscape = landscapePicked;
    return true;
}

bool RecordingPrintOutput::PrintPages(int pages,
                                      const std::function<void(Canvas&, const PageDevice&, int)>& drawPage,
                                      std::string& error) {
    // A set failure returns before anything is cleared, so the canvases keep the previous document
    // and it is not counted.
    if (!failure.empty()) {
        error = failure;
        return false;
    }
    page.Clear();
    lastPage.Clear();
    for (int index = 0; index < pages; ++index) {
        if (index > 0) {
            // Later pages reuse lastPage, so after the loop it holds only the final page; with one
            // page it stays empty.
            lastPage.Clear();
        }
        drawPage(index == 0 ? page : lastPage, device, index);
    }
    pagesPrinted = pages;
    ++documents;
    return true;
}

} // namespace korvane::testing

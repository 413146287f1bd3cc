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

bool RecordingPrintOutput::PrintDocument(const std::function<void(Canvas&, const PageDevice&)>& drawPage,
                                         std::string& error) {
    if (!failure.empty()) {
        error = failure;
        return false;
    }
    page.Clear();
    drawPage(page, device);
    ++documents;
    return true;
}

} // namespace korvane::testing

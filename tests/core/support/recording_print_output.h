#pragma once

#include <string>
#include <vector>

#include "core/printing/print_output.h"
#include "support/recording_canvas.h"

namespace korvane::testing {

// A printer for tests: an A4 sheet at 600 dpi whose page is drawn on a RecordingCanvas. The
// print dialog answers as told and keeps what it was shown preselected; a document can be
// made to fail.
class RecordingPrintOutput : public PrintOutput {
public:
    bool ChoosePrinter(PrinterChoice& choice) override;
    PageDevice Sheet() const override { return device; }
    bool PrintPages(int pages, const std::function<void(Canvas&, const PageDevice&, int)>& drawPage,
                    std::string& error) override;

    // What the next print dialogs answer: the printer picked, or Cancel.
    bool cancelDialog = false;
    std::string printerPicked = "Laserdrucker";
    bool landscapePicked = false;
    // With a text, documents fail with it.
    std::string failure;

    PageDevice device{{4961, 7016}, 600.0, 600.0};
    std::vector<PrinterChoice> preselected; // what each print dialog opened with
    int documents = 0;                      // documents printed
    RecordingCanvas page;                   // the first page
    RecordingCanvas lastPage;               // the last page of a document of several
    int pagesPrinted = 0;                   // pages of the last document
};

} // namespace korvane::testing

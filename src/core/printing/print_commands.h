#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/busy_indicator.h"
#include "core/base/clock.h"
#include "core/base/command_registry.h"
#include "core/base/locale_info.h"
#include "core/printing/print_choices.h"
#include "core/printing/print_host.h"
#include "core/printing/print_output.h"
#include "core/printing/print_page.h"
#include "core/printing/printing_dialogs.h"
#include "core/settings/settings_file.h"

namespace korvane {

// A print that nobody is asked about: the options stored in the settings, with the print area
// and the title given here.
struct UnattendedPrint {
    std::optional<PrintMode> mode;     // nothing: the print area stored
    std::optional<std::int32_t> scale; // for ToScale; nothing: the map's current scale
    std::string title;
    PageSpread pages = PageSpread::Auto; // to scale: all sheets the area needs, one, or along the track
};

// Printing the map: the command "&Drucken..." (and its toolbar button), the print of a dragged
// region, and a print straight to an output without dialogs. The printer chosen last is
// preselected in the next print dialog.
class PrintCommands {
public:
    PrintCommands(PrintHost& host, PrintingDialogs& dialogs, const SettingsFile& settings,
                  const LocaleInfo& locale, const Clock& clock, BusyIndicator& busy);

    void RegisterCommands(CommandRegistry& registry);

    // The print settings, the printer, the page. With `region` the view has just been zoomed
    // to a dragged rectangle, and that is what is printed.
    void PrintCommand(bool region);

    // Prints the map on `output` with the stored options as `request` amends them, without the
    // print settings; the output is asked for its printer as the print dialog would be.
    // Problems go to the message boxes. True when a page was printed.
    bool PrintUnattended(PrintOutput& output, const UnattendedPrint& request);

    const PrinterChoice& RememberedPrinter() const { return remembered_; }

private:
    // A scanned map without calibration cannot be printed: nothing says where its pixels are.
    bool MapNotCalibrated() const;
    PrintPageParameters PageParameters(const PrintableMap& map, const PrintChoices& choices,
                                       bool lineWidths) const;
    bool PrintOn(PrintOutput& output, const PrintChoices& choices, bool lineWidths);

    PrintHost& host_;
    PrintingDialogs& dialogs_;
    const SettingsFile& settings_;
    LocaleInfo locale_;
    const Clock& clock_;
    BusyIndicator& busy_;
    PrinterChoice remembered_;
};

} // namespace korvane

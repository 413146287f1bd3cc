#include "core/printing/print_commands.h"

#include <utility>

#include "core/base/command_numbers.h"
#include "core/base/program_info.h"
#include "core/base/rounding.h"
#include "core/base/short_date_text.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/printing/print_legend.h"
#include "core/printing/print_page.h"
#include "core/printing/print_settings_model.h"

namespace korvane {

namespace {

std::string ScaleBeyondThePageText(std::int32_t scale, const std::string& thousandsSeparator) {
    return "Im Maßstab " + LegendScaleText(scale, thousandsSeparator) +
           " liegt der Kartenausschnitt außerhalb dessen, was eine Seite fassen kann. Bitte eine größere "
           "Maßstabszahl wählen.";
}

// The scale number the map is shown at now.
double CurrentScale(const ViewState& view) {
    return view.ScaleAtZoom1 / view.ZoomFactor;
}

} // namespace

PrintCommands::PrintCommands(PrintHost& host, PrintingDialogs& dialogs, const SettingsFile& settings,
                             const LocaleInfo& locale, const Clock& clock, BusyIndicator& busy)
    : host_(host), dialogs_(dialogs), settings_(settings), locale_(locale), clock_(clock), busy_(busy) {}

void PrintCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdPrint, [this] { PrintCommand(false); });
}

void PrintCommands::PrintCommand(bool region) {
    if (host_.BitmapNamed()) {
        // "Bitmaps können nicht gedruckt werden!"
        ShowMessageCode(dialogs_, kMsgBitmapsNotPrintable);
        if (region) {
            host_.SwitchToMarkingTool();
        }
        return;
    }
    bool lineWidths = host_.ShowLineWidths();
    const ViewState& view = host_.MapToPrint().view;
    const PrintChoices choices =
        ShowPrintSettings(dialogs_, settings_, locale_, CurrentScale(view), region, lineWidths);
    if (choices.lineWidthChanged) {
        host_.SetShowLineWidths(lineWidths);
    }
    if (choices.mode == PrintMode::Cancelled) {
        return;
    }
    PrintOutput* output = dialogs_.Printer();
    if (output == nullptr) {
        // "Kein Drucker vorhanden!"
        ShowMessageCode(dialogs_, kMsgNoPrinter);
        return;
    }
    PrinterChoice choice = remembered_;
    choice.landscape = host_.PrintLandscape();
    if (!output->ChoosePrinter(choice)) {
        return;
    }
    remembered_ = choice;
    host_.SetPrintLandscape(choice.landscape);
    PrintOn(*output, choices, lineWidths);
}

bool PrintCommands::PrintUnattended(PrintOutput& output, const UnattendedPrint& request) {
    if (host_.BitmapNamed()) {
        ShowMessageCode(dialogs_, kMsgBitmapsNotPrintable);
        return false;
    }
    const PrintableMap map = host_.MapToPrint();
    if (map.view.ScaleState != kMapScaled) {
        dialogs_.ShowErrorText("Es ist keine Karte zum Drucken geladen.");
        return false;
    }
    const PrintOptions stored = settings_.LoadPrintOptions();
    PrintChoices choices;
    choices.mode = request.mode.value_or(static_cast<PrintMode>(stored.output));
    choices.title = request.title;
    choices.color = stored.color;
    choices.legend = stored.legend;
    choices.grid = stored.grid;
    choices.scale = request.scale.value_or(static_cast<std::int32_t>(RoundHalfEven(CurrentScale(map.view))));
    if (choices.mode == PrintMode::ToScale && choices.scale <= 0) {
        dialogs_.ShowErrorText("Der Maßstab muss eine ganze Zahl größer als 0 sein.");
        return false;
    }
    PrinterChoice choice{{}, host_.PrintLandscape()};
    if (!output.ChoosePrinter(choice)) {
        return false;
    }
    return PrintOn(output, choices, host_.ShowLineWidths());
}

bool PrintCommands::PrintOn(PrintOutput& output, const PrintChoices& choices, bool lineWidths) {
    const PrintableMap map = host_.MapToPrint();
    const bool toScale = choices.mode == PrintMode::ToScale;
    const PrintPageParameters parameters{
        .model = map.model,
        .view = map.view,
        .source = choices.mode == PrintMode::FitToPage ? PrintSource{{0, 0}, map.paintBox} : map.visible,
        .shown = {.TracksShown = map.TracksShown,
                  .WaypointsShown = map.WaypointsShown,
                  .LabelsShown = map.LabelsShown,
                  .TrackDotsHidden = map.TrackDotsHidden,
                  .color = choices.color,
                  .lineWidths = lineWidths},
        .datum = map.datum,
        .toScale = toScale ? std::optional(choices.scale) : std::nullopt,
        .legend = choices.legend,
        .grid = choices.grid,
        .legendTexts = {.programName = std::string(kProgramName),
                        .datum = map.datumText,
                        .scale = {},
                        .date = ShortDateText(DecodeDateTime(clock_.Now()), locale_),
                        .title = choices.title,
                        .footer = "Erstellt mit " + std::string(kApplicationTitle)},
        .thousandsSeparator = locale_.thousandsSeparator,
    };
    if (!FitsThePage(LayOutPage(output.Sheet(), parameters.view, parameters.source, parameters.toScale,
                                parameters.datum))) {
        dialogs_.ShowErrorText(ScaleBeyondThePageText(choices.scale, locale_.thousandsSeparator));
        return false;
    }
    const BusyScope busy(busy_);
    std::string error;
    const bool printed = output.PrintDocument(
        [&parameters](Canvas& canvas, const PageDevice& device) { PrintPage(canvas, device, parameters); },
        error);
    if (!printed) {
        dialogs_.ShowErrorText(error);
    }
    return printed;
}

} // namespace korvane

/*
 * Runs printing from the user's command or from an unattended request. Both paths refuse an
 * uncalibrated bitmap and then turn their choices into page parameters. They end in PrintOn, which
 * rereads the host's current map, refuses a layout that overflows the page or needs too many or no
 * sheets, and prints the planned sheets under a busy indicator. Only an interactively confirmed
 * printer choice is remembered.
 */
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

// The sheet the pages are counted on while no printer has been asked for its own.
constexpr PageDevice kA4At600Dpi{{4961, 7016}, 600.0, 600.0};

// The scale number the map is shown at now.
double CurrentScale(const ViewState& view) {
    // Doubling the zoom halves the scale number: 50000 at zoom 1 gives 25000 at zoom 2.
    return view.ScaleAtZoom1 / view.ZoomFactor;
}

} // namespace

PrintCommands::PrintCommands(PrintHost& host, PrintingDialogs& dialogs, const SettingsFile& settings,
                             const LocaleInfo& locale, const Clock& clock, BusyIndicator& busy)
    : host_(host), dialogs_(dialogs), settings_(settings), locale_(locale), clock_(clock), busy_(busy) {}

void PrintCommands::RegisterCommands(CommandRegistry& registry) {
    registry.On(kCmdPrint, [this] { PrintCommand(false); });
}

bool PrintCommands::MapNotCalibrated() const {
    // Only a named bitmap that is not in the scaled state is refused; with no bitmap named this is
    // always false.
    return host_.BitmapNamed() && host_.MapToPrint().view.ScaleState != kMapScaled;
}

void PrintCommands::PrintCommand(bool region) {
    if (MapNotCalibrated()) {
        // "Bitmaps können nicht gedruckt werden!"
        ShowMessageCode(dialogs_, kMsgBitmapsNotPrintable);
        if (region) {
            host_.SwitchToMarkingTool();
        }
        return;
    }
    // The page-count callback captures this value by copy, so counts shown during the dialog use
    // the setting as it stood when the dialog opened; the host is updated only when the dialog
    // reports a change.
    bool lineWidths = host_.ShowLineWidths();
    const PrintableMap map = host_.MapToPrint();
    // A default layout is enough here, because only whether the current track yields any offsets
    // matters, not where they land.
    PrintSituation situation{
        .mapOpen = map.bitmap.has_value(),
        .currentTrack = !CurrentTrackOffsets(map.model, PrintTransform(PageLayout{}, map.view)).empty(),
        .pageCount = [this, lineWidths](const PrintChoices& choices) {
            // Sheets are counted on the printer's own sheet once one exists, else on A4 at 600
            // dpi, and on the map as it is at the moment of asking.
            const PrintOutput* printer = dialogs_.Printer();
            const PageDevice sheet = printer != nullptr ? printer->Sheet() : kA4At600Dpi;
            const PrintableMap shown = host_.MapToPrint();
            return PlanPrintSheets(sheet, PageParameters(shown, choices, lineWidths), choices.pages).Count();
        }};
    const PrintChoices choices = ShowPrintSettings(dialogs_, settings_, locale_, CurrentScale(map.view),
                                                   region, lineWidths, situation);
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
    // The remembered choice is offered again, with the orientation taken from the host; only a
    // confirmed choice is stored, and its orientation is handed back.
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
    if (MapNotCalibrated()) {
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
    // A request without a mode takes the stored output number as a PrintMode, whose values match
    // the ones the settings file keeps.
    choices.mode = request.mode.value_or(static_cast<PrintMode>(stored.output));
    choices.title = request.title;
    choices.color = stored.color;
    choices.legend = stored.legend;
    choices.grid = stored.grid;
    choices.map = stored.map;
    choices.pages = request.pages;
    // Without a requested scale, the current one is rounded half to even: 24999.5 gives 25000 and
    // 24998.5 gives 24998.
    choices.scale = request.scale.value_or(static_cast<std::int32_t>(RoundHalfEven(CurrentScale(map.view))));
    if (choices.mode == PrintMode::ToScale && choices.scale <= 0) {
        dialogs_.ShowErrorText("Der Maßstab muss eine ganze Zahl größer als 0 sein.");
        return false;
    }
    if (choices.pages == PageSpread::AlongTrack && choices.mode != PrintMode::ToScale) {
        dialogs_.ShowErrorText("Entlang des Tracks wird nur im Maßstab gedruckt (--print-mode scale:N).");
        return false;
    }
    // Starts from an empty printer choice rather than the remembered one, and the result is not
    // stored.
    PrinterChoice choice{{}, host_.PrintLandscape()};
    if (!output.ChoosePrinter(choice)) {
        return false;
    }
    return PrintOn(output, choices, host_.ShowLineWidths());
}

PrintPageParameters PrintCommands::PageParameters(const PrintableMap& map, const PrintChoices& choices,
                                                  bool lineWidths) const {
    const bool toScale = choices.mode == PrintMode::ToScale;
    // FitToPage prints the whole paint box from its origin, and the other modes print the visible
    // part; the scale is passed only for ToScale, and the bitmap only when the map is chosen.
    return PrintPageParameters{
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
                        .footer = "Erstellt mit " + std::string(kApplicationTitle),
                        .sheet = {}},
        .thousandsSeparator = locale_.thousandsSeparator,
        .map = choices.map ? map.bitmap : std::nullopt,
    };
}

bool PrintCommands::PrintOn(PrintOutput& output, const PrintChoices& choices, bool lineWidths) {
    const PrintableMap map = host_.MapToPrint();
    const PrintPageParameters parameters = PageParameters(map, choices, lineWidths);
    const PageDevice sheet = output.Sheet();
    // The layout is tested before any planning, because a scale far beyond the map's own pushes
    // the printed area outside 32-bit pixel coordinates.
    if (!FitsThePage(
            LayOutPage(sheet, parameters.view, parameters.source, parameters.toScale, parameters.datum))) {
        dialogs_.ShowErrorText(ScaleBeyondThePageText(choices.scale, locale_.thousandsSeparator));
        return false;
    }
    const SheetPlan plan = PlanPrintSheets(sheet, parameters, choices.pages);
    if (plan.TooMany()) {
        dialogs_.ShowErrorText(
            "Der Ausschnitt braucht mehr als " + std::to_string(kMostSheets) +
            " Seiten. Bitte eine größere Maßstabszahl oder einen kleineren Ausschnitt wählen.");
        return false;
    }
    // An empty plan is reported as the current object having no track to print along.
    if (plan.sheets.empty()) {
        dialogs_.ShowErrorText("Das aktuelle Objekt hat keinen Track, an dem entlang gedruckt werden kann.");
        return false;
    }
    // The indicator stays on until the function returns, including while an error is shown.
    const BusyScope busy(busy_);
    std::string error;
    // Each page is drawn from the plan's sheet at the given index; parameters and plan are
    // captured by reference and outlive the call.
    const bool printed = output.PrintPages(
        plan.Count(),
        [&parameters, &plan](Canvas& canvas, const PageDevice& device, int index) {
            PrintSheet(canvas, device, parameters, plan, static_cast<std::size_t>(index));
        },
        error);
    if (!printed) {
        dialogs_.ShowErrorText(error);
    }
    return printed;
}

} // namespace korvane

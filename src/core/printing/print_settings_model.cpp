/*
 * Holds the state of the print settings dialog as plain data. Activate fills the check boxes,
 * radio buttons and scale text from the stored options; Click and SetText change them as the user
 * does; Ok checks the scale and the page count before fixing the choices that Choices hands back.
 * The chosen radio button also decides whether "Entlang des Tracks" may be ticked and which text
 * fields are enabled. ShowPrintSettings runs one dialog round around this model and, after OK,
 * writes the options, the line width flag and the scale list back to the settings file.
 */
#include "core/printing/print_settings_model.h"

#include "core/base/number_format.h"
#include "core/base/utf8_prefix.h"
#include "core/messages/message_box.h"
#include "core/printing/print_sheets.h"
#include "core/printing/printing_dialogs.h"

namespace korvane {

namespace {

constexpr std::string_view kActivationPattern = "###,###,###,###";
constexpr std::string_view kScalePattern = "#,###,###,###";

// The four radio buttons in enum order; IsRadio relies on them being the last four values, from
// VollBild1 on.
constexpr std::array<PrintSettingsControl, 4> kRadios = {
    PrintSettingsControl::VollBild1, PrintSettingsControl::Ausschnitt1, PrintSettingsControl::Im_Masstab1,
    PrintSettingsControl::Bereichd};

} // namespace

std::string_view PrintSettingsModel::ControlText(PrintSettingsControl control) {
    switch (control) {
    case PrintSettingsControl::Netz1:
        return "Netz";
    case PrintSettingsControl::StatusZeile1:
        return "Legende";
    case PrintSettingsControl::Farbe1:
        return "Farbe";
    case PrintSettingsControl::Linienbreite:
        return "Linienbreite";
    case PrintSettingsControl::KarteDrucken:
        return "Karte drucken";
    case PrintSettingsControl::EntlangTrack:
        return "Entlang des Tracks";
    case PrintSettingsControl::VollBild1:
        return "Anpassen";
    case PrintSettingsControl::Ausschnitt1:
        return "Bildschirm";
    case PrintSettingsControl::Im_Masstab1:
        return "Im Maßstab";
    case PrintSettingsControl::Bereichd:
        return "Bereichdrucken";
    }
    // Reached only for a value outside the enumerators, which yields an empty text.
    return {};
}

PrintSettingsModel::PrintSettingsModel(TScaleIO& scales, const LocaleInfo& locale)
    : scales_(scales), scaleLocale_(locale) {
    // Number texts of Korvane always take "." as decimal point, so a scale with a "." in it is
    // refused unless "." is the thousands separator, which is left out first.
    scaleLocale_.decimalSeparator.assign(1, '.');
}

void PrintSettingsModel::Activate(const PrintOptions& stored, double mapScale, bool region, bool lineWidths,
                                  PrintSituation situation) {
    // Every control starts unchecked and enabled and the choices empty, so nothing of an earlier
    // opening or OK is carried over; "Entlang des Tracks" always opens unticked.
    choices_ = {};
    controls_ = {};
    situation_ = std::move(situation);
    // The map box keeps its stored tick only while a map is open, and can be changed only then.
    At(PrintSettingsControl::KarteDrucken) = {stored.map && situation_.mapOpen, situation_.mapOpen};
    At(PrintSettingsControl::Netz1).checked = stored.grid;
    At(PrintSettingsControl::StatusZeile1).checked = stored.legend;
    At(PrintSettingsControl::Farbe1).checked = stored.color;
    At(PrintSettingsControl::Linienbreite).checked = lineWidths;
    for (const PrintSettingsControl radio : kRadios) {
        // With `region` only Bereichd is enabled; without it the other three are, so each radio
        // chosen below is an enabled one, though Choose itself does not look at enabled.
        At(radio).enabled = (radio == PrintSettingsControl::Bereichd) == region;
    }
    // stored.output holds the PrintMode number saved by ShowPrintSettings: 2 chooses "Bildschirm",
    // 3 "Im Maßstab", any other value "Anpassen".
    if (region) {
        Choose(PrintSettingsControl::Bereichd);
    } else if (stored.output == 2) {
        Choose(PrintSettingsControl::Ausschnitt1);
    } else if (stored.output == 3) {
        Choose(PrintSettingsControl::Im_Masstab1);
    } else {
        Choose(PrintSettingsControl::VollBild1);
    }
    FillScaleItems();
    // The box opens on the map's scale with the wider activation pattern, and this text is what an
    // invalid entry falls back to.
    scaleText_ = FormatPattern(mapScale, kActivationPattern, scaleLocale_.thousandsSeparator);
    lastValidScaleText_ = scaleText_;
    scaleBoxFocused_ = false;
}

bool PrintSettingsModel::IsRadio(PrintSettingsControl control) {
    // Depends on enum order: every value from VollBild1 on is a radio button.
    return Index(control) >= Index(PrintSettingsControl::VollBild1);
}

void PrintSettingsModel::Choose(PrintSettingsControl radio) {
    for (const PrintSettingsControl each : kRadios) {
        At(each).checked = each == radio;
    }
    // Sheets along a track are sheets at a scale.
    Control& alongTrack = At(PrintSettingsControl::EntlangTrack);
    // Choosing "Im Maßstab" enables the box only when the current object has a track, but never
    // ticks it; any other radio disables and unticks it.
    alongTrack.enabled = radio == PrintSettingsControl::Im_Masstab1 && situation_.currentTrack;
    alongTrack.checked = alongTrack.checked && alongTrack.enabled;
}

void PrintSettingsModel::Click(PrintSettingsControl control) {
    if (!At(control).enabled) {
        return;
    }
    if (IsRadio(control)) {
        // A click on the radio already chosen leaves it chosen; radios never toggle off.
        Choose(control);
    } else {
        At(control).checked = !At(control).checked;
    }
}

void PrintSettingsModel::SetText(PrintSettingsField field, std::string text) {
    if (field == PrintSettingsField::Title) {
        // The title is cut to at most kTitleCapacity characters; the scale text is kept as typed
        // and checked only when parsed.
        title_ = Utf8Prefix(text, kTitleCapacity);
    } else {
        scaleText_ = std::move(text);
    }
}

const std::string& PrintSettingsModel::Text(PrintSettingsField field) const {
    return field == PrintSettingsField::Title ? title_ : scaleText_;
}

// The title belongs to the legend; a scale is only asked for when printing to scale.
bool PrintSettingsModel::Enabled(PrintSettingsField field) const {
    return field == PrintSettingsField::Title ? Checked(PrintSettingsControl::StatusZeile1)
                                              : Checked(PrintSettingsControl::Im_Masstab1);
}

PrintMode PrintSettingsModel::ChosenMode() const {
    if (Checked(PrintSettingsControl::VollBild1)) {
        return PrintMode::FitToPage;
    }
    if (Checked(PrintSettingsControl::Im_Masstab1)) {
        return PrintMode::ToScale;
    }
    // "Bildschirm", and a region, which is the screen's area after the view was zoomed to it.
    return PrintMode::ScreenArea;
}

std::optional<std::int32_t> PrintSettingsModel::ParsedScale() const {
    return ParseScaleText(scaleText_, scaleLocale_);
}

// Rebuilt whenever the list may have changed, in the list pattern with the platform's thousands
// separator.
void PrintSettingsModel::FillScaleItems() {
    scaleItems_.clear();
    for (const TScaleIO::Entry& entry : scales_.Entries()) {
        scaleItems_.push_back(FormatPattern(entry.Value, kScalePattern, scaleLocale_.thousandsSeparator));
    }
}

PrintChoices PrintSettingsModel::ChoicesNow(std::int32_t scale) const {
    PrintChoices choices;
    choices.mode = ChosenMode();
    choices.title = title_;
    choices.color = Checked(PrintSettingsControl::Farbe1);
    choices.legend = Checked(PrintSettingsControl::StatusZeile1);
    choices.grid = Checked(PrintSettingsControl::Netz1);
    choices.map = Checked(PrintSettingsControl::KarteDrucken);
    // Only the ticked along-track box gives AlongTrack; otherwise the spread is Auto.
    choices.pages = Checked(PrintSettingsControl::EntlangTrack) ? PageSpread::AlongTrack : PageSpread::Auto;
    choices.scale = scale;
    return choices;
}

std::optional<int> PrintSettingsModel::PageCount() const {
    const auto scale = ParsedScale();
    // No count without a number in the scale box or without a page counter in the situation, so
    // PageCountText then shows nothing.
    if (!scale || !situation_.pageCount) {
        return std::nullopt;
    }
    return situation_.pageCount(ChoicesNow(*scale));
}

std::string PrintSettingsModel::PageCountText() const {
    const std::optional<int> pages = PageCount();
    if (!pages) {
        return {};
    }
    // Above kMostSheets the exact count is not shown; exactly one page takes the singular "Seite".
    if (*pages > kMostSheets) {
        return "mehr als " + std::to_string(kMostSheets) + " Seiten";
    }
    return *pages == 1 ? "1 Seite" : std::to_string(*pages) + " Seiten";
}

bool PrintSettingsModel::Ok(MessageBoxes& dialogs) {
    // Enter in the scale box: the typed scale is reformatted, becomes the last valid text and is
    // added to the scale list, which is refilled, before OK goes on; an invalid one restores the
    // last valid text and keeps the dialog open.
    if (scaleBoxFocused_) {
        const auto typed = ParsedScale();
        if (!typed) {
            scaleText_ = lastValidScaleText_;
            return false;
        }
        scaleText_ = FormatPattern(*typed, kScalePattern, scaleLocale_.thousandsSeparator);
        lastValidScaleText_ = scaleText_;
        scales_.UseScale(*typed);
        FillScaleItems();
    }
    // Parsed again also without the focus, so a text typed without Enter is checked here and, if
    // invalid, replaced by the last valid one.
    const auto scale = ParsedScale();
    if (!scale) {
        scaleText_ = lastValidScaleText_;
        return false;
    }
    const std::optional<int> pages = PageCount();
    // A print of too many pages is refused when it starts, with no question before.
    if (pages && *pages > kPagesPrintedUnasked && *pages <= kMostSheets) {
        const std::string count = std::to_string(*pages);
        const MessageBoxRequest question{kErrorTextCode,
                                         "Der Ausschnitt braucht " + count + " Seiten. Wirklich alle " +
                                             count + " Seiten drucken?",
                                         MessageIcon::Question, MessageButtons::YesNo};
        if (dialogs.ShowMessageBox(question) != kButtonYes) {
            return false;
        }
    }
    // The scale is recorded in the scale list only now that the dialog closes, and choices_
    // carries it.
    scales_.UseScale(*scale);
    choices_ = ChoicesNow(*scale);
    return true;
}

void PrintSettingsModel::Cancel() {
    // Drops anything an earlier OK set, back to default choices.
    choices_ = {};
}

PrintChoices ShowPrintSettings(PrintingDialogs& dialogs, const SettingsFile& settings,
                               const LocaleInfo& locale, double mapScale, bool region, bool& lineWidths,
                               const PrintSituation& situation) {
    // The scale list lives in this function; the model holds a reference to it and both end here,
    // so the model never outlives it.
    TScaleIO scales(settings.Path(), locale);
    PrintSettingsModel model(scales, locale);
    model.Activate(settings.LoadPrintOptions(), mapScale, region, lineWidths, situation);
    dialogs.RunPrintSettingsDialog(model);
    PrintChoices choices = model.Choices();
    // After Cancel nothing is saved and `lineWidths` stays as it was.
    if (choices.mode == PrintMode::Cancelled) {
        return choices;
    }
    // Compared before `lineWidths` is overwritten, so the caller learns whether "Linienbreite"
    // changed.
    choices.lineWidthChanged = model.LineWidths() != lineWidths;
    lineWidths = model.LineWidths();
    PrintOptions stored;
    stored.grid = choices.grid;
    stored.legend = choices.legend;
    stored.color = choices.color;
    // With no map open the box could not be changed: what was stored stays.
    stored.map = situation.mapOpen ? choices.map : settings.LoadPrintOptions().map;
    // Stored as its number, which Activate maps back to a radio button at the next opening.
    stored.output = static_cast<int>(choices.mode);
    settings.SavePrintOptions(stored, lineWidths);
    scales.Save(settings);
    return choices;
}

} // namespace korvane

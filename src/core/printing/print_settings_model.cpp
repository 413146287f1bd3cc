#include "core/printing/print_settings_model.h"

#include "core/base/number_format.h"
#include "core/base/utf8_prefix.h"
#include "core/printing/printing_dialogs.h"

namespace korvane {

namespace {

constexpr std::string_view kActivationPattern = "###,###,###,###";
constexpr std::string_view kScalePattern = "#,###,###,###";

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
    case PrintSettingsControl::VollBild1:
        return "Anpassen";
    case PrintSettingsControl::Ausschnitt1:
        return "Bildschirm";
    case PrintSettingsControl::Im_Masstab1:
        return "Im Maßstab";
    case PrintSettingsControl::Bereichd:
        return "Bereichdrucken";
    }
    return {};
}

PrintSettingsModel::PrintSettingsModel(TScaleIO& scales, const LocaleInfo& locale)
    : scales_(scales), scaleLocale_(locale) {
    // Number texts of Korvane always take "." as decimal point, so a scale with a "." in it is
    // refused unless "." is the thousands separator, which is left out first.
    scaleLocale_.decimalSeparator.assign(1, '.');
}

void PrintSettingsModel::Activate(const PrintOptions& stored, double mapScale, bool region, bool lineWidths) {
    choices_ = {};
    controls_ = {};
    At(PrintSettingsControl::Netz1).checked = stored.grid;
    At(PrintSettingsControl::StatusZeile1).checked = stored.legend;
    At(PrintSettingsControl::Farbe1).checked = stored.color;
    At(PrintSettingsControl::Linienbreite).checked = lineWidths;
    for (const PrintSettingsControl radio : kRadios) {
        At(radio).enabled = (radio == PrintSettingsControl::Bereichd) == region;
    }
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
    scaleText_ = FormatPattern(mapScale, kActivationPattern, scaleLocale_.thousandsSeparator);
    lastValidScaleText_ = scaleText_;
    scaleBoxFocused_ = false;
}

bool PrintSettingsModel::IsRadio(PrintSettingsControl control) {
    return Index(control) >= Index(PrintSettingsControl::VollBild1);
}

void PrintSettingsModel::Choose(PrintSettingsControl radio) {
    for (const PrintSettingsControl each : kRadios) {
        At(each).checked = each == radio;
    }
}

void PrintSettingsModel::Click(PrintSettingsControl control) {
    if (!At(control).enabled) {
        return;
    }
    if (IsRadio(control)) {
        Choose(control);
    } else {
        At(control).checked = !At(control).checked;
    }
}

void PrintSettingsModel::SetText(PrintSettingsField field, std::string text) {
    if (field == PrintSettingsField::Title) {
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

void PrintSettingsModel::FillScaleItems() {
    scaleItems_.clear();
    for (const TScaleIO::Entry& entry : scales_.Entries()) {
        scaleItems_.push_back(FormatPattern(entry.Value, kScalePattern, scaleLocale_.thousandsSeparator));
    }
}

bool PrintSettingsModel::Ok(MessageBoxes& /*dialogs*/) {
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
    const auto scale = ParsedScale();
    if (!scale) {
        scaleText_ = lastValidScaleText_;
        return false;
    }
    scales_.UseScale(*scale);
    choices_.mode = ChosenMode();
    choices_.title = title_;
    choices_.color = Checked(PrintSettingsControl::Farbe1);
    choices_.legend = Checked(PrintSettingsControl::StatusZeile1);
    choices_.grid = Checked(PrintSettingsControl::Netz1);
    choices_.scale = *scale;
    return true;
}

void PrintSettingsModel::Cancel() {
    choices_ = {};
}

PrintChoices ShowPrintSettings(PrintingDialogs& dialogs, const SettingsFile& settings,
                               const LocaleInfo& locale, double mapScale, bool region, bool& lineWidths) {
    TScaleIO scales(settings.Path(), locale);
    PrintSettingsModel model(scales, locale);
    model.Activate(settings.LoadPrintOptions(), mapScale, region, lineWidths);
    dialogs.RunPrintSettingsDialog(model);
    PrintChoices choices = model.Choices();
    if (choices.mode == PrintMode::Cancelled) {
        return choices;
    }
    choices.lineWidthChanged = model.LineWidths() != lineWidths;
    lineWidths = model.LineWidths();
    PrintOptions stored;
    stored.grid = choices.grid;
    stored.legend = choices.legend;
    stored.color = choices.color;
    stored.output = static_cast<int>(choices.mode);
    settings.SavePrintOptions(stored, lineWidths);
    scales.Save(settings);
    return choices;
}

} // namespace korvane

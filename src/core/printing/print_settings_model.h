#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/locale_info.h"
#include "core/calibration/scale_io.h"
#include "core/printing/print_choices.h"
#include "core/settings/settings_file.h"

namespace korvane {

class MessageBoxes;
class PrintingDialogs;

// The check boxes and radio buttons of the print settings: a click toggles a check box and
// chooses a radio button, when it is enabled.
enum class PrintSettingsControl {
    Netz1,        // "Netz": the coordinate grid
    StatusZeile1, // "Legende": the legend row, with the title
    Farbe1,       // "Farbe": tracks and labels in their colours
    Linienbreite, // "Linienbreite": lines as wide as their styles say, on screen too
    KarteDrucken, // "Karte drucken": the scanned map under the points
    EntlangTrack, // "Entlang des Tracks": to scale, only the sheets the current track passes
    VollBild1,    // "Anpassen"
    Ausschnitt1,  // "Bildschirm"
    Im_Masstab1,  // "Im Maßstab"
    Bereichd,     // "Bereichdrucken"
};
inline constexpr int kPrintSettingsControlCount = 10;

// The two texts: the title (Edit1) and the scale box (Masstab1, an editable list).
enum class PrintSettingsField { Title, Scale };

// What the print settings know of the map: whether a calibrated scanned map is open, whether
// the current object has a track, and how many pages a choice takes on the printer.
struct PrintSituation {
    bool mapOpen = false;
    bool currentTrack = false;
    std::function<int(const PrintChoices&)> pageCount;
};

// A print of more pages than this is asked about before it starts.
inline constexpr int kPagesPrintedUnasked = 4;

// The rules of the print settings dialog "Druckereinstellung" (TBtnDruckeraus): what it shows
// when it opens, which controls are enabled, what OK accepts and what it hands back.
class PrintSettingsModel {
public:
    static constexpr std::string_view kCaption = "Druckereinstellung";
    static constexpr std::string_view kTitleLabel = "Titel:";
    static constexpr std::string_view kGroupCaption = "Fenster";
    static constexpr int kHelpContext = 109;
    static constexpr std::size_t kTitleCapacity = 255; // characters
    static std::string_view ControlText(PrintSettingsControl control);

    // The scale list comes from `scales`, which must outlive the model.
    PrintSettingsModel(TScaleIO& scales, const LocaleInfo& locale);

    // Opening: the check boxes and the print area from the stored options and the line width
    // flag; with `region` only "Bereichdrucken" can be chosen, without it everything else; the
    // scale box shows `mapScale` with thousands separators, which becomes the last valid text.
    // "Karte drucken" can be chosen only with a map open, "Entlang des Tracks" only to scale with
    // a current track.
    void Activate(const PrintOptions& stored, double mapScale, bool region, bool lineWidths,
                  PrintSituation situation = {});

    void Click(PrintSettingsControl control);
    void SetText(PrintSettingsField field, std::string text);
    // Whether the scale box holds the focus when OK is pressed (Enter in the box).
    void SetScaleBoxFocused(bool focused) { scaleBoxFocused_ = focused; }

    // True when the dialog closes. A scale text that is not a whole number above 0 keeps it
    // open, with the last valid text back in the box; so does a No to the question whether a
    // print of more than four pages is wanted.
    bool Ok(MessageBoxes& dialogs);
    void Cancel();

    bool Checked(PrintSettingsControl control) const { return At(control).checked; }
    bool Enabled(PrintSettingsControl control) const { return At(control).enabled; }
    const std::string& Text(PrintSettingsField field) const;
    bool Enabled(PrintSettingsField field) const;
    const std::vector<std::string>& ScaleItems() const { return scaleItems_; }
    // How many pages the choice as it stands takes: "1 Seite", "6 Seiten"; empty while the scale
    // is no number or nobody can count the pages.
    std::string PageCountText() const;

    // After OK: the choices and the new state of "Linienbreite"; mode Cancelled otherwise.
    const PrintChoices& Choices() const { return choices_; }
    bool LineWidths() const { return Checked(PrintSettingsControl::Linienbreite); }

private:
    struct Control {
        bool checked = false;
        bool enabled = true;
    };
    static std::size_t Index(PrintSettingsControl control) { return static_cast<std::size_t>(control); }
    Control& At(PrintSettingsControl control) { return controls_[Index(control)]; }
    const Control& At(PrintSettingsControl control) const { return controls_[Index(control)]; }
    static bool IsRadio(PrintSettingsControl control);
    void Choose(PrintSettingsControl radio);
    PrintMode ChosenMode() const;
    PrintChoices ChoicesNow(std::int32_t scale) const;
    std::optional<int> PageCount() const;
    std::optional<std::int32_t> ParsedScale() const;
    void FillScaleItems();

    TScaleIO& scales_;
    LocaleInfo scaleLocale_; // the platform's thousands separator, "." as decimal separator
    std::array<Control, kPrintSettingsControlCount> controls_{};
    std::string title_;
    std::string scaleText_;
    std::string lastValidScaleText_;
    std::vector<std::string> scaleItems_;
    bool scaleBoxFocused_ = false;
    PrintSituation situation_;
    PrintChoices choices_;
};

// Shows the print settings for a map at `mapScale`. "Karte drucken" is stored only while a map
// is open. After OK the choices are written to the
// settings file (section PRINTING, and SYSTEM LINEWIDTH) with the scale list, and `lineWidths`
// takes the state of "Linienbreite"; after Cancel nothing is written and the mode is Cancelled.
PrintChoices ShowPrintSettings(PrintingDialogs& dialogs, const SettingsFile& settings,
                               const LocaleInfo& locale, double mapScale, bool region, bool& lineWidths,
                               const PrintSituation& situation = {});

} // namespace korvane

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/messages/message_box.h"
#include "core/model/map_styles.h"

namespace korvane {

class ColourDialogModel;
class StyleDialogModel;

// A label font as the font dialog shows and returns it.
struct FontChoice {
    std::string name;
    int size = 8;           // points
    std::uint8_t style = 0; // FontStyleBits
    TColor color = 0;
    friend bool operator==(const FontChoice&, const FontChoice&) = default;
};

// The dialog windows of the style dialogs, and the platform's font and colour dialogs they
// open. Where nobody can answer a window (a command-line run), it is not shown: the windows are
// closed at once and the platform dialogs cancelled, unless overridden.
class ControlsDialogs : public virtual MessageBoxes {
public:
    virtual void RunStyleDialog(StyleDialogModel& model);       // "Track und Waypoint Einstellungen"
    virtual void RunLineColourDialog(ColourDialogModel& model); // "Farbe und Linienbreite auswählen"
    // The chosen font and colour after OK, nothing after Cancel.
    virtual std::optional<FontChoice> ShowFontDialog(const FontChoice& initial);
    // The platform's standard colour dialog ("Andere Farben"): any colour, starting from
    // `initial`; nothing after Cancel.
    virtual std::optional<TColor> ShowStandardColourDialog(TColor initial);
};

} // namespace korvane

#pragma once

#include <string_view>

#include "core/model/map_object.h"

namespace korvane {

class ControlsDialogs;
class MessageBoxes;

// The rules of the colour and line width dialog "Farbe und Linienbreite auswählen" (TBtnFarben):
// a track colour from the colour grid (foreground only) or from the platform's colour dialog,
// and a line width in tenths of a point.
class ColourDialogModel {
public:
    static constexpr std::string_view kCaption = "Farbe und Linienbreite auswählen";
    static constexpr std::string_view kColoursGroup = "Farben";
    static constexpr std::string_view kOtherColours = "Andere Farben";
    static constexpr std::string_view kWidthGroup = "Linienbreite";
    static constexpr std::string_view kWidthUnit = "1/10 Punkt";
    static constexpr int kHelpContext = 407;
    static constexpr int kMinWidth = 0;
    static constexpr int kMaxWidth = 100;

    // Opening: the object's width, and its colour as the chosen one. When the colour is one of
    // the grid's, that cell becomes the grid's foreground; otherwise the grid stays on black,
    // and the object's own colour stays chosen until the user picks another, so OK without a
    // choice keeps it.
    void Activate(const TMapObject& object);

    // The grid's foreground cell changed.
    void GridChanged(int cell);
    // "Andere Farben": the platform's colour dialog, starting from the object's colour.
    void OtherColours(ControlsDialogs& dialogs);
    void SetWidth(int width);

    bool Ok(MessageBoxes& dialogs);
    void Cancel() { result_ = false; }

    int GridForeground() const { return gridForeground_; }
    TColor Colour() const { return colour_; }
    int Width() const { return width_; }
    bool Result() const { return result_; }

private:
    TColor lineColor_ = 0;
    TColor colour_ = 0;
    int gridForeground_ = 0;
    int width_ = 10;
    bool result_ = false;
};

// Lets the user choose the object's track colour and width; true after OK, with both stored in
// the object.
bool RunLineColourDialog(ControlsDialogs& dialogs, TMapObject& object);

} // namespace korvane

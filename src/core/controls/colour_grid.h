#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/model/map_styles.h"
#include "core/view/canvas.h"

namespace korvane {

// How the 16 cells stand: columns × rows.
enum class TGridOrdering : std::uint8_t { go16x1 = 0, go8x2 = 1, go4x4 = 2, go2x8 = 3, go1x16 = 4 };

enum class GridButton : std::uint8_t { Left, Right };
enum class GridKey : std::uint8_t { Left, Right, Up, Down, Home, End, Space };

// The colour grid TFarbPa: the 16 standard colours, from which the left mouse button picks a
// foreground ("VG") and the right one a background colour ("HG"). The control on the screen
// shows what this decides and passes the mouse and the keys in; every call that changes the
// foreground or background index says so, and the control then fires OnChange.
class ColourGrid {
public:
    static constexpr int kCellCount = 16;
    static constexpr std::string_view kForegroundMarker = "VG";
    static constexpr std::string_view kBackgroundMarker = "HG";
    static constexpr std::string_view kBothMarker = "VH";

    // The colour of cell `index`: the default palette without its four extra system colours.
    static TColor CellColor(int index);
    // Black or white, whichever stands out on `cell`: each channel above 127 gives 0, else 255.
    static TColor MarkerColor(TColor cell);

    // The control's client size; the cells take whole pixels of it, and the control then takes
    // exactly the cells' size (ControlSize).
    void SetClientSize(PixelSize size);
    void SetGridOrdering(TGridOrdering ordering);
    TGridOrdering GridOrdering() const { return ordering_; }
    int Columns() const { return kCellCount >> static_cast<int>(ordering_); }
    int Rows() const { return 1 << static_cast<int>(ordering_); }
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }
    PixelSize ControlSize() const { return {Columns() * cellWidth_, Rows() * cellHeight_}; }
    PixelRect CellRect(int index) const;
    std::optional<int> CellAt(PixelPoint point) const;

    // The property setters answer true when the index changed (OnChange).
    bool SetForegroundIndex(int index);
    bool SetBackgroundIndex(int index);
    int ForegroundIndex() const { return foreground_; }
    int BackgroundIndex() const { return background_; }
    void SetForegroundEnabled(bool enabled) { foregroundEnabled_ = enabled; }
    void SetBackgroundEnabled(bool enabled) { backgroundEnabled_ = enabled; }
    bool ForegroundEnabled() const { return foregroundEnabled_; }
    bool BackgroundEnabled() const { return backgroundEnabled_; }
    void SetClickEnablesColor(bool enables) { clickEnablesColor_ = enables; }
    bool ClickEnablesColor() const { return clickEnablesColor_; }
    void SetSelection(int index);
    int Selection() const { return selection_; }
    void SetCtl3D(bool ctl3D) { ctl3D_ = ctl3D; }
    bool Ctl3D() const { return ctl3D_; }

    // A press picks the cell under the mouse for the button's kind, while that kind is enabled
    // (with ClickEnablesColor a press enables it first); the cell becomes the selection. Moving
    // with the button held goes on picking. True when an index changed.
    bool MouseDown(GridButton button, PixelPoint point);
    bool MouseMove(PixelPoint point);
    void MouseUp() { held_.reset(); }

    // Arrows, Home, End and Space move the selection, wrapping round at the ends.
    void KeyDown(GridKey key);
    // "F"/"f" makes the selected cell the foreground, "B"/"b" the background; either also
    // counts as a click.
    struct KeyOutcome {
        bool changed = false;
        bool clicked = false;
    };
    KeyOutcome KeyPress(char key);

    struct Marker {
        int cell;
        std::string_view text;
    };
    // "VG" in the foreground cell and "HG" in the background cell, or "VH" when both are the
    // same cell; a disabled kind shows none.
    std::vector<Marker> Markers() const;

    // Paints the grid: each cell filled with its colour (in a sunken frame with Ctl3D), the
    // selected cell outlined in its marker colour (dotted while the control has the focus), the
    // markers centred in their cells in `font` and their marker colour.
    void Paint(Canvas& canvas, bool focused, const FontSpec& font) const;

private:
    bool Pick(GridButton button, int cell);
    void PaintCell(Canvas& canvas, int index) const;
    void PaintSelection(Canvas& canvas, bool focused) const;

    TGridOrdering ordering_ = TGridOrdering::go4x4;
    PixelSize client_{100, 100};
    int cellWidth_ = 25;
    int cellHeight_ = 25;
    int foreground_ = 0;
    int background_ = 0;
    bool foregroundEnabled_ = true;
    bool backgroundEnabled_ = true;
    bool clickEnablesColor_ = false;
    int selection_ = 0;
    bool ctl3D_ = true;
    std::optional<GridButton> held_;
};

} // namespace korvane

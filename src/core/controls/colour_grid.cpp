/*
 * Lays out a grid of system palette colours, maps mouse and keyboard input onto cells, and paints
 * the cells together with a selection frame and the foreground and background markers.
 * SetClientSize sets the cell size that CellRect and CellAt both depend on, so it must run before
 * the grid is hit-tested or painted. A mouse press records its button in held_, and later moves
 * pick cells with that same button. Picking goes through Pick, which honours the enabled flags and
 * reports whether a colour index actually changed. Paint draws all cells first, then the selection
 * frame, then the markers on top.
 */
#include "core/controls/colour_grid.h"

#include <algorithm>

namespace korvane {

namespace {

constexpr TColor kShadow = RgbColor(128, 128, 128);
constexpr TColor kHighlight = RgbColor(255, 255, 255);

int Wrapped(int index) {
    // Wraps the index into range even when it is negative: −1 becomes kCellCount − 1, and
    // kCellCount becomes 0.
    return ((index % ColourGrid::kCellCount) + ColourGrid::kCellCount) % ColourGrid::kCellCount;
}

bool IsCell(int index) {
    return index >= 0 && index < ColourGrid::kCellCount;
}

} // namespace

TColor ColourGrid::CellColor(int index) {
    // Cells 0 to 7 use palette entries 0 to 7; from cell 8 on, the palette index is shifted by 4,
    // so cell 8 uses entry 12.
    return SystemPaletteColor(index <= 7 ? index : index + 4);
}

TColor ColourGrid::MarkerColor(TColor cell) {
    TColor marker = 0;
    // Each of the three colour bytes becomes 255 when it is at most 127 and 0 otherwise. For
    // example, 0x00804000 gives 0x0000FFFF, a colour set against the cell's own.
    for (unsigned shift = 0; shift <= 16; shift += 8) {
        if (((cell >> shift) & 0xFFU) <= 127) {
            marker |= 0xFFU << shift;
        }
    }
    return marker;
}

void ColourGrid::SetClientSize(PixelSize size) {
    client_ = size;
    // Every cell keeps at least one pixel, so a point always has a cell to fall in.
    cellWidth_ = std::max(size.width / Columns(), 1);
    cellHeight_ = std::max(size.height / Rows(), 1);
}

void ColourGrid::SetGridOrdering(TGridOrdering ordering) {
    ordering_ = ordering;
    // The cell size is worked out again for the new ordering, using the client size already
    // stored.
    SetClientSize(client_);
}

PixelRect ColourGrid::CellRect(int index) const {
    const int left = (index % Columns()) * cellWidth_;
    const int top = (index / Columns()) * cellHeight_;
    return {left, top, left + cellWidth_, top + cellHeight_};
}

std::optional<int> ColourGrid::CellAt(PixelPoint point) const {
    // Negative points are rejected first, because truncating division would otherwise put x = −3
    // into column 0.
    if (point.x < 0 || point.y < 0) {
        return std::nullopt;
    }
    const int column = point.x / cellWidth_;
    const int row = point.y / cellHeight_;
    // This rejects points in the leftover edge strip: in the example, x = 49 gives column 8, which
    // is outside the grid.
    if (column >= Columns() || row >= Rows()) {
        return std::nullopt;
    }
    return row * Columns() + column;
}

bool ColourGrid::SetForegroundIndex(int index) {
    // False both for an index that is not a cell and for the cell already chosen, so true means
    // the foreground really changed.
    if (!IsCell(index) || index == foreground_) {
        return false;
    }
    foreground_ = index;
    return true;
}

bool ColourGrid::SetBackgroundIndex(int index) {
    if (!IsCell(index) || index == background_) {
        return false;
    }
    background_ = index;
    return true;
}

void ColourGrid::SetSelection(int index) {
    if (IsCell(index)) {
        selection_ = index;
    }
}

bool ColourGrid::Pick(GridButton button, int cell) {
    bool& enabled = button == GridButton::Left ? foregroundEnabled_ : backgroundEnabled_;
    // When clickEnablesColor_ is set, a click first turns its side on; otherwise a disabled side
    // refuses every pick.
    if (clickEnablesColor_) {
        enabled = true;
    }
    if (!enabled) {
        return false;
    }
    return button == GridButton::Left ? SetForegroundIndex(cell) : SetBackgroundIndex(cell);
}

bool ColourGrid::MouseDown(GridButton button, PixelPoint point) {
    const std::optional<int> cell = CellAt(point);
    if (!cell) {
        return false;
    }
    held_ = button;
    // The selection follows the press even when Pick refuses the colour.
    selection_ = *cell;
    return Pick(button, *cell);
}

bool ColourGrid::MouseMove(PixelPoint point) {
    // Moves count only while a button is recorded in held_; a point outside every cell leaves
    // everything unchanged.
    const std::optional<int> cell = held_ ? CellAt(point) : std::nullopt;
    if (!cell) {
        return false;
    }
    selection_ = *cell;
    return Pick(*held_, *cell);
}

void ColourGrid::KeyDown(GridKey key) {
    switch (key) {
    case GridKey::Left:
        selection_ = Wrapped(selection_ - 1);
        break;
    case GridKey::Right:
    case GridKey::Space:
        selection_ = Wrapped(selection_ + 1);
        break;
    case GridKey::Up:
        // Up and Down step by one row, and stepping off an edge wraps through Wrapped across the
        // whole grid.
        selection_ = Wrapped(selection_ - Columns());
        break;
    case GridKey::Down:
        selection_ = Wrapped(selection_ + Columns());
        break;
    case GridKey::Home:
        selection_ = 0;
        break;
    case GridKey::End:
        selection_ = kCellCount - 1;
        break;
    }
}

ColourGrid::KeyOutcome ColourGrid::KeyPress(char key) {
    switch (key) {
    case 'F':
    case 'f':
        // F or f picks the foreground at the selection and B or b picks the background, with the
        // second member set to true; any other key returns a default-constructed outcome.
        return {Pick(GridButton::Left, selection_), true};
    case 'B':
    case 'b':
        return {Pick(GridButton::Right, selection_), true};
    default:
        return {};
    }
}

std::vector<ColourGrid::Marker> ColourGrid::Markers() const {
    // When both sides are enabled and share a cell, that cell gets a single combined marker;
    // otherwise each enabled side gets its own marker.
    if (foregroundEnabled_ && backgroundEnabled_ && foreground_ == background_) {
        return {{foreground_, kBothMarker}};
    }
    std::vector<Marker> markers;
    if (foregroundEnabled_) {
        markers.push_back({foreground_, kForegroundMarker});
    }
    if (backgroundEnabled_) {
        markers.push_back({background_, kBackgroundMarker});
    }
    return markers;
}

void ColourGrid::PaintCell(Canvas& canvas, int index) const {
    const PixelRect cell = CellRect(index);
    if (!ctl3D_) {
        canvas.FillRect(cell, CellColor(index));
        return;
    }
    // In the 3D style the colour is inset by one pixel, with shadow on the top and left edges and
    // highlight on the bottom and right, so the cell looks sunken.
    canvas.FillRect({cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1}, CellColor(index));
    canvas.FillRect({cell.left, cell.top, cell.right, cell.top + 1}, kShadow);
    canvas.FillRect({cell.left, cell.top, cell.left + 1, cell.bottom}, kShadow);
    canvas.FillRect({cell.left, cell.bottom - 1, cell.right, cell.bottom}, kHighlight);
    canvas.FillRect({cell.right - 1, cell.top, cell.right, cell.bottom}, kHighlight);
}

void ColourGrid::PaintSelection(Canvas& canvas, bool focused) const {
    const PixelRect cell = CellRect(selection_);
    // The frame sits 2 pixels inside the cell; when the cell is too small to hold it, no frame is
    // drawn.
    const PixelRect frame{cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2};
    if (frame.Empty()) {
        return;
    }
    const TColor color = MarkerColor(CellColor(selection_));
    if (!focused) {
        canvas.FillRect({frame.left, frame.top, frame.right, frame.top + 1}, color);
        canvas.FillRect({frame.left, frame.bottom - 1, frame.right, frame.bottom}, color);
        canvas.FillRect({frame.left, frame.top, frame.left + 1, frame.bottom}, color);
        canvas.FillRect({frame.right - 1, frame.top, frame.right, frame.bottom}, color);
        return;
    }
    // The focus rectangle: every other pixel of the frame, counted along its edges.
    for (int x = frame.left; x < frame.right; x += 2) {
        canvas.FillRect({x, frame.top, x + 1, frame.top + 1}, color);
        canvas.FillRect({x, frame.bottom - 1, x + 1, frame.bottom}, color);
    }
    for (int y = frame.top; y < frame.bottom; y += 2) {
        canvas.FillRect({frame.left, y, frame.left + 1, y + 1}, color);
        canvas.FillRect({frame.right - 1, y, frame.right, y + 1}, color);
    }
}

void ColourGrid::Paint(Canvas& canvas, bool focused, const FontSpec& font) const {
    for (int index = 0; index < kCellCount; ++index) {
        PaintCell(canvas, index);
    }
    PaintSelection(canvas, focused);
    for (const Marker& marker : Markers()) {
        FontSpec markerFont = font;
        // Each marker is drawn in the contrast colour of its cell and centred in it by its
        // measured text extent.
        markerFont.color = MarkerColor(CellColor(marker.cell));
        const PixelSize extent = canvas.TextExtent(marker.text, markerFont);
        const PixelRect cell = CellRect(marker.cell);
        const PixelPoint at{(cell.left + cell.right - extent.width) / 2,
                            (cell.top + cell.bottom - extent.height) / 2};
        canvas.TextOut(at, marker.text, markerFont, TextAlign::TopLeft, Brush{kWhite, true});
    }
}

} // namespace korvane

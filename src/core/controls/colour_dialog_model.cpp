/*
 * Edits a map object's line colour and width in a working copy. Activate loads the object's
 * values, the grid, the platform colour dialog and the width control change the copy, and
 * RunLineColourDialog writes the copy back into the object only after OK.
 */
#include "core/controls/colour_dialog_model.h"

#include <algorithm>

#include "core/controls/colour_grid.h"
#include "core/controls/controls_dialogs.h"

namespace korvane {

void ColourDialogModel::Activate(const TMapObject& object) {
    // Widths outside 0..100 are brought into range, so 150 opens as 100 and −5 opens as 0.
    width_ = std::clamp<int>(object.LineWidth, kMinWidth, kMaxWidth);
    lineColor_ = object.LineColor;
    colour_ = object.LineColor;
    gridForeground_ = 0;
    // Every cell is compared, so when several cells match, the last one wins. With no match the
    // foreground stays at cell 0.
    for (int cell = 0; cell < ColourGrid::kCellCount; ++cell) {
        if (ColourGrid::CellColor(cell) == object.LineColor) {
            gridForeground_ = cell;
        }
    }
    result_ = false;
}

void ColourDialogModel::GridChanged(int cell) {
    if (cell >= 0 && cell < ColourGrid::kCellCount) {
        gridForeground_ = cell;
        colour_ = ColourGrid::CellColor(cell);
    }
}

void ColourDialogModel::OtherColours(ControlsDialogs& dialogs) {
    if (const std::optional<TColor> picked = dialogs.ShowStandardColourDialog(lineColor_)) {
        // Only the low 24 bits of the picked colour are kept. When the platform dialog returns
        // nothing, the chosen colour stays as it was.
        colour_ = *picked & 0xFFFFFFU;
    }
}

void ColourDialogModel::SetWidth(int width) {
    width_ = std::clamp(width, kMinWidth, kMaxWidth);
}

bool ColourDialogModel::Ok(MessageBoxes& /*dialogs*/) {
    result_ = true;
    return true;
}

bool RunLineColourDialog(ControlsDialogs& dialogs, TMapObject& object) {
    ColourDialogModel model;
    model.Activate(object);
    dialogs.RunLineColourDialog(model);
    if (!model.Result()) {
        return false;
    }
    // The narrowing cast cannot overflow, because width_ is always clamped to 0..100.
    object.LineWidth = static_cast<std::int16_t>(model.Width());
    object.LineColor = model.Colour();
    return true;
}

} // namespace korvane

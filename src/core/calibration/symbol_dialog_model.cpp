/*
 * Holds the waypoint symbol chosen in the symbol list, numbered from 1 while list items are
 * numbered from 0. Cancel restores the number given to Activate, and RunSymbolDialog returns
 * either the chosen number or the one it was given.
 */
#include "core/calibration/symbol_dialog_model.h"

#include "core/calibration/calibration_dialogs.h"
#include "core/view/symbol_sample.h"

namespace korvane {

void SymbolDialogModel::Activate(int symbol) {
    opened_ = symbol;
    symbol_ = symbol;
    result_ = false;
}

void SymbolDialogModel::ClickItem(int index) {
    // Indexes outside the list are ignored, so symbol_ only ever changes to a number from 1 to
    // kItemCount.
    if (index >= 0 && index < kItemCount) {
        symbol_ = index + 1;
    }
}

bool SymbolDialogModel::Ok(MessageBoxes& /*dialogs*/) {
    result_ = true;
    return true;
}

void SymbolDialogModel::Cancel() {
    symbol_ = opened_;
    result_ = false;
}

void SymbolDialogModel::DrawItem(Canvas& canvas, const PixelRect& item, int index) {
    canvas.FillRect(item, kWhite);
    // Item index 0 draws symbol 1, matching the offset used by ClickItem and SelectedIndex.
    DrawSymbolSample(canvas, {item.left + item.Width() / 2, item.top + 10}, index + 1);
}

int RunSymbolDialog(CalibrationDialogs& dialogs, int symbol) {
    SymbolDialogModel model;
    model.Activate(symbol);
    dialogs.RunSymbolDialog(model);
    return model.Result() ? model.Symbol() : symbol;
}

} // namespace korvane

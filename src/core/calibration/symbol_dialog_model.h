#pragma once

#include <string_view>

#include "core/view/canvas.h"

namespace korvane {

class CalibrationDialogs;
class MessageBoxes;

// The rules of the symbol dialog "Symbol ändern" (TBtnSymbolauswahl): the list ListBox1 of the
// waypoint symbols, drawn by the dialog itself, one item per symbol number.
class SymbolDialogModel {
public:
    static constexpr std::string_view kCaption = "Symbol ändern";
    static constexpr int kHelpContext = 923;
    static constexpr int kItemCount = 5;
    static constexpr int kItemHeight = 20;

    // Opening: the item of `symbol` is selected (none when the number has no item).
    void Activate(int symbol);

    // A click on an item chooses its symbol.
    void ClickItem(int index);

    // OK keeps the chosen symbol and closes; Cancel goes back to the symbol the dialog opened with.
    bool Ok(MessageBoxes& dialogs);
    void Cancel();

    int SelectedIndex() const { return symbol_ >= 1 && symbol_ <= kItemCount ? symbol_ - 1 : -1; }
    // The chosen symbol after OK, the symbol the dialog opened with otherwise.
    int Symbol() const { return symbol_; }
    bool Result() const { return result_; }

    // Draws the item `index` into `item`: white, with the sample of its symbol centred across
    // the item and 10 pixels below its top.
    static void DrawItem(Canvas& canvas, const PixelRect& item, int index);

private:
    int opened_ = 1;
    int symbol_ = 1;
    bool result_ = false;
};

// Lets the user choose a waypoint symbol, starting from `symbol`: the chosen one after OK,
// `symbol` itself otherwise.
int RunSymbolDialog(CalibrationDialogs& dialogs, int symbol);

} // namespace korvane

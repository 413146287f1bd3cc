/*
 * Checks the symbol picker dialog model. Symbols 1 to 5 map to list items 0 to 4. RunSymbolDialog
 * returns the symbol of the last clicked item on OK. DrawItem paints each item's symbol into its
 * rectangle on a recording canvas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/calibration/symbol_dialog_model.h"
#include "support/recording_canvas.h"
#include "support/scripted_dialogs.h"

namespace korvane {
namespace {

using testing::DialogStep;
using ::testing::ElementsAre;
using testing::RecordingCanvas;
using testing::ScriptedDialogs;

TEST(SymbolDialogModelTest, OpensOnTheItemOfTheSymbol) {
    SymbolDialogModel model;
    // Symbol n selects item n − 1; 0, 6 and negative symbols select nothing (-1).
    for (const auto& [symbol, item] : {std::pair{1, 0}, {3, 2}, {5, 4}, {0, -1}, {6, -1}, {-2, -1}}) {
        model.Activate(symbol);
        EXPECT_EQ(model.SelectedIndex(), item) << "symbol " << symbol;
    }
}

TEST(SymbolDialogModelTest, OkReturnsTheClickedSymbolAndCancelTheOneItOpenedWith) {
    ScriptedDialogs dialogs;
    dialogs.ExpectSymbolDialog({DialogStep::Click(2), DialogStep::Ok()});
    EXPECT_EQ(RunSymbolDialog(dialogs, 1), 3);

    // Only the last click counts: item 4 gives symbol 5.
    dialogs.ExpectSymbolDialog({DialogStep::Click(0), DialogStep::Click(4), DialogStep::Ok()});
    EXPECT_EQ(RunSymbolDialog(dialogs, 2), 5);

    // Cancel returns the opening symbol despite the click.
    dialogs.ExpectSymbolDialog({DialogStep::Click(2), DialogStep::Cancel()});
    EXPECT_EQ(RunSymbolDialog(dialogs, 1), 1);

    // OK without a click keeps the symbol, even one the list has no item for.
    dialogs.ExpectSymbolDialog({DialogStep::Ok()});
    EXPECT_EQ(RunSymbolDialog(dialogs, 7), 7);
}

TEST(SymbolDialogModelTest, ItemsDrawTheirSymbolOnWhiteAroundTheirCentre) {
    const PixelRect item{0, 40, 81, 60}; // centre (40, 50)
    // The centre is taken in whole pixels: (0 + 81) / 2 = 40 and (40 + 60) / 2 = 50.
    const auto drawn = [&](int index) {
        RecordingCanvas canvas;
        SymbolDialogModel::DrawItem(canvas, item, index);
        return canvas.Records();
    };
    // Item 0: a white-filled circle of radius 5 with a black dot of radius 2 inside.
    EXPECT_THAT(drawn(0),
                ElementsAre("fill 0,40-81,60 FFFFFF", "ellipse 35,45-45,55 000000 w1 copy fill FFFFFF",
                            "ellipse 38,48-42,52 000000 w1 copy fill 000000"));
    // Item 1: a triangle of three lines around the centre with a short vertical stroke inside it.
    EXPECT_THAT(drawn(1), ElementsAre("fill 0,40-81,60 FFFFFF", "line 33,55-47,55 000000 w1 copy",
                                      "line 47,55-40,45 000000 w1 copy", "line 40,45-33,55 000000 w1 copy",
                                      "line 40,51-40,52 000000 w1 copy"));
    // Item 2: a black-filled circle of radius 4.
    EXPECT_THAT(drawn(2),
                ElementsAre("fill 0,40-81,60 FFFFFF", "ellipse 36,46-44,54 000000 w1 copy fill 000000"));
    // Items 3 and 4 get only the white background.
    EXPECT_THAT(drawn(3), ElementsAre("fill 0,40-81,60 FFFFFF"));
    EXPECT_THAT(drawn(4), ElementsAre("fill 0,40-81,60 FFFFFF"));
}

} // namespace
} // namespace korvane

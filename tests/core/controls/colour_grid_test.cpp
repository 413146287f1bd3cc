/*
 * Checks ColourGrid, a 16-cell colour picker. The tests cover its fixed colours and marker
 * colours, how each ordering splits the client area into cells, and the "VG"/"HG" markers for the
 * foreground and background choice. They also cover mouse and key handling and what Paint records.
 * Each test builds a fresh grid. Where a test sets nothing, the grid is 4 × 4 with 25-pixel cells,
 * has both indices and the selection at 0, and has both kinds enabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controls/colour_grid.h"
#include "support/recording_canvas.h"

namespace korvane {
namespace {

TEST(ColourGridTest, CellsShowTheSixteenStandardColoursWithTheirMarkerColour) {
    struct Cell {
        TColor color;
        TColor marker;
    };
    // The cells hold the 16 standard colours in this order.
    const Cell cells[ColourGrid::kCellCount] = {
        {RgbColor(0, 0, 0), RgbColor(255, 255, 255)}, {RgbColor(128, 0, 0), RgbColor(0, 255, 255)},
        {RgbColor(0, 128, 0), RgbColor(255, 0, 255)}, {RgbColor(128, 128, 0), RgbColor(0, 0, 255)},
        {RgbColor(0, 0, 128), RgbColor(255, 255, 0)}, {RgbColor(128, 0, 128), RgbColor(0, 255, 0)},
        {RgbColor(0, 128, 128), RgbColor(255, 0, 0)}, {RgbColor(192, 192, 192), RgbColor(0, 0, 0)},
        {RgbColor(128, 128, 128), RgbColor(0, 0, 0)}, {RgbColor(255, 0, 0), RgbColor(0, 255, 255)},
        {RgbColor(0, 255, 0), RgbColor(255, 0, 255)}, {RgbColor(255, 255, 0), RgbColor(0, 0, 255)},
        {RgbColor(0, 0, 255), RgbColor(255, 255, 0)}, {RgbColor(255, 0, 255), RgbColor(0, 255, 0)},
        {RgbColor(0, 255, 255), RgbColor(255, 0, 0)}, {RgbColor(255, 255, 255), RgbColor(0, 0, 0)},
    };
    for (int index = 0; index < ColourGrid::kCellCount; ++index) {
        EXPECT_EQ(ColourGrid::CellColor(index), cells[index].color) << index;
        // The marker colour sets each channel to 255 where the cell's channel is below 128 and to
        // 0 otherwise, so it contrasts with the cell.
        EXPECT_EQ(ColourGrid::MarkerColor(cells[index].color), cells[index].marker) << index;
    }
    // 127 counts as dark, 128 as light.
    EXPECT_EQ(ColourGrid::MarkerColor(RgbColor(127, 128, 200)), RgbColor(255, 0, 0));
}

TEST(ColourGridTest, EachOrderingLaysTheCellsOutInWholePixels) {
    struct Layout {
        TGridOrdering ordering;
        int columns, rows, cellWidth, cellHeight;
        PixelRect cell5;
    };
    // Cell sizes are the 100-pixel side divided by the count and truncated: 100 / 16 = 6 and 100 /
    // 8 = 12, so the control shrinks to 96 pixels on that axis. Cells are numbered row by row: in
    // 4 × 4, cell 5 is column 1, row 1.
    const Layout layouts[] = {
        {TGridOrdering::go16x1, 16, 1, 6, 100, {30, 0, 36, 100}},
        {TGridOrdering::go8x2, 8, 2, 12, 50, {60, 0, 72, 50}},
        {TGridOrdering::go4x4, 4, 4, 25, 25, {25, 25, 50, 50}},
        {TGridOrdering::go2x8, 2, 8, 50, 12, {50, 24, 100, 36}},
        {TGridOrdering::go1x16, 1, 16, 100, 6, {0, 30, 100, 36}},
    };
    for (const Layout& expected : layouts) {
        ColourGrid grid;
        grid.SetClientSize({100, 100});
        grid.SetGridOrdering(expected.ordering);
        EXPECT_EQ(grid.Columns(), expected.columns);
        EXPECT_EQ(grid.Rows(), expected.rows);
        EXPECT_EQ(grid.CellWidth(), expected.cellWidth);
        EXPECT_EQ(grid.CellHeight(), expected.cellHeight);
        EXPECT_EQ(grid.ControlSize(),
                  (PixelSize{expected.columns * expected.cellWidth, expected.rows * expected.cellHeight}));
        EXPECT_EQ(grid.CellRect(5), expected.cell5);
        // CellAt includes the left and top edges and excludes the right and bottom; points outside
        // the control give no cell.
        EXPECT_EQ(grid.CellAt({expected.cell5.left, expected.cell5.top}), 5);
        EXPECT_EQ(grid.CellAt({expected.cell5.right - 1, expected.cell5.bottom - 1}), 5);
        EXPECT_FALSE(grid.CellAt(PixelPoint{grid.ControlSize().width, 0}));
        EXPECT_FALSE(grid.CellAt(PixelPoint{-1, 3}));
    }
}

TEST(ColourGridTest, MarkersNameTheKindsThatAreEnabled) {
    ColourGrid grid;
    using Markers = std::vector<std::pair<int, std::string>>;
    const auto markers = [&] {
        Markers result;
        for (const ColourGrid::Marker& marker : grid.Markers()) {
            result.emplace_back(marker.cell, std::string(marker.text));
        }
        return result;
    };
    // Foreground and background both at cell 0 share one marker, "VH".
    EXPECT_EQ(markers(), (Markers{{0, "VH"}}));
    grid.SetBackgroundIndex(9);
    EXPECT_EQ(markers(), (Markers{{0, "VG"}, {9, "HG"}}));
    grid.SetBackgroundIndex(0);
    // A disabled kind loses its marker even while its index still points at a cell.
    grid.SetBackgroundEnabled(false);
    EXPECT_EQ(markers(), (Markers{{0, "VG"}}));
    grid.SetForegroundEnabled(false);
    EXPECT_EQ(markers(), Markers{});
}

TEST(ColourGridTest, TheMousePicksForTheEnabledKindOnlyAndKeepsPickingWhileHeld) {
    ColourGrid grid;
    grid.SetBackgroundEnabled(false);
    // (30, 5) is column 1, row 0, cell 1; with the background disabled the left button picks the
    // foreground and moves the selection.
    EXPECT_TRUE(grid.MouseDown(GridButton::Left, {30, 5})); // cell 1
    EXPECT_EQ(grid.ForegroundIndex(), 1);
    EXPECT_EQ(grid.Selection(), 1);
    EXPECT_FALSE(grid.MouseMove({40, 10})) << "the same cell changes nothing";
    // (60, 60) is cell 10; while the button is held, each move into a new cell picks again.
    EXPECT_TRUE(grid.MouseMove({60, 60})); // cell 10
    EXPECT_EQ(grid.ForegroundIndex(), 10);
    grid.MouseUp();
    // After MouseUp, moves no longer pick.
    EXPECT_FALSE(grid.MouseMove({90, 90}));
    EXPECT_EQ(grid.ForegroundIndex(), 10);

    // The right button with the background disabled: the selection moves, nothing else.
    EXPECT_FALSE(grid.MouseDown(GridButton::Right, {80, 80}));
    grid.MouseUp();
    EXPECT_EQ(grid.BackgroundIndex(), 0);
    EXPECT_EQ(grid.Selection(), 15);

    // With SetClickEnablesColor the right click enables the background before picking it.
    grid.SetClickEnablesColor(true);
    EXPECT_TRUE(grid.MouseDown(GridButton::Right, {80, 80}));
    EXPECT_TRUE(grid.BackgroundEnabled());
    EXPECT_EQ(grid.BackgroundIndex(), 15);
}

TEST(ColourGridTest, KeysMoveTheSelectionRoundAndPickIt) {
    ColourGrid grid;
    const auto moved = [&](GridKey key) {
        grid.KeyDown(key);
        return grid.Selection();
    };
    // From 0, Left wraps to 15 and Right back to 0; Up from the top row wraps to the bottom of the
    // same column, 12.
    EXPECT_EQ(moved(GridKey::Left), 15);
    EXPECT_EQ(moved(GridKey::Right), 0);
    EXPECT_EQ(moved(GridKey::Up), 12);
    EXPECT_EQ(moved(GridKey::Down), 0);
    // Space moves one cell on, wrapping from 15 to 0; End and Home jump to the last and first
    // cell.
    EXPECT_EQ(moved(GridKey::Space), 1);
    EXPECT_EQ(moved(GridKey::End), 15);
    EXPECT_EQ(moved(GridKey::Space), 0);
    EXPECT_EQ(moved(GridKey::Down), 4);
    EXPECT_EQ(moved(GridKey::Home), 0);
    grid.SetGridOrdering(TGridOrdering::go8x2);
    // With 8 columns, Down moves by 8.
    EXPECT_EQ(moved(GridKey::Down), 8);

    // 'f' picks the selection as foreground: changed reports a new index, clicked that a pick
    // happened.
    ColourGrid::KeyOutcome outcome = grid.KeyPress('f');
    EXPECT_TRUE(outcome.changed);
    EXPECT_TRUE(outcome.clicked);
    EXPECT_EQ(grid.ForegroundIndex(), 8);
    // 'F' is taken like 'f', but cell 8 is already the foreground, so nothing changes.
    outcome = grid.KeyPress('F');
    EXPECT_FALSE(outcome.changed);
    EXPECT_TRUE(outcome.clicked);
    grid.KeyDown(GridKey::Right);
    // Right moves the selection to 9 and 'B' picks it as background.
    EXPECT_TRUE(grid.KeyPress('B').changed);
    EXPECT_EQ(grid.BackgroundIndex(), 9);
    // Keys other than f and b do nothing.
    outcome = grid.KeyPress('x');
    EXPECT_FALSE(outcome.changed || outcome.clicked);
}

TEST(ColourGridTest, PaintsCellsThenTheSelectionThenTheMarkers) {
    ColourGrid grid;
    grid.SetCtl3D(false);
    grid.SetBackgroundIndex(15);
    grid.SetSelection(5);
    testing::RecordingCanvas canvas;
    // Without 3D, each cell gives one fill in cell order, followed by four fills outlining the
    // selection in its marker colour, two pixels inside the cell.
    grid.Paint(canvas, false, FontSpec{"Arial", 8});
    const std::vector<std::string> fills = canvas.RecordsStartingWith("fill");
    ASSERT_EQ(fills.size(), 16U + 4U);
    EXPECT_EQ(fills[0], "fill 0,0-25,25 000000");
    // Cell 9 is red (255, 0, 0) and is recorded as 0000FF, so the records give blue first.
    EXPECT_EQ(fills[9], "fill 25,50-50,75 0000FF");
    EXPECT_EQ(fills[16], "fill 27,27-48,28 00FF00"); // cell 5, purple: outlined in green
    // VG sits on black cell 0 in white, and HG on white cell 15 in black at 75 + 6, 75 + 7.
    const std::vector<std::string> texts = canvas.RecordsStartingWith("text");
    // Two letters take 12 by 10 pixels on the recording canvas: centred, they start at 6, 7.
    EXPECT_EQ(texts, (std::vector<std::string>{"text 6,7 VG Arial 8pt FFFFFF topleft clear",
                                               "text 81,82 HG Arial 8pt 000000 topleft clear"}));

    canvas.Clear();
    grid.SetCtl3D(true);
    grid.Paint(canvas, true, FontSpec{"Arial", 8});
    const std::vector<std::string> framed = canvas.RecordsStartingWith("fill");
    // With 3D each cell's colour is inset by one pixel and followed by four frame fills, grey at
    // the top and white at the bottom, so the selection fills start at 16 × 5.
    EXPECT_EQ(framed[0], "fill 1,1-24,24 000000");
    EXPECT_EQ(framed[1], "fill 0,0-25,1 808080");
    EXPECT_EQ(framed[3], "fill 0,24-25,25 FFFFFF");
    // The focus rectangle is dotted: single pixels.
    EXPECT_EQ(framed[16 * 5], "fill 27,27-28,28 00FF00");
    // The dotted outline alternates pixels: x = 27, then 29.
    EXPECT_EQ(framed[16 * 5 + 2], "fill 29,27-30,28 00FF00");
}

} // namespace
} // namespace korvane

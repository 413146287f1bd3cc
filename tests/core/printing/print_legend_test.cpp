/*
 * Checks the legend's text helpers and DrawLegend's exact canvas records: a bordered row under the
 * frame, cells whose widths in millimetres are turned into pixels at 600 dpi, the title in the
 * remaining space and the footer below the row.
 */
#include "core/printing/print_legend.h"

#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace korvane {
namespace {

using testing::RecordingCanvas;

TEST(LegendTextsTest, ScaleWithThousandsSeparatorsAndTitleCutAt30Characters) {
    // The scale loses its fraction (1234567.4 shows as 1.234.567) and is grouped with the
    // separator passed in.
    EXPECT_EQ(LegendScaleText(25000.0, "."), "1 : 25.000");
    EXPECT_EQ(LegendScaleText(25000.0, ","), "1 : 25,000");
    EXPECT_EQ(LegendScaleText(1234567.4, "."), "1 : 1.234.567");
    // The title is cut by characters, not bytes: the kept part has 30 characters although ü, ö and
    // ß take two bytes each in UTF-8.
    EXPECT_EQ(LegendTitle("Rundweg über die Höhen am Fluß entlang"), "Rundweg über die Höhen am Fluß");
    EXPECT_EQ(LegendTitle("kurz"), "kurz");
}

TEST(LegendTest, CellsStandWhereTheirWidthsInMillimetresPutThem) {
    const PageDevice device{{4961, 7016}, 600.0, 600.0};
    // The layout is filled in by hand so the row's position does not depend on LayOutPage; the row
    // starts right under the frame at top + height = 3331.
    PageLayout layout;
    layout.left = 331;
    layout.right = 142;
    layout.top = 331;
    layout.width = 4488;
    layout.height = 3000;
    RecordingCanvas canvas;
    DrawLegend(
        canvas, device, layout,
        {"Korvane", "WGS 84", "1 : 25.000", "05.03.24", "Rundweg über die Höhen am Fluß entlang", "Fuß"},
        Pen{kBlack, 12, PenMode::Copy});
    // The row is one line of ARIAL 4 mm (94 pixels) high; texts here are 10 high, so it spans
    // 11 pixels under the frame.
    const int top = 331 + 3000;
    const int bottom = top + 11;
    // The right edge is the paper width less the right margin, 4961 - 142 = 4819.
    const int right = 4961 - 142;
    // Cells of 20, 50, 25 and 20 mm are 472, 1181, 591 and 472 pixels at 600 dpi.
    const auto separator = [&](int x) {
        return "line " + std::to_string(x) + "," + std::to_string(top) + "-" + std::to_string(x) + "," +
               std::to_string(bottom) + " 000000 w12 copy";
    };
    // Cell texts are centred on their x and start one pixel under the row's top line.
    const auto text = [&](int x, const std::string& what) {
        return "text " + std::to_string(x) + "," + std::to_string(top + 1) + " " + what +
               " ARIAL 94px 000000 topcentre clear";
    };
    const std::vector<std::string> expected = {
        "line 331," + std::to_string(top) + "-" + std::to_string(right) + "," + std::to_string(top) +
            " 000000 w12 copy",
        "line " + std::to_string(right) + "," + std::to_string(top) + "-" + std::to_string(right) + "," +
            std::to_string(bottom) + " 000000 w12 copy",
        "line " + std::to_string(right) + "," + std::to_string(bottom) + "-331," + std::to_string(bottom) +
            " 000000 w12 copy",
        "line 331," + std::to_string(bottom) + "-331," + std::to_string(top) + " 000000 w12 copy",
        text(331 + 236 + 40, "Korvane"),
        separator(331 + 472 + 80),
        text(331 + 472 + 590 + 120, "WGS 84"),
        separator(331 + 472 + 1181 + 160),
        text(331 + 472 + 1181 + 295 + 200, "1 : 25.000"),
        separator(331 + 472 + 1181 + 591 + 240),
        text(331 + 472 + 1181 + 591 + 236 + 280, "05.03.24"),
        separator(331 + 472 + 1181 + 591 + 472 + 320),
        text(331 + 180 + (4488 + 472 + 1181 + 591 + 472) / 2, "Rundweg über die Höhen am Fluß"),
        // The footer in ARIAL 1.8 mm ends at the frame's right edge, 4 pixels under the row.
        "text " + std::to_string(right) + "," + std::to_string(bottom + 4) +
            " Fuß ARIAL 43px 000000 topright clear",
    };
    // The whole record list is compared, so order counts too: the box clockwise from its top-left
    // corner, then each cell's text before the separator that closes it, then the title and the
    // footer.
    EXPECT_EQ(canvas.Records(), expected);
}

} // namespace
} // namespace korvane

// A map turned against the meridians prints as it shows: points and grid through the view's
// general transform, the grid slanted and labelled where it leaves the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/printing/page_geometry.h"
#include "core/printing/print_grid.h"
#include "support/recording_canvas.h"

namespace korvane {
namespace {

// Builds a view whose base degrees per pixel, 1e-4 across and -0.7e-4 down, are rotated by the
// given angle. At 0 degrees both cross terms are zero, which the test expects to read as not
// turned. DegX and DegY are not set here but read below, so they come from DeriveZoomedValues,
// which must run after all base values are set.
ViewState TurnedView(double degrees) {
    const double turn = degrees * std::numbers::pi / 180.0;
    ViewState view;
    view.ScaleState = kMapScaled;
    view.MapBox.west = 9.0;
    view.MapBox.north = 48.0;
    view.BaseOffsetX = 20;
    view.BaseOffsetY = 10;
    view.BaseDegX = 1e-4 * std::cos(turn);
    view.BaseLonPerY = 1e-4 * std::sin(turn);
    view.BaseLatPerX = 0.7e-4 * std::sin(turn);
    view.BaseDegY = -0.7e-4 * std::cos(turn);
    view.BaseWidth = 1000;
    view.BaseHeight = 800;
    DeriveZoomedValues(view);
    return view;
}

PageLayout Layout() {
    PageLayout layout;
    layout.left = 331;
    layout.top = 331;
    layout.width = 4000;
    layout.height = 3200;
    layout.k = 0.25; // four printer pixels to the window pixel
    layout.ox = 40;
    layout.oy = 20;
    return layout;
}

TEST(TurnedPrintTest, PositionsGoToThePageThroughTheViewsTransform) {
    const ViewState straight = TurnedView(0.0);
    PageLayout layout = Layout();
    // sx and sy are filled from the straight view only; the same layout then serves the turned
    // transform too.
    layout.sx = straight.DegX * layout.k;
    layout.sy = straight.DegY * layout.k;
    const PrintTransform plain(layout, straight);
    EXPECT_FALSE(plain.Turned());
    // Without a turn, the combined Offsets must match the per-axis OffsetX and OffsetY exactly.
    const ExactPixel offsets = plain.Offsets(9.01, 47.99);
    EXPECT_EQ(offsets.x, plain.OffsetX(9.01));
    EXPECT_EQ(offsets.y, plain.OffsetY(47.99));

    const ViewState turned = TurnedView(4.0);
    const PrintTransform transform(layout, turned);
    EXPECT_TRUE(transform.Turned());
    const ExactPixel window = MapToExactPixel(turned, 9.01, 47.99);
    const ExactPixel page = transform.Offsets(9.01, 47.99);
    // A page offset is the window pixel over k less the layout origin: a window x of 100 gives 100
    // / 0.25 = 400, less ox 40, so 360.
    EXPECT_NEAR(page.x, window.x / 0.25 - 40, 1e-6);
    EXPECT_NEAR(page.y, window.y / 0.25 - 20, 1e-6);
    // PositionAt undoes Offsets; the round trip must return within 1e-12 degrees.
    const MapPosition back = transform.PositionAt(page.x, page.y);
    EXPECT_NEAR(back.lon, 9.01, 1e-12);
    EXPECT_NEAR(back.lat, 47.99, 1e-12);
}

TEST(TurnedPrintTest, TheGridIsSlantedAndLabelledAtTheFramesEdges) {
    testing::RecordingCanvas canvas;
    const PageDevice device{{4961, 7016}, 600.0, 600.0};
    const PageLayout layout = Layout();
    DrawPrintGrid(canvas, device, layout, PrintTransform(layout, TurnedView(4.0)),
                  Pen{kBlack, 2, PenMode::Copy});
    int slanted = 0;
    int labels = 0;
    for (const std::string& record : canvas.Records()) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // Only records that parse as four integers after "line" count as grid lines; a slanted one
        // differs in both x and y between its ends.
        if (std::sscanf(record.c_str(), "line %d,%d-%d,%d", &x1, &y1, &x2, &y2) == 4) {
            EXPECT_TRUE(x1 != x2 && y1 != y2) << record;
            slanted += 1;
            // Within the frame.
            EXPECT_GE(std::min(x1, x2), 331 - 1);
            // The frame's bottom is top plus height, 3531; one pixel of slack on each bound allows
            // for rounding at line ends.
            EXPECT_LE(std::max(y1, y2), 331 + 3200 + 1);
        } else if (record.starts_with("text")) {
            ++labels;
        }
    }
    EXPECT_GE(slanted, 2); // a 10-minute step over 0.1 by 0.056 degrees: a meridian and a parallel
    EXPECT_GE(labels, 2);
}

} // namespace
} // namespace korvane

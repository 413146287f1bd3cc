#include "core/printing/print_sheets.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// An A4 sheet at 600 dpi with a frame of 4000 x 6000 pixels: a step of 4000 - 236 and
// 6000 - 236 pixels, the frame less 10 mm.
constexpr PageDevice kDevice{{4961, 7016}, 600.0, 600.0};
constexpr std::int64_t kStepX = 4000 - 236;
constexpr std::int64_t kStepY = 6000 - 236;

PageLayout Frame() {
    PageLayout layout;
    layout.width = 4000;
    layout.height = 6000;
    layout.ox = 100;
    layout.oy = -50;
    return layout;
}

TEST(PrintSheetsTest, AnAreaTakesAsManySheetsAsItNeedsRowAfterRow) {
    struct Case {
        PixelSize area;
        int columns;
        int rows;
    };
    const Case cases[] = {
        {{0, 0}, 1, 1},
        {{4000, 6000}, 1, 1},
        {{4001, 6000}, 2, 1},
        {{4000 + static_cast<int>(kStepX), 6001}, 2, 2},
        {{4000 + 2 * static_cast<int>(kStepX), 6000 + static_cast<int>(kStepY)}, 3, 2},
        {{4001 + 2 * static_cast<int>(kStepX), 6000}, 4, 1},
    };
    for (const Case& c : cases) {
        const SheetPlan plan = PlanAreaSheets(Frame(), kDevice, c.area);
        EXPECT_EQ(plan.stepX, kStepX);
        EXPECT_EQ(plan.stepY, kStepY);
        ASSERT_EQ(plan.Count(), c.columns * c.rows) << c.area.width << " x " << c.area.height;
        EXPECT_FALSE(plan.alongTrack);
        for (int i = 0; i < plan.Count(); ++i) {
            EXPECT_EQ(plan.sheets[i], (SheetCell{i % c.columns, i / c.columns}));
        }
    }
}

// A scale far too small for the area would take thousands of pages: they are counted, not listed.
TEST(PrintSheetsTest, TooManySheetsAreCountedButNotListed) {
    const SheetPlan plan = PlanAreaSheets(Frame(), kDevice, {1000000000, 1000000000});
    EXPECT_TRUE(plan.TooMany());
    EXPECT_EQ(plan.Count(), kMostSheets + 1);
    EXPECT_TRUE(plan.sheets.empty());
    const double far = 1.0e12;
    const SheetPlan track = PlanTrackSheets(Frame(), kDevice, {{{0.0, 0.0}, {far, far}}});
    EXPECT_TRUE(track.TooMany());
    EXPECT_TRUE(track.sheets.empty());
}

TEST(PrintSheetsTest, EachSheetIsTheFirstFrameMovedByWholeSteps) {
    const SheetPlan plan = PlanAreaSheets(Frame(), kDevice, {9000, 9000});
    ASSERT_EQ(plan.Count(), 6);
    const PageLayout sixth = SheetLayout(Frame(), plan, 5);
    EXPECT_EQ(sixth.ox, 100 + 2 * kStepX);
    EXPECT_EQ(sixth.oy, -50 + kStepY);
    EXPECT_EQ(sixth.width, 4000);
    EXPECT_EQ(SheetText(2, 6), "Blatt 2 von 6");
}

// A track is followed sheet by sheet in the order it reaches them, a sheet it comes back to
// keeping its first number; a leg that cuts the corner of a sheet takes that sheet too, and the
// gap between two segments takes nothing.
TEST(PrintSheetsTest, AlongATrackOnlyTheSheetsItPassesAreNumberedInItsOrder) {
    const double x = static_cast<double>(kStepX);
    const double y = static_cast<double>(kStepY);
    const TrackOffsets track = {
        {{0.5 * x, 0.5 * y}, {1.5 * x, 0.5 * y}, {1.5 * x, 1.5 * y}, {0.5 * x, 0.5 * y}},
        // From sheet (2, 1) through the corner of (3, 1), a few hundred pixels of it, into (3, 0).
        {{-0.5 * x, 3.5 * y}, {-0.5 * x, 2.5 * y}},
        {{2.2 * x, 1.9 * y}, {3.9 * x, 0.2 * y}},
    };
    const SheetPlan plan = PlanTrackSheets(Frame(), kDevice, track);
    EXPECT_TRUE(plan.alongTrack);
    const std::vector<SheetCell> expected = {{0, 0},  {1, 0}, {1, 1}, {-1, 3},
                                             {-1, 2}, {2, 1}, {3, 1}, {3, 0}};
    EXPECT_EQ(plan.sheets, expected);
    EXPECT_TRUE(PlanTrackSheets(Frame(), kDevice, {}).sheets.empty());
}

} // namespace
} // namespace korvane

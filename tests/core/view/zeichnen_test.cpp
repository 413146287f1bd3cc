/*
 * Checks how TZeichnen::DrawPoint draws a point at 20,30 for mixes of track or waypoint, symbol,
 * marked, full and hidden-dots flags, through a canvas that records each drawing call as a line of
 * text. Draw clears that record before every call, so each expectation sees the calls of one point
 * only. Track points come out as crosses, and waypoints as a symbol, an inverted square, or both.
 */
#include "core/view/zeichnen.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recording_canvas.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DrawPointTest : public ::testing::Test {
protected:
    std::vector<std::string> Draw(bool isTrack, int symbol, bool marked, bool full, bool hideDots) {
        canvas_.Clear();
        TZeichnen().DrawPoint(canvas_, 20, 30, isTrack, symbol, marked, full, hideDots);
        return canvas_.Records();
    }
    testing::RecordingCanvas canvas_;
};

TEST_F(DrawPointTest, TrackPoints) {
    const auto bold = [](const char* colour) {
        // The bold cross reaches three pixels either side of 20,30 with width 3, so it spans 17 to
        // 23 across and 27 to 33 down.
        return std::vector<std::string>{std::string("line 17,30-23,30 ") + colour + " w3 copy",
                                        std::string("line 20,27-20,33 ") + colour + " w3 copy"};
    };
    // The thin cross starts one pixel later on the left and top, at 18 and 28, and is one pixel
    // wide.
    const std::vector<std::string> thin{"line 18,30-23,30 000000 w1 copy", "line 20,28-20,33 000000 w1 copy"};
    EXPECT_EQ(Draw(true, 0, true, false, false), bold("000000"));
    EXPECT_EQ(Draw(true, 0, true, true, true), bold("000000")); // a mark shows even with hidden dots
    EXPECT_EQ(Draw(true, 0, false, false, false), thin);
    // An unmarked point with hidden dots and no full redraw leaves the canvas untouched.
    EXPECT_THAT(Draw(true, 0, false, false, true), IsEmpty());
    // On a full redraw an unmarked point first paints a white bold cross over any earlier mark,
    // then draws the thin cross on top.
    std::vector<std::string> wipedThenThin = bold("FFFFFF");
    wipedThenThin.insert(wipedThenThin.end(), thin.begin(), thin.end());
    EXPECT_EQ(Draw(true, 0, false, true, false), wipedThenThin);
    // With dots hidden, only the white wipe is left.
    EXPECT_EQ(Draw(true, 0, false, true, true), bold("FFFFFF"));
}

TEST_F(DrawPointTest, WaypointSymbols) {
    EXPECT_THAT(Draw(false, kSymbolRing, false, true, false),
                ElementsAre("ellipse 16,26-26,36 000000 w1 copy fill FFFFFF",
                            "ellipse 19,29-23,33 000000 w1 copy fill 000000"));
    EXPECT_THAT(Draw(false, kSymbolTriangle, false, true, false),
                ElementsAre("line 13,35-27,35 000000 w1 copy", "line 27,35-20,25 000000 w1 copy",
                            "line 20,25-13,35 000000 w1 copy", "line 20,31-20,32 000000 w1 copy"));
    EXPECT_THAT(Draw(false, kSymbolDot, false, true, false),
                ElementsAre("ellipse 17,27-25,35 000000 w1 copy fill 000000"));
}

TEST_F(DrawPointTest, MarkedWaypointsHaveTheirSquareInverted) {
    // When full and marked, the symbol is drawn first and the square is inverted over it.
    EXPECT_THAT(Draw(false, kSymbolDot, true, true, false),
                ElementsAre("ellipse 17,27-25,35 000000 w1 copy fill 000000", "invert 15,25-27,37"));
    // Without full only the square toggles, marked or not.
    EXPECT_THAT(Draw(false, kSymbolRing, true, false, false), ElementsAre("invert 15,25-27,37"));
    EXPECT_THAT(Draw(false, kSymbolRing, false, false, false), ElementsAre("invert 15,25-27,37"));
    // The triangle's square sits one pixel up and left of the ring's.
    EXPECT_THAT(Draw(false, kSymbolTriangle, false, false, false), ElementsAre("invert 14,24-26,36"));
}

TEST_F(DrawPointTest, UnknownSymbolsDrawNothing) {
    // Values around the known symbols draw nothing, whether marked or not and whether full or not.
    for (const int symbol : {0, 4, 18, -1}) {
        EXPECT_THAT(Draw(false, symbol, true, true, false), IsEmpty()) << symbol;
        EXPECT_THAT(Draw(false, symbol, true, false, false), IsEmpty()) << symbol;
    }
}

} // namespace
} // namespace korvane

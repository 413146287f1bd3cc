/*
 * Tests ForEachLinePixel, which calls back once for each pixel of a line from its start up to its
 * end, leaving the end out, and only inside a clip rectangle. Pixels gathers the callbacks into a
 * vector. kEverywhere is wide enough to leave these small lines whole, so clipped output can be
 * compared with a filtered unclipped line.
 */
#include "core/view/line_pixels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace korvane {
namespace {

using ::testing::ElementsAre;

std::vector<PixelPoint> Pixels(PixelPoint from, PixelPoint to, const PixelRect& clip) {
    std::vector<PixelPoint> pixels;
    ForEachLinePixel(from, to, clip, [&](int x, int y) { pixels.push_back({x, y}); });
    return pixels;
}

constexpr PixelRect kEverywhere{-100000, -100000, 100000, 100000};

TEST(LinePixels, FromTheStartUpToButNotIncludingTheEnd) {
    EXPECT_THAT(Pixels({2, 5}, {6, 5}, kEverywhere),
                ElementsAre(PixelPoint{2, 5}, PixelPoint{3, 5}, PixelPoint{4, 5}, PixelPoint{5, 5}));
    EXPECT_THAT(Pixels({3, 3}, {3, 0}, kEverywhere),
                ElementsAre(PixelPoint{3, 3}, PixelPoint{3, 2}, PixelPoint{3, 1}));
    // Halves go away from the start.
    EXPECT_THAT(Pixels({0, 0}, {4, 2}, kEverywhere),
                ElementsAre(PixelPoint{0, 0}, PixelPoint{1, 1}, PixelPoint{2, 1}, PixelPoint{3, 2}));
    // At x = 1 and x = 3 the exact y is half way, and each walk rounds away from its own start.
    // The reversed walk therefore ends at (1, 0) rather than passing (1, 1), and is not the
    // forward pixels backwards.
    EXPECT_THAT(Pixels({4, 2}, {0, 0}, kEverywhere),
                ElementsAre(PixelPoint{4, 2}, PixelPoint{3, 1}, PixelPoint{2, 1}, PixelPoint{1, 0}));
    // With the end left out, a zero-length line has no pixels at all.
    EXPECT_TRUE(Pixels({7, 7}, {7, 7}, kEverywhere).empty());
}

TEST(LinePixels, ClippingGivesTheSamePixelsAsFilteringTheWholeLine) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-60, 60);
    // Right and bottom are exclusive, matching the filter below.
    const PixelRect clip{-20, -10, 25, 30};
    for (int i = 0; i < 2000; ++i) {
        const PixelPoint from{coordinate(random), coordinate(random)};
        const PixelPoint to{coordinate(random), coordinate(random)};
        std::vector<PixelPoint> expected;
        for (const PixelPoint pixel : Pixels(from, to, kEverywhere)) {
            if (pixel.x >= clip.left && pixel.x < clip.right && pixel.y >= clip.top &&
                pixel.y < clip.bottom) {
                expected.push_back(pixel);
            }
        }
        // Seed 7 gives the same 2000 lines on every run, so the pair printed on failure can be
        // replayed.
        ASSERT_EQ(Pixels(from, to, clip), expected) << from.x << "," << from.y << " " << to.x << "," << to.y;
    }
}

TEST(LinePixels, AVeryLongLineOnlyWalksThroughTheClip) {
    int visited = 0;
    int steps = 0;
    // The line spans about four billion pixels in x and rises only 20, so it crosses the 100-pixel
    // clip on one row band. Exactly 100 visits show the walk covers only the clip, with end points
    // near the int limits.
    ForEachLinePixel({-2000000000, -7}, {2000000000, 13}, PixelRect{0, 0, 100, 100},
                     [&](int, int) { ++visited; });
    EXPECT_EQ(visited, 100);
    // The slope is just under 1, so x - y staying at most 1 inside the 10 by 10 clip shows the
    // clipped walk keeps the whole line's rounding. It crosses the clip in 10 diagonal steps.
    ForEachLinePixel({-30000, -30000}, {30000, 29999}, PixelRect{0, 0, 10, 10}, [&](int x, int y) {
        ++steps;
        EXPECT_LE(x - y, 1);
    });
    EXPECT_EQ(steps, 10);
}

} // namespace
} // namespace korvane

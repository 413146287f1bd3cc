/*
 * Tests EllipsePixels, which classes each pixel of a width by height box as outside, outline or
 * fill for a given pen width. Picture turns each row into text so that small shapes can be
 * compared whole. The other tests check mirror symmetry, a closed outline, pen thickness and empty
 * boxes.
 */
#include "core/view/ellipse_pixels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

std::vector<std::string> Picture(const EllipsePixels& pixels) {
    std::vector<std::string> rows;
    for (int y = 0; y < pixels.Height(); ++y) {
        std::string row;
        for (int x = 0; x < pixels.Width(); ++x) {
            // At's value indexes ".#o", so 0, 1 and 2 show as outside, outline and fill; any
            // larger value would read past the three characters.
            row += ".#o"[pixels.At(x, y)];
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(EllipsePixels, SmallSymbolsAreRoundAndSymmetric) {
    EXPECT_EQ(Picture(EllipsePixels(4, 4, 1)), (std::vector<std::string>{".##.", "#oo#", "#oo#", ".##."}));
    EXPECT_EQ(
        Picture(EllipsePixels(10, 10, 1)),
        (std::vector<std::string>{"...####...", ".##oooo##.", ".#oooooo#.", "#oooooooo#", "#oooooooo#",
                                  "#oooooooo#", "#oooooooo#", ".#oooooo#.", ".##oooo##.", "...####..."}));
}

TEST(EllipsePixels, EverySizeIsSymmetricWithAConnectedOutline) {
    for (int width = 1; width <= 24; ++width) {
        // Heights step by 5, so 1, 6, 11, 16 and 21 are each tried against every width from 1 to
        // 24.
        for (int height = 1; height <= 24; height += 5) {
            for (const int pen : {1, 2}) {
                const EllipsePixels pixels(width, height, pen);
                for (int y = 0; y < height; ++y) {
                    for (int x = 0; x < width; ++x) {
                        ASSERT_EQ(pixels.At(x, y), pixels.At(width - 1 - x, y)) << width << "x" << height;
                        ASSERT_EQ(pixels.At(x, y), pixels.At(x, height - 1 - y)) << width << "x" << height;
                        // Every fill pixel lies inside: its four neighbours are painted too.
                        if (pixels.At(x, y) == EllipsePixels::kFill) {
                            // Only the left and upper neighbours are checked. The two symmetry
                            // assertions above make the right and lower ones follow. At must also
                            // answer for x or y of -1.
                            ASSERT_NE(pixels.At(x - 1, y), EllipsePixels::kOutside);
                            ASSERT_NE(pixels.At(x, y - 1), EllipsePixels::kOutside);
                        }
                    }
                }
            }
        }
    }
}

TEST(EllipsePixels, AWidePenMakesAThickerOutline) {
    // With pen 3 the outline on row 5 is three pixels thick, x = 0 to 2, and the fill starts at x
    // = 3.
    const EllipsePixels pixels(12, 12, 3);
    EXPECT_EQ(pixels.At(0, 5), EllipsePixels::kOutline);
    EXPECT_EQ(pixels.At(2, 5), EllipsePixels::kOutline);
    EXPECT_EQ(pixels.At(3, 5), EllipsePixels::kFill);
}

TEST(EllipsePixels, AnEmptyBoxHasNoPixels) {
    // Zero or negative sizes give an empty box rather than an error; only one dimension of each is
    // checked.
    EXPECT_EQ(EllipsePixels(0, 5, 1).Width(), 0);
    EXPECT_EQ(EllipsePixels(-3, -3, 1).Height(), 0);
}

} // namespace
} // namespace korvane

/*
 * Marks each pixel of a box as outside, outline or fill: first every pixel whose centre lies
 * inside the ellipse becomes fill, then rings of fill touching the outside are turned into
 * outline, one ring per pen pixel.
 */
#include "core/view/ellipse_pixels.h"

#include <algorithm>

namespace korvane {

EllipsePixels::EllipsePixels(int width, int height, int penWidth)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      parts_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), kOutside) {
    const double radiusX = width_ / 2.0;
    const double radiusY = height_ / 2.0;
    for (int y = 0; y < height_; ++y) {
        // Coordinates are normalised at pixel centres. Example: width 4 gives radius 2, so x = 0
        // maps to -0.75 and x = 3 to 0.75, symmetric about the middle.
        const double dy = (y + 0.5 - radiusY) / radiusY;
        for (int x = 0; x < width_; ++x) {
            const double dx = (x + 0.5 - radiusX) / radiusX;
            if (dx * dx + dy * dy <= 1.0) {
                parts_[static_cast<std::size_t>(y * width_ + x)] = kFill;
            }
        }
    }
    // Peel the outline off the filled shape one ring at a time.
    const auto filled = [this](int x, int y) {
        return x >= 0 && y >= 0 && x < width_ && y < height_ && At(x, y) == kFill;
    };
    // At least one ring is peeled even for a pen width of 0 or less.
    for (int ring = 0; ring < std::max(penWidth, 1); ++ring) {
        // Each ring is judged on a copy of the last state; changing it in place would let a pixel
        // just turned to outline expose its neighbour in the same pass.
        std::vector<std::uint8_t> next = parts_;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const bool touchesOutside =
                    !filled(x - 1, y) || !filled(x + 1, y) || !filled(x, y - 1) || !filled(x, y + 1);
                if (At(x, y) == kFill && touchesOutside) {
                    next[static_cast<std::size_t>(y * width_ + x)] = kOutline;
                }
            }
        }
        parts_ = std::move(next);
    }
}

} // namespace korvane

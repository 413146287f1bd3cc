#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// Which pixels of a w x h box an ellipse drawn in it paints: those whose centre lies inside
// the ellipse that touches the box's four sides. Of these, the outline is every pixel fewer
// than `penWidth` steps (left, right, up, down) from the outside; the rest is the fill. The
// result is symmetric about both middle lines of the box, and the outline is connected.
class EllipsePixels {
public:
    enum Part : std::uint8_t { kOutside = 0, kOutline = 1, kFill = 2 };

    EllipsePixels(int width, int height, int penWidth);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Part At(int x, int y) const {
        return static_cast<Part>(parts_[static_cast<std::size_t>(y * width_ + x)]);
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> parts_;
};

} // namespace korvane

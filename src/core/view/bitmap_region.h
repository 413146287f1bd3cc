#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/view/canvas.h"

namespace korvane {

// The pixels of one part of a bitmap read in parts, as a canvas stretches them.
struct BitmapRegion {
    std::vector<std::uint32_t> pixels;
    PixelSize size;

    BitmapView View() const { return {pixels.data(), size.width, size.height, size.width, nullptr}; }
};

// The `source` part of a bitmap that its PixelSource reads, at no more pixels on each axis
// than `target` covers: a map shown reduced is read reduced, a map shown enlarged is read at
// its own size and enlarged by the canvas. Nothing for a bitmap that is held whole, an empty
// part, or pixels that could not be read.
std::optional<BitmapRegion> ReadBitmapRegion(const BitmapView& bitmap, const PixelRect& target,
                                             const PixelRect& source);

} // namespace korvane

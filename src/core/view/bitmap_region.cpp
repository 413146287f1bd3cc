/*
 * Reads a rectangle of a bitmap that is read in parts into a buffer no larger than the target, so
 * a reduced view never reads full-size pixels.
 */
#include "core/view/bitmap_region.h"

#include <algorithm>
#include <new>

namespace korvane {

std::optional<BitmapRegion> ReadBitmapRegion(const BitmapView& bitmap, const PixelRect& target,
                                             const PixelRect& source) {
    if (bitmap.source == nullptr || target.Empty() || source.Empty()) {
        return std::nullopt;
    }
    BitmapRegion region;
    // Example: a 4000 x 3000 source drawn into 800 x 600 is read at 800 x 600; a 100 x 80 source
    // into the same target is read at 100 x 80.
    region.size = {std::min(source.Width(), target.Width()), std::min(source.Height(), target.Height())};
    try {
        // The buffer starts white; an allocation too large to get gives nothing instead of an
        // exception.
        region.pixels.assign(static_cast<std::size_t>(region.size.width) * region.size.height, 0xFFFFFFFFu);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    if (!bitmap.source->ReadPixels(source, region.size, region.pixels)) {
        return std::nullopt;
    }
    return region;
}

} // namespace korvane

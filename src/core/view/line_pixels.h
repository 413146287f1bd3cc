#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "core/view/canvas.h"

namespace korvane {

// Visits the pixels of a 1-pixel line from `from` up to, not including, `to` that lie inside
// `clip`, in order from the start: one pixel per step along the longer axis, the other axis
// rounded to the nearest pixel (halves away from the start). Only the steps within the clip
// along the longer axis are walked, so a line of any length costs no more than the clip's size.
template <class Visit>
void ForEachLinePixel(PixelPoint from, PixelPoint to, const PixelRect& clip, Visit&& visit) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major = alongX ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minor = alongX ? std::llabs(dy) : std::llabs(dx);
    if (major == 0) {
        return;
    }
    const int majorStep = (alongX ? dx : dy) < 0 ? -1 : 1;
    const int minorStep = (alongX ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorStart = alongX ? from.x : from.y;
    const std::int64_t minorStart = alongX ? from.y : from.x;
    const std::int64_t majorLow = alongX ? clip.left : clip.top;
    const std::int64_t majorHigh = alongX ? clip.right : clip.bottom; // excluded
    const std::int64_t minorLow = alongX ? clip.top : clip.left;
    const std::int64_t minorHigh = alongX ? clip.bottom : clip.right; // excluded

    // The steps k (0 <= k < major) whose major coordinate lies in the clip.
    std::int64_t first = 0;
    std::int64_t last = major - 1;
    if (majorStep > 0) {
        first = std::max(first, majorLow - majorStart);
        last = std::min(last, majorHigh - 1 - majorStart);
    } else {
        first = std::max(first, majorStart - (majorHigh - 1));
        last = std::min(last, majorStart - majorLow);
    }
    if (first > last) {
        return;
    }
    // Minor offset at step k: floor((2 k minor + major) / (2 major)), kept as quotient and remainder.
    const std::int64_t twiceMajor = 2 * major;
    const std::int64_t start = 2 * first * minor + major;
    std::int64_t offset = start / twiceMajor;
    std::int64_t error = start % twiceMajor;
    for (std::int64_t k = first; k <= last; ++k) {
        const std::int64_t m = majorStart + k * majorStep;
        const std::int64_t n = minorStart + offset * minorStep;
        if (n >= minorLow && n < minorHigh) {
            visit(static_cast<int>(alongX ? m : n), static_cast<int>(alongX ? n : m));
        } else if ((minorStep > 0 && n >= minorHigh) || (minorStep < 0 && n < minorLow)) {
            return; // gone past the clip for good
        }
        error += 2 * minor;
        if (error >= twiceMajor) {
            error -= twiceMajor;
            ++offset;
        }
    }
}

} // namespace korvane

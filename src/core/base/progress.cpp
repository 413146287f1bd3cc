/*
 * Maps a progress step to the whole percentage a bar shows.
 */
#include "core/base/progress.h"

#include <algorithm>

#include "core/base/rounding.h"

namespace korvane {

int ProgressPercent(ProgressStep step) {
    // A maximum of zero or below gives 0 rather than dividing.
    if (step.maximum <= 0) {
        return 0;
    }
    const double fraction = static_cast<double>(step.current) / static_cast<double>(step.maximum);
    return static_cast<int>(std::clamp<std::int64_t>(RoundHalfEven(fraction * 100), 0, 100));
}

} // namespace korvane

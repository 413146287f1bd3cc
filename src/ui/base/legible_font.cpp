#include "ui/base/legible_font.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {

// Hinting rounds the heights of small sizes to whole pixels, up on one screen and down on a
// screen with twice the pixels; at this size the rounding no longer counts.
constexpr int kMeasuringPixels = 1000;

} // namespace

QFont WithLegibleCapitals(QFont font) {
    QFont large = font;
    large.setPixelSize(kMeasuringPixels);
    const double capitalsPerPixel = QFontMetricsF(large).capHeight() / kMeasuringPixels;
    if (capitalsPerPixel > 0.0) {
        const int needed = static_cast<int>(std::ceil(kLegibleCapHeight / capitalsPerPixel));
        font.setPixelSize(std::max(font.pixelSize(), needed));
    }
    return font;
}

} // namespace korvane

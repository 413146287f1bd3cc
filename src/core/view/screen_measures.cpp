/*
 * Scales pixels per millimetre to 30 mm: 1920 pixels over 480 mm give 120.
 */
#include "core/view/screen_measures.h"

#include "core/base/rounding.h"

namespace korvane {

int ScreenMeasures::PixelsIn30MM() const {
    return static_cast<int>(RoundHalfEven(screenWidthPixels / ScreenWidthMM * 30.0));
}

} // namespace korvane

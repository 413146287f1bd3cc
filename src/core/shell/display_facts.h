#pragma once

#include "core/base/units_per_inch.h"
#include "core/settings/screen_size_value.h"

namespace korvane {

// What the main window learns from the display at start: the screen's size in pixels and the
// map canvas's logical pixels per inch. The UI measures them; core only computes with them.
struct DisplayFacts {
    int screenWidthPixels = 0;
    int screenHeightPixels = 0;
    double logicalDpiX = 96.0;
    double logicalDpiY = 96.0;

    // The screen size in millimetres that these figures imply, used while the user has not
    // given the real one.
    ScreenSizeMM MeasuredScreenSize() const {
        return {screenWidthPixels / logicalDpiX * kMillimetresPerInch,
                screenHeightPixels / logicalDpiY * kMillimetresPerInch};
    }
};

} // namespace korvane

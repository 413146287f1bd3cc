#pragma once

namespace korvane {

// The screen's size in pixels and in millimetres: what the scale number, real line widths
// and the 30-mm label spacing of grid and rulers rest on. The millimetres come from the
// settings, or, while the user has not given them, from the display's logical resolution.
struct ScreenMeasures {
    int screenWidthPixels = 0;
    int screenHeightPixels = 0;
    double ScreenWidthMM = 0.0;
    double ScreenHeightMM = 0.0;

    double PixelsPerMMX() const { return screenWidthPixels / ScreenWidthMM; }
    double PixelsPerMMY() const { return screenHeightPixels / ScreenHeightMM; }
    // How many pixels 30 mm of screen take horizontally, rounded.
    int PixelsIn30MM() const;
};

} // namespace korvane

#pragma once

#include <cstdint>
#include <string>

namespace korvane {

// What is printed: nothing (the settings were cancelled), the whole map fitted to the page,
// the area visible on the screen (also what a region print prints), or the visible area at the
// scale chosen. The numbers are those the settings file keeps under "OutPut".
enum class PrintMode : int { Cancelled = 0, FitToPage = 1, ScreenArea = 2, ToScale = 3 };

// How many pages a print to scale takes: as many as the area needs, one only (what lies beyond
// it is left out), or only the sheets of that page grid that the current track passes through.
enum class PageSpread { Auto, One, AlongTrack };

// What the print settings hand to the print command.
struct PrintChoices {
    PrintMode mode = PrintMode::Cancelled;
    std::string title; // UTF-8, up to 255 characters
    bool color = true;
    bool legend = true;
    bool grid = true;
    bool map = true; // the scanned map under the points, when one is open and calibrated
    PageSpread pages = PageSpread::Auto;
    std::int32_t scale = 0; // the n of 1:n; meaningful for ToScale
    bool lineWidthChanged = false;
};

} // namespace korvane

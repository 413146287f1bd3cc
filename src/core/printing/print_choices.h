#pragma once

#include <cstdint>
#include <string>

namespace korvane {

// What is printed: nothing (the settings were cancelled), the whole map fitted to the page,
// the area visible on the screen (also what a region print prints), or the visible area at the
// scale chosen. The numbers are those the settings file keeps under "OutPut".
enum class PrintMode : int { Cancelled = 0, FitToPage = 1, ScreenArea = 2, ToScale = 3 };

// What the print settings hand to the print command.
struct PrintChoices {
    PrintMode mode = PrintMode::Cancelled;
    std::string title; // UTF-8, up to 255 characters
    bool color = true;
    bool legend = true;
    bool grid = true;
    std::int32_t scale = 0; // the n of 1:n; meaningful for ToScale
    bool lineWidthChanged = false;
};

} // namespace korvane

#pragma once

#include <string>
#include <string_view>

namespace korvane {

// The main window's place as the settings key WINDOW stores it: "left top width height state",
// the state 1 when the window is maximised.
struct WindowPlacement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;

    // A 0 in any of the four numbers means that no position was stored.
    bool HasPosition() const { return left != 0 && top != 0 && width != 0 && height != 0; }
};

// Reading takes the digits of the first four blank-separated groups (any other character,
// a minus sign too, is skipped) and the value's last character as the state. The value a
// missing key gives ("Error") therefore has no position.
WindowPlacement ParseWindowValue(std::string_view value);
std::string FormatWindowValue(const WindowPlacement& placement);

} // namespace korvane

#pragma once

namespace korvane {

// What the profile asks of the window system: its window.
class ProfilePort {
public:
    virtual ~ProfilePort() = default;
    // Shows the profile window beside the main window, or brings it to the front; it does not
    // keep the main window from taking input.
    virtual void ShowProfileWindow() = 0;
};

// What the profile needs from the main window when it marks points.
class ProfileHost {
public:
    virtual ~ProfileHost() = default;
    // Menu and pop-up enabling with the marked-count panel.
    virtual void RefreshEditState() = 0;
    virtual void RepaintMap() = 0;
};

} // namespace korvane

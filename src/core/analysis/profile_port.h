#pragma once

#include "core/base/window_services.h"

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
class ProfileHost : public virtual WindowServices {};

} // namespace korvane

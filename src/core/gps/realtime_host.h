#pragma once

#include <string>

#include "core/base/window_services.h"

namespace korvane {

// What the real-time plot needs from the main window.
class RealtimeHost : public virtual WindowServices {
public:
    // The main window's real-time flag, which the mouse, the markers, the cursor and the menus
    // read.
    virtual bool RealTimeRunning() const = 0;
    virtual void SetRealTimeRunning(bool running) = 0;
    // The mouse crosshair goes off, as its menu item switches it, when it is on: the live
    // marker takes its place.
    virtual void SwitchCrosshairOff() = 0;
    virtual void SetAutopilotCheck(bool on) = 0;
    // Enables or grays the download and upload commands.
    virtual void SetTransferItems(bool enabled) = 0;
    // The object selection box of the toolbar.
    virtual void SetObjectBoxEnabled(bool enabled) = 0;
    // The status panel "Aktuelle Position" shows the live position, or that the source is
    // being connected to; empty text clears it.
    virtual void ShowLivePosition(std::string text) = 0;
};

} // namespace korvane

#pragma once

#include "core/analysis/profile_port.h"
#include "core/base/busy_indicator.h"
#include "core/gps/realtime_port.h"
#include "core/view/map_drawing.h"

namespace korvane {

// What the main window's core asks of the window it runs in: the map area, the busy cursor, the
// real-time plot's input and window, the profile's window, and what only the window can do. The
// Qt main window implements it; tests record the calls.
class MainWindowPort : public MapDrawing, public BusyIndicator, public RealtimePort, public ProfilePort {
public:
    // Closes the window as its close box does, so the close request decides.
    virtual void CloseMainWindow() = 0;
    // Shows the help window at the topic with that context number; 0 is the contents page.
    virtual void OpenHelp(int contextNumber) = 0;
    // Opens the map's pop-up menu at a paint-box pixel.
    virtual void OpenMapPopup(PixelPoint at) = 0;
    // Shows or hides the rulers as the state says and lays the window out at once, so that
    // Viewport() measures the map area as it now stands.
    virtual void LayOutMapArea() = 0;
};

} // namespace korvane

#pragma once

#include "core/view/canvas.h"

namespace korvane {

// Where the map area stands: the paint-box pixel at the top left of the visible area, the
// visible (client) area's size and the size of the whole scroll box with its bars.
struct MapViewport {
    PixelPoint scroll;
    PixelSize client;
    PixelSize scrollBox;
};

// What the main window's core asks of the window it runs in. The Qt main window implements it;
// tests record the calls.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    // Draws the whole visible map again.
    virtual void RepaintMap() = 0;
    virtual MapViewport Viewport() const = 0;
    // The view took a new size (zoom, fit): size the paint box to it, scroll to `scroll` and
    // draw the map again.
    virtual void ShowMapAt(PixelPoint scroll) = 0;
    // Closes the window as its close box does, so the close request decides.
    virtual void CloseMainWindow() = 0;
    // Shows the help window at the topic with that context number; 0 is the contents page.
    virtual void OpenHelp(int contextNumber) = 0;
};

} // namespace korvane

#pragma once

namespace korvane {

// What the main window's core asks of the window it runs in. The Qt main window implements it;
// tests record the calls.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    // Draws the whole visible map again.
    virtual void RepaintMap() = 0;
    // Closes the window as its close box does, so the close request decides.
    virtual void CloseMainWindow() = 0;
    // Shows the help window at the topic with that context number; 0 is the contents page.
    virtual void OpenHelp(int contextNumber) = 0;
};

} // namespace korvane

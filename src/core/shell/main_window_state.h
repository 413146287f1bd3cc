#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calibration/map_calibration.h"
#include "core/gps/serial_interface.h"
#include "core/settings/settings_file.h"
#include "core/settings/window_value.h"
#include "core/view/crosshair.h"
#include "core/view/tool_mode.h"

namespace korvane {

// The main window's state with its values after start-up, before the settings are read (the
// view state, ScaleState and ZoomFactor among it, is the view's). The settings read at start are
// parts of it as they are; Haupt writes them back at shutdown, and the commands change them in
// between.
struct MainWindowState : ViewSettings, SystemSettings, RecentFileSettings {
    ToolModeNumber ToolMode = kToolMarking;
    std::string BitmapFileName; // the bitmap map, empty when none is named
    bool BitmapOpen = false;    // its image is held in memory
    // A bitmap map opened without a calibration: it joins the recent files once it is scaled.
    std::string bitmapAwaitingCalibration;
    // Where the map's calibration came from and how well it meets its reference points.
    MapCalibrationState calibration;
    bool TracksShown = false;
    bool WaypointsShown = false;
    bool LabelsShown = false;
    PixelPoint CrossPos = kNoCrossPos; // where the crosshair was last drawn
    bool RealTimeRunning = false;      // the live NMEA plot is on
    bool mapAreaShown = false;         // the scroll box with the map, hidden until something is shown

    // The first paint shows the information box and opens the command-line file once.
    bool showInfoAtStart = true;
    bool startupPending = true;
    bool firstPaintDone = false;

    double PixelsPerMMX = 0.0;
    double PixelsPerMMY = 0.0;

    // The GPS link: the chosen port, the receiver model and the device behind each port.
    SerialInterface serial;
};

} // namespace korvane

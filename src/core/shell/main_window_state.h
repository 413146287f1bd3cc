#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gps/serial_interface.h"
#include "core/settings/window_value.h"
#include "core/view/crosshair.h"
#include "core/view/tool_mode.h"

namespace korvane {

// The main window's state with its values after start-up, before the settings are read (the
// view state, ScaleState and ZoomFactor among it, is the view's). Haupt fills it at start and
// writes the settings part back at shutdown; the commands change it in between.
struct MainWindowState {
    ToolModeNumber ToolMode = kToolMarking;
    std::string BitmapFileName; // the bitmap map, empty when none is named
    bool BitmapOpen = false;    // its image is held in memory
    // A bitmap map opened without a calibration: it joins the recent files once it is scaled.
    std::string bitmapAwaitingCalibration;
    bool TracksShown = false;
    bool WaypointsShown = false;
    bool LabelsShown = false;
    PixelPoint CrossPos = kNoCrossPos; // where the crosshair was last drawn
    std::int32_t MarkedCount = 0;
    bool RealTimeRunning = false; // the live NMEA plot is on
    bool mapAreaShown = false;    // the scroll box with the map, hidden until something is shown

    // The first paint shows the information box and opens the command-line file once.
    bool showInfoAtStart = true;
    bool startupPending = true;
    bool firstPaintDone = false;

    // View options.
    bool GridShown = false;
    bool rulersShown = false; // the "Koordinaten" button is down
    bool TrackDotsHidden = true;
    bool OpaqueLabels = false;  // waypoint labels on a white box
    bool ShowLineWidths = true; // track lines in their style's width, not 1 pixel
    bool ShowCrosshair = false;

    // Coordinates and units.
    int CurrentCoordSystem = 0; // 0 DEG, 1 DM, 2 DMS
    bool LetterMode = false;    // hemisphere letters instead of signs
    int distanceUnit = 3;       // 0 feet, 1 miles, 2 nautical miles, 3 metres, 4 kilometres
    int speedUnit = 0;          // 0 m/s, 1 km/h, 2 knots, 3 mph

    // Screen measures.
    double ScreenWidthMM = 0.0;
    double ScreenHeightMM = 0.0;
    double PixelsPerMMX = 0.0;
    double PixelsPerMMY = 0.0;

    // Window and file dialogs.
    WindowPlacement windowPlacement; // as stored at start, as the UI reports it at shutdown
    std::string mapDirectory;        // where the file dialogs start
    int defaultExtension = 1;        // the open dialog's filter index, 1-6
    int recentFileLength = 8;        // most entries the recent-file list keeps
    std::vector<std::string> RecentFiles;

    // GPS link and real-time mode.
    SerialInterface serial; // the chosen port, the receiver model and the device behind each port
    int sa = 0;             // 1: 100 m are added to the error estimate until a differential fix is seen
    bool PlotOn = false;
    int RecordInterval = 30; // seconds

    bool printLandscape = false; // the printer's orientation option
};

} // namespace korvane

#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/model/document_model.h"
#include "core/view/canvas.h"
#include "core/view/crosshair.h"
#include "core/view/map_tool.h"
#include "core/view/ruler_values.h"
#include "core/view/screen_measures.h"
#include "core/view/view_state.h"

namespace korvane {

class PointGeometry;

// The main window's view switches that decide what the map shows.
struct MapViewFlags {
    bool TracksShown = false;
    bool WaypointsShown = false;
    bool LabelsShown = false;
    bool TrackDotsHidden = false;
    bool GridShown = false;   // the "Netz" button is down
    bool RulersShown = false; // the "Koordinaten" button is down
    bool ShowCrosshair = false;
    bool ShowLineWidths = false;
    bool OpaqueLabels = false;
};

// Everything one paint of the map reads, gathered by the main window. The canvas covers the
// visible area only: `scroll` is the paint-box pixel at its top left and `client` its size;
// all drawing is in paint-box pixels.
struct MapScene {
    const DocumentModel& model;
    // The model's points as the painter reads them, refreshed for this paint; without them
    // each pass copies the points first.
    const PointGeometry* points = nullptr;
    const ViewState& view;
    MapViewFlags flags;
    PixelPoint CrossPos = kNoCrossPos;
    int ToolMode = 0;
    bool pathInProgress = false;  // the path tool holds an unfinished path
    bool realTimeRunning = false; // the real-time plot runs
    PixelPoint scroll;
    PixelSize client;
    ScreenMeasures screen;
    std::string thousandsSeparator = ".";
    bool bitmapNamed = false;
    std::optional<BitmapView> bitmap; // the pixels of the bitmap map, while it is held
    // The largest residual of the map's calibration in metres, when it has more points than
    // it needs; the scale panel shows it.
    std::optional<double> calibrationResidual = std::nullopt;

    // Only this part of the visible area is painted, when set: the rest of the picture stands.
    std::optional<PixelRect> part = std::nullopt;

    PixelRect VisibleArea() const {
        return {scroll.x, scroll.y, scroll.x + client.width, scroll.y + client.height};
    }
    // The part of the visible area that this paint paints.
    PixelRect PaintedArea() const {
        const PixelRect visible = VisibleArea();
        if (!part) {
            return visible;
        }
        return {std::max(visible.left, part->left), std::max(visible.top, part->top),
                std::min(visible.right, part->right), std::min(visible.bottom, part->bottom)};
    }
    PixelSize PaintBox() const;
};

// What is drawn over the map at the end of a paint, each while it exists: the travelled path and
// the live position of the real-time plot, the measuring tool's legs, the point-setting tool's
// path, a rubber rectangle being dragged, and the mark of the point under the mouse in the
// profile.
struct MapOverlays {
    MapFigure* livePath = nullptr;
    MapFigure* livePosition = nullptr;
    MapFigure* measuring = nullptr;
    MapFigure* path = nullptr;
    MapFigure* rubberBand = nullptr;
    MapFigure* profileCursor = nullptr;
};

// What a paint leaves for the main window to apply.
struct PaintOutcome {
    double ScaleNumber = 0.0;
    std::optional<std::string> Panel7;           // the scale text, when the paint sets it
    std::optional<RulerSettings> rulers;         // new ruler values, while the rulers are shown
    std::optional<std::int16_t> defaultAltitude; // for the point-setting tool
};

} // namespace korvane

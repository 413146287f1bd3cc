#pragma once

#include "core/model/document_model.h"
#include "core/printing/page_geometry.h"
#include "core/view/canvas.h"

namespace korvane {

// What the page shows of the points: the view's switches, and the print options for colour
// and line widths.
struct PrintedPoints {
    bool TracksShown = true;
    bool WaypointsShown = true;
    bool LabelsShown = true;
    bool TrackDotsHidden = false;
    bool color = true;      // tracks and labels in their objects' colours, else black
    bool lineWidths = true; // tracks as wide as their styles say, else in the page's pen
};

// Draws the points on the page: first those of every object but the current one, then those
// of the current one, on top. Sizes are in millimetres and points, so the page looks the same
// at any resolution: track points as crosses with 1 mm arms joined by lines, waypoints as
// their symbols (ring, triangle or dot, about 2 mm) with their names beside them. Points more
// than 30000 device pixels from the frame are left out, and so are the lines to and from them;
// tracks otherwise run on to the frame's edge. `pagePen` is the pen of lines without a width.
void DrawPrintedPoints(Canvas& canvas, const DocumentModel& model, const PageDevice& device,
                       const PageLayout& layout, const PrintTransform& transform, const PrintedPoints& shown,
                       const Pen& pagePen);

} // namespace korvane

#pragma once

#include <cstdint>

#include "core/base/clock.h"
#include "core/base/window_services.h"
#include "core/editing/editing_dialogs.h"
#include "core/editing/tool_panels.h"
#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/datum_record.h"
#include "core/geodesy/units.h"
#include "core/model/document_model.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// How the main window shows points, as the point-setting tool draws them between repaints.
struct PointLook {
    bool lineWidths = true;       // track lines in the object's width, not 1 pixel
    bool labels = true;           // waypoint identifiers beside their symbols
    bool opaqueLabels = false;    // labels on a white box
    bool trackDotsHidden = false; // no crosses on track points
    double pixelsPerMMX = 0.0;
};

// What the point-setting tool needs from the main window besides the status panels.
class PathHost : public virtual WindowServices {
public:
    virtual ~PathHost() = default;
    virtual PointLook CurrentPointLook() const = 0;
};

// The point-setting tool. Each left click on the map opens the point dialog and adds the point
// it gives to the current object: a waypoint is drawn with its symbol and label; track points
// form a path, with a rubber line from the last point to the mouse and the status panels showing
// the path length, the great circle of the leg under the mouse and its course. With "Track
// bestätigen" cleared, further track points are set without the dialog. A right click ends the
// path; with no path under way, a right click on a waypoint of the current object opens the
// dialog for it. Every point set is one undo step.
//
// The path is kept as map positions, so each repaint in a mode that keeps it draws the rubber
// line again (Repaint); other modes forget it (Forget).
class TPfadZeichnen final : public MapTool {
public:
    // `distanceUnit` and `coordinates` are the main window's, read at each use.
    TPfadZeichnen(DocumentModel& model, const ViewState& view, MapDrawing& map, EditingDialogs& dialogs,
                  const TDatumRecord& datum, const int& distanceUnit, const CoordinateFormat& coordinates,
                  ToolPanels& panels, const Clock& clock, PathHost& host)
        : model_(model), view_(view), map_(map), dialogs_(dialogs), datum_(datum), distanceUnit_(distanceUnit),
          coordinates_(coordinates), panels_(panels), clock_(clock), host_(host) {
        Reset();
    }

    void MouseDown(MouseButton button, PixelPoint at) override;
    void MouseMove(PixelPoint at) override;
    // Draws the rubber line again on a fresh picture.
    void Repaint(Canvas& canvas) override;
    void Forget() override { Reset(); }

    // Ends the path and takes the rubber line off the map; the status panels are the caller's.
    void Finish();
    void Reset();
    void ShowTexts();
    // Before an undo takes the path's last point away: the path goes back to the point before
    // it, or ends when that was its only point.
    void StepBack();

    bool Active() const { return active_; }
    const ToolTexts& Texts() const { return texts_; }
    int PathPointCount() const { return pathPointCount_; }
    // The choice the dialog starts with: kPointModeWaypoint or kPointModeTrack.
    int Kind() const { return kind_; }
    bool Confirm() const { return confirm_; }
    // The altitude the dialog offers for the next point: the last one entered, or what the map
    // paint found (the altitude of the last point shown).
    std::int16_t LastAltitude() const { return lastAltitude_; }
    void OfferAltitude(std::int16_t altitude) { lastAltitude_ = altitude; }

private:
    TMapObject* Current() const { return model_.ObjectList.CurrentObject(); }
    DistanceUnit Unit() const { return static_cast<DistanceUnit>(distanceUnit_); }
    PixelPoint PixelOf(MapPosition position) const;
    Pen PathPen(PenMode mode) const;
    void SetPoint(TGpsPoint point, PixelPoint at);
    void SetWaypoint(const TGpsPoint& point, PixelPoint at);
    void SetTrackPoint(const TGpsPoint& point, PixelPoint at);
    // Adds the point at the end of the list as one undo step; false when it could not be added.
    bool AddUndoable(const TGpsPoint& point);
    void EraseRubberLine(Canvas& canvas) const;
    void EditWaypoint(PixelPoint at);

    DocumentModel& model_;
    const ViewState& view_;
    MapDrawing& map_;
    EditingDialogs& dialogs_;
    const TDatumRecord& datum_;
    const int& distanceUnit_;
    const CoordinateFormat& coordinates_;
    ToolPanels& panels_;
    const Clock& clock_;
    PathHost& host_;

    MapPosition last_;    // the last track point set, where the rubber line starts
    MapPosition current_; // the mouse, where the rubber line ends
    ToolTexts texts_;
    bool firstMove_ = false; // no rubber line drawn since the path began
    int pathPointCount_ = 0;
    std::int16_t lastAltitude_ = 0;
    bool confirm_ = false; // the dialog opens for every track point
    int kind_ = 0; // Reset makes it the waypoint choice
    bool segmentStart_ = true; // the next track point begins a segment
    double total_ = 0.0;       // metres, as a 6-byte real
    bool active_ = false;
};

} // namespace korvane

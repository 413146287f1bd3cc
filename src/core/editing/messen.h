#pragma once

#include "core/editing/editing_dialogs.h"
#include "core/editing/mess_pkt_lst.h"
#include "core/editing/tool_panels.h"
#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/datum_record.h"
#include "core/geodesy/units.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// The measuring tool. Each left click on the map adds a vertex; a rubber line follows the mouse
// from the last vertex, and the status panels show the length of the finished legs, the great
// circle of the leg under the mouse and its course. A right click ends the measurement, shows
// its result when it has a leg, and takes it off the map.
//
// The measurement is kept as map positions, so each repaint in a mode that keeps it (the
// measuring and the zoom modes) draws it again (Repaint); any other mode forgets it (Forget).
// Between repaints the tool draws on the picture as it stands and changes its state only after
// that drawing: a repaint that the drawing may bring about first then shows the old state,
// which the drawing takes off again.
class TMessen final : public MapTool {
public:
    // `distanceUnit` and `coordinates` are the main window's, read at each use.
    TMessen(const ViewState& view, MapDrawing& map, EditingDialogs& dialogs, const TDatumRecord& datum,
            const int& distanceUnit, const CoordinateFormat& coordinates, ToolPanels& panels)
        : view_(view), map_(map), dialogs_(dialogs), datum_(datum), distanceUnit_(distanceUnit),
          coordinates_(coordinates), panels_(panels), vertices_(view) {}

    void MouseDown(MouseButton button, PixelPoint at) override;
    void MouseMove(PixelPoint at) override;
    // Draws the measurement again on a fresh picture.
    void Repaint(Canvas& canvas) override;
    // Forgets the measurement without drawing.
    void Forget() override { Reset(); }

    // Ends the measurement and takes it off the map.
    void Finish();
    void Reset();
    void ShowTexts();
    bool Active() const { return active_; }
    const ToolTexts& Texts() const { return texts_; }

private:
    void AddVertex(PixelPoint at, MapPosition position);
    void End();
    DistanceUnit Unit() const { return static_cast<DistanceUnit>(distanceUnit_); }
    PixelPoint PixelOf(MapPosition position) const;

    const ViewState& view_;
    MapDrawing& map_;
    EditingDialogs& dialogs_;
    const TDatumRecord& datum_;
    const int& distanceUnit_;
    const CoordinateFormat& coordinates_;
    ToolPanels& panels_;

    MapPosition last_;    // the last vertex, where the rubber line starts
    MapPosition current_; // where the rubber line ends
    MapPosition start_;   // the first vertex
    TMessPktLst vertices_;
    bool firstMove_ = false; // no rubber line drawn since the last vertex
    bool noLeg_ = false;     // only the first vertex exists
    ToolTexts texts_;
    bool active_ = false;
};

} // namespace korvane

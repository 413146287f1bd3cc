#pragma once

#include <cstdint>

#include "core/base/busy_indicator.h"
#include "core/base/window_services.h"
#include "core/editing/position_markers.h"
#include "core/editing/rubber_band.h"
#include "core/model/document_model.h"
#include "core/view/map_drawing.h"
#include "core/view/map_tool.h"
#include "core/view/view_state.h"

namespace korvane {

// What the marking tool needs from the main window.
class MarkingToolHost : public virtual WindowServices {
public:
    virtual ~MarkingToolHost() = default;
    virtual void OpenMapPopup(PixelPoint at) = 0;
    virtual bool TrackDotsHidden() const = 0;
};

// The marking tool, the map's default tool. On a scaled map a left click toggles the mark of the
// current object's point under the mouse and a dragged rectangle toggles the marks of the
// current object's points strictly inside it; each changed point is drawn again at once. A
// right press drops a rectangle being dragged and opens the map's pop-up menu, on any map.
class MarkingTool final : public MapTool {
public:
    MarkingTool(DocumentModel& model, const ViewState& view, RubberBand& band, PositionMarkers& markers,
                MapDrawing& map, BusyIndicator& busy, MarkingToolHost& host)
        : model_(model), view_(view), band_(band), markers_(markers), map_(map), busy_(busy), host_(host) {}

    void MouseDown(MouseButton button, PixelPoint at) override;
    void MouseUp(MouseButton button, PixelPoint at) override;

private:
    void Click(PixelPoint at);
    void ToggleInside(const ZoomRectangle& area);
    bool Scaled() const { return view_.ScaleState == kMapScaled; }

    DocumentModel& model_;
    const ViewState& view_;
    RubberBand& band_;
    PositionMarkers& markers_;
    MapDrawing& map_;
    BusyIndicator& busy_;
    MarkingToolHost& host_;
};

} // namespace korvane

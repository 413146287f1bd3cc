#include "core/calibration/map_scaling.h"

#include "core/calibration/calibration_dialogs.h"
#include "core/calibration/two_point_scaling.h"
#include "core/messages/message_catalogue.h"
#include "core/messages/message_codes.h"
#include "core/view/map_area_geometry.h"
#include "core/view/view_transform.h"

namespace korvane {

namespace {

constexpr int kFirstPointStep = 1;

bool IsZoomTool(ToolModeNumber tool) {
    return tool == kToolZoomArea || tool == kToolZoomIn || tool == kToolZoomOut;
}

} // namespace

void MapScaling::StartScaling() {
    if (model_.PointCount() > 0) {
        // "Zum Skalieren werden alle Punkte entfernt!"
        if (ShowMessageCode(dialogs_, kMsgScalingRemovesPoints) != kButtonOk) {
            host_.SwitchTool(kToolMarking);
            return;
        }
        while (model_.PointCount() > 0 && !model_.ObjectList.Empty()) {
            if (!host_.RemoveCurrentObject()) {
                // An object whose changes could not be saved stays, and so does the map.
                host_.SwitchTool(kToolMarking);
                return;
            }
        }
    }
    const ToolModeNumber previousTool = host_.ToolMode();
    host_.SwitchTool(kToolScaling);
    // Zooming between the two clicks keeps reference point 1.
    if (!IsZoomTool(previousTool) || view_.ScaleState != kScalingFirstPointSet) {
        view_.ScaleState = kMapNotScaled;
    }
    host_.ShowScalingStarted();
}

void MapScaling::MouseDown(MouseButton button, PixelPoint at) {
    if (button != MouseButton::Left) {
        return;
    }
    switch (view_.ScaleState) {
    case kMapNotScaled:
        FirstClick(at);
        break;
    case kScalingFirstPointSet:
        SecondClick(at);
        break;
    default:
        break;
    }
}

void MapScaling::FirstClick(PixelPoint at) {
    const FirstReferencePoint first = FirstReferencePointAt(at.x, at.y, view_.ZoomFactor);
    view_.OffsetX = first.OffsetX;
    view_.OffsetY = first.OffsetY;
    view_.BaseOffsetX = first.BaseOffsetX;
    view_.BaseOffsetY = first.BaseOffsetY;
    ReferencePositions positions = MapBoxPositions();
    const bool accepted =
        RunScalingDialog(dialogs_, dialog_, positions, coordinates_, kFirstPointStep, {at.x, at.y, 0, 0});
    SetMapBox(positions);
    if (accepted) {
        view_.ScaleState = kScalingFirstPointSet;
        host_.UpdateCursor();
    }
}

void MapScaling::SecondClick(PixelPoint at) {
    const PixelSize paintBox = PaintBoxSize(view_, map_.Viewport().client);
    const PixelSize map = host_.BitmapSize().value_or(paintBox);
    const ScalingWindow window{view_.ZoomFactor, map.width, map.height, paintBox.width, paintBox.height};
    // Point 1 where the current zoom shows it.
    const ReferenceClicks clicks{view_.OffsetX, view_.OffsetY, at.x, at.y};
    ReferencePositions positions = MapBoxPositions();
    const std::optional<TwoPointScalingResult> result =
        ScalingSecondClick(dialogs_, dialog_, positions, coordinates_, clicks, window);
    SetMapBox(positions);
    if (!result) {
        return;
    }
    view_.BaseDegX = result->BaseDegX;
    view_.BaseDegY = result->BaseDegY;
    // Two points scale each axis on its own: a turn of an earlier calibration goes.
    view_.BaseLonPerY = view_.LonPerY = 0.0;
    view_.BaseLatPerX = view_.LatPerX = 0.0;
    view_.DegX = result->DegX;
    view_.DegY = result->DegY;
    view_.ViewWidth = result->ViewWidth;
    view_.ViewHeight = result->ViewHeight;
    model_.DataExtent = result->DataExtent;
    view_.ScaleState = kMapScaled;
    // Scaled at another zoom than 1, the map's size and anchor are derived for that zoom.
    ZoomBy(view_, 1.0, host_.BitmapNamed());
    host_.MapScaled();
}

ReferencePositions MapScaling::MapBoxPositions() const {
    const MapBoxEdges& box = view_.MapBox;
    return {box.west, box.north, box.east, box.south};
}

void MapScaling::SetMapBox(const ReferencePositions& positions) {
    MapBoxEdges& box = view_.MapBox;
    box.west = positions.lon1;
    box.north = positions.lat1;
    box.east = positions.lon2;
    box.south = positions.lat2;
}

} // namespace korvane

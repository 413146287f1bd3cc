#include "core/view/ruler_values.h"

#include "core/view/view_transform.h"

namespace korvane {

RulerSettings ComputeRulerSettings(const ViewState& view, PixelPoint scroll, PixelSize client,
                                   int pixelsIn30MM) {
    // On a turned map the longitude along the top edge of the visible area, and the latitude
    // along its left edge, depend on where that edge lies: the rulers label where the meridians
    // and parallels cross the edges they stand at. On a map not turned the edge does not matter.
    const int top = scroll.y;
    const int left = scroll.x;
    RulerSettings rulers;
    RulerSetting& horizontal = rulers.horizontal;
    horizontal.OriginValue = IsPerAxis(view) ? view.MapBox.west : PixelToMap(view, view.OffsetX, top).lon;
    horizontal.OriginPixel = view.OffsetX;
    horizontal.DegPerPixel = view.DegX;
    horizontal.Laenge = client.width;
    horizontal.StartValue = PixelToMap(view, scroll.x, top).lon;
    horizontal.EndValue = PixelToMap(view, scroll.x + client.width, top).lon;
    horizontal.StepReference = PixelToMap(view, scroll.x + pixelsIn30MM, top).lon;

    RulerSetting& vertical = rulers.vertical;
    vertical.OriginValue = IsPerAxis(view) ? view.MapBox.north : PixelToMap(view, left, view.OffsetY).lat;
    vertical.OriginPixel = view.OffsetY;
    vertical.DegPerPixel = view.DegY;
    vertical.Laenge = client.height;
    vertical.StartValue = PixelToMap(view, left, scroll.y).lat;
    vertical.EndValue = PixelToMap(view, left, scroll.y + client.height).lat;
    vertical.StepReference = vertical.StartValue - (horizontal.StepReference - horizontal.StartValue);
    return rulers;
}

} // namespace korvane

#include "core/view/ruler_values.h"

#include "core/view/view_transform.h"

namespace korvane {

RulerSettings ComputeRulerSettings(const ViewState& view, PixelPoint scroll, PixelSize client,
                                   int pixelsIn30MM) {
    RulerSettings rulers;
    RulerSetting& horizontal = rulers.horizontal;
    horizontal.OriginValue = view.MapBox.west;
    horizontal.OriginPixel = view.OffsetX;
    horizontal.DegPerPixel = view.DegX;
    horizontal.Laenge = client.width;
    horizontal.StartValue = PixelToMap(view, scroll.x, 0).lon;
    horizontal.EndValue = PixelToMap(view, scroll.x + client.width, 0).lon;
    horizontal.StepReference = PixelToMap(view, scroll.x + pixelsIn30MM, 0).lon;

    RulerSetting& vertical = rulers.vertical;
    vertical.OriginValue = view.MapBox.north;
    vertical.OriginPixel = view.OffsetY;
    vertical.DegPerPixel = view.DegY;
    vertical.Laenge = client.height;
    vertical.StartValue = PixelToMap(view, 0, scroll.y).lat;
    vertical.EndValue = PixelToMap(view, 0, scroll.y + client.height).lat;
    vertical.StepReference = vertical.StartValue - (horizontal.StepReference - horizontal.StartValue);
    return rulers;
}

} // namespace korvane

#pragma once

#include <cstdint>

namespace korvane {

// ScaleState values: the map is not scaled; the first reference point of a two-point scaling
// is set; the map is scaled, so that map positions can be shown.
inline constexpr int kMapNotScaled = 0;
inline constexpr int kScalingFirstPointSet = 1;
inline constexpr int kMapScaled = 10;

// The edges of the mapped area in degrees.
struct MapBoxEdges {
    double west = 0.0;
    double east = 0.0;
    double north = 0.0;
    double south = 0.0;
};

// The last rectangle dragged with the mouse, in paint-box pixels.
struct ZoomRectangle {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    friend bool operator==(const ZoomRectangle&, const ZoomRectangle&) = default;
};

struct MapPosition {
    double lon = 0.0;
    double lat = 0.0;
};

// How map positions become paint-box pixels: one linear relation between pixels and positions,
// anchored at pixel (OffsetX, OffsetY) = position (west, north) of MapBox. Going a pixel right
// adds DegX degrees of longitude and LatPerX of latitude, a pixel down LonPerY of longitude and
// DegY of latitude. For a plain map and a two-point scaling LonPerY and LatPerX are 0: one
// relation per axis, longitude to x and latitude to y, which is worked out exactly as such; a
// map whose grid is turned against the meridians or sheared has them. The Base values hold at
// zoom 1; the others follow from them and ZoomFactor. Only while ScaleState is kMapScaled does
// the view mean anything.
struct ViewState {
    int ScaleState = kMapNotScaled;
    MapBoxEdges MapBox;
    std::int16_t BaseOffsetX = 0; // pixel of the west edge at zoom 1
    std::int16_t BaseOffsetY = 0; // pixel of the north edge at zoom 1
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    double BaseDegX = 0.0; // degrees of longitude per pixel at zoom 1
    double BaseDegY = 0.0; // degrees of latitude per pixel at zoom 1; negative, y grows downwards
    double DegX = 0.0;
    double DegY = 0.0;
    double BaseLonPerY = 0.0; // degrees of longitude per pixel down at zoom 1: the map is turned
    double BaseLatPerX = 0.0; // degrees of latitude per pixel right at zoom 1
    double LonPerY = 0.0;
    double LatPerX = 0.0;
    std::int32_t BaseWidth = 0; // the mapped area in pixels at zoom 1
    std::int32_t BaseHeight = 0;
    std::int32_t ViewWidth = 0;
    std::int32_t ViewHeight = 0;
    double ZoomFactor = 1.0;
    double ScaleAtZoom1 = 0.0; // the scale number N of 1:N at zoom 1
    double ScaleNumber = 0.0;  // the same at the current zoom
    ZoomRectangle ZoomArea;
};

// The view relates longitude to x and latitude to y alone: its map is not turned.
inline bool IsPerAxis(const ViewState& view) {
    return view.LonPerY == 0.0 && view.LatPerX == 0.0;
}

// The scale number N of 1:N that the view shows now.
inline double CurrentScaleNumber(const ViewState& view) {
    return view.ScaleAtZoom1 / view.ZoomFactor;
}

} // namespace korvane

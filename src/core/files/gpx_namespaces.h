#pragma once

#include <string_view>

namespace korvane {

// The XML namespaces of GPX. Korvane writes 1.1; it reads 1.1 and the older 1.0, whose
// elements for waypoints, routes and tracks are the same.
inline constexpr std::string_view kGpx11Namespace = "http://www.topografix.com/GPX/1/1";
inline constexpr std::string_view kGpx10Namespace = "http://www.topografix.com/GPX/1/0";

// Garmin's extensions, where receivers and their programs keep a waypoint's proximity distance.
inline constexpr std::string_view kGarminExtensionsNamespace =
    "http://www.garmin.com/xmlschemas/GpxExtensions/v3";

} // namespace korvane

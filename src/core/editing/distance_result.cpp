/*
 * Turns a DistanceResult into the texts of the result window once, at construction; the getters
 * only hand back the stored strings.
 */
#include "core/editing/distance_result.h"

#include "core/base/number_format.h"
#include "core/geodesy/distance_course_text.h"

namespace korvane {

// A path length of exactly 0 counts as no path, so its line is hidden; the course is printed with
// no decimals and a degree sign.
DistanceResultModel::DistanceResultModel(const DistanceResult& result, const CoordinateFormat& coordinates,
                                         DistanceUnit unit)
    : latitude1_(coordinates.ValueText(result.point1.lat, true)),
      longitude1_(coordinates.ValueText(result.point1.lon, false)),
      latitude2_(coordinates.ValueText(result.point2.lat, true)),
      longitude2_(coordinates.ValueText(result.point2.lon, false)),
      pathLengthShown_(result.pathLength != 0.0), pathLength_(DistanceText(result.pathLength, unit)),
      greatCircle_(DistanceText(result.greatCircle, unit)), course_(FormatFixed(result.course, 0) + "°") {}

} // namespace korvane

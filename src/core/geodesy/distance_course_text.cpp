/*
 * Turns metres into a unit text using the unit table's factor, decimals and suffix. It builds the
 * three texts of a leg from GeoDistance, passing the datum's two corrections.
 */
#include "core/geodesy/distance_course_text.h"

#include "core/base/number_format.h"
#include "core/geodesy/geo_distance.h"

namespace korvane {

std::string DistanceText(double metres, DistanceUnit unit) {
    const DistanceUnitInfo& info = FindDistanceUnit(unit);
    return FormatFixed(metres * info.factor, info.decimals) + std::string(info.suffix);
}

DistanceCourseTexts DistanceCourseText(double lat1, double lon1, double lat2, double lon2, double totalMetres,
                                       DistanceUnit unit, const TDatumRecord& datum) {
    const DistanceAndCourse leg = GeoDistance(lat1, lon1, lat2, lon2, datum.Da, datum.Df);
    // Courses from 359.95° on would show as 360°, so they become 0 before the three-digit pattern
    // pads them; 90 gives "090°".
    const double course = ShownCourse(leg.course);
    return {DistanceText(leg.distance, unit), FormatPattern(course, "000") + "°",
            DistanceText(totalMetres, unit)};
}

} // namespace korvane

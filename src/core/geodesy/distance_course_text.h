#pragma once

#include <string>

#include "core/geodesy/datum_record.h"
#include "core/geodesy/units.h"

namespace korvane {

struct DistanceCourseTexts {
    std::string distance; // "1.50 km", "1500 m"
    std::string course;   // "090°"
    std::string total;    // the running total in the same unit
};

// A course as it is shown: from 359.95° on, which would show as 360°, it is 0.
inline double ShownCourse(double course) {
    return course >= 359.95 ? 0.0 : course;
}

// A distance given in metres, in the chosen unit: "1500 m", "1.50 km".
std::string DistanceText(double metres, DistanceUnit unit);

// The texts of a measured leg: its distance and initial course from the first position to the
// second, and a running total given in metres, in the chosen unit. Feet and metres are shown
// without decimals, miles and kilometres with two. A course of 359.95° or more shows as 000°.
DistanceCourseTexts DistanceCourseText(double lat1, double lon1, double lat2, double lon2, double totalMetres,
                                       DistanceUnit unit, const TDatumRecord& datum);

} // namespace korvane

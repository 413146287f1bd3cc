#pragma once

#include <string>
#include <string_view>

#include "core/geodesy/coordinate_format.h"
#include "core/geodesy/units.h"
#include "core/view/view_state.h"

namespace korvane {

// A distance between two points: the great circle from the first to the second with its
// initial course, and the length of the way between them (0 when there is none to give).
struct DistanceResult {
    MapPosition point1;
    MapPosition point2;
    double greatCircle = 0.0; // metres
    double pathLength = 0.0;  // metres
    double course = 0.0;      // degrees
};

// The texts of the result window "Entfernung berechnen" (TBtnBerechnen), which the measuring
// tool and the distance calculation show: both positions in the current coordinate format,
// the lengths in the current distance unit and the course in whole degrees.
class DistanceResultModel {
public:
    static constexpr std::string_view kCaption = "Entfernung berechnen";
    static constexpr int kHelpContext = 215;
    static constexpr std::string_view kPoint1Label = "Punkt 1:";
    static constexpr std::string_view kPoint2Label = "Punkt 2:";
    static constexpr std::string_view kLatitudeLabel = "Lat:";
    static constexpr std::string_view kLongitudeLabel = "Lon:";
    static constexpr std::string_view kPathLengthLabel = "Streckenlänge:";
    static constexpr std::string_view kGreatCircleLabel = "Großkreis:";
    static constexpr std::string_view kCourseLabel = "Kurs:";
    static constexpr std::string_view kCloseButton = "Schließen";

    DistanceResultModel(const DistanceResult& result, const CoordinateFormat& coordinates, DistanceUnit unit);

    const std::string& Latitude1() const { return latitude1_; }
    const std::string& Longitude1() const { return longitude1_; }
    const std::string& Latitude2() const { return latitude2_; }
    const std::string& Longitude2() const { return longitude2_; }
    // The path length and its label are left out when there is no length to give.
    bool PathLengthShown() const { return pathLengthShown_; }
    const std::string& PathLength() const { return pathLength_; }
    const std::string& GreatCircle() const { return greatCircle_; }
    const std::string& Course() const { return course_; }

private:
    std::string latitude1_;
    std::string longitude1_;
    std::string latitude2_;
    std::string longitude2_;
    bool pathLengthShown_;
    std::string pathLength_;
    std::string greatCircle_;
    std::string course_;
};

} // namespace korvane

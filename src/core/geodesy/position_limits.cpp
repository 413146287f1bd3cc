/*
 * Range checks for positions, moving an exact pole or the 180° meridian in to the largest storable
 * value.
 */
#include "core/geodesy/position_limits.h"

namespace korvane {

bool CheckPosition(double& longitude, double& latitude) {
    if (latitude == 90.0) {
        latitude = kLatitudeLimit;
    } else if (latitude == -90.0) {
        latitude = -kLatitudeLimit;
    }
    if (longitude == 180.0) {
        longitude = kLongitudeLimit;
    } else if (longitude == -180.0) {
        longitude = -kLongitudeLimit;
    }
    // Latitude 90 became 89.99999 and passes; 90.5 is left as it is and fails.
    return longitude > -180.0 && longitude < 180.0 && latitude > -90.0 && latitude < 90.0;
}

bool InsidePositionLimits(double longitude, double latitude) {
    return longitude > -kLongitudeLimit && longitude < kLongitudeLimit && latitude > -kLatitudeLimit &&
           latitude < kLatitudeLimit;
}

} // namespace korvane

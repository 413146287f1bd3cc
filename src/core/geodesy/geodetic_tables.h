#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace korvane {

// One reference ellipsoid. The flattening is f itself, not 1/f.
struct TEllipsoid {
    std::string_view Name;
    double A; // semi-major axis in metres
    double F; // flattening
};

// One map datum as the datum dialog lists it. The shifts are reference data only: Korvane
// keeps every position in WGS 84 and never transforms between datums.
struct TDatum {
    std::string_view Name;
    std::uint8_t FileIndex; // number of the datum in the IDX column of a file's datum line
    std::int16_t Dx;        // shifts along the geocentric axes, metres
    std::int16_t Dy;
    std::int16_t Dz;
    std::int16_t Ellipsoid; // ellipsoid number, 1-based position in Ellipsoids()
    std::string_view Region;
};

inline constexpr int kEllipsoidCount = 20;
inline constexpr int kDatumCount = 104;
inline constexpr int kWgs84EllipsoidNumber = 19;
inline constexpr int kWgs84DatumPosition = 101;
// The last row of each table is the all-zero "User" entry.
inline constexpr int kUserEllipsoidNumber = 20;
inline constexpr int kUserDatumPosition = 103;

// The tables are constant data: they exist for the whole run and never change.
// Ellipsoid number k (1..20) is Ellipsoids()[k - 1]; datum i (0..103) is Datums()[i].
std::span<const TEllipsoid, kEllipsoidCount> Ellipsoids();
std::span<const TDatum, kDatumCount> Datums();

// The ellipsoid a datum refers to.
const TEllipsoid& EllipsoidOf(const TDatum& datum);

} // namespace korvane

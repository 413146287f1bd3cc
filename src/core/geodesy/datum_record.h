#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/fixed_string.h"

namespace korvane {

// The current map datum: what the file writers put into every datum line, the name the file
// readers look for, and the ellipsoid corrections that distances are computed with. Korvane
// performs no datum transformation, so the only value it ever takes is WGS 84.
struct TDatumRecord {
    FixedString<20> Name;
    std::int16_t Index = 0; // the IDX column of a file's datum line
    double Dx = 0;          // shifts in metres (Real48 values)
    double Dy = 0;
    double Dz = 0;
    double Da = 0; // correction of the semi-major axis in metres
    double Df = 0; // correction of the flattening
};

// Sets the record to WGS 84. The name argument is accepted for the callers that hand over a
// datum name read from a file, but it never selects another datum.
void SetWgs84Datum(std::string_view datumName, TDatumRecord& datum);

// A record that SetWgs84Datum has filled: what the main window starts with.
TDatumRecord Wgs84DatumRecord();

struct EllipsoidConstants {
    double semiMajorAxis;
    double flattening;
};

// The ellipsoid that distance and course use: WGS 84 minus the datum's corrections.
EllipsoidConstants CurrentEllipsoid(const TDatumRecord& datum);

} // namespace korvane

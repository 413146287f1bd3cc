#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane::testing {

// What a test map made with GDAL holds: its size and bands, each pixel's band values, and the
// georeferencing GDAL writes for it.
struct TestMap {
    int width = 0;
    int height = 0;
    int bands = 3;
    // Band values of a pixel; band is 1-based.
    std::function<std::uint8_t(int x, int y, int band)> value = [](int, int, int) {
        return std::uint8_t{255};
    };
    // A colour table for a one-band map: the colours (r, g, b, a) of the first entries.
    std::vector<std::array<short, 4>> palette;
    bool alphaBand = false; // the last band is opacity
    std::optional<std::array<double, 6>> geoTransform;
    std::string srs;                  // "EPSG:32632", as GDAL takes it; empty: none
    std::vector<std::string> options; // creation options of the driver ("TILED=YES")
};

// Writes the map with the GDAL driver named (PNG, JPEG, GTiff, BMP) through an in-memory copy.
// False when GDAL could not write it.
bool WriteTestMap(const std::filesystem::path& path, const std::string& driver, const TestMap& map);

// Builds overviews of the file with GDAL, each level `factor` times smaller than the one before,
// and overwrites every pixel of the first overview's bands with `overviewValue`, so that a read
// shows which level it came from.
bool AddMarkedOverviews(const std::filesystem::path& path, int levels, std::uint8_t overviewValue);

} // namespace korvane::testing

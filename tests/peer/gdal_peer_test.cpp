// Korvane's maps against GDAL's own tools (gdal-bin): gdal_create and gdal_translate make the
// maps (a UTM GeoTIFF, a Gauß-Krüger GeoTIFF in its own datum, a PNG with a world file and a
// .prj, a PNG with another program's .map file), and gdaltransform gives the positions of
// their corners and centres, which the corners "korvane-cli info" prints must meet within half
// a metre.
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_run.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ProgramOutput;
using testing::RunProgram;

struct Position {
    double lon = 0.0;
    double lat = 0.0;
};

// Metres between two positions close together, on a sphere of the earth's mean radius: plenty
// for a check to half a metre.
double MetresBetween(const Position& a, const Position& b) {
    constexpr double kMetresPerDegree = 6371000.0 * 3.14159265358979 / 180.0;
    const double north = (a.lat - b.lat) * kMetresPerDegree;
    const double east = (a.lon - b.lon) * kMetresPerDegree * std::cos(a.lat * 3.14159265358979 / 180.0);
    return std::hypot(north, east);
}

// The labelled lines of "korvane-cli info".
std::map<std::string, std::string> InfoLines(const std::filesystem::path& map) {
    const std::optional<std::string> output = ProgramOutput({KORVANE_CLI, "info", map.string()});
    std::map<std::string, std::string> lines;
    if (!output) {
        ADD_FAILURE() << "korvane-cli info " << map << " failed";
        return lines;
    }
    std::istringstream stream(*output);
    for (std::string line; std::getline(stream, line);) {
        const std::size_t colon = line.find(": ");
        if (colon != std::string::npos) {
            lines[line.substr(0, colon)] = line.substr(colon + 2);
        }
    }
    return lines;
}

Position ReadPosition(const std::string& text) {
    std::istringstream stream(text);
    Position position;
    stream >> position.lon >> position.lat;
    return position;
}

class GdalPeerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* program : {"gdal_create", "gdal_translate", "gdaltransform", "gdalsrsinfo"}) {
            testing::RequirePeerProgram(program, "gdal-bin");
        }
    }

    // A grey picture of 1000 x 800 pixels.
    std::filesystem::path Picture() {
        const std::filesystem::path picture = dir_ / "bild.tif";
        if (!std::filesystem::exists(picture)) {
            EXPECT_EQ(RunProgram({"gdal_create", "-q", "-of", "GTiff", "-outsize", "1000", "800", "-bands",
                                  "1", "-burn", "200", picture.string()}),
                      0);
        }
        return picture;
    }

    // The corners and the centre of the map as korvane-cli gives them agree with gdaltransform
    // (pixel and line counted from the picture's top left corner) for `described`.
    void ExpectCornersAsGdal(const std::filesystem::path& map, const std::filesystem::path& described,
                             const std::string& source) {
        const std::map<std::string, std::string> info = InfoLines(map);
        ASSERT_EQ(info.count("Kalibrierung"), 1u);
        EXPECT_EQ(info.at("Kalibrierung"), source);
        const std::optional<std::string> gdal =
            ProgramOutput({"gdaltransform", "-t_srs", "EPSG:4326", described.string()},
                          "0 0\n1000 0\n1000 800\n0 800\n500 400\n");
        ASSERT_TRUE(gdal);
        std::istringstream peer(*gdal);
        for (const char* label : {"Ecke oben links (Länge Breite)", "Ecke oben rechts (Länge Breite)",
                                  "Ecke unten rechts (Länge Breite)", "Ecke unten links (Länge Breite)",
                                  "Mitte (Länge Breite)"}) {
            Position expected;
            double height = 0.0;
            peer >> expected.lon >> expected.lat >> height;
            ASSERT_EQ(info.count(label), 1u) << label;
            const Position shown = ReadPosition(info.at(label));
            EXPECT_LT(MetresBetween(shown, expected), 0.5)
                << map.filename() << " " << label << ": " << info.at(label) << " against " << expected.lon
                << " " << expected.lat;
        }
        // The largest residual says how closely the affine calibration follows the projection.
        ASSERT_EQ(info.count("Größte Abweichung"), 1u);
        EXPECT_LT(std::stod(info.at("Größte Abweichung")), 0.5);
    }

    testing::TempDir dir_;
};

// A sheet of 2 km by 1.6 km at 2 m a pixel, 0.8 degrees east of its zone's central meridian.
TEST_F(GdalPeerTest, AUtmGeoTiffIsWhereGdalPutsIt) {
    const std::filesystem::path map = dir_ / "utm.tif";
    ASSERT_EQ(RunProgram({"gdal_translate", "-q", "-a_srs", "EPSG:32632", "-a_ullr", "560000", "5320000",
                          "562000", "5318400", Picture().string(), map.string()}),
              0);
    ExpectCornersAsGdal(map, map, "GeoTIFF");
}

// In Gauß-Krüger zone 3 on the DHDN datum: PROJ shifts the datum as it does for gdaltransform.
TEST_F(GdalPeerTest, AGaussKruegerGeoTiffIsShiftedToWgs84AsGdalShiftsIt) {
    const std::filesystem::path map = dir_ / "gk.tif";
    ASSERT_EQ(RunProgram({"gdal_translate", "-q", "-a_srs", "EPSG:31467", "-a_ullr", "3500000", "5320000",
                          "3502000", "5318400", Picture().string(), map.string()}),
              0);
    ExpectCornersAsGdal(map, map, "GeoTIFF");
}

TEST_F(GdalPeerTest, APngWithAWorldFileTakesTheCoordinateSystemOfItsPrj) {
    const std::filesystem::path utm = dir_ / "utm.tif";
    ASSERT_EQ(RunProgram({"gdal_translate", "-q", "-a_srs", "EPSG:32632", "-a_ullr", "560000", "5320000",
                          "562000", "5318400", Picture().string(), utm.string()}),
              0);
    const std::filesystem::path map = dir_ / "welt.png";
    ASSERT_EQ(RunProgram(
                  {"gdal_translate", "-q", "-of", "PNG", "-co", "WORLDFILE=YES", utm.string(), map.string()}),
              0);
    // The coordinate system goes into a .prj as other programs write it, not into an .aux.xml.
    std::filesystem::remove(dir_ / "welt.png.aux.xml");
    const std::optional<std::string> prj = ProgramOutput({"gdalsrsinfo", "-o", "wkt_esri", "EPSG:32632"});
    ASSERT_TRUE(prj);
    testing::WriteFileBytes(dir_ / "welt.prj", *prj);
    ASSERT_TRUE(std::filesystem::exists(dir_ / "welt.wld"));
    ExpectCornersAsGdal(map, utm, "Weltdatei");
}

TEST_F(GdalPeerTest, APngWithAnotherProgramsMapFileIsWhereGdalReadsTheMapFile) {
    const std::filesystem::path map = dir_ / "ozi.png";
    ASSERT_EQ(RunProgram({"gdal_translate", "-q", "-of", "PNG", Picture().string(), map.string()}), 0);
    const std::filesystem::path mapFile = dir_ / "ozi.map";
    testing::WriteFileBytes(
        mapFile, "OziExplorer Map Data File Version 2.2\r\nozi\r\nozi.png\r\n1 ,Map Code,\r\n"
                 "WGS 84,WGS 84,   0.0000,   0.0000,WGS 84\r\nReserved 1\r\nReserved 2\r\n"
                 "Magnetic Variation,,,E\r\n"
                 "Map Projection,Latitude/Longitude,PolyCal,No,AutoCalOnly,No,BSBUseWPX,No\r\n"
                 "Point01,xy,    0,    0,in, deg,  48,  1.000,N,   9, 48.000,E, grid,   ,     ,     ,N\r\n"
                 "Point02,xy, 1000,    0,in, deg,  48,  1.000,N,   9, 49.500,E, grid,   ,     ,     ,N\r\n"
                 "Point03,xy,    0,  800,in, deg,  48,  0.200,N,   9, 48.000,E, grid,   ,     ,     ,N\r\n"
                 "Projection Setup,,,,,,,,,,\r\nMap Feature = MF ; Map Comment = MC\r\n"
                 "IWH,Map Image Width/Height,1000,800\r\n");
    ExpectCornersAsGdal(map, mapFile, ".map-Datei");
}

} // namespace
} // namespace korvane

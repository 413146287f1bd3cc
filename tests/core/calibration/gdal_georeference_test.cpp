#include "core/calibration/gdal_georeference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/calibration/gdal_map_image.h"
#include "support/gdal_test_maps.h"
#include "support/independent_geodesy.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::TempDir;
using testing::TestMap;
using testing::WriteFileBytes;
using testing::WriteTestMap;

// UTM zone 32 N, as a .prj file beside a world file names it.
constexpr const char* kUtm32Prj =
    R"(PROJCS["WGS_1984_UTM_Zone_32N",GEOGCS["GCS_WGS_1984",DATUM["D_WGS_1984",SPHEROID["WGS_1984",6378137.0,298.257223563]],PRIMEM["Greenwich",0.0],UNIT["Degree",0.0174532925199433]],PROJECTION["Transverse_Mercator"],PARAMETER["False_Easting",500000.0],PARAMETER["False_Northing",0.0],PARAMETER["Central_Meridian",9.0],PARAMETER["Scale_Factor",0.9996],PARAMETER["Latitude_Of_Origin",0.0],UNIT["Meter",1.0]])";

// A map of 201 x 101 pixels of 10 m whose centre pixel lies on zone 32's central meridian, at
// northing 5 319 500 m: its top left corner is at easting 498 995 m, northing 5 320 005 m.
TestMap UtmMap() {
    return TestMap{.width = 201, .height = 101, .bands = 1};
}
constexpr double kUtmWorld[6] = {498995.0, 10.0, 0.0, 5320005.0, 0.0, -10.0};

// The latitude at which the central meridian's UTM northing is `northing`, from the length of
// the meridian worked out apart from GDAL and PROJ.
double LatitudeOnCentralMeridian(double northing) {
    double low = 0.0;
    double high = 90.0;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2.0;
        (0.9996 * testing::MeridianArc(middle) < northing ? low : high) = middle;
    }
    return (low + high) / 2.0;
}

std::string WorldFileText(const double (&world)[6]) {
    // The order of a world file: x size, row rotation, column rotation, y size, and the centre
    // of the top left pixel.
    char text[256];
    std::snprintf(text, sizeof text, "%.10f\n%.10f\n%.10f\n%.10f\n%.10f\n%.10f\n", world[1], world[4],
                  world[2], world[5], world[0] + world[1] / 2.0, world[3] + world[5] / 2.0);
    return text;
}

Georeference GeoreferenceOf(const std::filesystem::path& path) {
    const auto image = OpenGdalMapImage(path.string());
    EXPECT_TRUE(image);
    return image ? image->Georeferencing() : Georeference{};
}

// The grid's centre point lies on the central meridian of its zone, where the projection can
// be checked from the meridian's length alone.
void ExpectUtmCentre(const Georeference& georeference) {
    ASSERT_EQ(georeference.points.size(), std::size_t{kGeoreferenceGridSize * kGeoreferenceGridSize});
    const ControlPoint& centre = georeference.points[georeference.points.size() / 2];
    EXPECT_EQ(centre.x, 100.0);
    EXPECT_EQ(centre.y, 50.0);
    EXPECT_NEAR(centre.lon, 9.0, 1e-10);
    EXPECT_NEAR(centre.lat, LatitudeOnCentralMeridian(5319500.0), 1e-8); // 1 mm
    const ControlPoint& last = georeference.points.back();
    EXPECT_EQ(last.x, 200.0);
    EXPECT_EQ(last.y, 100.0);
}

TEST(GdalGeoreferenceTest, AGeoTiffInUtmGivesTheWgs84PositionsOfAGridOfItsPixels) {
    const TempDir dir;
    TestMap map = UtmMap();
    map.geoTransform = {kUtmWorld[0], kUtmWorld[1], kUtmWorld[2], kUtmWorld[3], kUtmWorld[4], kUtmWorld[5]};
    map.srs = "EPSG:32632";
    ASSERT_TRUE(WriteTestMap(dir / "karte.tif", "GTiff", map));
    const Georeference georeference = GeoreferenceOf(dir / "karte.tif");
    EXPECT_EQ(georeference.source, GeoreferenceSource::GeoTiff);
    ExpectUtmCentre(georeference);
}

TEST(GdalGeoreferenceTest, AWorldFileTakesTheCoordinateSystemOfThePrjBesideIt) {
    const TempDir dir;
    ASSERT_TRUE(WriteTestMap(dir / "karte.png", "PNG", UtmMap()));
    WriteFileBytes(dir / "karte.pgw", WorldFileText(kUtmWorld));
    WriteFileBytes(dir / "karte.prj", kUtm32Prj);
    const Georeference georeference = GeoreferenceOf(dir / "karte.png");
    EXPECT_EQ(georeference.source, GeoreferenceSource::WorldFile);
    ExpectUtmCentre(georeference);
}

// Without a .prj a world file is in degrees of WGS 84; a pixel's centre is where the world
// file puts it.
TEST(GdalGeoreferenceTest, AWorldFileWithoutPrjIsInDegreesOfWgs84) {
    const TempDir dir;
    ASSERT_TRUE(WriteTestMap(dir / "karte.jpg", "JPEG", TestMap{.width = 101, .height = 51}));
    const double degrees[6] = {9.0, 0.001, 0.0, 48.0, 0.0, -0.0005};
    WriteFileBytes(dir / "karte.jgw", WorldFileText(degrees));
    const Georeference georeference = GeoreferenceOf(dir / "karte.jpg");
    EXPECT_EQ(georeference.source, GeoreferenceSource::WorldFile);
    ASSERT_FALSE(georeference.points.empty());
    EXPECT_NEAR(georeference.points.front().lon, 9.0005, 1e-12);
    EXPECT_NEAR(georeference.points.front().lat, 47.99975, 1e-12);
    EXPECT_NEAR(georeference.points.back().lon, 9.0 + 100.5 * 0.001, 1e-12);
    EXPECT_NEAR(georeference.points.back().lat, 48.0 - 50.5 * 0.0005, 1e-12);
}

TEST(GdalGeoreferenceTest, AnAuxXmlAndAMapFileGeoreferenceAMapToo) {
    const TempDir dir;
    TestMap map = UtmMap();
    map.geoTransform = {kUtmWorld[0], kUtmWorld[1], kUtmWorld[2], kUtmWorld[3], kUtmWorld[4], kUtmWorld[5]};
    map.srs = "EPSG:32632";
    // A PNG cannot hold its georeferencing; GDAL writes it into the .aux.xml beside it.
    ASSERT_TRUE(WriteTestMap(dir / "aux.png", "PNG", map));
    ASSERT_TRUE(std::filesystem::exists(dir / "aux.png.aux.xml"));
    const Georeference aux = GeoreferenceOf(dir / "aux.png");
    EXPECT_EQ(aux.source, GeoreferenceSource::AuxXml);
    ExpectUtmCentre(aux);

    ASSERT_TRUE(WriteTestMap(dir / "ozi.png", "PNG", TestMap{.width = 1000, .height = 800}));
    WriteFileBytes(dir / "ozi.map",
                   "OziExplorer Map Data File Version 2.2\r\nozi\r\nozi.png\r\n1 ,Map Code,\r\n"
                   "WGS 84,WGS 84,   0.0000,   0.0000,WGS 84\r\nReserved 1\r\nReserved 2\r\n"
                   "Magnetic Variation,,,E\r\n"
                   "Map Projection,Latitude/Longitude,PolyCal,No,AutoCalOnly,No,BSBUseWPX,No\r\n"
                   "Point01,xy,    0,    0,in, deg,  48,  0.000,N,   9,  0.000,E, grid,   ,     ,     ,N\r\n"
                   "Point02,xy, 1000,    0,in, deg,  48,  0.000,N,   9,  6.000,E, grid,   ,     ,     ,N\r\n"
                   "Point03,xy,    0,  800,in, deg,  47, 57.000,N,   9,  0.000,E, grid,   ,     ,     ,N\r\n"
                   "Projection Setup,,,,,,,,,,\r\nMap Feature = MF ; Map Comment = MC\r\n"
                   "IWH,Map Image Width/Height,1000,800\r\n");
    const Georeference ozi = GeoreferenceOf(dir / "ozi.png");
    EXPECT_EQ(ozi.source, GeoreferenceSource::MapFile);
    ASSERT_FALSE(ozi.points.empty());
    // The .map's pixel numbers count from the top left corner, as GDAL's do.
    EXPECT_NEAR(ozi.points.front().lon, 9.0 + 0.5 * 0.1 / 1000, 1e-12);
    EXPECT_NEAR(ozi.points.back().lat, 47.95 + 0.5 * 0.05 / 800, 1e-12);
}

TEST(GdalGeoreferenceTest, AMapWithoutGeoreferencingHasNone) {
    const TempDir dir;
    ASSERT_TRUE(WriteTestMap(dir / "karte.png", "PNG", TestMap{.width = 10, .height = 10}));
    // A .map file of another picture size is not this map's.
    WriteFileBytes(dir / "karte.map", "OziExplorer Map Data File Version 2.2\r\n");
    const Georeference georeference = GeoreferenceOf(dir / "karte.png");
    EXPECT_EQ(georeference.source, GeoreferenceSource::None);
    EXPECT_TRUE(georeference.points.empty());
}

} // namespace
} // namespace korvane

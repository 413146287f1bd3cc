#include "core/calibration/gdal_map_image.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/gdal_test_maps.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::TempDir;
using testing::TestMap;
using testing::WriteTestMap;

std::vector<std::uint32_t> Read(const MapImage& image, const PixelRect& source, PixelSize size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    EXPECT_TRUE(image.ReadPixels(source, size, pixels));
    return pixels;
}

// Grey, colour-table and see-through maps all show as opaque colours over the white ground.
TEST(GdalMapImageTest, EveryBandLayoutShowsAsOpaqueColoursOverWhite) {
    const TempDir dir;
    struct Case {
        const char* name;
        const char* driver;
        TestMap map;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"grau.png",
         "PNG",
         {.width = 4, .height = 4, .bands = 1, .value = [](int, int, int) { return std::uint8_t{100}; }},
         0xFF646464u},
        {"farben.tif",
         "GTiff",
         {.width = 4,
          .height = 4,
          .bands = 1,
          .value = [](int, int, int) { return std::uint8_t{1}; },
          .palette = {{0, 0, 0, 255}, {10, 20, 30, 255}}},
         0xFF0A141Eu},
        {"rgb.bmp",
         "BMP",
         {.width = 4,
          .height = 4,
          .bands = 3,
          .value = [](int, int, int band) { return std::uint8_t(band * 40); }},
         0xFF285078u},
        // Half-opaque black over white is middle grey; a fully clear pixel is white.
        {"halb.png",
         "PNG",
         {.width = 4,
          .height = 4,
          .bands = 4,
          .value = [](int, int, int band) { return std::uint8_t(band == 4 ? 128 : 0); },
          .alphaBand = true},
         0xFF7F7F7Fu},
        {"klar.png",
         "PNG",
         {.width = 4,
          .height = 4,
          .bands = 2,
          .value = [](int, int, int band) { return std::uint8_t(band == 2 ? 0 : 30); },
          .alphaBand = true},
         0xFFFFFFFFu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteTestMap(dir / c.name, c.driver, c.map));
        const auto image = OpenGdalMapImage((dir / c.name).string());
        ASSERT_TRUE(image);
        EXPECT_EQ(image->Size(), (PixelSize{4, 4}));
        EXPECT_EQ(Read(*image, {1, 1, 3, 3}, {2, 2}), std::vector<std::uint32_t>(4, c.expected));
    }
}

// A reduced read of a part of the map takes every n-th pixel of that part; an enlarged or a
// same-size read takes the part itself.
TEST(GdalMapImageTest, APartIsReadAtTheSizeAskedFor) {
    const TempDir dir;
    const TestMap map{.width = 64, .height = 32, .bands = 3, .value = [](int x, int y, int band) {
                          return std::uint8_t(band == 1 ? x : band == 2 ? y : 0);
                      }};
    ASSERT_TRUE(WriteTestMap(dir / "karte.tif", "GTiff", map));
    const auto image = OpenGdalMapImage((dir / "karte.tif").string());
    ASSERT_TRUE(image);
    const std::vector<std::uint32_t> part = Read(*image, {10, 20, 12, 21}, {2, 1});
    EXPECT_EQ(part, (std::vector<std::uint32_t>{0xFF0A1400u, 0xFF0B1400u}));
    const std::vector<std::uint32_t> reduced = Read(*image, {0, 0, 64, 32}, {4, 2});
    EXPECT_EQ((reduced[1] >> 16 & 0xFF) / 16, 1u); // the second column samples x 16...31
    EXPECT_EQ((reduced[7] >> 8 & 0xFF) / 16, 1u);  // the second row samples y 16...31
    // Beyond the map's edges nothing is read, and the pixels are white.
    std::vector<std::uint32_t> beyond(4, 0u);
    EXPECT_FALSE(image->ReadPixels({63, 31, 65, 33}, {2, 2}, beyond));
    EXPECT_EQ(beyond, std::vector<std::uint32_t>(4, 0xFFFFFFFFu));
}

// A map shown reduced is read from the file's overviews, not from all its pixels.
TEST(GdalMapImageTest, AReducedReadComesFromTheOverviews) {
    const TempDir dir;
    const TestMap map{.width = 512,
                      .height = 512,
                      .bands = 3,
                      .value = [](int, int, int) { return std::uint8_t{200}; },
                      .options = {"TILED=YES", "BLOCKXSIZE=128", "BLOCKYSIZE=128"}};
    ASSERT_TRUE(WriteTestMap(dir / "gross.tif", "GTiff", map));
    ASSERT_TRUE(testing::AddMarkedOverviews(dir / "gross.tif", 2, 7));
    const auto image = OpenGdalMapImage((dir / "gross.tif").string());
    ASSERT_TRUE(image);
    EXPECT_EQ(Read(*image, {0, 0, 512, 512}, {256, 256})[0], 0xFF070707u);
    EXPECT_EQ(Read(*image, {0, 0, 256, 256}, {256, 256})[0], 0xFFC8C8C8u);
}

TEST(GdalMapImageTest, AMapTooLargeToScaleOrOfAnotherKindIsRefused) {
    const TempDir dir;
    const TestMap wide{.width = 32768, .height = 2, .bands = 1, .options = {"SPARSE_OK=TRUE"}};
    const TestMap widest{.width = 32767, .height = 2, .bands = 1, .options = {"SPARSE_OK=TRUE"}};
    ASSERT_TRUE(WriteTestMap(dir / "breit.tif", "GTiff", wide));
    ASSERT_TRUE(WriteTestMap(dir / "schmal.tif", "GTiff", widest));
    EXPECT_FALSE(OpenGdalMapImage((dir / "breit.tif").string()));
    EXPECT_TRUE(OpenGdalMapImage((dir / "schmal.tif").string()));
    // A TIFF named as a PNG is not read: the kind goes by the name.
    std::filesystem::copy_file(dir / "schmal.tif", dir / "falsch.png");
    EXPECT_FALSE(OpenGdalMapImage((dir / "falsch.png").string()));
    ASSERT_TRUE(WriteTestMap(dir / "karte.gif", "PNG", TestMap{.width = 2, .height = 2}));
    EXPECT_FALSE(OpenGdalMapImage((dir / "karte.gif").string()));
}

} // namespace
} // namespace korvane

/*
 * Writes small raster files for map tests. WriteTestMap fills an in-memory GDAL dataset row by row
 * from TestMap's value function and adds band colour roles, a palette, a geotransform and a
 * spatial reference. The target driver then copies it to disk. AddMarkedOverviews reopens such a
 * file for update, builds overview levels and paints the first level one value.
 */
#include "support/gdal_test_maps.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <memory>

namespace korvane::testing {

namespace {

// Closes the dataset on every early return, and closes the written copy when it goes out of scope,
// which is when the driver finishes the file.
struct Closer {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, Closer>;

} // namespace

bool WriteTestMap(const std::filesystem::path& path, const std::string& driver, const TestMap& map) {
    GDALAllRegister();
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    GDALDriver* target = GetGDALDriverManager()->GetDriverByName(driver.c_str());
    if (memory == nullptr || target == nullptr) {
        return false;
    }
    // The map is built in MEM and then copied, so the tests can use drivers such as PNG and JPEG,
    // which write only through CreateCopy.
    Dataset source(memory->Create("", map.width, map.height, map.bands, GDT_Byte, nullptr));
    std::vector<std::uint8_t> row(static_cast<std::size_t>(map.width));
    for (int band = 1; band <= map.bands; ++band) {
        GDALRasterBand* raster = source->GetRasterBand(band);
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                row[static_cast<std::size_t>(x)] = map.value(x, y, band);
            }
            // One row goes per call; the zero spacings mean the row buffer is tightly packed
            // bytes.
            if (raster->RasterIO(GF_Write, 0, y, map.width, 1, row.data(), map.width, 1, GDT_Byte, 0, 0) !=
                CE_None) {
                return false;
            }
        }
        // With alphaBand the last band is marked as opacity. With three or more bands, the other
        // bands are marked red, green and blue in band order.
        if (map.alphaBand && band == map.bands) {
            raster->SetColorInterpretation(GCI_AlphaBand);
        } else if (map.bands >= 3) {
            raster->SetColorInterpretation(static_cast<GDALColorInterp>(GCI_RedBand + band - 1));
        }
    }
    // The palette goes on band 1 only and turns that band into colour indices.
    if (!map.palette.empty()) {
        GDALColorTable table;
        for (std::size_t i = 0; i < map.palette.size(); ++i) {
            const GDALColorEntry entry{map.palette[i][0], map.palette[i][1], map.palette[i][2],
                                       map.palette[i][3]};
            table.SetColorEntry(static_cast<int>(i), &entry);
        }
        source->GetRasterBand(1)->SetColorTable(&table);
        source->GetRasterBand(1)->SetColorInterpretation(GCI_PaletteIndex);
    }
    if (map.geoTransform) {
        std::array<double, 6> transform = *map.geoTransform;
        source->SetGeoTransform(transform.data());
    }
    if (!map.srs.empty()) {
        OGRSpatialReference srs;
        srs.SetFromUserInput(map.srs.c_str());
        source->SetSpatialRef(&srs);
    }
    // GDAL reads the creation options as a null-terminated list of C strings.
    std::vector<const char*> options;
    for (const std::string& option : map.options) {
        options.push_back(option.c_str());
    }
    options.push_back(nullptr);
    // FALSE asks for a non-strict copy, so the driver may approximate what it cannot store
    // exactly.
    Dataset written(target->CreateCopy(path.c_str(), source.get(), FALSE, const_cast<char**>(options.data()),
                                       nullptr, nullptr));
    return written != nullptr;
}

bool AddMarkedOverviews(const std::filesystem::path& path, int levels, std::uint8_t overviewValue) {
    GDALAllRegister();
    Dataset dataset(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_UPDATE));
    if (!dataset) {
        return false;
    }
    std::vector<int> factors;
    // The factor doubles per level: levels 3 gives {2, 4, 8}, and levels 0 gives an empty list.
    for (int level = 1, factor = 2; level <= levels; ++level, factor *= 2) {
        factors.push_back(factor);
    }
    if (dataset->BuildOverviews("NEAREST", static_cast<int>(factors.size()), factors.data(), 0, nullptr,
                                nullptr, nullptr) != CE_None) {
        return false;
    }
    for (int band = 1; band <= dataset->GetRasterCount(); ++band) {
        // Only overview 0, the factor-2 level, is overwritten; deeper levels keep their
        // nearest-neighbour pixels.
        GDALRasterBand* overview = dataset->GetRasterBand(band)->GetOverview(0);
        std::vector<std::uint8_t> pixels(
            static_cast<std::size_t>(overview->GetXSize()) * overview->GetYSize(), overviewValue);
        if (overview->RasterIO(GF_Write, 0, 0, overview->GetXSize(), overview->GetYSize(), pixels.data(),
                               overview->GetXSize(), overview->GetYSize(), GDT_Byte, 0, 0) != CE_None) {
            return false;
        }
    }
    return true;
}

} // namespace korvane::testing

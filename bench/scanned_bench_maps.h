#pragma once

// The scanned maps of the benchmarks, made once in /tmp with GDAL's tools (gdal-bin), or taken
// from the directory KORVANE_BENCH_MAPS names: karte.jpg (+ karte.wld), a JPEG of 10 000 x 8 000
// pixels with a world file; gross.tif, gross_ohne.tif and gross_deflate.tif, GeoTIFFs of
// 30 000 x 30 000 pixels (JPEG-compressed with and without overviews, DEFLATE-compressed).

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace korvane::bench {

inline std::filesystem::path MapDirectory() {
    if (const char* named = std::getenv("KORVANE_BENCH_MAPS")) {
        return named;
    }
    return "/tmp/korvane_bench_maps";
}

inline bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// A picture with detail on every scale: a QImage of 2000 x 2000 pixels of bands and a grid,
// enlarged by GDAL to the map's size.
inline bool MakeMaps(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    const std::filesystem::path seed = directory / "muster.png";
    if (!std::filesystem::exists(seed)) {
        QImage image(2000, 2000, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const bool grid = x % 50 == 0 || y % 50 == 0;
                line[x] = grid ? qRgb(0, 0, 0) : qRgb(x * 255 / 2000, y * 255 / 2000, (x * 7 + y * 3) % 256);
            }
        }
        image.save(QString::fromStdString(seed.string()), "PNG");
    }
    const std::string dir = directory.string();
    if (!std::filesystem::exists(directory / "karte.jpg") &&
        !Run("gdal_translate -q -of JPEG -co QUALITY=85 -outsize 10000 8000 -r bilinear -co WORLDFILE=YES "
             "-a_srs EPSG:4326 -a_ullr 9.0 48.1 9.5 47.9 " +
             seed.string() + " " + dir + "/karte.jpg")) {
        return false;
    }
    const std::string tiled = "-co TILED=YES -co COMPRESS=JPEG -co PHOTOMETRIC=YCBCR -co BIGTIFF=IF_SAFER";
    if (!std::filesystem::exists(directory / "gross_ohne.tif") &&
        !Run("gdal_translate -q -outsize 30000 30000 -r bilinear " + tiled +
             " -a_srs EPSG:32632 -a_ullr 500000 5350000 530000 5320000 " + seed.string() + " " + dir +
             "/gross_ohne.tif")) {
        return false;
    }
    // Without JPEG compression GDAL has no reduced-size decoding to fall back on.
    if (!std::filesystem::exists(directory / "gross_deflate.tif") &&
        !Run("gdal_translate -q -outsize 30000 30000 -r bilinear -co TILED=YES -co COMPRESS=DEFLATE "
             "-co BIGTIFF=IF_SAFER -a_srs EPSG:32632 -a_ullr 500000 5350000 530000 5320000 " +
             seed.string() + " " + dir + "/gross_deflate.tif")) {
        return false;
    }
    if (!std::filesystem::exists(directory / "gross.tif") &&
        !(Run("cp " + dir + "/gross_ohne.tif " + dir + "/gross.tif") &&
          Run("gdaladdo -q -r average --config COMPRESS_OVERVIEW JPEG --config PHOTOMETRIC_OVERVIEW YCBCR " +
              dir + "/gross.tif 2 4 8 16 32 64"))) {
        return false;
    }
    return true;
}

// The path of map `which`: 0 karte.jpg, 1 gross.tif, 2 gross_ohne.tif, 3 gross_deflate.tif; empty
// when the maps could not be made.
inline std::string MapPath(int which) {
    static const bool made = MakeMaps(MapDirectory());
    if (!made) {
        return {};
    }
    static constexpr const char* kNames[] = {"karte.jpg", "gross.tif", "gross_ohne.tif", "gross_deflate.tif"};
    return (MapDirectory() / kNames[which]).string();
}

} // namespace korvane::bench

/*
 * Turns the georeferencing GDAL finds for a map into the WGS 84 positions of a regular grid of its
 * pixels. ReadGdalGeoreference first asks PixelToGround whether the dataset has an affine
 * transform or at least three control points. If it has, Sampled picks a coordinate system,
 * GridPositions maps each grid pixel to ground and then to WGS 84, and SourceOf names the source
 * from the dataset's file list. Otherwise a .map file beside the map is opened with the MAP driver
 * and sampled the same way. Any failed step gives an empty Georeference.
 */
#include "core/calibration/gdal_georeference.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/base/path_parts.h"
#include "core/calibration/gdal_session.h"

namespace korvane {

namespace {

// Written in upper case because EndsWithUpper upper-cases only the path; any file-list entry
// ending in one of these marks the dataset as georeferenced by a world file.
constexpr std::array<std::string_view, 11> kWorldFileExtensions = {
    ".WLD", ".TFW", ".TIFW", ".TIFFW", ".PGW", ".PNGW", ".JGW", ".JPGW", ".JPEGW", ".BPW", ".BMPW"};
// An .aux.xml counts as the source only when its text holds a GeoTransform or GCPList element.
constexpr std::string_view kAuxExtension = ".AUX.XML";

// Deleters for unique_ptr: GDALClose for datasets, GDALDestroyGCPTransformer for the opaque GCP
// transformer.
struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
struct TransformerDestroyer {
    void operator()(void* transformer) const { GDALDestroyGCPTransformer(transformer); }
};

// Case-insensitive suffix test that expects `upperEnd` in upper case: "map.pgw" matches ".PGW",
// but nothing matches ".pgw".
bool EndsWithUpper(std::string_view path, std::string_view upperEnd) {
    if (path.size() < upperEnd.size()) {
        return false;
    }
    const std::string_view end = path.substr(path.size() - upperEnd.size());
    for (std::size_t i = 0; i < end.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(end[i])) != upperEnd[i]) {
            return false;
        }
    }
    return true;
}

// A null list from GetFileList gives an empty vector; the strings are copied before CSLDestroy
// frees the list.
std::vector<std::string> FileList(GDALDataset& dataset) {
    std::vector<std::string> files;
    char** list = dataset.GetFileList();
    for (char** file = list; file != nullptr && *file != nullptr; ++file) {
        files.emplace_back(*file);
    }
    CSLDestroy(list);
    return files;
}

// A file that cannot be opened reads as an empty string, because gcount stays 0.
std::string ReadSmallFile(const std::filesystem::path& path) {
    // Far more than a coordinate system or an .aux.xml of a map takes.
    std::string text(std::size_t{1} << 16, '\0');
    std::ifstream stream(path, std::ios::binary);
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    return text;
}

// The text without the blank lines and spaces that writers of .prj files put around it.
std::string Trimmed(std::string text) {
    // Text of only blanks, or empty text, gives an empty string.
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    text.erase(text.find_last_not_of(" \t\r\n") + 1);
    return text.substr(first);
}

// The file beside `path` with the same name before its extension and one of `extensions`
// (spelt as the user's files spell them).
std::optional<std::filesystem::path> Beside(const std::string& path,
                                            std::initializer_list<const char*> extensions) {
    // Tries the extensions in order and returns the first regular file. replace_extension swaps
    // only the last extension, so "a.b.tif" becomes "a.b.prj". An error from is_regular_file
    // counts as not found.
    for (const char* extension : extensions) {
        std::filesystem::path candidate(path);
        candidate.replace_extension(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Pixel (column, row) to the map's own coordinates: by its affine transform or by a
// polynomial through its control points.
class PixelToGround {
public:
    // The geotransform wins when its determinant transform_[1]*transform_[5] -
    // transform_[2]*transform_[4] is not 0; a zero determinant would map every pixel onto one
    // line. Otherwise three or more control points build a GCP transformer, whose coordinate
    // system is the GCP one.
    static std::optional<PixelToGround> Of(GDALDataset& dataset) {
        PixelToGround mapping;
        if (dataset.GetGeoTransform(mapping.transform_.data()) == CE_None &&
            mapping.transform_[1] * mapping.transform_[5] - mapping.transform_[2] * mapping.transform_[4] !=
                0.0) {
            mapping.srs_ = dataset.GetSpatialRef();
            return mapping;
        }
        if (dataset.GetGCPCount() >= 3) {
            void* gcp = GDALCreateGCPTransformer(dataset.GetGCPCount(), dataset.GetGCPs(), 0, FALSE);
            if (gcp == nullptr) {
                return std::nullopt;
            }
            mapping.polynomial_.reset(gcp);
            mapping.srs_ = dataset.GetGCPSpatialRef();
            return mapping;
        }
        return std::nullopt;
    }

    // True for any affine geotransform, whatever file gave it; Sampled looks for a .prj only in
    // that case.
    bool FromWorldFile() const { return !polynomial_; }
    const OGRSpatialReference* Srs() const { return srs_; }

    // Converts in place. The GCP path transforms forwards (pixel to ground) and fails when any
    // point fails. Affine example: with {100, 2, 0, 500, 0, -2}, column 10.5 and row 3.5 give x
    // 121 and y 493.
    bool Apply(std::vector<double>& x, std::vector<double>& y) const {
        if (polynomial_) {
            std::vector<double> z(x.size(), 0.0);
            std::vector<int> ok(x.size(), 0);
            GDALGCPTransform(polynomial_.get(), FALSE, static_cast<int>(x.size()), x.data(), y.data(),
                             z.data(), ok.data());
            return std::find(ok.begin(), ok.end(), 0) == ok.end();
        }
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Both inputs are saved first, because the y formula still needs the column after x[i]
            // is overwritten.
            const double column = x[i];
            const double row = y[i];
            x[i] = transform_[0] + column * transform_[1] + row * transform_[2];
            y[i] = transform_[3] + column * transform_[4] + row * transform_[5];
        }
        return true;
    }

private:
    std::array<double, 6> transform_{};
    std::unique_ptr<void, TransformerDestroyer> polynomial_;
    const OGRSpatialReference* srs_ = nullptr;
};

// The first world-file entry returns at once. Each .aux.xml reassigns the flag, so the last one
// listed decides. Any other case, embedded tags included, reports GeoTiff.
GeoreferenceSource SourceOf(GDALDataset& dataset) {
    bool auxWithGeoreference = false;
    for (const std::string& file : FileList(dataset)) {
        for (const std::string_view extension : kWorldFileExtensions) {
            if (EndsWithUpper(file, extension)) {
                return GeoreferenceSource::WorldFile;
            }
        }
        if (EndsWithUpper(file, kAuxExtension)) {
            const std::string aux = ReadSmallFile(file);
            auxWithGeoreference =
                aux.find("<GeoTransform") != std::string::npos || aux.find("<GCPList") != std::string::npos;
        }
    }
    if (auxWithGeoreference) {
        return GeoreferenceSource::AuxXml;
    }
    return GeoreferenceSource::GeoTiff;
}

// The positions of a grid of the map's pixels, from the map's own coordinates in `srs`.
std::vector<ControlPoint> GridPositions(const PixelToGround& mapping, const OGRSpatialReference& srs,
                                        PixelSize size) {
    // Traditional GIS order on both systems keeps x as easting or longitude and y as northing or
    // latitude. This matches Apply's output and the lon/lat read back below.
    OGRSpatialReference source(srs);
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    const std::unique_ptr<OGRCoordinateTransformation> toWgs84(
        OGRCreateCoordinateTransformation(&source, &wgs84));
    if (!toWgs84) {
        return {};
    }
    std::vector<ControlPoint> grid;
    std::vector<double> x;
    std::vector<double> y;
    // Nine positions per axis give 81 points. On a 1001-pixel-wide map the columns are 0, 125, …,
    // 1000.
    constexpr int kSteps = kGeoreferenceGridSize - 1;
    for (int row = 0; row <= kSteps; ++row) {
        for (int column = 0; column <= kSteps; ++column) {
            ControlPoint point;
            point.x = static_cast<double>(size.width - 1) * column / kSteps;
            point.y = static_cast<double>(size.height - 1) * row / kSteps;
            grid.push_back(point);
            // GDAL counts from a pixel's top left corner, Korvane from its centre.
            x.push_back(point.x + 0.5);
            y.push_back(point.y + 0.5);
        }
    }
    if (!mapping.Apply(x, y)) {
        return {};
    }
    std::vector<int> ok(x.size(), 0);
    if (!toWgs84->Transform(static_cast<int>(x.size()), x.data(), y.data(), nullptr, ok.data())) {
        return {};
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // A single failed or off-globe point discards the whole grid, so a partial grid is never
        // returned.
        if (ok[i] == 0 || !std::isfinite(x[i]) || !std::isfinite(y[i]) || std::fabs(x[i]) > 180.0 ||
            std::fabs(y[i]) > 90.0) {
            return {};
        }
        grid[i].lon = x[i];
        grid[i].lat = y[i];
    }
    return grid;
}

Georeference Sampled(GDALDataset& dataset, const std::string& path, GeoreferenceSource source) {
    const std::optional<PixelToGround> mapping = PixelToGround::Of(dataset);
    if (!mapping) {
        return {};
    }
    OGRSpatialReference srs;
    // Picks the coordinate system in order: the mapping's own, then a readable .prj (only for an
    // affine mapping), then WGS 84 for everything else.
    if (mapping->Srs() != nullptr && !mapping->Srs()->IsEmpty()) {
        srs = *mapping->Srs();
    } else if (const auto prj = Beside(path, {".prj", ".PRJ", ".Prj"});
               mapping->FromWorldFile() && prj &&
               srs.SetFromUserInput(Trimmed(ReadSmallFile(*prj)).c_str()) == OGRERR_NONE) {
        // A world file names no coordinate system; the .prj beside it does.
    } else {
        srs.SetWellKnownGeogCS("WGS84");
    }
    const PixelSize size{dataset.GetRasterXSize(), dataset.GetRasterYSize()};
    Georeference georeference{source, GridPositions(*mapping, srs, size)};
    if (georeference.points.empty()) {
        return {};
    }
    return georeference;
}

// The .map file of another map program beside the map, for the map it describes.
Georeference FromMapFileBeside(const std::string& path, PixelSize size) {
    // Without a .map file beside the map there is no georeferencing at all.
    const std::optional<std::filesystem::path> mapFile = Beside(path, {".map", ".MAP", ".Map"});
    if (!mapFile) {
        return {};
    }
    // Only the MAP driver may open it, so the .map file cannot be taken for another format.
    const char* const drivers[] = {"MAP", nullptr};
    std::unique_ptr<GDALDataset, DatasetCloser> described(GDALDataset::FromHandle(
        GDALOpenEx(mapFile->c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr)));
    // The described picture must have this map's size, or its pixel positions would not fit.
    if (!described || described->GetRasterXSize() != size.width ||
        described->GetRasterYSize() != size.height) {
        return {};
    }
    // The map's own path is passed, so a .prj is still looked for beside the map.
    return Sampled(*described, path, GeoreferenceSource::MapFile);
}

} // namespace

Georeference ReadGdalGeoreference(GDALDataset& dataset, const std::string& path) {
    // Drivers must be registered before PixelToGround touches the dataset. GDAL messages stay
    // silent until this function returns.
    UseGdal();
    const QuietGdalErrors quiet;
    // Only tests for the dataset's own mapping; Sampled builds it again.
    if (PixelToGround::Of(dataset)) {
        return Sampled(dataset, path, SourceOf(dataset));
    }
    return FromMapFileBeside(path, {dataset.GetRasterXSize(), dataset.GetRasterYSize()});
}

} // namespace korvane

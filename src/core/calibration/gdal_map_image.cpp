/*
 * Opens a raster map through GDAL and serves its pixels as opaque 0xAARRGGBB words.
 * OpenGdalMapImage checks the path's kind, refuses truncated bitmaps, opens the file with that
 * kind's driver only and refuses oversized pictures. The GdalMapImage constructor reads the
 * georeference once and decides the band layout (palette, RGB or grey) and an optional opacity
 * band. ReadPixels then reads a region at any requested size by nearest neighbour and lays
 * translucent pixels over white. A failed read leaves the output white.
 */
#include "core/calibration/gdal_map_image.h"

#include <gdal_priv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include "core/calibration/gdal_georeference.h"
#include "core/calibration/gdal_session.h"
#include "core/calibration/map_kinds.h"
#include "core/view/bitmap_file_header.h"

namespace korvane {

namespace {

// The calibration keeps reference pixels as 16-bit numbers: a larger side could not be scaled.
constexpr int kMaxSide = 32767;
constexpr std::uint32_t kOpaque = 0xFF000000u;

// How the bands of a file make a colour.
enum class BandLayout { Rgb, Palette, Grey };

struct DatasetCloser {
    void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using DatasetPointer = std::unique_ptr<GDALDataset, DatasetCloser>;

// A Windows bitmap whose header GDAL would accept but which ends before its last row shows
// garbage or black in its missing rows; such a file is no map.
bool IsWholeBitmapFile(const std::string& path) {
    // A file shorter than the header is refused. Otherwise WholeBitmapFileSize judges the header
    // against the real size taken from the end position.
    std::ifstream stream(path, std::ios::binary);
    std::array<char, kBitmapHeaderBytes> header{};
    stream.read(header.data(), header.size());
    if (!stream) {
        return false;
    }
    stream.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(stream.tellg());
    return WholeBitmapFileSize({header.data(), header.size()}, size).has_value();
}

// Repeats the value in all three channels: 0x80 gives 0xFF808080.
std::uint32_t Grey(std::uint8_t value) {
    return kOpaque | std::uint32_t{value} << 16 | std::uint32_t{value} << 8 | value;
}

// A colour over white by its opacity, as the map's white ground shows through.
std::uint32_t OverWhite(std::uint32_t colour, std::uint8_t alpha) {
    // Rounds to nearest with +127. Alpha 255 keeps the channel and alpha 0 gives 255. Channel 0 at
    // alpha 128: (0 + 32385 + 127) / 255 = 127.
    const auto blend = [alpha](std::uint32_t channel) {
        return (channel * alpha + 255u * (255u - alpha) + 127u) / 255u;
    };
    return kOpaque | blend((colour >> 16) & 0xFF) << 16 | blend((colour >> 8) & 0xFF) << 8 |
           blend(colour & 0xFF);
}

class GdalMapImage final : public MapImage {
public:
    // Relies on OpenGdalMapImage having checked for at least one band. Palette layout needs both a
    // palette interpretation and a colour table; table entries carry their own opacity (c4) and
    // are blended at once.
    GdalMapImage(DatasetPointer dataset, const std::string& path) : dataset_(std::move(dataset)) {
        georeference_ = ReadGdalGeoreference(*dataset_, path);
        size_ = {dataset_->GetRasterXSize(), dataset_->GetRasterYSize()};
        const int bands = dataset_->GetRasterCount();
        GDALRasterBand* first = dataset_->GetRasterBand(1);
        if (first->GetColorInterpretation() == GCI_PaletteIndex && first->GetColorTable() != nullptr) {
            layout_ = BandLayout::Palette;
            const GDALColorTable* table = first->GetColorTable();
            // Indices beyond the table stay white; capping at 256 keeps every byte index inside
            // palette_.
            palette_.fill(kOpaque | 0xFFFFFFu);
            const int entries = std::min(table->GetColorEntryCount(), 256);
            for (int i = 0; i < entries; ++i) {
                const GDALColorEntry* entry = table->GetColorEntry(i);
                const std::uint32_t colour = kOpaque | std::uint32_t(entry->c1 & 0xFF) << 16 |
                                             std::uint32_t(entry->c2 & 0xFF) << 8 |
                                             std::uint32_t(entry->c3 & 0xFF);
                palette_[static_cast<std::size_t>(i)] =
                    OverWhite(colour, static_cast<std::uint8_t>(entry->c4));
            }
        } else if (bands >= 3) {
            layout_ = BandLayout::Rgb;
        } else {
            layout_ = BandLayout::Grey;
        }
        // Opacity is looked for in band 4 for RGB and band 2 for grey; palettes never use a band,
        // because their entries hold it.
        const int alphaBand = layout_ == BandLayout::Rgb ? 4 : 2;
        if (layout_ != BandLayout::Palette && bands >= alphaBand &&
            dataset_->GetRasterBand(alphaBand)->GetColorInterpretation() == GCI_AlphaBand) {
            alphaBand_ = alphaBand;
        }
    }

    PixelSize Size() const override { return size_; }
    const Georeference& Georeferencing() const override { return georeference_; }

    // The source must lie wholly inside the map and be non-empty, the size must be positive and
    // `out` must hold size.width*size.height words. Otherwise the result is false with `out`
    // white.
    bool ReadPixels(const PixelRect& source, PixelSize size, std::span<std::uint32_t> out) const override {
        std::fill(out.begin(), out.end(), kOpaque | 0xFFFFFFu);
        const PixelRect inside{std::max(source.left, 0), std::max(source.top, 0),
                               std::min(source.right, size_.width), std::min(source.bottom, size_.height)};
        if (inside != source || source.Empty() || size.width <= 0 || size.height <= 0 ||
            out.size() < static_cast<std::size_t>(size.width) * size.height) {
            return false;
        }
        const QuietGdalErrors quiet;
        GDALRasterIOExtraArg extra;
        INIT_RASTERIO_EXTRA_ARG(extra);
        extra.eResampleAlg = GRIORA_NearestNeighbour;
        const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
        bool read = false;
        if (layout_ == BandLayout::Rgb) {
            // Little-endian 0xAARRGGBB words hold blue, green, red, alpha in that byte order.
            int bandMap[3] = {3, 2, 1};
            // Pixel spacing 4, line spacing width*4 and band spacing 1 fill three bytes of each
            // word. The fourth byte is never written and keeps the 0xFF of the opening fill.
            read = dataset_->RasterIO(GF_Read, source.left, source.top, source.Width(), source.Height(),
                                      out.data(), size.width, size.height, GDT_Byte, 3, bandMap, 4,
                                      static_cast<GSpacing>(size.width) * 4, 1, &extra) == CE_None;
        } else {
            std::vector<std::uint8_t> values(count);
            read = ReadBand(1, source, size, values.data(), extra);
            if (read) {
                for (std::size_t i = 0; i < count; ++i) {
                    out[i] = layout_ == BandLayout::Palette ? palette_[values[i]] : Grey(values[i]);
                }
            }
        }
        if (read && alphaBand_ != 0) {
            std::vector<std::uint8_t> alpha(count);
            read = ReadBand(alphaBand_, source, size, alpha.data(), extra);
            // The loop stops when the opacity band fails to read; the fill below then whitens
            // everything.
            for (std::size_t i = 0; read && i < count; ++i) {
                out[i] = OverWhite(out[i], alpha[i]);
            }
        }
        // Any failed step whitens the whole output, so a half-read picture is never returned as
        // pixels.
        if (!read) {
            std::fill(out.begin(), out.end(), kOpaque | 0xFFFFFFu);
        }
        return read;
    }

private:
    bool ReadBand(int band, const PixelRect& source, PixelSize size, std::uint8_t* values,
                  GDALRasterIOExtraArg& extra) const {
        // Spacings of 0 ask GDAL for tightly packed bytes, one per pixel.
        return dataset_->GetRasterBand(band)->RasterIO(GF_Read, source.left, source.top, source.Width(),
                                                       source.Height(), values, size.width, size.height,
                                                       GDT_Byte, 0, 0, &extra) == CE_None;
    }

    DatasetPointer dataset_;
    PixelSize size_;
    BandLayout layout_ = BandLayout::Grey;
    int alphaBand_ = 0; // 0: no band of opacity
    // 256 entries so any byte value indexes it.
    std::array<std::uint32_t, 256> palette_{};
    Georeference georeference_;
};

} // namespace

std::unique_ptr<MapImage> OpenGdalMapImage(const std::string& path) {
    const std::optional<MapKind> kind = MapKindOfPath(path);
    // Bitmaps are checked before GDAL opens them.
    if (!kind || (IsBitmapPath(path) && !IsWholeBitmapFile(path))) {
        return nullptr;
    }
    UseGdal();
    const QuietGdalErrors quiet;
    // Only the kind's driver may open the file.
    const char* const drivers[] = {kind->driver, nullptr};
    DatasetPointer dataset(GDALDataset::FromHandle(
        GDALOpenEx(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY, drivers, nullptr, nullptr)));
    if (!dataset || dataset->GetRasterCount() < 1) {
        return nullptr;
    }
    const int width = dataset->GetRasterXSize();
    const int height = dataset->GetRasterYSize();
    // The 16-bit limit of kMaxSide applies to both sides.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    return std::make_unique<GdalMapImage>(std::move(dataset), path);
}

} // namespace korvane

/*
 * Serves map images to tests: bitmap files are read only far enough to learn their size and then
 * stand as all-white images, while other files go to GDAL. WriteBitmapFile makes such files, both
 * directly and when the clipboard bitmap is saved, so a file written here opens again through
 * Open.
 */
#include "support/memory_bitmap_images.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "core/calibration/gdal_map_image.h"
#include "core/calibration/map_kinds.h"
#include "core/view/bitmap_file_header.h"

namespace korvane::testing {

namespace {

// The 14-byte file header plus the 40-byte info header of a Windows bitmap, with no palette
// between them and the pixels.
constexpr std::size_t kHeaderBytes = 54;

class WhiteImage final : public MapImage {
public:
    explicit WhiteImage(PixelSize size) : size_(size) {}
    PixelSize Size() const override { return size_; }
    const Georeference& Georeferencing() const override { return none_; }
    bool ReadPixels(const PixelRect& /*source*/, PixelSize /*size*/,
                    std::span<std::uint32_t> out) const override {
        // Every pixel is opaque white, whatever area or size is asked for.
        std::fill(out.begin(), out.end(), 0xFFFFFFFFu);
        return true;
    }

private:
    PixelSize size_;
    Georeference none_;
};

std::size_t RowBytes(int width) {
    // Each row of 3 bytes per pixel is padded to a multiple of 4: width 5 gives 15 bytes, rounded
    // up to 16.
    return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

void PutWord(std::string& bytes, std::size_t at, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i) {
        // Little-endian: the low byte goes first.
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

} // namespace

void WriteBitmapFile(const std::filesystem::path& path, PixelSize size) {
    const std::size_t pixelBytes = RowBytes(size.width) * size.height;
    std::string bytes(kHeaderBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutWord(bytes, 2, static_cast<std::uint32_t>(kHeaderBytes + pixelBytes), 4);
    PutWord(bytes, 10, kHeaderBytes, 4);
    PutWord(bytes, 14, 40, 4);
    PutWord(bytes, 18, static_cast<std::uint32_t>(size.width), 4);
    PutWord(bytes, 22, static_cast<std::uint32_t>(size.height), 4);
    PutWord(bytes, 26, 1, 2);
    PutWord(bytes, 28, 24, 2);
    PutWord(bytes, 34, static_cast<std::uint32_t>(pixelBytes), 4);
    // 0xFF in every colour byte makes every pixel white.
    bytes.append(pixelBytes, static_cast<char>(0xFF));
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::unique_ptr<MapImage> MemoryBitmapImages::Open(const std::string& path) {
    if (!IsBitmapPath(path)) {
        return OpenGdalMapImage(path);
    }
    std::ifstream stream(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const std::optional<PixelSize> size = WholeBitmapFileSize(bytes, bytes.size());
    // Null when WholeBitmapFileSize yields no size.
    return size ? std::make_unique<WhiteImage>(*size) : nullptr;
}

bool MemoryBitmapImages::SaveClipboardBitmap(const std::string& path) {
    if (!clipboard_) {
        return false;
    }
    WriteBitmapFile(path, *clipboard_);
    // Success is judged by whether the file now exists, not by the write itself.
    return std::filesystem::exists(path);
}

} // namespace korvane::testing

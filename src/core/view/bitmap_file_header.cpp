/*
 * Reads the size fields of a bitmap's file header and info header from raw little-endian bytes,
 * checks that the bit count and compression are ones the map can draw, and, for uncompressed rows,
 * that the file is long enough to hold every padded row.
 */
#include "core/view/bitmap_file_header.h"

namespace korvane {

namespace {

// Header sizes: the OS/2 core header with 16-bit sizes; every later one has the Windows layout.
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// Little-endian: the last byte is shifted in first. The caller's check of kBitmapHeaderBytes (34)
// covers the furthest bytes read, offsets 30 to 33.
std::uint32_t Unsigned(std::string_view bytes, std::size_t at, int length) {
    std::uint32_t value = 0;
    for (int i = length - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

bool KnownBitCount(std::uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

std::optional<PixelSize> WholeBitmapFileSize(std::string_view firstBytes, std::uint64_t fileSize) {
    if (firstBytes.size() < kBitmapHeaderBytes || firstBytes.substr(0, 2) != "BM") {
        return std::nullopt;
    }
    // The 14-byte file header holds the offset of the pixels at 10; the info header begins at 14
    // with its own size.
    const std::uint32_t pixelsAt = Unsigned(firstBytes, 10, 4);
    const std::uint32_t headerSize = Unsigned(firstBytes, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = kRgb;
    // The core header keeps unsigned 16-bit width and height, and its bit count follows the 16-bit
    // plane count at 22.
    if (headerSize == kCoreHeaderSize) {
        width = Unsigned(firstBytes, 18, 2);
        height = Unsigned(firstBytes, 20, 2);
        bits = Unsigned(firstBytes, 24, 2);
    } else if (headerSize >= kInfoHeaderSize) {
        // Cast through int32 so that a negative height stays negative in the 64-bit value.
        width = static_cast<std::int32_t>(Unsigned(firstBytes, 18, 4));
        height = static_cast<std::int32_t>(Unsigned(firstBytes, 22, 4));
        bits = Unsigned(firstBytes, 28, 2);
        compression = Unsigned(firstBytes, 30, 4);
    } else {
        return std::nullopt;
    }
    height = height < 0 ? -height : height; // a negative height stores the rows top down
    // A pixel offset at or past the end of the file leaves no bytes for pixels.
    if (width <= 0 || height <= 0 || !KnownBitCount(bits) || pixelsAt >= fileSize) {
        return std::nullopt;
    }
    switch (compression) {
    case kRgb:
    case kBitFields:
    case kAlphaBitFields: {
        // Each row is padded to whole 4-byte words. Example: width 3 at 24 bits is 72 bits; (72 +
        // 31) / 32 * 4 gives 12 bytes.
        const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
        if (pixelsAt + rowBytes * static_cast<std::uint64_t>(height) > fileSize) {
            return std::nullopt;
        }
        break;
    }
    case kRle8:
    case kRle4:
        break; // the length of encoded rows is known only by decoding them
    default:
        return std::nullopt;
    }
    // Negating a height of INT32_MIN gives 2147483648, which no int holds; the 64-bit values make
    // that case reachable here.
    if (width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace korvane

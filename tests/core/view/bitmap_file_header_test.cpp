/*
 * Tests WholeBitmapFileSize, which reads a bitmap's width and height from its first bytes. It
 * gives them only when the file size holds every pixel row the header promises. Header builds a
 * little-endian header with pixels at offset 54 and a 40-byte info header. The cases cover
 * top-down rows, 1-bit rows, run-length data, the older 12-byte header and a list of refusals.
 */
#include "core/view/bitmap_file_header.h"

#include <gtest/gtest.h>

#include <string>

namespace korvane {
namespace {

// Stores value little-endian in length bytes from at: 0x1234 with length 2 writes 0x34 then 0x12.
// The string must already be long enough, since operator[] does not grow it.
void Put(std::string& bytes, std::size_t at, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// The first bytes of a Windows bitmap with the pixels 54 bytes into the file.
std::string Header(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression = 0) {
    std::string bytes(kBitmapHeaderBytes, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 10, 54, 4);
    Put(bytes, 14, 40, 4);
    Put(bytes, 18, static_cast<std::uint32_t>(width), 4);
    Put(bytes, 22, static_cast<std::uint32_t>(height), 4);
    Put(bytes, 26, 1, 2);
    Put(bytes, 28, static_cast<std::uint32_t>(bits), 2);
    Put(bytes, 30, compression, 4);
    return bytes;
}

TEST(BitmapFileHeader, AWholeFileGivesItsSize) {
    // 24 bits: rows of 3 × 10 = 30 bytes padded to 32.
    EXPECT_EQ(WholeBitmapFileSize(Header(10, 4, 24), 54 + 4 * 32), (PixelSize{10, 4}));
    // Rows stored top down.
    EXPECT_EQ(WholeBitmapFileSize(Header(10, -4, 24), 54 + 4 * 32), (PixelSize{10, 4}));
    // 1 bit: 33 pixels need 8 bytes a row.
    EXPECT_EQ(WholeBitmapFileSize(Header(33, 2, 1), 54 + 2 * 8), (PixelSize{33, 2}));
    // Run-length encoded rows have no length of their own.
    EXPECT_EQ(WholeBitmapFileSize(Header(100, 100, 8, 1), 60), (PixelSize{100, 100}));

    // The older 12-byte header has 16-bit width, height and bits per pixel at 18, 20 and 24. At 8
    // bits a 3-pixel row pads to 4 bytes, so two rows need 26 + 8 bytes.
    std::string core(kBitmapHeaderBytes, '\0');
    core[0] = 'B';
    core[1] = 'M';
    Put(core, 10, 26, 4);
    Put(core, 14, 12, 4);
    Put(core, 18, 3, 2);
    Put(core, 20, 2, 2);
    Put(core, 24, 8, 2);
    EXPECT_EQ(WholeBitmapFileSize(core, 26 + 2 * 4), (PixelSize{3, 2}));
}

TEST(BitmapFileHeader, AnythingElseIsRefused) {
    struct Case {
        const char* what;
        std::string bytes;
        std::uint64_t fileSize;
    };
    std::string notBm = Header(10, 4, 24);
    notBm[0] = 'P';
    // One row short: 54 + 3 × 32 is 150 bytes, 32 fewer than four padded rows of 32 bytes need.
    const Case cases[] = {
        {"one row short", Header(10, 4, 24), 54 + 3 * 32},
        {"not a bitmap", notBm, 1000},
        {"too short a header", Header(10, 4, 24).substr(0, 20), 1000},
        {"no width", Header(0, 4, 24), 1000},
        {"no height", Header(10, 0, 24), 1000},
        {"negative width", Header(-10, 4, 24), 1000},
        {"2 bits per pixel", Header(10, 4, 2), 1000},
        {"JPEG inside", Header(10, 4, 24, 4), 1000},
        {"pixels beyond the end", Header(10, 4, 8, 1), 54},
        {"wildly large", Header(0x7FFFFFFF, 0x7FFFFFFF, 32), 1000},
    };
    // Every case must give no size; the streamed label names the case that failed.
    for (const Case& c : cases) {
        EXPECT_EQ(WholeBitmapFileSize(c.bytes, c.fileSize), std::nullopt) << c.what;
    }
}

} // namespace
} // namespace korvane

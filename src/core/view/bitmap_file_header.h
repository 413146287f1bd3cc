#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/view/canvas.h"

namespace korvane {

// How many bytes at the start of a file WholeBitmapFileSize needs to see.
inline constexpr std::size_t kBitmapHeaderBytes = 34;

// The picture size of a Windows bitmap file, read from the first bytes of the file and checked
// against the file's length: nothing when the bytes do not begin a bitmap that the map can
// show (1, 4, 8, 16, 24 or 32 bits per pixel; uncompressed, with bit fields or run-length
// encoded), or when an uncompressed file ends before its last row of pixels. Image readers
// show a truncated file as far as it goes; a map must not.
std::optional<PixelSize> WholeBitmapFileSize(std::string_view firstBytes, std::uint64_t fileSize);

} // namespace korvane

// Feeds arbitrary bytes to the check of a bitmap file's header, as the start of a file of the
// length the last eight bytes name. Besides not crashing, a size it accepts must be a picture of
// at least one pixel.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/view/bitmap_file_header.h"
#include "fuzz_require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t fileSize = size;
    if (size >= sizeof fileSize) {
        std::memcpy(&fileSize, data + size - sizeof fileSize, sizeof fileSize);
        size -= sizeof fileSize;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto picture = korvane::WholeBitmapFileSize(bytes, fileSize)) {
        Require(picture->width > 0 && picture->height > 0);
    }
    return 0;
}

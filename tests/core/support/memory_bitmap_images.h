#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/view/map_image.h"

namespace korvane::testing {

// Writes a white Windows bitmap of that size, 24 bits per pixel, as image programs do.
void WriteBitmapFile(const std::filesystem::path& path, PixelSize size);

// Bitmap files for tests without an image library: a file is a bitmap when its header says so
// and it is whole (WholeBitmapFileSize); its picture is white. Maps of the other kinds are
// read by GDAL as the program reads them. The clipboard holds what the test puts there.
class MemoryBitmapImages : public MapImages {
public:
    std::unique_ptr<MapImage> Open(const std::string& path) override;
    bool ClipboardHasBitmap() const override { return clipboard_.has_value(); }
    bool SaveClipboardBitmap(const std::string& path) override;

    void PutOnClipboard(PixelSize size) { clipboard_ = size; }

private:
    std::optional<PixelSize> clipboard_;
};

} // namespace korvane::testing

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/view/bitmap_images.h"

namespace korvane::testing {

// Writes a white Windows bitmap of that size, 24 bits per pixel, as image programs do.
void WriteBitmapFile(const std::filesystem::path& path, PixelSize size);

// Bitmap files for tests without an image library: a file is a bitmap when its header says so
// and it is whole (WholeBitmapFileSize); its picture is white. The clipboard holds
// what the test puts there.
class MemoryBitmapImages : public BitmapImages {
public:
    std::unique_ptr<BitmapImage> Load(const std::string& path) override;
    bool ClipboardHasBitmap() const override { return clipboard_.has_value(); }
    std::unique_ptr<BitmapImage> SaveClipboardBitmap(const std::string& path) override;

    void PutOnClipboard(PixelSize size) { clipboard_ = size; }

private:
    std::optional<PixelSize> clipboard_;
};

} // namespace korvane::testing

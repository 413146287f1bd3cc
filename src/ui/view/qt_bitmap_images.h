#pragma once

#include <QImage>

#include <cstdint>

#include "core/view/bitmap_images.h"

namespace korvane {

// A bitmap map's picture as a QImage of 32-bit pixels, which the map canvas draws without a copy.
class QtBitmapImage final : public BitmapImage {
public:
    explicit QtBitmapImage(QImage image) : image_(std::move(image)) {}
    BitmapView View() const override;

private:
    QImage image_;
};

// Bitmap files read and written with Qt's image I/O, and the system clipboard's bitmap.
// A file is refused before its pixels are decoded when its header is not a bitmap's, when it
// ends before its last row, or when its picture would not fit the memory a map may take
// (`memoryLimit` bytes, by default half the machine's memory but at most 2 GiB). A file or a
// clipboard picture more than 32 767 pixels wide or high is refused too: its reference points
// could not be stored. The cursor shows the hourglass while a file is read.
class QtBitmapImages final : public BitmapImages {
public:
    QtBitmapImages();
    explicit QtBitmapImages(std::uint64_t memoryLimit) : memoryLimit_(memoryLimit) {}

    std::unique_ptr<BitmapImage> Load(const std::string& path) override;
    bool ClipboardHasBitmap() const override;
    std::unique_ptr<BitmapImage> SaveClipboardBitmap(const std::string& path) override;

private:
    std::uint64_t memoryLimit_;
};

} // namespace korvane

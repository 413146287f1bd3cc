#include "support/memory_bitmap_images.h"

#include <fstream>
#include <iterator>

#include "core/view/bitmap_file_header.h"

namespace korvane::testing {

namespace {

constexpr std::size_t kHeaderBytes = 54;

class WhiteImage final : public BitmapImage {
public:
    explicit WhiteImage(PixelSize size)
        : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, 0xFFFFFFFFu) {}
    BitmapView View() const override { return {pixels_.data(), size_.width, size_.height, size_.width}; }

private:
    PixelSize size_;
    std::vector<std::uint32_t> pixels_;
};

std::size_t RowBytes(int width) {
    return (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
}

void PutWord(std::string& bytes, std::size_t at, std::uint32_t value, int length) {
    for (int i = 0; i < length; ++i) {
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
    bytes.append(pixelBytes, static_cast<char>(0xFF));
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::unique_ptr<BitmapImage> MemoryBitmapImages::Load(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    const std::optional<PixelSize> size = WholeBitmapFileSize(bytes, bytes.size());
    return size ? std::make_unique<WhiteImage>(*size) : nullptr;
}

std::unique_ptr<BitmapImage> MemoryBitmapImages::SaveClipboardBitmap(const std::string& path) {
    if (!clipboard_) {
        return nullptr;
    }
    WriteBitmapFile(path, *clipboard_);
    return Load(path);
}

} // namespace korvane::testing

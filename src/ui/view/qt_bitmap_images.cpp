/*
 * Reads bitmap files into 32-bit QImages for a map, and turns the clipboard's bitmap into both a
 * file and a map picture. Load checks the header and the picture's size against memoryLimit_ and
 * the largest side before any pixels are decoded. It then decodes with Qt's reader and converts
 * the result to Format_RGB32. SaveClipboardBitmap converts the clipboard picture the same way,
 * encodes it as a bitmap in memory and writes it with ReplaceFile. Each success returns a
 * QtBitmapImage whose View exposes the pixels as 32-bit words; each failure returns null.
 */
#include "ui/view/qt_bitmap_images.h"

#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QMimeData>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <new>

#include "core/base/atomic_file.h"
#include "core/view/bitmap_file_header.h"

namespace korvane {

namespace {

// 2 GiB is both the cap on the default limit and the fallback when the machine's memory cannot be
// read.
constexpr std::uint64_t kMaxMapBytes = std::uint64_t{2} << 30;
constexpr std::uint64_t kBytesPerPixel = 4;
// The calibration keeps reference pixels as 16-bit numbers: a larger side could not be scaled.
constexpr int kMaxSide = 32767;
constexpr int kMebibyte = 1 << 20;

std::uint64_t HalfTheMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return kMaxMapBytes;
    }
    // For example, a machine with 8 GiB gives 4 GiB here, which the constructor then caps at 2
    // GiB.
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) / 2;
}

// The hourglass while the picture is read.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool ScalableSize(int width, int height) {
    return width <= kMaxSide && height <= kMaxSide;
}

QImage AsMapPicture(QImage image) {
    // Format_RGB32 is the layout that View and QtCanvas read, as one 32-bit word per pixel.
    if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
    return image;
}

} // namespace

BitmapView QtBitmapImage::View() const {
    // The stride comes from bytesPerLine and is not assumed to equal the width.
    return {reinterpret_cast<const std::uint32_t*>(image_.constBits()), image_.width(), image_.height(),
            static_cast<int>(image_.bytesPerLine() / 4)};
}

QtBitmapImages::QtBitmapImages() : memoryLimit_(std::min(HalfTheMemory(), kMaxMapBytes)) {}

std::unique_ptr<BitmapImage> QtBitmapImages::Load(const std::string& path) {
    // Opened by its bytes: a name that is not UTF-8 would not survive Qt's conversion.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    QFile file;
    // Once the QFile has opened fd, AutoCloseHandle makes it close fd; when that open fails, fd is
    // closed here instead.
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) {
            ::close(fd);
        }
        return nullptr;
    }
    const QByteArray header = file.read(kBitmapHeaderBytes);
    const std::optional<PixelSize> size =
        WholeBitmapFileSize({header.constData(), static_cast<std::size_t>(header.size())},
                            static_cast<std::uint64_t>(file.size()));
    // The product is taken in 64 bits. For example, 20 000 × 20 000 × 4 = 1.6 × 10⁹ bytes fits a 2
    // GiB limit, while 30 000 × 30 000 needs 3.6 × 10⁹ bytes and is refused before decoding.
    if (!size || !ScalableSize(size->width, size->height) ||
        static_cast<std::uint64_t>(size->width) * static_cast<std::uint64_t>(size->height) * kBytesPerPixel >
            memoryLimit_) {
        return nullptr;
    }
    // Reading the header moved the file position, and the reader must start from the first byte.
    file.seek(0);
    // The hourglass is restored on every return below, including the one after a caught exception.
    const WaitCursor hourglass;
    QImageReader reader(&file, "bmp");
    // Qt refuses pictures beyond a limit of its own, far below a scanned map's size.
    QImageReader::setAllocationLimit(static_cast<int>(memoryLimit_ / kMebibyte) + 1);
    try {
        QImage image;
        // A decoded picture of another size than the header stated is refused as well.
        if (!reader.read(&image) || image.size() != QSize(size->width, size->height)) {
            return nullptr;
        }
        image = AsMapPicture(std::move(image));
        if (image.isNull()) {
            return nullptr;
        }
        return std::make_unique<QtBitmapImage>(std::move(image));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

bool QtBitmapImages::ClipboardHasBitmap() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    // Either the clipboard or its data may be null.
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    return data != nullptr && data->hasImage();
}

std::unique_ptr<BitmapImage> QtBitmapImages::SaveClipboardBitmap(const std::string& path) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return nullptr;
    }
    QImage image = AsMapPicture(clipboard->image());
    if (image.isNull() || !ScalableSize(image.width(), image.height())) {
        return nullptr;
    }
    // Encoded in memory first: the file is then written as every file of Korvane is, whole or
    // not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Because of short-circuiting, ReplaceFile runs only when encoding succeeded, and a true
    // result from it counts as failure.
    if (!QImageWriter(&buffer, "bmp").write(image) ||
        ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        return nullptr;
    }
    // The picture returned is the converted one already in memory, so the file is not read back.
    return std::make_unique<QtBitmapImage>(std::move(image));
}

} // namespace korvane

#include "ui/view/qt_map_images.h"

#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMimeData>

#include "core/base/atomic_file.h"
#include "core/calibration/gdal_map_image.h"
#include "ui/base/qt_text.h"

namespace korvane {

namespace {

// The calibration keeps reference pixels as 16-bit numbers: a larger side could not be scaled.
constexpr int kMaxSide = 32767;

// The hourglass while the map is opened.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

std::unique_ptr<MapImage> QtMapImages::Open(const std::string& path) {
    const WaitCursor hourglass;
    return OpenGdalMapImage(path);
}

bool QtMapImages::ClipboardHasBitmap() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard != nullptr ? clipboard->mimeData() : nullptr;
    return data != nullptr && data->hasImage();
}

bool QtMapImages::SaveClipboardBitmap(const std::string& path) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        return false;
    }
    QImage image = clipboard->image();
    if (image.isNull() || image.width() > kMaxSide || image.height() > kMaxSide) {
        return false;
    }
    if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
    // Encoded in memory first: the file is then written as every file of Korvane is, whole or
    // not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return QImageWriter(&buffer, "bmp").write(image) &&
           !ReplaceFile(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace korvane

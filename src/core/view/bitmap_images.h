#pragma once

#include <memory>
#include <string>

#include "core/view/canvas.h"

namespace korvane {

// A bitmap map's picture held in memory, which the map draws from. It lives until the map is
// closed; the view stays valid as long as it does.
class BitmapImage {
public:
    virtual ~BitmapImage() = default;
    virtual BitmapView View() const = 0;
    PixelSize Size() const {
        const BitmapView view = View();
        return {view.width, view.height};
    }
};

// How core reaches bitmap files and the system clipboard's bitmap. The application reads and
// writes them with Qt's image I/O; tests keep them in memory.
class BitmapImages {
public:
    virtual ~BitmapImages() = default;

    // The picture of the bitmap file at `path`; nothing when the file is not a bitmap, is
    // truncated or damaged, or is too large to be held in memory.
    virtual std::unique_ptr<BitmapImage> Load(const std::string& path) = 0;

    virtual bool ClipboardHasBitmap() const = 0;
    // Writes the clipboard's bitmap to `path` as a Windows bitmap and returns it held in
    // memory; nothing when there is none or the file could not be written.
    virtual std::unique_ptr<BitmapImage> SaveClipboardBitmap(const std::string& path) = 0;
};

} // namespace korvane

#pragma once

#include "core/view/map_image.h"

namespace korvane {

// Map files read by GDAL (OpenGdalMapImage), and the system clipboard's bitmap through Qt.
// The cursor shows the hourglass while a map is opened. A clipboard picture more than
// 32 767 pixels wide or high is refused: its reference points could not be stored.
class QtMapImages final : public MapImages {
public:
    std::unique_ptr<MapImage> Open(const std::string& path) override;
    bool ClipboardHasBitmap() const override;
    bool SaveClipboardBitmap(const std::string& path) override;
};

} // namespace korvane

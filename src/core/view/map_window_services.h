#pragma once

#include <optional>

#include "core/base/window_services.h"
#include "core/view/canvas.h"
#include "core/view/screen_measures.h"

namespace korvane {

// The window services with the display facts that sizing and scaling the map rest on; for the
// features that sit above the view.
class MapWindowServices : public virtual WindowServices {
public:
    // The bitmap map's size in pixels while one is named and held.
    virtual std::optional<PixelSize> BitmapSize() const = 0;
    // The screen's pixels and millimetres, as the scale and the 30-mm spacings need them.
    virtual ScreenMeasures Screen() const = 0;
};

} // namespace korvane

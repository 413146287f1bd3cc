#pragma once

#include <QFont>

namespace korvane {

// The height, in device-independent pixels, that capital letters need at least to be read.
inline constexpr double kLegibleCapHeight = 7.0;

// Font sizes given in pixels were chosen for screens whose bitmap fonts never went below a
// legible size: asked for 7 pixels, they gave their smallest size. A scalable font takes the
// size at its word, and its capitals come out 4 or 5 pixels high. This raises the pixel size
// of `font` until its capitals are at least kLegibleCapHeight pixels high and leaves larger
// fonts as they are. The pixels are device-independent: Qt scales them with the screen's
// device pixel ratio.
QFont WithLegibleCapitals(QFont font);

} // namespace korvane

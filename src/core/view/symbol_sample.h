#pragma once

#include "core/view/canvas.h"

namespace korvane {

// Draws the sample of a waypoint symbol that the symbol list and the style dialogs show, centred
// on `centre`, in black with a 1-pixel pen: 1 a ring with a dot, 2 a triangle with a mark,
// 3 a dot. Any other number draws nothing. The samples are a little larger than the symbols
// on the map, so they read well in a list.
void DrawSymbolSample(Canvas& canvas, PixelPoint centre, int symbol);

} // namespace korvane

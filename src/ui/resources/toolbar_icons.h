#pragma once

#include <QIcon>

#include "core/shell/toolbar_buttons.h"

namespace korvane {

// The picture of a toolbar button, drawn by us at 20 x 20 pixels (and twice that for screens
// with a higher pixel ratio).
QIcon ToolbarIcon(ToolbarButton button);

} // namespace korvane

#pragma once

namespace korvane {

// The mouse buttons that reach the map.
enum class MouseButton { Left, Right, Middle };

} // namespace korvane

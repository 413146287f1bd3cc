#pragma once

namespace korvane {

// How many of the screen's and the printer's other units make an inch: displays and printers
// state their resolution per inch, sizes are given in millimetres and line widths in points.
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kPointsPerInch = 72.0;

} // namespace korvane

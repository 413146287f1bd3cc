#pragma once

namespace korvane {

// A round angle in arc seconds close to `degrees`, for grid lines and ruler labels about 30 mm
// of screen apart: a whole number of degrees (1, 2, 5, 10, 15, 20, 30, 45, 90) from 1.5 degrees
// on, else of minutes (2, 5, 10, 15, 20, 30, 60) from 1.5 minutes on, else of seconds (1, 2, 5,
// 10, 15, 20, 30, 60). Beyond 180 degrees there is no table step; `stepBeyond180` is taken.
int RoundAngleStep(double degrees, int stepBeyond180);

} // namespace korvane

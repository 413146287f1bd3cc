#pragma once

#include <string_view>

namespace korvane {

inline constexpr std::string_view kProgramName = "Korvane";
inline constexpr std::string_view kProgramVersion = "1.02";
// The main window's caption: name, version and a blank, after which an open bitmap's name follows.
inline constexpr std::string_view kMainCaption = "Korvane 1.02 ";

} // namespace korvane

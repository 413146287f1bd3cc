#pragma once

#include <string_view>

namespace korvane {

inline constexpr std::string_view kProgramName = "Korvane";
inline constexpr std::string_view kProgramVersion = "1.02";
// The application's title: its name and version.
inline constexpr std::string_view kApplicationTitle = "Korvane 1.02";
// The main window's caption: the title and a blank, after which an open bitmap's name follows.
inline constexpr std::string_view kMainCaption = "Korvane 1.02 ";
static_assert(kMainCaption.substr(0, kApplicationTitle.size()) == kApplicationTitle);
static_assert(kApplicationTitle.substr(kProgramName.size() + 1) == kProgramVersion);

} // namespace korvane

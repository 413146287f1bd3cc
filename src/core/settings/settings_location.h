#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace korvane {

// What decides where Korvane.INI lives. Empty texts count as not given.
struct SettingsLocationInputs {
    std::string iniOption;      // the command-line option --ini
    std::string iniEnvironment; // KORVANE_INI
    std::string xdgConfigHome;  // XDG_CONFIG_HOME
    std::string home;           // HOME
};

// The option wins over the environment variable, which wins over the user's configuration
// directory: $XDG_CONFIG_HOME/korvane/Korvane.INI, or ~/.config/korvane/Korvane.INI when that
// variable is unset or not an absolute path (as the XDG rules say).
std::filesystem::path SettingsFilePath(const SettingsLocationInputs& inputs);

// The same, with the variables taken from the process environment. When the default place is
// chosen its directory is created, so the first write at start-up succeeds.
std::filesystem::path SettingsFilePathFromEnvironment(std::string_view iniOption);

} // namespace korvane

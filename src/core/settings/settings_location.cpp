/*
 * Works out where the settings file lives from the command-line option and the environment.
 * SettingsFilePath takes the first non-empty of the option and KORVANE_INI, or else builds the
 * path under the configuration directory. SettingsFilePathFromEnvironment reads the variables and
 * creates the directory only for that default path.
 */
#include "core/settings/settings_location.h"

#include <cstdlib>
#include <system_error>

namespace korvane {

namespace {

constexpr const char* kSettingsFileName = "Korvane.INI";

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty text, which SettingsFilePath treats as not given.
    return value == nullptr ? std::string() : std::string(value);
}

} // namespace

std::filesystem::path SettingsFilePath(const SettingsLocationInputs& inputs) {
    if (!inputs.iniOption.empty()) {
        return inputs.iniOption;
    }
    if (!inputs.iniEnvironment.empty()) {
        return inputs.iniEnvironment;
    }
    std::filesystem::path configHome = inputs.xdgConfigHome;
    // An empty XDG_CONFIG_HOME is not absolute either, so it falls back to HOME as well; "cfg"
    // gives HOME/.config/korvane/Korvane.INI.
    if (!configHome.is_absolute()) {
        configHome = std::filesystem::path(inputs.home) / ".config";
    }
    return configHome / "korvane" / kSettingsFileName;
}

std::filesystem::path SettingsFilePathFromEnvironment(std::string_view iniOption) {
    const SettingsLocationInputs inputs{std::string(iniOption), EnvironmentValue("KORVANE_INI"),
                                        EnvironmentValue("XDG_CONFIG_HOME"), EnvironmentValue("HOME")};
    const std::filesystem::path path = SettingsFilePath(inputs);
    if (inputs.iniOption.empty() && inputs.iniEnvironment.empty()) {
        // Only the default place is created; a path given by option or variable is used as it
        // stands.
        std::error_code ignored; // a directory that cannot be made shows up as unsaved settings only
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    return path;
}

} // namespace korvane

/*
 * Checks how SettingsFilePath picks the settings file. An explicit option path wins over an
 * environment path, which wins over a configuration directory, and the home directory's .config is
 * used last.
 */
#include "core/settings/settings_location.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(SettingsLocationTest, OptionBeatsEnvironmentBeatsConfigurationDirectory) {
    struct Case {
        SettingsLocationInputs inputs;
        const char* expected;
    };
    // A relative configuration directory is passed over as if it were empty, so the home directory
    // is used.
    const Case cases[] = {
        {{"/tmp/a.ini", "/tmp/b.ini", "/xdg", "/home/u"}, "/tmp/a.ini"},
        {{"", "/tmp/b.ini", "/xdg", "/home/u"}, "/tmp/b.ini"},
        {{"", "", "/xdg", "/home/u"}, "/xdg/korvane/Korvane.INI"},
        {{"", "", "", "/home/u"}, "/home/u/.config/korvane/Korvane.INI"},
        {{"", "", "relative/dir", "/home/u"}, "/home/u/.config/korvane/Korvane.INI"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsFilePath(c.inputs), c.expected);
    }
}

} // namespace
} // namespace korvane

#include "core/shell/start_options.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(StartOptionsTest, ReadsTheOptionsAndOneFile) {
    struct Case {
        std::vector<std::string> arguments;
        StartOptions expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{"/karten/demo.grm"}, {"", "", "/karten/demo.grm"}},
        {{"--ini", "/tmp/k.ini", "demo.trk"}, {"/tmp/k.ini", "", "demo.trk"}},
        {{"--screenshot=shot.png", "--ini=/tmp/k.ini"}, {"/tmp/k.ini", "shot.png", ""}},
        {{"--", "--seltsam.trk"}, {"", "", "--seltsam.trk"}},
        {{"-"}, {"", "", "-"}},
    };
    for (const Case& c : cases) {
        const StartOptionsResult result = ParseStartOptions(c.arguments);
        ASSERT_TRUE(result.options.has_value()) << result.error;
        EXPECT_EQ(result.options->iniPath, c.expected.iniPath);
        EXPECT_EQ(result.options->screenshotPath, c.expected.screenshotPath);
        EXPECT_EQ(result.options->filePath, c.expected.filePath);
    }
}

TEST(StartOptionsTest, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    };
    const Case cases[] = {
        {{"--verbose"}, "Unbekannte Option: --verbose"},
        {{"--ini"}, "Die Option --ini braucht einen Pfad."},
        {{"--screenshot="}, "Die Option --screenshot braucht einen Pfad."},
        {{"a.trk", "b.trk"}, "Es kann nur eine Datei angegeben werden."},
    };
    for (const Case& c : cases) {
        const StartOptionsResult result = ParseStartOptions(c.arguments);
        EXPECT_FALSE(result.options.has_value());
        EXPECT_EQ(result.error, c.error);
    }
}

} // namespace
} // namespace korvane

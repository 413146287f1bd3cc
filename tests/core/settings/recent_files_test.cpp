#include "core/settings/recent_files.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(RecentFilesTest, AFileInTheMapDirectoryShowsOnlyItsName) {
    struct Case {
        const char* path;
        const char* mapDirectory;
        const char* text;
    };
    const Case cases[] = {
        {"/karten/harz.grm", "/karten", "harz.grm"},
        {"/karten/harz.grm", "/karten/", "harz.grm"},
        {"/karten/alt/harz.grm", "/karten", "/karten/alt/harz.grm"},
        {"/Karten/harz.grm", "/karten", "/Karten/harz.grm"},
        {"/harz.grm", "/", "harz.grm"},
        {"/karten/harz.grm", "E", "/karten/harz.grm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecentFileMenuText(c.path, c.mapDirectory), c.text) << c.path << " in " << c.mapDirectory;
    }
}

} // namespace
} // namespace korvane

/*
 * Tests the two recent-files helpers: the menu text for a path, cut to the file name only when the
 * file lies directly in the map directory, and the list edits that move an opened file to the
 * front, cap the list and remove entries.
 */
#include "core/settings/recent_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(RecentFilesTest, AFileInTheMapDirectoryShowsOnlyItsName) {
    struct Case {
        const char* path;
        const char* mapDirectory;
        const char* text;
    };
    // Matching is case sensitive and takes only direct children. A trailing slash on the directory
    // makes no difference, and "E" is not a matching directory, so the full path stays.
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

TEST(RecentFilesTest, AFileOpenedComesFirstOnceAndTheOldestDropOut) {
    std::vector<std::string> paths = {"/a.trk", "/b.trk", "/c.trk"};
    // A file already in the list moves to the front instead of appearing twice; at the limit of 3,
    // a new file pushes the last one out.
    PutRecentFileInFront(paths, "/b.trk", 3);
    EXPECT_EQ(paths, (std::vector<std::string>{"/b.trk", "/a.trk", "/c.trk"}));
    PutRecentFileInFront(paths, "/d.trk", 3);
    EXPECT_EQ(paths, (std::vector<std::string>{"/d.trk", "/b.trk", "/a.trk"}));
    RemoveRecentFile(paths, "/b.trk");
    EXPECT_EQ(paths, (std::vector<std::string>{"/d.trk", "/a.trk"}));
}

} // namespace
} // namespace korvane

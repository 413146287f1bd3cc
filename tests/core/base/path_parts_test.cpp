/*
 * Checks how a path string splits into file name, directory and extension, how an extension is
 * matched against a path, and how two directory strings are compared. Each case runs through the
 * free functions of path_parts.
 */
#include "core/base/path_parts.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(PathParts, NameDirectoryAndExtension) {
    struct Case {
        const char* path;
        const char* name;
        const char* directory;
        const char* extension;
    };
    // The directory drops the slash before the name except at the root, so "/TOUR.trk" gives "/".
    // A trailing slash leaves an empty name, and a dot in the directory gives no extension.
    const Case cases[] = {
        {"/daten/TOUR.TRK", "TOUR.TRK", "/daten", ".TRK"},
        {"/TOUR.trk", "TOUR.trk", "/", ".trk"},
        {"TOUR", "TOUR", "", ""},
        {"/a.b/TOUR", "TOUR", "/a.b", ""},
        {"/daten/karte.tiff", "karte.tiff", "/daten", ".tiff"},
        {"/daten/", "", "/daten", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(PathFileName(c.path), c.name);
        EXPECT_EQ(PathDirectory(c.path), c.directory);
        EXPECT_EQ(PathExtension(c.path), c.extension);
    }
}

TEST(PathParts, ExtensionsCompareInAnyCase) {
    EXPECT_TRUE(HasExtension("/k/karte.bmp", ".BMP"));
    EXPECT_TRUE(HasExtension("/k/KARTE.Bmp", ".BMP"));
    EXPECT_FALSE(HasExtension("/k/karte.bmpx", ".BMP"));
    EXPECT_FALSE(HasExtension("/k.bmp/karte", ".BMP"));
}

TEST(PathParts, DirectoriesMatchWithOrWithoutTheTrailingSlash) {
    EXPECT_TRUE(SameDirectory("/karten", "/karten/"));
    EXPECT_TRUE(SameDirectory("/", "/"));
    EXPECT_FALSE(SameDirectory("/karten", "/Karten"));
}

} // namespace
} // namespace korvane

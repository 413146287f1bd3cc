/*
 * Checks how paths map to point file kinds and operation codes, and how RunFileOperation and
 * SaveByExtension read and write point files through a PointFileContext taken from the
 * PointFileTest fixture. The fixture supplies the model, the temporary directory `dir`, PathOf,
 * Context and the scripted dialogs. Saves go through a DirectFileOperationRunner built on that
 * context, and the save tests check that the previous content moves into a backup whose name drops
 * the last character of the file name.
 */
#include "core/files/file_operation.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "files/point_file_test_support.h"

namespace korvane {
namespace {

using testing::HeadBlock;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

class FileOperations : public testing::PointFileTest {
protected:
    // Adds one waypoint of object 1 at latitude `lat`. The ASSERT inside this void helper ends
    // only the helper, so the calling test goes on after a failed add.
    void AddWaypoint(double lat) {
        TGpsPoint point;
        point.Kind = kWaypointKind;
        point.ObjectTag = 1;
        point.Lat = lat;
        ASSERT_TRUE(model.AddPoint(point));
    }
};

// Only the last extension of the file name counts, in any case: "x.trk.bak" ends in BAK,
// "dir.trk/name" has its dot in a directory name, and a bare "TRK" has no extension at all.
TEST(PointFileKind, FromTheExtensionInUpperCase) {
    EXPECT_EQ(PointFileKindOfPath("/a/TOUR.TRK"), PointFileKind::kTrack);
    EXPECT_EQ(PointFileKindOfPath("tour.wpt"), PointFileKind::kWaypoint);
    EXPECT_EQ(PointFileKindOfPath("x.Grm"), PointFileKind::kCombined);
    EXPECT_EQ(PointFileKindOfPath("x.rte"), PointFileKind::kRoute);
    EXPECT_EQ(PointFileKindOfPath("x.bmp"), std::nullopt);
    EXPECT_EQ(PointFileKindOfPath("x.trk.bak"), std::nullopt);
    EXPECT_EQ(PointFileKindOfPath("dir.trk/name"), std::nullopt);
    EXPECT_EQ(PointFileKindOfPath("TRK"), std::nullopt);
}

// The save commands tell an unknown or empty extension ("T.") apart from a file name with no dot
// ("/a.b/T"). GPX gets its own value here, yet PointFileKindOfPath gives no kind for it.
TEST(PointFileKind, TheSaveCommandsKnowOtherExtensionsAndNone) {
    EXPECT_EQ(KindFromExtension("/a/T.wpt"), 1);
    EXPECT_EQ(KindFromExtension("/a/T.Rte"), 3);
    EXPECT_EQ(KindFromExtension("/a/T.TXT"), kOtherExtensionKind);
    EXPECT_EQ(KindFromExtension("/a/T."), kOtherExtensionKind);
    EXPECT_EQ(KindFromExtension("/a/T"), kNoExtensionKind);
    EXPECT_EQ(KindFromExtension("/a.b/T"), kNoExtensionKind);
    EXPECT_EQ(KindFromExtension("/a/T.gpx"), kGpxFileKind);
    EXPECT_TRUE(IsGpxPath("/a/T.Gpx"));
    EXPECT_FALSE(IsGpxPath("/a.gpx/T"));
    EXPECT_EQ(PointFileKindOfPath("x.gpx"), std::nullopt) << "a GPX file's content gives its kind";
    EXPECT_EQ(ExtensionOfKind(PointFileKind::kCombined), ".GRM");
}

// Each kind has a read code and a write code. A grid system such as UTM falls back to degrees when
// written, while DMS is written as it is.
TEST(FileOperationCodes, EvenReadsOddWrites) {
    EXPECT_EQ(ReadOperationOf(PointFileKind::kTrack), FileOperationCode::kReadTrack);
    EXPECT_EQ(WriteOperationOf(PointFileKind::kWaypoint), FileOperationCode::kWriteWaypoint);
    EXPECT_EQ(ReadOperationOf(PointFileKind::kCombined), FileOperationCode::kReadCombined);
    EXPECT_EQ(WriteOperationOf(PointFileKind::kRoute), FileOperationCode::kWriteRoute);
    EXPECT_FALSE(IsWriteOperation(FileOperationCode::kReadRoute));
    EXPECT_TRUE(IsWriteOperation(FileOperationCode::kWriteTrack));
    EXPECT_EQ(WritableCoordForm(TCoordSystem::kDms), FileCoordForm::kDms);
    EXPECT_EQ(WritableCoordForm(TCoordSystem::kUtm), FileCoordForm::kDeg) << "a grid cannot be written";
}

// The read loads one waypoint from a file with a DEG head block. The write then uses the same
// context and must start with the DM head block, so the coordinate form comes from the operation
// and not from the file read before.
TEST_F(FileOperations, RunsTheOperationOfItsCode) {
    FileOperation read{PathOf("A.WPT"), FileOperationCode::kReadWaypoint, {}, FileCoordForm::kDeg};
    WriteFileBytes(dir / "A.WPT", HeadBlock("DEG") + "W  X      N47.0000000 E009.0000000\r\n");
    PointFileContext context = Context();
    ASSERT_TRUE(RunFileOperation(read, context));
    EXPECT_EQ(model.PointCount(), 1);

    FileOperation write{PathOf("B.RTE"), FileOperationCode::kWriteRoute, {}, FileCoordForm::kDm};
    ASSERT_TRUE(RunFileOperation(write, context));
    EXPECT_EQ(ReadFileBytes(dir / "B.RTE").substr(0, HeadBlock("DM").size()), HeadBlock("DM"));
}

// The GPX write takes its content kind from the operation's last field (route, hence rtept). The
// read reports the kind it found through the pointer; `content` starts as track so the check
// proves it was set.
TEST_F(FileOperations, GpxFilesTellTheKindOfTheirContent) {
    AddWaypoint(47);
    PointFileContext context = Context();
    const FileOperation write{
        PathOf("A.gpx"), FileOperationCode::kWriteGpx, {}, FileCoordForm::kDms, PointFileKind::kRoute};
    ASSERT_TRUE(RunFileOperation(write, context));
    EXPECT_NE(ReadFileBytes(dir / "A.gpx").find("<rtept lat=\"47.000000000\""), std::string::npos);

    model.ClearPoints();
    PointFileKind content = PointFileKind::kTrack;
    const FileOperation read{PathOf("A.gpx"), FileOperationCode::kReadGpx, {}, {}, {}, &content};
    ASSERT_TRUE(RunFileOperation(read, context));
    EXPECT_EQ(content, PointFileKind::kRoute);
    EXPECT_EQ(model.PointCount(), 1);
    EXPECT_EQ(ProgressWindowCaption(FileOperationCode::kWriteGpx), "Datei Speichern");
}

// Saving over TOUR.WPT keeps the old contents in TOUR.WP; saving again replaces that backup.
TEST_F(FileOperations, SaveKeepsABackup) {
    // TOUR.WP already holds an older backup, so the check shows the save overwrites it. Track is
    // passed as the kind, but the WPT extension decides and the waypoint is written.
    WriteFileBytes(dir / "TOUR.WPT", "old contents");
    WriteFileBytes(dir / "TOUR.WP", "older backup");
    AddWaypoint(47);
    PointFileContext context = Context();
    DirectFileOperationRunner runner(context);
    ASSERT_TRUE(SaveByExtension(PathOf("TOUR.WPT"), {}, FileCoordForm::kDeg, PointFileKind::kTrack, runner));
    const std::string firstSave = ReadFileBytes(dir / "TOUR.WPT");
    EXPECT_NE(firstSave.find("N47.0000000"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.WP"), "old contents");

    // The second save must put the first save's output, not the original contents, into TOUR.WP.
    AddWaypoint(48);
    ASSERT_TRUE(SaveByExtension(PathOf("TOUR.WPT"), {}, FileCoordForm::kDeg, PointFileKind::kTrack, runner));
    EXPECT_NE(ReadFileBytes(dir / "TOUR.WPT").find("N48.0000000"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.WP"), firstSave);
}

// Here the backup of Tour.gpx is Tour.gp, again the name without its last character.
TEST_F(FileOperations, SaveAsGpxKeepsABackupAndWritesTheObjectsContent) {
    WriteFileBytes(dir / "Tour.gpx", "old contents");
    AddWaypoint(47);
    PointFileContext context = Context();
    DirectFileOperationRunner runner(context);
    ASSERT_TRUE(
        SaveByExtension(PathOf("Tour.gpx"), {}, FileCoordForm::kDeg, PointFileKind::kWaypoint, runner));
    EXPECT_NE(ReadFileBytes(dir / "Tour.gpx").find("<wpt lat=\"47.000000000\""), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir / "Tour.gp"), "old contents");
}

// The backup is made only for a file that is written: another extension leaves the file as
// it is.
TEST_F(FileOperations, SaveUnderAnotherExtensionWritesNothing) {
    WriteFileBytes(dir / "TOUR.TXT", "text");
    AddWaypoint(47);
    PointFileContext context = Context();
    DirectFileOperationRunner runner(context);
    EXPECT_FALSE(
        SaveByExtension(PathOf("TOUR.TXT"), {}, FileCoordForm::kDeg, PointFileKind::kWaypoint, runner));
    EXPECT_EQ(ReadFileBytes(dir / "TOUR.TXT"), "text");
    // No TOUR.TX shows that the refusal comes before any backup is made.
    EXPECT_FALSE(std::filesystem::exists(dir / "TOUR.TX"));
}

// Only a regular file is replaced; a directory of the name stays where it is, and saving under
// that name fails with message 213 and the reason instead of writing beside it.
TEST_F(FileOperations, ADirectoryIsNeverSavedOver) {
    // Message 213 is answered with OK, and the error text that follows names the path and the
    // system's reason.
    std::filesystem::create_directory(dir / "TOUR.TRK");
    AddWaypoint(47);
    PointFileContext context = Context();
    DirectFileOperationRunner runner(context);
    dialogs.Expect(213, kButtonOk).ExpectErrorText(PathOf("TOUR.TRK") + ":\r\nIst ein Verzeichnis");
    EXPECT_FALSE(SaveByExtension(PathOf("TOUR.TRK"), {}, FileCoordForm::kDeg, PointFileKind::kTrack, runner));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "TOUR.TRK"));
    EXPECT_FALSE(std::filesystem::exists(dir / "TOUR.TR"));
    // A single entry left in the directory shows that no backup and no other file was left behind.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()),
        1)
        << "no file written beside the directory";
}

} // namespace
} // namespace korvane

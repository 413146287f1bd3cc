#include "core/shell/file_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/base/command_numbers.h"
#include "core/calibration/calibration_file.h"
#include "core/calibration/scaling_dialog_model.h"
#include "core/calibration/screen_size_dialog_model.h"
#include "core/model/point_list.h"
#include "core/view/view_transform.h"

#include "files/point_file_test_support.h"
#include "support/gdal_test_maps.h"
#include "support/haupt_fixture.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::HeadBlock;
using testing::kTrackHeader;
using testing::kWaypointHeader;
using testing::ReadFileBytes;
using testing::WriteBitmapFile;
using testing::WriteFileBytes;

// Three track points near Konstanz, in one segment.
const std::string kTrackLines = "T  N47.6543000 E009.1701000 25-DEC-96 14:03:07   412\r\n"
                                "T  N47.6544000 E009.1702500 25-DEC-96 14:03:17   413\r\n"
                                "T  N47.6545500 E009.1704000 25-DEC-96 14:03:27   415\r\n";
// Two waypoints within the track's extent.
const std::string kWaypointLines =
    "W  KIRCHE N47.6543500 E009.1702000 25-DEC-96 14:03:07   412 Kirche am Seeufer                        "
    "0.00000e+00\r\n"
    "W  HAFEN  N47.6545000 E009.1703000 25-DEC-96 14:03:07   410 Hafen                                    "
    "0.00000e+00\r\n";

class FileCommandsTest : public testing::HauptFixture {
protected:
    // Starts with the temporary directory as the map directory.
    Haupt& StartedInMapDirectory(const std::string& moreSettings = "") {
        WriteFileBytes(path_, "[SYSTEM]\nMAPDIR=" + Dir() + "\n" + moreSettings);
        return Started();
    }

    std::string Dir() const { return dir_.Path().string(); }
    std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

    std::string WriteTrack(const std::string& name, const std::string& lines = kTrackLines) {
        WriteFileBytes(dir_ / name, HeadBlock("DEG") + "\r\n" + kTrackHeader + lines);
        return PathOf(name);
    }
    std::string WriteWaypoints(const std::string& name) {
        WriteFileBytes(dir_ / name, HeadBlock("DEG") + "\r\n" + kWaypointHeader + kWaypointLines);
        return PathOf(name);
    }

    // The open command with `path` chosen in its dialog.
    void Open(const std::string& path) {
        dialogs_.ExpectOpenDialog(path);
        haupt_->ExecuteCommand(kCmdOpen);
    }
    void SaveAs(const std::string& path) {
        dialogs_.ExpectSaveDialog(path);
        haupt_->ExecuteCommand(kCmdSaveAs);
    }

    // A bitmap map of 800 by 600 pixels in the map directory without a calibration, opened to
    // be scaled now.
    std::string OpenBitmapToScale() {
        const std::string bitmap = PathOf("karte.bmp");
        WriteBitmapFile(bitmap, {800, 600});
        // "Koordinatensystem ist noch nicht installiert! Soll die Karte skaliert werden?"
        dialogs_.Expect(205, kButtonYes);
        Open(bitmap);
        return bitmap;
    }
    // The reference points: 9.5° E 47.5° N, and 9.9° E 47.2° N.
    void ClickReferencePoint1(PixelPoint at) {
        dialogs_.ExpectScalingDialog({DialogStep::Type(ScalingField::Latitude1, "47.5"),
                                      DialogStep::Type(ScalingField::Longitude1, "9.5"), DialogStep::Ok()});
        haupt_->MapMouseDown(MouseButton::Left, at);
    }
    // The scaled map then shows the datum dialog, which only informs.
    void ClickReferencePoint2(PixelPoint at) {
        dialogs_.ExpectScalingDialog({DialogStep::Type(ScalingField::Latitude2, "47.2"),
                                      DialogStep::Type(ScalingField::Longitude2, "9.9"), DialogStep::Ok()});
        dialogs_.ExpectMapDatumDialog({DialogStep::Cancel()});
        haupt_->MapMouseDown(MouseButton::Left, at);
    }
    // Scaled at zoom 1 with the points at (100, 100) and (500, 400).
    std::string OpenAndScaleBitmap() {
        const std::string bitmap = OpenBitmapToScale();
        ClickReferencePoint1({100, 100});
        ClickReferencePoint2({500, 400});
        return bitmap;
    }

    std::vector<std::string> Idents() const {
        std::vector<std::string> idents;
        for (const TGpsPoint& point : haupt_->Model().PointList()) {
            idents.emplace_back(point.Ident.view());
        }
        return idents;
    }

    const TMapObject& Current() const { return *haupt_->Model().ObjectList.CurrentObject(); }
};

TEST_F(FileCommandsTest, OpeningATrackShowsItThroughTheProgressWindowAndRemembersIt) {
    Haupt& haupt = StartedInMapDirectory("DEFAULTEXT=3\n");
    // On Linux the extension's letter case does not matter.
    const std::string track = WriteTrack("tour.trk");
    Open(track);

    ASSERT_EQ(dialogs_.FileDialogs().size(), 1u);
    const FileDialogRequest& request = dialogs_.FileDialogs()[0];
    EXPECT_EQ(request.title, "Datei Öffnen");
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"Bitmap Dateien (*.bmp)", "*.bmp"},
                                                        {"Track Dateien (*.trk)", "*.trk"},
                                                        {"Waypoint Dateien (*.wpt)", "*.wpt"},
                                                        {"Garmin Dateien (*.grm)", "*.grm"},
                                                        {"Alle Dateien (*.*)", "*.*"},
                                                        {"GPX-Dateien (*.gpx)", "*.gpx"},
                                                        {"Karten (*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff)",
                                                         "*.bmp;*.png;*.jpg;*.jpeg;*.tif;*.tiff"}}));
    EXPECT_EQ(request.filterIndex, 3);
    EXPECT_EQ(request.initialDirectory, Dir());
    EXPECT_EQ(request.fileName, "");

    ASSERT_EQ(dialogs_.ProgressWindows().size(), 1u);
    const auto& progress = dialogs_.ProgressWindows()[0];
    EXPECT_EQ(progress.caption, "Datei Laden");
    EXPECT_EQ(progress.labels, (std::vector<std::string>{"Datei:", "tour.trk"}));
    EXPECT_TRUE(progress.ok);
    EXPECT_EQ(progress.percents.back(), 100);

    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().BareFileName(), "tour.trk");
    EXPECT_EQ(Current().ObjectKind, MapObjectKind::Track);
    EXPECT_EQ(haupt.Model().PointCount(), 3);
    EXPECT_EQ(haupt.Combo().Items(), std::vector<std::string>{"tour.trk"});
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_TRUE(haupt.State().mapAreaShown);
    EXPECT_TRUE(haupt.State().TracksShown);
    EXPECT_TRUE(haupt.Menu().Checked(kCmdShowTracks));
    EXPECT_EQ(haupt.State().defaultExtension, 2);
    EXPECT_EQ(haupt.State().mapDirectory, Dir());
    EXPECT_EQ(haupt.State().RecentFiles.front(), track);
    EXPECT_EQ(haupt.Menu().RecentFiles().front(), (RecentFileItem{151, "tour.trk"}));
    EXPECT_EQ(haupt.Caption(), "Korvane 1.02 ");
}

TEST_F(FileCommandsTest, OnlyPointFilesAndBitmapsOpen) {
    Haupt& haupt = StartedInMapDirectory();
    WriteFileBytes(dir_ / "notiz.txt", "Hallo");
    // "Datei hat kein gültiges Format!"
    dialogs_.Expect(201);
    Open(PathOf("notiz.txt"));
    EXPECT_TRUE(haupt.Model().ObjectList.Empty());

    dialogs_.ExpectOpenDialog(std::nullopt);
    haupt.ExecuteCommand(kCmdOpen);
    EXPECT_TRUE(dialogs_.ProgressWindows().empty());
}

// A file of garbage whose lines each raise the same message must not keep the user pressing OK
// in one box after another: the message comes once, after the file, and counts the other lines.
TEST_F(FileCommandsTest, AMessageOfManyLinesIsShownOnceWithTheirCount) {
    const std::string foreignDatum = "M  G European 1950        031 -8.700000e+01\r\n";
    const std::string wrongDatum = "Falsches Kartendatum!\r\nUmwandlung nicht möglich!";
    struct Case {
        int datumLines;
        std::string text;
    };
    const Case cases[] = {
        {1, wrongDatum},
        {475, wrongDatum + "\r\n… und 474 weitere Zeilen"},
    };
    for (const Case& c : cases) {
        Haupt& haupt = StartedInMapDirectory();
        std::string lines;
        for (int i = 0; i < c.datumLines; ++i) {
            lines += foreignDatum + kTrackLines;
        }
        const std::size_t shownBefore = dialogs_.Shown().size();
        dialogs_.Expect(200);
        Open(WriteTrack("fremd" + std::to_string(c.datumLines) + ".trk", lines));
        dialogs_.Verify();
        ASSERT_EQ(dialogs_.Shown().size(), shownBefore + 1) << c.datumLines;
        EXPECT_EQ(dialogs_.Shown().back().text, c.text);
        EXPECT_EQ(haupt.Model().PointCount(), 3 * c.datumLines) << "the points load all the same";
    }
}

TEST_F(FileCommandsTest, AFileOnAScaledMapIsAddedOrReplacesWhatIsLoaded) {
    Haupt& haupt = StartedInMapDirectory();
    Open(WriteTrack("TOUR.TRK"));
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdSearch)) << "a track has no waypoints to search";
    const MapExtent trackExtent = haupt.Model().DataExtent;
    const double zoom = 1.5;
    haupt.View().ZoomFactor = zoom;

    // "Eine Datei ist bereits geladen, soll die Datei hinzugefügt werden?"
    dialogs_.Expect(222, kButtonYes);
    Open(WriteWaypoints("ORTE.WPT"));
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 2);
    EXPECT_EQ(Current().BareFileName(), "ORTE.WPT");
    EXPECT_EQ(Current().ObjectId, 10);
    EXPECT_EQ(Current().WaypointStyleIndex, 1);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdSearch)) << "the opened waypoints are searchable at once";
    EXPECT_TRUE(haupt.State().WaypointsShown);
    EXPECT_TRUE(haupt.State().LabelsShown);
    // Within what was shown already, the new object joins the map at its zoom.
    EXPECT_EQ(haupt.Model().DataExtent, trackExtent);
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, zoom);

    const std::string other = WriteTrack("ANDERE.TRK");
    dialogs_.Expect(222, kButtonCancel);
    Open(other);
    EXPECT_EQ(haupt.Model().ObjectList.Count(), 2);

    haupt.Model().ObjectList.At(0)->Modified = true;
    dialogs_.Expect(222, kButtonNo).Expect(204, kButtonNo, "TOUR.TRK");
    Open(other);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().BareFileName(), "ANDERE.TRK");
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdSearch));
    EXPECT_EQ(Current().ObjectId, 0);
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.0);
}

TEST_F(FileCommandsTest, OpeningALoadedFileAgainAsksAndKeepsItsStyle) {
    Haupt& haupt = StartedInMapDirectory();
    const std::string track = WriteTrack("TOUR.TRK");
    Open(track);
    const TColor chosenColor = RgbColor(1, 2, 3);
    haupt.Model().ObjectList.CurrentObject()->LineColor = chosenColor;

    // "TOUR.TRK bereits geladen! Erneut laden?"
    dialogs_.Expect(203, kButtonNo, "TOUR.TRK bereits geladen!");
    Open(track);
    EXPECT_EQ(dialogs_.ProgressWindows().size(), 1u);

    WriteTrack("TOUR.TRK", kTrackLines + "T  N47.6546000 E009.1705000 25-DEC-96 14:03:37   416\r\n");
    dialogs_.Expect(203, kButtonYes);
    Open(track);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(haupt.Model().PointCount(), 4);
    EXPECT_EQ(Current().LineColor, chosenColor);
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
}

TEST_F(FileCommandsTest, ATrackSavedAsAWaypointFileBecomesNumberedWaypoints) {
    Haupt& haupt = StartedInMapDirectory();
    const std::string track = WriteTrack("tour.trk");
    Open(track);
    SaveAs(PathOf("T.WPT"));

    const FileDialogRequest& request = dialogs_.FileDialogs().back();
    EXPECT_EQ(request.title, "Datei Speichern unter");
    EXPECT_EQ(request.filters.size(), 4u);
    EXPECT_EQ(request.filters.back(), (FileFilter{"GPX-Dateien (*.gpx)", "*.gpx"}));
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.fileName, "tour.trk"); // it lies in the map directory
    EXPECT_EQ(request.initialDirectory, Dir());
    EXPECT_EQ(dialogs_.ProgressWindows().back().caption, "Datei Speichern");

    EXPECT_EQ(Idents(), (std::vector<std::string>{"001", "002", "003"}));
    for (const TGpsPoint& point : haupt.Model().PointList()) {
        EXPECT_EQ(point.Kind, kWaypointKind);
        EXPECT_TRUE(BeginsSegment(point.ObjectTag));
    }
    EXPECT_EQ(Current().FileName, PathOf("T.WPT"));
    EXPECT_EQ(Current().ObjectKind, MapObjectKind::Waypoint);
    EXPECT_EQ(Current().WaypointStyleIndex, 1);
    EXPECT_FALSE(Current().Modified);
    EXPECT_TRUE(haupt.State().WaypointsShown);
    EXPECT_EQ(haupt.Combo().Items(), std::vector<std::string>{"T.WPT"});
    EXPECT_EQ(haupt.State().RecentFiles, std::vector<std::string>{PathOf("T.WPT")});
    const std::string written = ReadFileBytes(dir_ / "T.WPT");
    EXPECT_NE(written.find(std::string(kWaypointHeader) + "W  001    N47.6543000 E009.1701000"),
              std::string::npos);
}

TEST_F(FileCommandsTest, AWaypointObjectSavedAsATrackAsksFirst) {
    Haupt& haupt = StartedInMapDirectory();
    Open(WriteWaypoints("ORTE.WPT"));
    // "Waypoint Bezeichnungen gehen beim Speichern verloren!"
    dialogs_.Expect(233, kButtonCancel);
    SaveAs(PathOf("ORTE.TRK"));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"KIRCHE", "HAFEN "}));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ORTE.TRK"));

    dialogs_.Expect(233, kButtonOk);
    SaveAs(PathOf("ORTE.TRK"));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(Current().ObjectKind, MapObjectKind::Track);
    EXPECT_EQ(Current().LineStyleIndex, 1);
    EXPECT_TRUE(haupt.State().TracksShown);
    EXPECT_NE(ReadFileBytes(dir_ / "ORTE.TRK").find("T  N47.6543500 E009.1702000"), std::string::npos);
}

TEST_F(FileCommandsTest, ANameWithoutExtensionTakesTheOneOfThePoints) {
    Haupt& haupt = StartedInMapDirectory();
    Open(WriteTrack("TOUR.TRK", kTrackLines + "\r\n" + kWaypointHeader + kWaypointLines));
    // A track file holds no waypoints; these come in as a combined file.
    WriteFileBytes(dir_ / "BEIDES.GRM", ReadFileBytes(dir_ / "TOUR.TRK"));
    dialogs_.Expect(222, kButtonNo);
    Open(PathOf("BEIDES.GRM"));
    ASSERT_EQ(Current().ObjectKind, MapObjectKind::Combined);

    WriteFileBytes(dir_ / "NEU.GRM", "alt");
    // "NEU.GRM besteht bereits. Möchten Sie, daß diese Datei überschrieben wird?"
    dialogs_.ExpectSaveDialog(PathOf("NEU")).Expect(231, kButtonNo, "NEU.GRM");
    dialogs_.ExpectSaveDialog(PathOf("NEU")).Expect(231, kButtonYes, "NEU.GRM");
    haupt.ExecuteCommand(kCmdSaveAs);
    EXPECT_EQ(Current().FileName, PathOf("NEU.GRM"));
    EXPECT_NE(ReadFileBytes(dir_ / "NEU.GRM").find("W  KIRCHE"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(dir_ / "NEU.GR"), "alt"); // the old file is kept as the backup

    // "Unbekanntes Dateiformat!"
    dialogs_.ExpectSaveDialog(PathOf("NEU.TXT")).Expect(232, kButtonOk).ExpectSaveDialog(std::nullopt);
    haupt.ExecuteCommand(kCmdSaveAs);
    EXPECT_EQ(Current().FileName, PathOf("NEU.GRM"));
}

TEST_F(FileCommandsTest, RecentFilesKeepTheLastOpenedFirstAndAtMostNine) {
    std::string settings = "[RECENTFILELIST]\nFILELISTLENGTH=12\n";
    for (int entry = 1; entry <= 12; ++entry) {
        const std::string number = std::to_string(entry);
        settings.append("F").append(number).append("=/alt/").append(number).append(".trk\n");
    }
    Haupt& haupt = StartedInMapDirectory(settings);
    EXPECT_EQ(haupt.State().recentFileLength, 9);
    ASSERT_EQ(haupt.Menu().RecentFiles().size(), 9u);
    EXPECT_EQ(haupt.Menu().RecentFiles().back(), (RecentFileItem{159, "/alt/9.trk"}));

    const std::string first = WriteTrack("ERSTE.TRK");
    const std::string second = WriteTrack("ZWEITE.TRK");
    Open(first);
    dialogs_.Expect(222, kButtonNo);
    Open(second);
    EXPECT_EQ(haupt.Menu().RecentFiles()[0], (RecentFileItem{151, "ZWEITE.TRK"}));
    EXPECT_EQ(haupt.Menu().RecentFiles()[1], (RecentFileItem{152, "ERSTE.TRK"}));
    EXPECT_EQ(haupt.Menu().RecentFiles()[2], (RecentFileItem{153, "/alt/1.trk"}));
    EXPECT_EQ(haupt.State().RecentFiles.size(), 9u);

    // The second entry opens and moves to the front.
    dialogs_.Expect(222, kButtonNo);
    haupt.ExecuteCommand(152);
    EXPECT_EQ(Current().BareFileName(), "ERSTE.TRK");
    EXPECT_EQ(haupt.State().RecentFiles[0], first);
    EXPECT_EQ(haupt.State().RecentFiles[1], second);
    // 150 is the first entry too; an entry the list does not have does nothing.
    dialogs_.Expect(203, kButtonNo);
    haupt.ExecuteCommand(150);
    haupt.ExecuteCommand(160);

    ASSERT_TRUE(haupt.FormCloseQuery());
    EXPECT_NE(ReadFileBytes(path_).find("FILELISTLENGTH=9\nF1=" + first + "\nF2=" + second),
              std::string::npos);
}

// Paths of any length are kept whole: objects, the recent files, the map directory and the
// links of a calibration file.
TEST_F(FileCommandsTest, LongPathsAreKeptWhole) {
    std::filesystem::path folder = dir_.Path();
    for (int level = 0; level < 4; ++level) {
        folder /= "Ausflüge und Wanderungen am Bodensee, Überlänge " + std::to_string(level);
    }
    std::filesystem::create_directories(folder);
    WriteFileBytes(path_, "[SYSTEM]\nMAPDIR=" + folder.string() + "\n");
    Haupt& haupt = Started();
    const std::string bitmap = (folder / "karte.bmp").string();
    const std::string track = (folder / "Tour über den Höhenweg mit Übernachtung.TRK").string();
    ASSERT_GT(track.size(), 250u);
    WriteBitmapFile(bitmap, {800, 600});
    WriteFileBytes(track, HeadBlock("DEG") + "\r\n" + kTrackHeader + kTrackLines);

    dialogs_.Expect(205, kButtonYes);
    Open(bitmap);
    ClickReferencePoint1({100, 100});
    ClickReferencePoint2({500, 400});
    dialogs_.Expect(222, kButtonYes);
    Open(track);
    EXPECT_EQ(Current().FileName, track);
    EXPECT_EQ(haupt.State().mapDirectory, folder.string());
    EXPECT_EQ(haupt.State().RecentFiles.front(), track);

    // Saved under its own name, and recognised when opened again.
    haupt.ExecuteCommand(kCmdSave);
    EXPECT_NE(ReadFileBytes(track).find("T  N47.6543000"), std::string::npos);
    dialogs_.Expect(203, kButtonNo);
    Open(track);

    haupt.ExecuteCommand(kCmdCloseAll);
    dialogs_.Expect(223, kButtonYes);
    Open(bitmap);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().FileName, track) << "the link of the calibration file";
    ASSERT_TRUE(haupt.FormCloseQuery());
    EXPECT_NE(ReadFileBytes(path_).find("F2=" + track + "\n"), std::string::npos);
}

// Paths enter absolute: from the command line, from the open dialog and from a calibration file
// that names its point files relative to the map's folder.
TEST_F(FileCommandsTest, RelativePathsBecomeAbsoluteWhereTheyEnter) {
    const std::string track = WriteTrack("TOUR.TRK");
    const std::filesystem::path startedIn = std::filesystem::current_path();
    std::filesystem::current_path(dir_.Path());
    WriteFileBytes(path_, "[SYSTEM]\nMAPDIR=" + Dir() + "\n");
    Haupt& haupt = Started("TOUR.TRK");
    std::filesystem::current_path(startedIn);
    haupt.FormPaint(); // the command line's file opens with the first paint
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().FileName, track);
    EXPECT_EQ(haupt.State().RecentFiles.front(), track);
    // "TOUR.TRK bereits geladen! Erneut laden?"
    dialogs_.Expect(203, kButtonNo);
    Open(track);

    // A calibration file written by hand, naming the track beside the map.
    haupt.ExecuteCommand(kCmdCloseAll);
    const std::string bitmap = OpenAndScaleBitmap();
    haupt.ExecuteCommand(kCmdCloseAll);
    std::string calibration = ReadFileBytes(dir_ / "karte.INF");
    calibration.append("TOUR.TRK\r\n");
    WriteFileBytes(dir_ / "karte.INF", calibration);
    dialogs_.Expect(223, kButtonYes);
    Open(bitmap);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().FileName, track);
}

// The map directory and the open dialog's filter follow only a file that was really opened.
TEST_F(FileCommandsTest, AFailedOpenLeavesTheMapDirectoryAndFilter) {
    Haupt& haupt = StartedInMapDirectory("DEFAULTEXT=3\n");
    const std::filesystem::path other = dir_ / "andere";
    std::filesystem::create_directory(other);
    dialogs_.Expect(213);
    Open((other / "FEHLT.TRK").string());
    dialogs_.Expect(201);
    Open((other / "notiz.txt").string());
    EXPECT_EQ(haupt.State().mapDirectory, Dir());
    EXPECT_EQ(haupt.State().defaultExtension, 3);
    EXPECT_TRUE(haupt.State().RecentFiles.empty());
}

// The old default map directory "E" names no directory here: the dialogs start in the home
// directory, and the setting is written back as stored while no file was opened.
TEST_F(FileCommandsTest, AMapDirectoryThatIsNoDirectoryCountsAsHome) {
    const char* homeBefore = std::getenv("HOME");
    const std::string savedHome = homeBefore != nullptr ? homeBefore : "";
    ::setenv("HOME", Dir().c_str(), 1);
    WriteFileBytes(path_, "[SYSTEM]\nMAPDIR=E\n");
    Haupt& haupt = Started();
    dialogs_.ExpectOpenDialog(std::nullopt);
    haupt.ExecuteCommand(kCmdOpen);
    ASSERT_EQ(dialogs_.FileDialogs().size(), 1u);
    EXPECT_EQ(dialogs_.FileDialogs()[0].initialDirectory, Dir());
    ASSERT_TRUE(haupt.FormCloseQuery());
    ::setenv("HOME", savedHome.c_str(), 1);
    EXPECT_NE(ReadFileBytes(path_).find("MAPDIR=E\n"), std::string::npos);
}

TEST_F(FileCommandsTest, ABitmapIsScaledByTwoClicksAndReopensFromItsCalibrationFile) {
    Haupt& haupt = StartedInMapDirectory();
    const std::string bitmap = OpenBitmapToScale();
    EXPECT_TRUE(haupt.State().BitmapOpen);
    EXPECT_EQ(haupt.State().BitmapFileName, bitmap);
    EXPECT_EQ(haupt.State().ToolMode, kToolScaling);
    EXPECT_EQ(haupt.Cursor(), MapCursor::Setzen1);
    EXPECT_EQ(haupt.View().ScaleState, kMapNotScaled);
    EXPECT_EQ(haupt.View().BaseWidth, 800);
    EXPECT_EQ(haupt.Caption(), "Korvane 1.02 karte.bmp");
    EXPECT_TRUE(haupt.State().RecentFiles.empty()); // not before it is scaled

    ClickReferencePoint1({100, 100});
    EXPECT_EQ(haupt.View().ScaleState, kScalingFirstPointSet);
    EXPECT_EQ(haupt.Cursor(), MapCursor::Setzen2);
    // "Der horizontale Punktabstand ist zu gering."
    dialogs_.Expect(262);
    haupt.MapMouseDown(MouseButton::Left, {114, 300});
    ClickReferencePoint2({500, 400});

    const ViewState& view = haupt.View();
    EXPECT_EQ(view.ScaleState, kMapScaled);
    // The positions are kept as 6-byte reals.
    EXPECT_NEAR(view.BaseDegX, 0.001, 1e-13);
    EXPECT_NEAR(view.BaseDegY, -0.001, 1e-13);
    EXPECT_EQ(view.BaseOffsetX, 100);
    EXPECT_EQ(view.MapBox.west, 9.5);
    EXPECT_EQ(view.ViewWidth, 800);
    EXPECT_GT(view.ScaleAtZoom1, 0.0);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
    EXPECT_EQ(haupt.State().RecentFiles, std::vector<std::string>{bitmap});

    // A track over the map; closing writes the calibration with it.
    const std::string track = WriteTrack("TOUR.TRK");
    dialogs_.Expect(222, kButtonYes);
    Open(track);
    const ViewState scaled = haupt.View(); // the track does not refit a bitmap map
    EXPECT_EQ(scaled.BaseDegX, view.BaseDegX);
    haupt.ExecuteCommand(kCmdCloseAll);
    EXPECT_FALSE(haupt.State().BitmapOpen);
    const std::string written = ReadFileBytes(dir_ / "karte.INF");
    EXPECT_NE(
        written.find("\r\n100\r\n100\r\n 9.50000000000000E+0000\r\n 4.75000000000000E+0001\r\nWGS 84\r\n" +
                     track + "\r\n"),
        std::string::npos);
    const auto contents = ParseCalibrationFile(written);
    ASSERT_TRUE(contents);
    EXPECT_NEAR(contents->calibration.BaseDegX, scaled.BaseDegX, 1e-17);

    // "Sollen die verknüpften Dateien geladen werden?"
    dialogs_.Expect(223, kButtonYes);
    Open(bitmap);
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_NEAR(haupt.View().BaseDegX, scaled.BaseDegX, 1e-17);
    EXPECT_EQ(haupt.View().OffsetX, 100);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().FileName, track);
    EXPECT_EQ(haupt.State().RecentFiles[0], bitmap);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);

    // Answered No, the links are not loaded, and the next close writes none.
    haupt.ExecuteCommand(kCmdCloseAll);
    dialogs_.Expect(223, kButtonNo);
    Open(bitmap);
    EXPECT_TRUE(haupt.Model().ObjectList.Empty());
    haupt.ExecuteCommand(kCmdCloseAll);
    EXPECT_EQ(ReadFileBytes(dir_ / "karte.INF").find(track), std::string::npos);
}

TEST_F(FileCommandsTest, ReopeningTheBitmapShownKeepsTheScalingJustMade) {
    Haupt& haupt = StartedInMapDirectory();
    const std::string bitmap = OpenAndScaleBitmap();
    const ViewState scaled = haupt.View();
    const std::string track = WriteTrack("TOUR.TRK");
    dialogs_.Expect(222, kButtonYes);
    Open(track);

    // No calibration file exists yet: the scaling of this run is what the map has.
    // "karte.bmp bereits geladen! Erneut laden?", then "Sollen die verknüpften Dateien geladen
    // werden?"
    dialogs_.Expect(203, kButtonYes, "karte.bmp").Expect(223, kButtonYes);
    Open(bitmap);
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_NEAR(haupt.View().BaseDegX, scaled.BaseDegX, 1e-17);
    EXPECT_EQ(haupt.View().MapBox.west, scaled.MapBox.west);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().FileName, track);
}

TEST_F(FileCommandsTest, ABitmapWithoutCalibrationOpensUnscaledOrNotAtAll) {
    Haupt& haupt = StartedInMapDirectory();
    const std::string bitmap = PathOf("karte.BMP");
    WriteBitmapFile(bitmap, {300, 200});
    dialogs_.Expect(205, kButtonCancel);
    Open(bitmap);
    EXPECT_FALSE(haupt.State().BitmapOpen);
    EXPECT_FALSE(haupt.State().mapAreaShown);

    dialogs_.Expect(205, kButtonNo);
    Open(bitmap);
    EXPECT_TRUE(haupt.State().BitmapOpen);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "ungültige Skalierung");
    EXPECT_TRUE(haupt.Menu().Button(ToolbarButton::SB_scaling).visible);
    EXPECT_EQ(haupt.State().bitmapAwaitingCalibration, bitmap);
}

// PNG, JPEG and TIFF maps open as a bitmap map does, each remembered under the maps' filter;
// their calibration file takes the bitmap's naming rule.
TEST_F(FileCommandsTest, MapsOfEveryKindOpenAsABitmapMapDoes) {
    Haupt& haupt = StartedInMapDirectory();
    for (const auto& [name, driver] : {std::pair{"karte.png", "PNG"}, std::pair{"KARTE.JPEG", "JPEG"},
                                       std::pair{"karte.tif", "GTiff"}, std::pair{"karte.bmp", "BMP"}}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(testing::WriteTestMap(dir_ / name, driver, {.width = 320, .height = 240}));
        dialogs_.Expect(205, kButtonNo);
        Open(PathOf(name));
        EXPECT_TRUE(haupt.State().BitmapOpen);
        EXPECT_EQ(haupt.State().BitmapFileName, PathOf(name));
        EXPECT_EQ(haupt.View().BaseWidth, 320);
        EXPECT_EQ(haupt.State().defaultExtension, std::string_view(name) == "karte.bmp" ? 1 : 7);
    }
    // A calibration file beside the PNG scales it as it opens.
    WriteFileBytes(dir_ / "karte.INF", " 1.00000000000000E-0003\r\n-1.00000000000000E-0003\r\n0\r\n0\r\n"
                                       " 9.00000000000000E+0000\r\n 4.80000000000000E+0001\r\nWGS 84\r\n");
    Open(PathOf("karte.png"));
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_EQ(haupt.View().MapBox.west, 9.0);
}

// A map with its own georeferencing opens scaled, without a click: pixel (0, 0), the centre
// of the top left pixel, is where the GeoTIFF puts it, and the scale panel shows how far the
// calibration is from the georeferencing at worst.
TEST_F(FileCommandsTest, AGeoreferencedMapOpensScaledWithoutAClick) {
    Haupt& haupt = StartedInMapDirectory();
    ASSERT_TRUE(testing::WriteTestMap(dir_ / "karte.tif", "GTiff",
                                      {.width = 400,
                                       .height = 300,
                                       .geoTransform = std::array{9.0, 0.0001, 0.0, 48.0, 0.0, -0.0001},
                                       .srs = "EPSG:4326"}));
    Open(PathOf("karte.tif"));
    EXPECT_TRUE(dialogs_.ShownCodes().empty());
    const ViewState& view = haupt.View();
    EXPECT_EQ(view.ScaleState, kMapScaled);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
    EXPECT_EQ(haupt.State().calibration.source, CalibrationSource::GeoTiff);
    EXPECT_NEAR(PixelToMap(view, 0, 0).lon, 9.00005, 1e-10);
    EXPECT_NEAR(PixelToMap(view, 399, 299).lat, 48.0 - 299.5 * 0.0001, 1e-10);
    ASSERT_TRUE(haupt.State().calibration.largestResidual);
    EXPECT_LT(*haupt.State().calibration.largestResidual, 0.01);
    testing::RecordingCanvas canvas;
    haupt.PaintMapArea(canvas, {0, 0}, {600, 400});
    EXPECT_NE(haupt.Panels().Text(StatusPanel::Panel7).find("  ±0.0 m"), std::string::npos);
    EXPECT_EQ(haupt.State().RecentFiles, std::vector<std::string>{PathOf("karte.tif")});

    // Closed, the map keeps its calibration in its calibration file, which then comes first.
    haupt.ExecuteCommand(kCmdCloseAll);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "karte.INF"));
    Open(PathOf("karte.tif"));
    EXPECT_EQ(haupt.State().calibration.source, CalibrationSource::CalibrationFile);
    EXPECT_NEAR(PixelToMap(haupt.View(), 0, 0).lon, 9.00005, 1e-10);
}

// A map and the tracks over it, named together on the command line, open in turn: a point
// file after the scaled map joins it without asking.
TEST_F(FileCommandsTest, SeveralFilesOfTheCommandLineOpenInTurn) {
    ASSERT_TRUE(testing::WriteTestMap(dir_ / "karte.tif", "GTiff",
                                      {.width = 400,
                                       .height = 300,
                                       .geoTransform = std::array{9.16, 0.0001, 0.0, 47.66, 0.0, -0.0001},
                                       .srs = "EPSG:4326"}));
    const std::string first = WriteTrack("TOUR.TRK");
    const std::string second = WriteWaypoints("ORTE.WPT");
    WriteFileBytes(path_, "[SYSTEM]\nMAPDIR=" + Dir() + "\n");
    Haupt& haupt = Started(std::vector<std::string>{PathOf("karte.tif"), first, second});
    haupt.FormPaint();
    EXPECT_TRUE(dialogs_.ShownCodes().empty());
    EXPECT_EQ(haupt.State().BitmapFileName, PathOf("karte.tif"));
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 2);
    EXPECT_EQ(Current().FileName, second);
}

TEST_F(FileCommandsTest, ABitmapThatIsNoBitmapOrIsCutShortChangesNothing) {
    Haupt& haupt = StartedInMapDirectory();
    Open(WriteTrack("TOUR.TRK"));
    WriteFileBytes(dir_ / "text.bmp", "Das ist kein Bild");
    WriteBitmapFile(dir_ / "halb.bmp", {100, 100});
    const std::string whole = ReadFileBytes(dir_ / "halb.bmp");
    WriteFileBytes(dir_ / "halb.bmp", whole.substr(0, whole.size() / 2));
    for (const char* name : {"text.bmp", "halb.bmp", "fehlt.bmp"}) {
        SCOPED_TRACE(name);
        // "Datei kann nicht geöffnet werden!"
        dialogs_.Expect(213);
        Open(PathOf(name));
        EXPECT_EQ(haupt.Model().ObjectList.Count(), 1);
        EXPECT_FALSE(haupt.State().BitmapOpen);
        EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    }
}

TEST_F(FileCommandsTest, AFailedReadTakesBackWhatItAppended) {
    Haupt& haupt = StartedInMapDirectory();
    Open(WriteTrack("TOUR.TRK"));
    DocumentModel& model = haupt.Model();
    // The memory (the lists' capacity standing in for it) runs out two points into the next file.
    constexpr int kRoom = 1000;
    model.SetListCapacity(kRoom);
    TGpsPoint filler = *model.PointList().begin();
    while (model.PointCount() < kRoom - 2) {
        model.AddPoint(filler);
    }
    const MapExtent extent = model.DataExtent;
    const std::string far =
        WriteTrack("WEIT.TRK", "T  N10.0000000 E010.0000000 25-DEC-96 14:03:07   412\r\n"
                               "T  N11.0000000 E011.0000000 25-DEC-96 14:03:07   412\r\n"
                               "T  N12.0000000 E012.0000000 25-DEC-96 14:03:07   412\r\n");
    // "Unbekanntes Dateiformat!": the point list is full.
    dialogs_.Expect(222, kButtonYes).Expect(202);
    Open(far);
    EXPECT_EQ(model.PointCount(), kRoom - 2);
    EXPECT_EQ(model.DataExtent, extent);
    EXPECT_EQ(model.ObjectList.Count(), 1);
    for (const TGpsPoint& point : model.PointList()) {
        ASSERT_EQ(ObjectIdOfTag(point.ObjectTag), 0);
    }
    EXPECT_EQ(haupt.State().RecentFiles.front(), PathOf("TOUR.TRK"));
}

TEST_F(FileCommandsTest, NoFileIsReadWhenNoObjectIdIsLeft) {
    Haupt& haupt = StartedInMapDirectory();
    Open(WriteTrack("TOUR.TRK"));
    DocumentModel& model = haupt.Model();
    // 10000 stands for every object when a file is written: an object of that id would be
    // saved with the points of all the others.
    model.NextObjectId = 10000;
    // "Unbekanntes Dateiformat!": there is no room for another object.
    dialogs_.Expect(222, kButtonYes).Expect(202);
    Open(WriteTrack("NOCH.TRK"));
    EXPECT_EQ(model.ObjectList.Count(), 1);
    EXPECT_EQ(model.PointCount(), 3);
}

// A directory no file can be written into; for root, who may write anywhere, a regular file
// stands in its way.
std::string UnwritableDirectory(const std::filesystem::path& path) {
    if (::geteuid() == 0) {
        WriteFileBytes(path, "kein Verzeichnis");
    } else {
        std::filesystem::create_directory(path);
        ::chmod(path.c_str(), 0555);
    }
    return path.string();
}

TEST_F(FileCommandsTest, AFailedSaveLeavesTheObjectChangedAndAsItWas) {
    Haupt& haupt = StartedInMapDirectory();
    std::filesystem::create_directory(dir_ / "daten");
    const std::string track = (dir_ / "daten" / "TOUR.TRK").string();
    WriteFileBytes(track, HeadBlock("DEG") + "\r\n" + kTrackHeader + kTrackLines);
    Open(track);
    TMapObject& object = *haupt.Model().ObjectList.CurrentObject();
    object.Modified = true;
    const TMapObject before = object;
    const std::uint8_t waypointStyles = haupt.Model().WaypointStyleCounter;
    std::filesystem::remove_all(dir_ / "daten");
    const std::string unwritable = UnwritableDirectory(dir_ / "daten");

    // "Datei kann nicht geöffnet werden!", and why.
    dialogs_.Expect(213).ExpectErrorText("Fehler beim Schreiben der Datei " + unwritable);
    haupt.ExecuteCommand(kCmdSave);
    EXPECT_TRUE(object.Modified);

    dialogs_.Expect(213).ExpectErrorText("Fehler beim Schreiben der Datei " + unwritable + "/T.WPT");
    SaveAs(unwritable + "/T.WPT");
    EXPECT_TRUE(object.Modified);
    EXPECT_EQ(object.FileName, track);
    EXPECT_EQ(object.ObjectKind, MapObjectKind::Track);
    EXPECT_EQ(object.LineColor, before.LineColor);
    EXPECT_EQ(haupt.Model().WaypointStyleCounter, waypointStyles);
    EXPECT_EQ(Idents(), (std::vector<std::string>{"", "", ""}));
    for (const TGpsPoint& point : haupt.Model().PointList()) {
        EXPECT_EQ(point.Kind, kTrackPointKind);
    }
    EXPECT_EQ(haupt.State().RecentFiles, std::vector<std::string>{track});

    // Closing still asks.
    dialogs_.Expect(204, kButtonNo, "TOUR.TRK");
    EXPECT_TRUE(haupt.FormCloseQuery());
}

TEST_F(FileCommandsTest, ANewMapIsAnEmptyObjectWaitingToBeScaled) {
    Haupt& haupt = StartedInMapDirectory();
    haupt.ExecuteCommand(kCmdNew);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().BareFileName(), "NONAME0.GRM");
    EXPECT_TRUE(Current().Unnamed);
    EXPECT_EQ(haupt.State().ToolMode, kToolScaling);
    EXPECT_EQ(haupt.View().ScaleState, kMapNotScaled);
    EXPECT_TRUE(haupt.State().mapAreaShown);
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdBitmapFullView));
    EXPECT_EQ(haupt.View().ViewWidth, 598);
}

// A new map grays "Bitmap Vollbild", also through the refresh after the command; a later
// refresh offers it by the rule of the menus (objects and an unscaled map).
TEST_F(FileCommandsTest, ANewMapGraysBitmapFullViewUntilTheNextRefresh) {
    Haupt& haupt = StartedInMapDirectory();
    haupt.ExecuteCommand(kCmdNew);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdScalingTool));
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdBitmapFullView));
    haupt.ExecuteCommand(kCmdCrosshair);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdBitmapFullView));
}

TEST_F(FileCommandsTest, TheClipboardsBitmapBecomesANewMapToScale) {
    Haupt& haupt = StartedInMapDirectory("GRID=1\nCOORDS=1\n");
    // "Es befindet sich kein Bitmap in der Zwischenablage!"
    dialogs_.Expect(240);
    haupt.ExecuteCommand(kCmdClipboardMap);

    images_.PutOnClipboard({320, 240});
    WriteFileBytes(dir_ / "bild.INF", "von einer alten Karte");
    dialogs_.ExpectSaveDialog(PathOf("bild.txt")).ExpectSaveDialog(PathOf("bild.bmp"));
    haupt.ExecuteCommand(kCmdClipboardMap);
    const FileDialogRequest& request = dialogs_.FileDialogs().back();
    EXPECT_EQ(request.title, "Bitmap aus Zwischenablage speichern");
    EXPECT_EQ(request.filters, (std::vector<FileFilter>{{"Bitmap Dateien (*.bmp)", "*.bmp"}}));
    EXPECT_EQ(request.defaultExtension, "BMP");
    EXPECT_EQ(request.initialDirectory, Dir());

    EXPECT_TRUE(images_.Open(PathOf("bild.bmp")));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "bild.INF"));
    EXPECT_TRUE(haupt.State().BitmapOpen);
    EXPECT_EQ(haupt.State().BitmapFileName, PathOf("bild.bmp"));
    EXPECT_EQ(haupt.State().ToolMode, kToolScaling);
    EXPECT_EQ(haupt.View().BaseWidth, 320);
    EXPECT_EQ(haupt.View().ViewHeight, 240);
    EXPECT_FALSE(haupt.State().GridShown);
    EXPECT_FALSE(haupt.State().rulersShown);
    EXPECT_FALSE(haupt.Menu().Checked(kCmdGrid));
}

TEST_F(FileCommandsTest, ScalingRemovesThePointsAfterAskingAndSurvivesZoomingBetweenTheClicks) {
    Haupt& haupt = StartedInMapDirectory();
    Open(WriteTrack("TOUR.TRK"));
    // "Zum Skalieren werden alle Punkte entfernt!"
    dialogs_.Expect(209, kButtonCancel);
    haupt.ExecuteCommand(kCmdScalingTool);
    EXPECT_EQ(haupt.State().ToolMode, kToolMarking);
    EXPECT_EQ(haupt.Model().PointCount(), 3);

    OpenBitmapToScale();
    ClickReferencePoint1({100, 100});

    haupt.ExecuteCommand(kCmdZoomInTool);
    haupt.MapMouseDown(MouseButton::Left, {100, 100});
    EXPECT_DOUBLE_EQ(haupt.View().ZoomFactor, 1.5);
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{150 - 300, 150 - 200}));
    haupt.ExecuteCommand(kCmdScalingTool);
    EXPECT_EQ(haupt.View().ScaleState, kScalingFirstPointSet);
    EXPECT_EQ(haupt.View().OffsetX, 150); // point 1 where the zoom shows it

    ClickReferencePoint2({750, 600});
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_NEAR(haupt.View().BaseDegX, 0.001, 1e-13);
    EXPECT_EQ(haupt.View().ViewWidth, 1200); // the bitmap at zoom 1.5
}

TEST_F(FileCommandsTest, TheScaleDialogZoomsAboutTheCentre) {
    Haupt& haupt = StartedInMapDirectory();
    OpenAndScaleBitmap();
    ViewState& view = haupt.View();
    view.ScaleNumber = 30000;
    window_.viewport.scroll = {100, 50};

    dialogs_.ExpectScaleDialog({DialogStep::Type("20.000"), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdScaleDialog);
    EXPECT_DOUBLE_EQ(view.ZoomFactor, 1.5);
    // The centre (400, 250) goes to (600, 375) and stays in the centre.
    EXPECT_EQ(window_.viewport.scroll, (PixelPoint{300, 175}));

    // A bitmap map zooms no further than below 3: "Zoom nicht möglich!"
    view.ScaleNumber = 20000;
    dialogs_.ExpectScaleDialog({DialogStep::Type("5.000"), DialogStep::Ok()}).Expect(206);
    haupt.PanelDoubleClicked(StatusPanel::Panel7);
    EXPECT_DOUBLE_EQ(view.ZoomFactor, 1.5);
}

TEST_F(FileCommandsTest, ANewScreenSizeChangesTheScale) {
    Haupt& haupt = StartedInMapDirectory();
    OpenAndScaleBitmap();
    const double scale = haupt.View().ScaleAtZoom1;
    const double height = haupt.State().ScreenHeightMM;
    dialogs_.ExpectScreenSizeDialog({DialogStep::Type(ScreenSizeField::Width, "40"),
                                     DialogStep::Type(ScreenSizeField::Height, "32"), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdScreenSizeDialog);
    EXPECT_DOUBLE_EQ(haupt.State().ScreenWidthMM, 400.0);
    EXPECT_DOUBLE_EQ(haupt.State().PixelsPerMMX, 1280 / 400.0);
    EXPECT_DOUBLE_EQ(haupt.State().PixelsPerMMY, 1024 / 320.0);
    EXPECT_NEAR(haupt.View().ScaleAtZoom1, scale * height / 320.0, 1e-6);
}

// A GPX file opens as the object its content makes, is saved back as GPX with the backup
// every saved file gets, and any object saved under a .gpx name is written as GPX unchanged.
TEST_F(FileCommandsTest, GpxFilesOpenAsTheirContentAndSaveAsGpx) {
    Haupt& haupt = StartedInMapDirectory();
    const std::string route = PathOf("Runde.GPX");
    const std::string routeBytes =
        "<?xml version=\"1.0\"?>\n<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
        "<rte><name>See</name><rtept lat=\"47.65\" lon=\"9.17\"><name>A</name></rtept>"
        "<rtept lat=\"47.66\" lon=\"9.18\"><name>B</name></rtept></rte>\n</gpx>\n";
    WriteFileBytes(route, routeBytes);
    Open(route);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(Current().ObjectKind, MapObjectKind::Route);
    EXPECT_EQ(Idents(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(haupt.State().WaypointsShown);
    EXPECT_EQ(haupt.State().defaultExtension, 6) << "the GPX filter next time";
    EXPECT_EQ(dialogs_.ProgressWindows().back().labels, (std::vector<std::string>{"Datei:", "Runde.GPX"}));

    haupt.ExecuteCommand(kCmdSave);
    EXPECT_EQ(dialogs_.ProgressWindows().back().caption, "Datei Speichern");
    EXPECT_EQ(ReadFileBytes(dir_ / "Runde.GP"), routeBytes) << "the file saved over is kept";
    const std::string saved = ReadFileBytes(route);
    EXPECT_NE(saved.find("<rte>\n    <name>See</name>\n    <rtept lat=\"47.650000000\" lon=\"9.170000000\">"),
              std::string::npos);

    // A track saved under a .gpx name stays a track.
    dialogs_.Expect(222, kButtonNo);
    Open(WriteTrack("tour.trk"));
    SaveAs(PathOf("tour.gpx"));
    EXPECT_EQ(Current().ObjectKind, MapObjectKind::Track);
    EXPECT_EQ(Current().FileName, PathOf("tour.gpx"));
    EXPECT_EQ(Idents(), (std::vector<std::string>{"", "", ""}));
    EXPECT_NE(ReadFileBytes(dir_ / "tour.gpx").find("<trkseg>"), std::string::npos);
    SaveAs(PathOf("tour2.gpx"));
    EXPECT_EQ(dialogs_.FileDialogs().back().filterIndex, 4) << "a GPX object is offered the GPX filter";
}

TEST_F(FileCommandsTest, AGpxFileWithoutAReadablePointMakesNoObject) {
    Haupt& haupt = StartedInMapDirectory();
    WriteFileBytes(dir_ / "kaputt.gpx", "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\">\n<wpt lat=\"1\"");
    dialogs_.ExpectErrorText("Die GPX-Datei kaputt.gpx ist ab Zeile 2 nicht lesbar");
    Open(PathOf("kaputt.gpx"));
    EXPECT_TRUE(haupt.Model().ObjectList.Empty());
    EXPECT_EQ(haupt.Model().PointCount(), 0);
}

} // namespace
} // namespace korvane

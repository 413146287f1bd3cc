/*
 * Tests SettingsFile, which maps the sections of one ini file to typed settings structs and writes
 * changes back key by key. Each Load reads the file at its path anew and replaces a missing or
 * out-of-range value with its default. LoadSystemSettings also writes Datum and SA back at once,
 * while the interface and view loads write nothing. Save failures go to the dialogs given to
 * ReportFailuresTo, once for each new reason, and an instance opened ReadOnly writes nothing.
 * Track and waypoint styles fall back to a palette colour or a fixed default.
 */
#include "core/settings/settings_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/settings/ini_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ReadFileBytes;
using testing::TempDir;
using testing::WriteFileBytes;

// Screen size passed to LoadSystemSettings; it is used when the file gives none or gives a zero
// dimension.
constexpr ScreenSizeMM kMeasuredScreen{338.0, 270.0};

class SettingsFileTest : public ::testing::Test {
protected:
    // The text is on disk before the SettingsFile exists, so every Load through it reads this
    // text.
    SettingsFile SettingsWith(std::string_view text) {
        WriteFileBytes(path_, text);
        return SettingsFile(path_);
    }
    std::string FileText() const { return ReadFileBytes(path_); }

    TempDir dir_;
    // dir_ is declared before path_, so it is built first and path_ can be made from it.
    std::filesystem::path path_ = dir_ / "Korvane.INI";
};

TEST_F(SettingsFileTest, AFreshStartTakesTheDefaultsAndWritesSaAndDatumAtOnce) {
    const SettingsFile settings(path_);
    const InterfaceSettings interface = settings.LoadInterfaceSettings();
    const ViewSettings view = settings.LoadViewSettings();
    // Loading the interface and view settings leaves the file uncreated; only the system load
    // writes it.
    EXPECT_FALSE(std::filesystem::exists(path_));
    const SystemSettings system = settings.LoadSystemSettings(kMeasuredScreen);
    const RecentFileSettings recent = settings.LoadRecentFiles();

    // Datum and SA are the only keys the system load writes back.
    EXPECT_EQ(FileText(), "[SYSTEM]\nDatum=WGS 84\nSA=0\n");
    EXPECT_EQ(interface.portIndex, 0);
    EXPECT_EQ(interface.deviceModel, "GARMIN");
    // portDevices is indexed from COM1 at 0, while portIndex counts ports from 1 and uses 0 for
    // none.
    EXPECT_EQ(interface.portDevices[0], "/dev/ttyUSB0");
    EXPECT_EQ(interface.portDevices[3], "/dev/ttyS1");
    EXPECT_FALSE(view.GridShown);
    EXPECT_FALSE(view.rulersShown);
    EXPECT_FALSE(view.LetterMode);
    EXPECT_TRUE(view.TrackDotsHidden);
    EXPECT_FALSE(view.printLandscape);
    EXPECT_FALSE(view.OpaqueLabels);
    EXPECT_EQ(system.mapDirectory, "E");
    EXPECT_EQ(system.defaultExtension, 1);
    EXPECT_DOUBLE_EQ(system.ScreenWidthMM, kMeasuredScreen.width);
    EXPECT_DOUBLE_EQ(system.ScreenHeightMM, kMeasuredScreen.height);
    EXPECT_EQ(system.CurrentCoordSystem, 0);
    EXPECT_EQ(system.distanceUnit, 3);
    EXPECT_EQ(system.speedUnit, 0);
    EXPECT_FALSE(system.windowPlacement.HasPosition());
    EXPECT_FALSE(system.ShowCrosshair);
    EXPECT_FALSE(system.addSelectiveAvailabilityError);
    EXPECT_TRUE(system.ShowLineWidths);
    EXPECT_FALSE(system.PlotOn);
    EXPECT_EQ(system.RecordInterval, 30);
    EXPECT_EQ(recent.recentFileLength, 8);
    EXPECT_TRUE(recent.RecentFiles.empty());
}

TEST_F(SettingsFileTest, SystemValuesFollowTheirReadingRules) {
    struct Case {
        const char* line;
        std::function<bool(const SystemSettings&)> holds;
    };
    const Case cases[] = {
        {"DISTUNIT=7", [](const SystemSettings& s) { return s.distanceUnit == 3; }},
        {"DISTUNIT=5", [](const SystemSettings& s) { return s.distanceUnit == 3; }},
        {"DISTUNIT=4", [](const SystemSettings& s) { return s.distanceUnit == 4; }},
        {"SPEEDUNIT=4", [](const SystemSettings& s) { return s.speedUnit == 0; }},
        {"SPEEDUNIT=3", [](const SystemSettings& s) { return s.speedUnit == 3; }},
        {"COORDSYS=3", [](const SystemSettings& s) { return s.CurrentCoordSystem == 0; }},
        {"COORDSYS=-1", [](const SystemSettings& s) { return s.CurrentCoordSystem == 0; }},
        {"Coordsys=2", [](const SystemSettings& s) { return s.CurrentCoordSystem == 2; }},
        {"RECORDTIME=abc", [](const SystemSettings& s) { return s.RecordInterval == 30; }},
        {"RECORDTIME=12abc", [](const SystemSettings& s) { return s.RecordInterval == 30; }},
        {"RECORDTIME=45", [](const SystemSettings& s) { return s.RecordInterval == 45; }},
        {"CURSOR=10", [](const SystemSettings& s) { return !s.ShowCrosshair; }},
        {"CURSOR=1", [](const SystemSettings& s) { return s.ShowCrosshair; }},
        {"DEFAULTEXT=0", [](const SystemSettings& s) { return s.defaultExtension == 1; }},
        {"DEFAULTEXT=7", [](const SystemSettings& s) { return s.defaultExtension == 1; }},
        {"DEFAULTEXT=6", [](const SystemSettings& s) { return s.defaultExtension == 6; }},
        {"LINEWIDTH=0", [](const SystemSettings& s) { return !s.ShowLineWidths; }},
        {"PLOTT=1", [](const SystemSettings& s) { return s.PlotOn; }},
        {"PLOTT=2", [](const SystemSettings& s) { return !s.PlotOn; }},
        {"SA=1", [](const SystemSettings& s) { return s.addSelectiveAvailabilityError; }},
        {"SA=5", [](const SystemSettings& s) { return !s.addSelectiveAvailabilityError; }},
        {"MAPDIR=/home/karten", [](const SystemSettings& s) { return s.mapDirectory == "/home/karten"; }},
        {"SCREENSIZE=400 300",
         [](const SystemSettings& s) { return s.ScreenWidthMM == 400.0 && s.ScreenHeightMM == 300.0; }},
        {"SCREENSIZE=400 0",
         [](const SystemSettings& s) { return s.ScreenWidthMM == kMeasuredScreen.width; }},
        {"WINDOW=10 20 800 600 0", [](const SystemSettings& s) { return s.windowPlacement.HasPosition(); }},
    };
    for (const Case& c : cases) {
        const SettingsFile settings = SettingsWith(std::string("[SYSTEM]\n") + c.line + "\n");
        EXPECT_TRUE(c.holds(settings.LoadSystemSettings(kMeasuredScreen))) << c.line;
    }
}

TEST_F(SettingsFileTest, SaIsWrittenBackAsTakenAndTheDatumIsAlwaysWgs84) {
    // SA=5 reads as off and is written back as 0. The Datum value is replaced by WGS 84 while the
    // key keeps its spelling DATUM and the file keeps \r\n.
    const SettingsFile settings = SettingsWith("[system]\r\nDATUM=Potsdam\r\nSA=5\r\n");
    settings.LoadSystemSettings(kMeasuredScreen);
    EXPECT_EQ(FileText(), "[system]\r\nDATUM=WGS 84\r\nSA=0\r\n");
}

TEST_F(SettingsFileTest, ViewValuesFollowTheirReadingRules) {
    // Only GRID=1 shows the grid, so 2 reads as off. SIGN is inverted: 0 turns letter mode on and
    // 1 turns it off. TRACKPOINTS=0 hides the dots, and TRANSPARENT=1 makes labels opaque.
    ViewSettings view = SettingsWith("[SYSTEM]\nGRID=2\nCOORDS=1\nSIGN=0\nTRACKPOINTS=3\nTRANSPARENT=1\n"
                                     "[PRINTING]\nORIENTATION=1\n")
                            .LoadViewSettings();
    EXPECT_FALSE(view.GridShown);
    EXPECT_TRUE(view.rulersShown);
    EXPECT_TRUE(view.LetterMode);
    EXPECT_FALSE(view.TrackDotsHidden);
    EXPECT_TRUE(view.printLandscape);
    EXPECT_TRUE(view.OpaqueLabels);

    view = SettingsWith("[SYSTEM]\nGRID=1\nSIGN=1\nTRACKPOINTS=0\nTRANSPARENT=0\n[PRINTING]\nORIENTATION=0\n")
               .LoadViewSettings();
    EXPECT_TRUE(view.GridShown);
    EXPECT_FALSE(view.LetterMode);
    EXPECT_TRUE(view.TrackDotsHidden);
    EXPECT_FALSE(view.printLandscape);
    EXPECT_FALSE(view.OpaqueLabels);
}

TEST_F(SettingsFileTest, TheInterfaceNamesAPortAndItsDevice) {
    // COM5 is beyond the ports read, so no port is chosen.
    EXPECT_EQ(SettingsWith("[SYSTEM]\nINTERFACE=COM5\n").LoadInterfaceSettings().portIndex, 0);
    InterfaceSettings interface =
        SettingsWith("[SYSTEM]\nINTERFACE=com2\nDEVICE=Magellan\n[PORTS]\nCOM2=/dev/ttyACM0\nCOM3=\n")
            .LoadInterfaceSettings();
    EXPECT_EQ(interface.portIndex, 2);
    // A device name other than GARMIN still reads as GARMIN.
    EXPECT_EQ(interface.deviceModel, "GARMIN");
    EXPECT_EQ(interface.portDevices[1], "/dev/ttyACM0");
    // An empty COM3 takes its default device.
    EXPECT_EQ(interface.portDevices[2], "/dev/ttyUSB1");

    interface.portIndex = 0;
    SettingsFile(path_).SaveInterfaceSettings(interface);
    // Every port is written: COM2 and COM3 change in place, COM1 and COM4 are added after them,
    // and portIndex 0 is written as an empty INTERFACE.
    EXPECT_EQ(FileText(),
              "[SYSTEM]\nINTERFACE=\nDEVICE=GARMIN\n[PORTS]\nCOM2=/dev/ttyACM0\nCOM3=/dev/ttyUSB1\n"
              "COM1=/dev/ttyUSB0\nCOM4=/dev/ttyS1\n");
}

TEST_F(SettingsFileTest, RecentFilesSkipEmptyAndErrorEntriesAndStopAtTheLength) {
    // Error and empty values are skipped and F5 lies past the length of 4. F01 is not taken as F1,
    // and f3 loses to the first F3. The kept paths come out in number order, not file order.
    RecentFileSettings recent =
        SettingsWith("[RECENTFILELIST]\nFILELISTLENGTH=4\nF3=/c.trk\nF1=/a.grm\nF2=Error\nF4=\nF5=/e.wpt\n"
                     "F01=/x\nf3=/shadowed\n")
            .LoadRecentFiles();
    EXPECT_EQ(recent.recentFileLength, 4);
    EXPECT_EQ(recent.RecentFiles, (std::vector<std::string>{"/a.grm", "/c.trk"}));

    recent = SettingsWith("[RECENTFILELIST]\nFILELISTLENGTH=0\nF1=/a\nF2=/b\n").LoadRecentFiles();
    // A length of 0 is raised to 1, so only F1 is read.
    EXPECT_EQ(recent.recentFileLength, 1);
    EXPECT_EQ(recent.RecentFiles, std::vector<std::string>{"/a"});

    recent =
        SettingsWith("[RECENTFILELIST]\nFILELISTLENGTH=2147483647\nF2000000000=/far\n").LoadRecentFiles();
    EXPECT_EQ(recent.RecentFiles, std::vector<std::string>{"/far"});
    EXPECT_EQ(recent.recentFileLength, kMaxRecentFiles);
}

TEST_F(SettingsFileTest, RecentFilesAreNineAtMost) {
    std::string text = "[RECENTFILELIST]\nFILELISTLENGTH=11\n";
    for (int entry = 1; entry <= 11; ++entry) {
        const std::string number = std::to_string(entry);
        text.append("F").append(number).append("=/").append(number).append("\n");
    }
    const RecentFileSettings recent = SettingsWith(text).LoadRecentFiles();
    // Eleven entries are stored but only F1 to F9 are kept, so /9 comes last.
    EXPECT_EQ(recent.recentFileLength, 9);
    ASSERT_EQ(recent.RecentFiles.size(), 9u);
    EXPECT_EQ(recent.RecentFiles.back(), "/9");
}

TEST_F(SettingsFileTest, SavingRecentFilesRemovesNumbersBeyondTheList) {
    const SettingsFile settings =
        SettingsWith("[RECENTFILELIST]\nFILELISTLENGTH=8\nF1=/a\nF2=\nF3=/c\nF9=/z\n");
    const RecentFileSettings recent = settings.LoadRecentFiles();
    settings.SaveRecentFiles(recent);
    // Saving numbers the kept paths from F1 without gaps, drops F9 and the empty F2, and keeps the
    // stored length.
    EXPECT_EQ(FileText(), "[RECENTFILELIST]\nFILELISTLENGTH=8\nF1=/a\nF2=/c\n");
    EXPECT_EQ(settings.LoadRecentFiles().RecentFiles, (std::vector<std::string>{"/a", "/c"}));
}

// A name the file cannot hold as it is (a line break would start a line of its own, blanks at
// the ends would be trimmed) is not stored; the others keep their order.
TEST_F(SettingsFileTest, RecentFilesTheFileCannotHoldAreNotStored) {
    const SettingsFile settings = SettingsWith("");
    RecentFileSettings recent;
    // The line break, the leading blank and the trailing tab mark three paths as not storable; the
    // length written is the default 8.
    recent.RecentFiles = {"/a", "/zwei\nZeilen.TRK", " /blank.TRK", "/tab.TRK\t", "/c"};
    EXPECT_TRUE(settings.SaveRecentFiles(recent));
    EXPECT_EQ(FileText(), "[RECENTFILELIST]\nFILELISTLENGTH=8\nF1=/a\nF2=/c\n");
}

// A change that cannot be written is told, naming the file and why, once for each new reason;
// a run that may only read writes nothing at all.
TEST_F(SettingsFileTest, AChangeThatCannotBeWrittenIsToldOnceAndReadOnlyWritesNothing) {
    testing::ScriptedDialogs dialogs;
    // With a directory at the file's path, every write fails.
    std::filesystem::create_directory(path_);
    SettingsFile settings(path_);
    settings.ReportFailuresTo(dialogs);
    // The expected text names the file, then the system's reason after a \r\n.
    dialogs.ExpectErrorText("Fehler beim Schreiben der Datei " + path_.string() + ":\r\nIst ein Verzeichnis");
    EXPECT_FALSE(settings.SaveCoordinateSystem(1, false));
    // The same reason is not told a second time, so the dialog script expects just one message.
    EXPECT_FALSE(settings.SaveLineWidthOption(true)) << "told already";
    dialogs.Verify();

    std::filesystem::remove(path_);
    // A write that succeeds clears the remembered reason, so the next failure is told again.
    EXPECT_TRUE(settings.SaveLineWidthOption(true));
    std::filesystem::remove(path_);
    std::filesystem::create_directory(path_);
    dialogs.ExpectErrorText("Ist ein Verzeichnis");
    EXPECT_FALSE(settings.SaveLineWidthOption(true)) << "failing again after a success is told again";
    dialogs.Verify();

    std::filesystem::remove(path_);
    const std::string stored = "[SYSTEM]\nDatum=European 1950\nCOORDSYS=1\n";
    WriteFileBytes(path_, stored);
    // A ReadOnly instance still reads; its saves report success but change nothing, and even the
    // Datum is not rewritten.
    const SettingsFile reading(path_, SettingsAccess::ReadOnly);
    EXPECT_EQ(reading.LoadSystemSettings(kMeasuredScreen).CurrentCoordSystem, 1);
    EXPECT_TRUE(reading.SaveSystemSettings(SystemSettings{}, ViewSettings{}));
    EXPECT_TRUE(reading.SaveRecentFiles(RecentFileSettings{}));
    EXPECT_EQ(FileText(), stored);
}

TEST_F(SettingsFileTest, TrackStylesComeFromTheFileOrThePalette) {
    const SettingsFile settings = SettingsWith("[LINESTYLES]\n0=255 0 0 0\n1=garbage\n");
    // Styles are read through the StyleSource interface, which SettingsFile provides.
    const StyleSource& source = settings;
    EXPECT_EQ(source.ReadTrackStyle(0).color, RgbColor(255, 0, 0));
    EXPECT_EQ(source.ReadTrackStyle(0).width, 100);
    EXPECT_EQ(source.ReadTrackStyle(1).color, SystemPaletteColor(1));
    // The unreadable entry 1 falls back to palette colour 1 and width 10.
    EXPECT_EQ(source.ReadTrackStyle(1).width, 10);
    EXPECT_EQ(source.ReadTrackStyle(9).color, SystemPaletteColor(13));

    // The width is stored as ten times its value, 25 as 250, and read back as 25.
    settings.WriteTrackStyle(9, {RgbColor(0, 0, 255), 25});
    EXPECT_EQ(FileText(), "[LINESTYLES]\n0=255 0 0 0\n1=garbage\n9=0 0 255 250\n");
    EXPECT_EQ(source.ReadTrackStyle(9).width, 25);
}

TEST_F(SettingsFileTest, WaypointStylesComeFromTheFileOrTheDefault) {
    const SettingsFile settings = SettingsWith("[WAYPOINTSTYLES]\n2=2 Times New Roman,Bold,9,0,\n");
    const WaypointStyle times = settings.ReadWaypointStyle(2);
    EXPECT_EQ(times.fontName, "Times");
    EXPECT_EQ(times.fontStyle, 0);
    EXPECT_EQ(times.fontSize, 10);
    const WaypointStyle missing = settings.ReadWaypointStyle(3);
    EXPECT_EQ(missing.symbol, 1);
    EXPECT_EQ(missing.fontName, "ARIAL");
    EXPECT_EQ(missing.fontSize, 8);
    EXPECT_EQ(missing.fontStyle, 0);
    EXPECT_EQ(missing.color, 0U);

    // Style flags are written as their names joined without a separator, and the line ends with a
    // comma.
    settings.WriteWaypointStyle(3, {3, "ARIAL", kFontBold | kFontItalic, 8, 255});
    EXPECT_EQ(FileText(), "[WAYPOINTSTYLES]\n2=2 Times New Roman,Bold,9,0,\n3=3 ARIAL,BoldItalic,8,255,\n");
}

TEST_F(SettingsFileTest, DialogOptionsAreWrittenUnderTheirOwnKeys) {
    const SettingsFile settings = SettingsWith("[SYSTEM]\nCOORDSYS=0\nSIGN=1\n");
    settings.SaveCoordinateSystem(2, true);
    settings.SaveRecordingOptions(90, true);
    settings.SaveLineWidthOption(false);
    // COORDSYS and SIGN change in place; the recording and line-width keys are added in call
    // order, and SIGN=0 reads back as letter mode on.
    EXPECT_EQ(FileText(), "[SYSTEM]\nCOORDSYS=2\nSIGN=0\nRECORDTIME=90\nPLOTT=1\nLINEWIDTH=0\n");
    const SystemSettings system = settings.LoadSystemSettings(kMeasuredScreen);
    EXPECT_EQ(system.CurrentCoordSystem, 2);
    EXPECT_EQ(system.RecordInterval, 90);
    EXPECT_TRUE(system.PlotOn);
    EXPECT_FALSE(system.ShowLineWidths);
    EXPECT_TRUE(settings.LoadViewSettings().LetterMode);
}

TEST_F(SettingsFileTest, PrintOptionsDefaultToEverythingOnAndFitToPage) {
    const SettingsFile settings(path_);
    // With no file, every option is on, output is 1 and the scale is empty.
    PrintOptions options = settings.LoadPrintOptions();
    EXPECT_TRUE(options.grid && options.legend && options.color && options.map);
    EXPECT_EQ(options.output, 1);
    EXPECT_EQ(options.scale, "");

    options.legend = false;
    options.output = 2;
    settings.SavePrintOptions(options, true);
    // The print options go to PRINTING; the second argument is written as LINEWIDTH in a SYSTEM
    // section added after a blank line.
    EXPECT_EQ(FileText(),
              "[PRINTING]\nGrid=1\nLegend=0\nColor=1\nMap=1\nOutPut=2\n\n[SYSTEM]\nLINEWIDTH=1\n");
    EXPECT_FALSE(settings.LoadPrintOptions().legend);
    // An OutPut outside the accepted values reads as 1.
    EXPECT_EQ(SettingsWith("[PRINTING]\nOutPut=7\nScale=25.000\n").LoadPrintOptions().output, 1);
    // The scale is kept as text. settings rereads the file just replaced by SettingsWith, so it
    // sees the new Scale.
    EXPECT_EQ(settings.LoadPrintOptions().scale, "25.000");
}

} // namespace
} // namespace korvane

/*
 * Exercises the map calibration file from several sides: deriving its name from the bitmap's,
 * parsing its bytes into values, datum name, linked files and reference points, judging whether
 * the values are usable, reading it beside a bitmap with message 205 as fallback, and writing it
 * back. A small independent reader splits the text on CRLF and reads numbers with strtod and
 * strtol, checking that a written file still reads the same way through the platform's number
 * functions.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "core/base/real48.h"
#include "core/calibration/calibration_file.h"
#include "core/calibration/map_calibration.h"
#include "core/geodesy/datum_record.h"
#include "core/model/map_object.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::ReadFileBytes;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFileBytes;

const std::filesystem::path kFixture = std::filesystem::path(KORVANE_TEST_DATA_DIR) / "calibration";

// A calibration file as Korvane writes it, with the given first line, datum line and linked
// file lines.
std::string FileWith(std::string_view baseDegX, std::string_view links = "",
                     std::string_view datum = "WGS 84") {
    // The first line goes in exactly as given, so a test can vary only that line. The datum and
    // the links are appended unchanged, so the links must bring their own line ends.
    std::string text(baseDegX);
    text += "\r\n-3.68108108108102E-0004\r\n120\r\n85\r\n 9.17010000000300E+0000\r\n"
            " 4.76542999999947E+0001\r\n";
    text += datum;
    text += "\r\n";
    text += links;
    return text;
}

TEST(CalibrationFileNameTest, ReplacesTheLastThreeCharactersWhateverTheyAre) {
    // Whatever follows the dot, the last three characters become "INF". So ".TIFF" keeps its T,
    // and a name of two characters becomes just "INF".
    EXPECT_EQ(CalibrationFileName("/karten/KARTE.BMP"), "/karten/KARTE.INF");
    EXPECT_EQ(CalibrationFileName("/karten/karte.bmp"), "/karten/karte.INF");
    EXPECT_EQ(CalibrationFileName("KARTE.TIFF"), "KARTE.TINF");
    EXPECT_EQ(CalibrationFileName("ab"), "INF");
}

TEST(ParseCalibrationFileTest, ReadsTheValuesTheDatumAndTheLinkedFiles) {
    const auto contents = ParseCalibrationFile(ReadFileBytes(kFixture / "bodensee.INF"));
    ASSERT_TRUE(contents);
    const Calibration& c = contents->calibration;
    EXPECT_DOUBLE_EQ(c.BaseDegX, 4.76734104046243E-0004);
    EXPECT_DOUBLE_EQ(c.BaseDegY, -3.68108108108102E-0004);
    EXPECT_EQ(c.BaseOffsetX, 120);
    EXPECT_EQ(c.BaseOffsetY, 85);
    // Position values must equal the 6-byte-real rounding of the plain number, not the plain
    // double itself.
    EXPECT_EQ(c.MapBoxWest, RoundReal48(9.1701));
    EXPECT_EQ(c.MapBoxNorth, RoundReal48(47.6543));
    EXPECT_EQ(contents->datumName, "WGS 84");
    EXPECT_EQ(contents->linkedFiles,
              (std::vector<std::string>{"/home/anna/Karten/Bodensee.TRK", "/home/anna/Karten/Hütten.wpt"}));
}

TEST(ParseCalibrationFileTest, ReadsNumbersTheWayThePlatformDoes) {
    struct Case {
        const char* name;
        std::string text;
        bool readable;
    };
    // ParseRealText refuses leading blanks, yet the file reader accepts blanks before a number and
    // words after a blank. It refuses a word glued to the number, and offsets must be whole
    // numbers within 16 bits, so 40000 and 1.5 fail.
    const Case cases[] = {
        {"leading blanks and trailing words", FileWith("   2.5E-4   Grad je Pixel"), true},
        {"LF line ends", "2.5E-4\n-2E-4\n0\n0\n9\n47\n", true},
        {"plus sign and lower-case exponent", FileWith("+2.5e-4"), true},
        {"no datum line", "2.5E-4\r\n-2E-4\r\n0\r\n0\r\n9\r\n47", true},
        {"empty", "", false},
        {"a word", FileWith("Maßstab"), false},
        {"a number glued to a word", FileWith("2.5E-4Grad"), false},
        {"empty first line", FileWith(""), false},
        {"nan", FileWith("nan"), false},
        {"inf", FileWith("INF"), false},
        {"hexadecimal", FileWith("0x1p-4"), false},
        {"beyond a double", FileWith("1E400"), false},
        {"thousands separator", FileWith("1,5"), false},
        {"only four lines", "2.5E-4\r\n-2E-4\r\n0\r\n0\r\n", false},
        {"offset beyond 16 bits", "2.5E-4\r\n-2E-4\r\n40000\r\n0\r\n9\r\n47\r\n", false},
        {"fractional offset", "2.5E-4\r\n-2E-4\r\n1.5\r\n0\r\n9\r\n47\r\n", false},
        {"binary bytes", std::string("\x00\xff\x1a\r\n\x80", 6), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseCalibrationFile(c.text).has_value(), c.readable) << c.name;
    }
}

// One line per object that could be loaded, each as long as the longest path.
TEST(ParseCalibrationFileTest, KeepsAFurtherLineForEveryObjectIdCutToTheLongestPath) {
    // 997 path lines, then a 5000-character line, an empty line, "last" and one more line make
    // 1001 link lines. The last is dropped, the long one is cut to 4096 characters, and the empty
    // one is kept.
    std::string links;
    for (int i = 0; i < 997; ++i) {
        links += "/karten/tour";
        links += std::to_string(i);
        links += ".trk\r\n";
    }
    links += std::string(5000, 'x') + "\r\n\r\nlast\r\nnot/for/any/object.trk";
    const auto contents = ParseCalibrationFile(FileWith(" 2.5E-0004", links));
    ASSERT_TRUE(contents);
    ASSERT_EQ(contents->linkedFiles.size(), 1000u);
    EXPECT_EQ(contents->linkedFiles[996], "/karten/tour996.trk");
    EXPECT_EQ(contents->linkedFiles[997], std::string(4096, 'x'));
    EXPECT_EQ(contents->linkedFiles[998], "");
    EXPECT_EQ(contents->linkedFiles[999], "last");
}

TEST(IsUsableCalibrationTest, RefusesZeroScalesAndWildNumbers) {
    const Calibration good{2.5e-4, -2e-4, 120, 85, 9.17, 47.65};
    EXPECT_TRUE(IsUsableCalibration(good));
    EXPECT_TRUE(IsUsableCalibration({-2.5e-4, 2e-4, -5, -7, -179.9, -89.9})) << "negative numbers are fine";
    // The refused cases are a zero scale on either axis, scales of 361 and -181, a west of 1e30
    // and a north of -90.5.
    const Calibration bad[] = {
        {0.0, -2e-4, 120, 85, 9.17, 47.65},    {2.5e-4, 0.0, 120, 85, 9.17, 47.65},
        {361.0, -2e-4, 120, 85, 9.17, 47.65},  {2.5e-4, -181.0, 120, 85, 9.17, 47.65},
        {2.5e-4, -2e-4, 120, 85, 1e30, 47.65}, {2.5e-4, -2e-4, 120, 85, 9.17, -90.5},
    };
    for (const Calibration& c : bad) {
        EXPECT_FALSE(IsUsableCalibration(c))
            << c.BaseDegX << " " << c.BaseDegY << " " << c.MapBoxWest << " " << c.MapBoxNorth;
    }
}

// Each test gets a fresh temporary directory; only the bitmap's path is used, and the bitmap
// itself is never written.
class ReadCalibrationFileTest : public ::testing::Test {
protected:
    std::string Bitmap() const { return (dir / "KARTE.BMP").string(); }
    void WriteInf(std::string_view bytes) const { WriteFileBytes(dir / "KARTE.INF", bytes); }

    TempDir dir;
    ScriptedDialogs dialogs;
    TDatumRecord datum;
};

TEST_F(ReadCalibrationFileTest, AValidFileIsCalibratedWithItsLinkedFiles) {
    std::filesystem::copy_file(kFixture / "bodensee.INF", dir / "KARTE.INF");
    const CalibrationFileRead read = ReadCalibrationFile(Bitmap(), dialogs, datum);
    EXPECT_EQ(read.result, CalibrationReadResult::Calibrated);
    EXPECT_EQ(read.calibration.BaseOffsetX, 120);
    EXPECT_EQ(read.linkedFiles.size(), 2u);
    EXPECT_EQ(datum.Name.view(), "WGS 84");
}

TEST_F(ReadCalibrationFileTest, AnotherDatumNameIsReadAsWgs84) {
    // The name is cleared first, so the check below shows that the read wrote it.
    datum.Name = "";
    WriteInf(FileWith(" 2.5E-0004", "", "European 1950"));
    EXPECT_EQ(ReadCalibrationFile(Bitmap(), dialogs, datum).result, CalibrationReadResult::Calibrated);
    EXPECT_EQ(datum.Name.view(), "WGS 84");
    EXPECT_EQ(datum.Index, Wgs84DatumRecord().Index);
}

TEST_F(ReadCalibrationFileTest, AnInvalidFileAsksWhetherToScaleTheMap) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {{"zero scale", FileWith("0")},
                          {"garbage", "Dies ist keine Kalibrierung\r\n"},
                          {"huge position", "2.5E-4\r\n-2E-4\r\n0\r\n0\r\n1E300\r\n47\r\n"}};
    for (const Case& c : cases) {
        WriteInf(c.bytes);
        // Each bad file shows message 205 with this text, and answering Yes gives ScaleNow.
        dialogs.Expect(205, kButtonYes, "Koordinatensystem ist noch nicht installiert!");
        const CalibrationFileRead read = ReadCalibrationFile(Bitmap(), dialogs, datum);
        EXPECT_EQ(read.result, CalibrationReadResult::ScaleNow) << c.name;
        EXPECT_TRUE(read.linkedFiles.empty()) << c.name;
        dialogs.Verify();
    }
}

TEST_F(ReadCalibrationFileTest, TheAnswerToMessage205ChoosesTheResult) {
    const std::pair<int, CalibrationReadResult> answers[] = {
        {kButtonYes, CalibrationReadResult::ScaleNow},
        {kButtonNo, CalibrationReadResult::Uncalibrated},
        {kButtonCancel, CalibrationReadResult::Cancelled}};
    for (const auto& [answer, result] : answers) {
        // KARTE.INF is never written in this test, so each read finds no file and asks the same
        // question.
        dialogs.Expect(205, answer); // no file at all
        EXPECT_EQ(ReadCalibrationFile(Bitmap(), dialogs, datum).result, result);
    }
}

TEST_F(ReadCalibrationFileTest, ADirectoryInPlaceOfTheFileIsNotReadable) {
    // A directory under the file's name is handled like a missing file: message 205, here answered
    // No.
    std::filesystem::create_directory(dir / "KARTE.INF");
    dialogs.Expect(205, kButtonNo);
    EXPECT_EQ(ReadCalibrationFile(Bitmap(), dialogs, datum).result, CalibrationReadResult::Uncalibrated);
}

TEST_F(ReadCalibrationFileTest, AHugeFileIsReadOnlyAsFarAsItCanMatter) {
    // 16 << 20 appends 16 MiB of 'x' as one link line without a line end. The read still
    // calibrates and keeps at most 1000 links.
    WriteInf(FileWith(" 2.5E-0004", std::string(16 << 20, 'x')));
    const CalibrationFileRead read = ReadCalibrationFile(Bitmap(), dialogs, datum);
    EXPECT_EQ(read.result, CalibrationReadResult::Calibrated);
    EXPECT_LE(read.linkedFiles.size(), 1000u);
}

class WriteCalibrationFileTest : public ::testing::Test {
protected:
    // Three objects in list order: a named track file, an unnamed object whose name has the .GRM
    // extension, and a named waypoint file.
    void SetUp() override {
        TMapObject object;
        object.FileName = "/home/anna/Karten/Bodensee.TRK";
        objects.AppendObject(object);
        object.FileName = "NONAME0.GRM";
        object.Unnamed = true;
        objects.AppendObject(object);
        object.FileName = "/home/anna/Karten/Hütten.wpt";
        object.Unnamed = false;
        objects.AppendObject(object);
    }

    TempDir dir;
    TObjectList objects;
    ScriptedDialogs dialogs;
};

TEST_F(WriteCalibrationFileTest, WritesWhatItReadsByteForByte) {
    const std::string fixture = ReadFileBytes(kFixture / "bodensee.INF");
    const auto contents = ParseCalibrationFile(fixture);
    ASSERT_TRUE(contents);
    const std::string bitmap = (dir / "KARTE.BMP").string();
    // With an empty point list, the output must equal the fixture byte for byte, CRLF ends and
    // number format included.
    ASSERT_TRUE(WriteCalibrationFile(bitmap, contents->calibration, "WGS 84", objects, {}, dialogs));
    EXPECT_EQ(ReadFileBytes(dir / "KARTE.INF"), fixture) << "the unnamed object is left out";
}

// Without a scale there is nothing to keep; a file that cannot be made is told, with why.
TEST_F(WriteCalibrationFileTest, WritesNothingWithoutAScaleAndTellsWhereNoFileCanBeMade) {
    const std::string bitmap = (dir / "KARTE.BMP").string();
    // Both scales are zero here. The second call below has a nonzero BaseDegX and gets as far as
    // trying to create the file.
    EXPECT_FALSE(WriteCalibrationFile(bitmap, {0.0, 0.0, 1, 2, 9.0, 47.0}, "WGS 84", objects, {}, dialogs));
    EXPECT_FALSE(std::filesystem::exists(dir / "KARTE.INF"));

    // A plain file where the directory should be: nothing can be created there.
    WriteFileBytes(dir / "Karten", "");
    const std::string unreachable = (dir / "Karten" / "KARTE.BMP").string();
    dialogs.ExpectErrorText("Fehler beim Schreiben der Datei " + (dir / "Karten" / "KARTE.INF").string() +
                            ":\r\nIst kein Verzeichnis");
    EXPECT_FALSE(
        WriteCalibrationFile(unreachable, {2.5e-4, 0.0, 1, 2, 9.0, 47.0}, "WGS 84", objects, {}, dialogs));
}

// The calibration file as the first reader of this format takes it: lines 1 to 6 by the
// platform's number reading, line 7 the datum, every further line a linked file, of which only
// those whose extension (after the last ".") is one of the four point-file kinds are loaded.
struct FirstReaderView {
    double baseDegX = 0.0;
    double baseDegY = 0.0;
    long offsetX = 0;
    long offsetY = 0;
    double west = 0.0;
    double north = 0.0;
    // Only the lines after the datum line whose extension names one of the four point-file kinds.
    std::vector<std::string> loaded;
};

FirstReaderView ReadAsTheFirstReader(const std::string& bytes) {
    std::vector<std::string> lines;
    // Splits on CRLF only. A trailing CRLF adds no empty line, and two CRLF in a row give an empty
    // line.
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find("\r\n", start);
        lines.push_back(bytes.substr(start, end - start));
        // With no CRLF left, end is npos, substr takes the rest, and start jumps to the end to
        // stop the loop.
        start = end == std::string::npos ? bytes.size() : end + 2;
    }
    FirstReaderView view;
    // at throws if there are fewer than six lines. strtod and strtol stop at the first character
    // they cannot use.
    view.baseDegX = std::strtod(lines.at(0).c_str(), nullptr);
    view.baseDegY = std::strtod(lines.at(1).c_str(), nullptr);
    view.offsetX = std::strtol(lines.at(2).c_str(), nullptr, 10);
    view.offsetY = std::strtol(lines.at(3).c_str(), nullptr, 10);
    view.west = std::strtod(lines.at(4).c_str(), nullptr);
    view.north = std::strtod(lines.at(5).c_str(), nullptr);
    // Index 6 is the datum line, so the links start at index 7.
    for (std::size_t i = 7; i < lines.size(); ++i) {
        // The extension runs from the last dot and is upper-cased, so "Hütten.wpt" gives ".WPT". A
        // name without a dot gives no extension and is not loaded.
        const std::size_t dot = lines[i].rfind('.');
        std::string extension = dot == std::string::npos ? "" : lines[i].substr(dot);
        for (char& c : extension) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        if (extension == ".GRM" || extension == ".RTE" || extension == ".TRK" || extension == ".WPT") {
            view.loaded.push_back(lines[i]);
        }
    }
    return view;
}

// A file of four reference points gives the first reader the values per axis nearest to the
// points' fit and the same linked files; Korvane reads the points back as they were.
TEST_F(WriteCalibrationFileTest, AFileOfFourPointsKeepsWhatTheFirstReaderTakes) {
    const std::vector<ControlPoint> points{{100.5, 100.25, 9.1002, 48.19993},
                                           {900, 700, 9.1814, 48.1524},
                                           {100, 700, 9.1114, 48.15115},
                                           {900, 100, 9.1902, 48.19485}};
    // The calibration written is the one nearest to a per-axis fit of the four points, and the
    // first reader must see that fit's scales.
    const std::optional<Calibration> nearest = NearestPerAxisCalibration(points);
    ASSERT_TRUE(nearest);
    const std::string bitmap = (dir / "KARTE.BMP").string();
    ASSERT_TRUE(WriteCalibrationFile(bitmap, *nearest, "WGS 84", objects, points, dialogs));
    const std::string written = ReadFileBytes(dir / "KARTE.INF");

    const FirstReaderView first = ReadAsTheFirstReader(written);
    const AffineFit perAxis = *FitPerAxis(points);
    EXPECT_DOUBLE_EQ(first.baseDegX, perAxis.lonPerX);
    EXPECT_DOUBLE_EQ(first.baseDegY, perAxis.latPerY);
    EXPECT_EQ(first.offsetX, 100); // the first point's pixel
    EXPECT_EQ(first.offsetY, 100);
    // Kept as 6-byte reals and written with 15 digits.
    EXPECT_NEAR(first.west, perAxis.At(100, 100).lon, 1e-11);
    EXPECT_NEAR(first.north, perAxis.At(100, 100).lat, 1e-11);
    // The unnamed object is left out although its .GRM extension would be loaded, so only the two
    // named files appear, in list order.
    const std::vector<std::string> links{"/home/anna/Karten/Bodensee.TRK", "/home/anna/Karten/Hütten.wpt"};
    EXPECT_EQ(first.loaded, links);

    // Korvane's own parser also returns the four reference points, which the first reader does not
    // load.
    const auto contents = ParseCalibrationFile(written);
    ASSERT_TRUE(contents);
    EXPECT_EQ(contents->linkedFiles, links);
    ASSERT_EQ(contents->referencePoints.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(contents->referencePoints[i].x, points[i].x, 1e-9);
        EXPECT_NEAR(contents->referencePoints[i].lon, points[i].lon, 1e-10);
        EXPECT_NEAR(contents->referencePoints[i].lat, points[i].lat, 1e-10);
    }
    // A point line whose numbers do not read makes the file unusable rather than half read.
    EXPECT_FALSE(ParseCalibrationFile(written + "PASSPUNKT 1.0 2.0 neun 48.0\r\n"));
}

TEST(ApplyCalibrationTest, GivesTheViewAtZoomOne) {
    // At zoom one, the view's scales and offsets are the calibration's base values unchanged, a
    // negative offset included.
    const CalibratedView view = ApplyCalibration({2.5e-4, -2e-4, 120, -85, 9.17, 47.65});
    EXPECT_EQ(view.calibration.BaseOffsetY, -85);
    EXPECT_EQ(view.DegX, 2.5e-4);
    EXPECT_EQ(view.DegY, -2e-4);
    EXPECT_EQ(view.OffsetX, 120);
    EXPECT_EQ(view.OffsetY, -85);
}

} // namespace
} // namespace korvane

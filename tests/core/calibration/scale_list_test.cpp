/*
 * Checks how scale numbers are read from text, how the scale list is loaded from and saved to the
 * [Scalings] section of an INI file, and how the scale dialog shows and accepts scales. Each
 * fixture test writes a fresh settings file into a temporary directory and builds a TScaleIO from
 * it. It then inspects that object directly or drives RunScaleDialog through scripted dialog
 * steps. Finally it reads the file back to check the ranked M1, M2, … keys.
 */
#include <gtest/gtest.h>

#include "core/calibration/scale_dialog_model.h"
#include "core/calibration/scale_io.h"
#include "core/settings/ini_file.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ReadFileBytes;
using testing::ScriptedDialogs;
using testing::TempDir;
using testing::WriteFileBytes;

// The first field is the thousands separator and the second the decimal separator: under kGerman
// "25.000" reads as 25000 and "25,5" is refused.
const LocaleInfo kGerman{".", ",", true};
const LocaleInfo kEnglish{",", ".", false};

TEST(ParseScaleTextTest, LeavesOutThousandsSeparatorsAndRefusesDecimals) {
    struct Case {
        const char* text;
        const LocaleInfo& locale;
        std::optional<std::int32_t> scale;
    };
    // Leading spaces are skipped but a trailing one is refused. Zero, a sign, a "1:" prefix, a
    // decimal separator and 3000000000, which is above the int32 maximum, all give no scale.
    const Case cases[] = {
        {"25.000", kGerman, 25000},
        {"1.000.000", kGerman, 1000000},
        {"  50000", kGerman, 50000},
        {"25,5", kGerman, std::nullopt},
        {"25,000", kEnglish, 25000},
        {"25.5", kEnglish, std::nullopt},
        {"0", kGerman, std::nullopt},
        {"-5.000", kGerman, std::nullopt},
        {"", kGerman, std::nullopt},
        {"1:25.000", kGerman, std::nullopt},
        {"3.000.000.000", kGerman, std::nullopt}, // beyond 32 bits
        {"50000 ", kGerman, std::nullopt},
    };
    for (const Case& c : cases) {
        // The text is streamed into the failure message so a failing case names its input.
        EXPECT_EQ(ParseScaleText(c.text, c.locale), c.scale) << '"' << c.text << '"';
    }
    // Without separators from the system both count as "e".
    EXPECT_EQ(ParseScaleText("25e000", LocaleInfo{"", "", true}), 25000);
}

class ScaleListTest : public ::testing::Test {
protected:
    // Replaces the whole file, so each call starts clean; the [SYSTEM] section before [Scalings]
    // and the \r\n line ends let the Save tests compare the exact bytes and see that other
    // sections survive.
    void Settings(std::string_view scalings) {
        WriteFileBytes(ini, "[SYSTEM]\r\nCoordsys=1\r\n[Scalings]\r\n" + std::string(scalings));
    }
    // "M1", "M2", … of the settings file as they are now.
    std::vector<std::string> Stored() const {
        // The file is written with "[Scalings]" but the lookup asks for "SCALINGS", so these tests
        // rely on section names matching regardless of case.
        const IniFile file = IniFile::Load(ini);
        std::vector<std::string> values;
        // Only the first five keys are checked; a missing key reads as an empty string, which is
        // how the expected vectors mark the end of the list.
        for (const char* key : {"M1", "M2", "M3", "M4", "M5"}) {
            values.push_back(file.ReadString("SCALINGS", key, ""));
        }
        return values;
    }
    std::vector<double> Values(const TScaleIO& scales) {
        std::vector<double> values;
        // Entries come back sorted by value, not in the M1, M2 order of the file.
        for (const TScaleIO::Entry& entry : scales.Entries()) {
            values.push_back(entry.Value);
        }
        return values;
    }

    TempDir dir;
    std::filesystem::path ini = dir / "Korvane.INI";
    ScriptedDialogs dialogs;
};

TEST_F(ScaleListTest, LoadStopsAtTheFirstMissingOrInvalidEntryAndSortsByValue) {
    // M2 is missing, so loading stops after M1 and M3 is never read.
    Settings("M1=50000\r\nM3=25000\r\n");
    EXPECT_EQ(Values(TScaleIO(ini, kGerman)), std::vector<double>{50000});

    // M3=0 is invalid and ends the load, so M4 is dropped; the two entries read are sorted to
    // 10000, 50000.
    Settings("M1=50000\r\nM2=10000\r\nM3=0\r\nM4=25000\r\n");
    EXPECT_EQ(Values(TScaleIO(ini, kGerman)), (std::vector<double>{10000, 50000}));

    // With ScaleListLength=2 only M1 and M2 are read, leaving 25000 out.
    Settings("ScaleListLength=2\r\nM1=50000\r\nM2=10000\r\nM3=25000\r\n");
    const TScaleIO limited(ini, kGerman);
    EXPECT_EQ(limited.ListLength(), 2);
    EXPECT_EQ(Values(limited), (std::vector<double>{10000, 50000}));

    // A negative length and a missing file both fall back to a length of 10.
    Settings("ScaleListLength=-3\r\n");
    EXPECT_EQ(TScaleIO(ini, kGerman).ListLength(), 10);
    EXPECT_EQ(TScaleIO(dir / "missing.ini", kGerman).ListLength(), 10);
}

TEST_F(ScaleListTest, UsingAScaleMakesItTheMostRecentAndSaveWritesByRank) {
    Settings("M1=50000\r\nM2=25000\r\n");
    TScaleIO scales(ini, kGerman);
    // The used scale moves to rank 1, and Save writes by rank, not by value, so 25000 becomes M1.
    // A missing ScaleListLength key is appended after the M keys with the default 10.
    scales.UseScale(25000);
    EXPECT_TRUE(scales.Save(SettingsFile(ini)));
    EXPECT_EQ(ReadFileBytes(ini),
              "[SYSTEM]\r\nCoordsys=1\r\n[Scalings]\r\nM1=25000\r\nM2=50000\r\nScaleListLength=10\r\n");

    // A new scale is ranked first; only ListLength entries are written.
    Settings("ScaleListLength=2\r\nM1=50000\r\nM2=25000\r\n");
    TScaleIO short_list(ini, kGerman);
    // 100000 is not in the list, so it takes rank 1 and pushes 50000 to rank 2; 25000 falls off
    // the two-entry list, and the existing ScaleListLength line keeps its place.
    short_list.UseScale(100000);
    EXPECT_TRUE(short_list.Save(SettingsFile(ini)));
    EXPECT_EQ(ReadFileBytes(ini),
              "[SYSTEM]\r\nCoordsys=1\r\n[Scalings]\r\nScaleListLength=2\r\nM1=100000\r\nM2=50000\r\n");
}

TEST_F(ScaleListTest, TheDialogShowsTheScaleAndSelectsItInTheList) {
    Settings("M1=50000\r\nM2=25000\r\n");
    TScaleIO scales(ini, kGerman);
    ScaleDialogModel model(scales, kGerman);
    // 25000.4 is rounded to 25000 and shown with the German thousands separator; the list is
    // sorted by value, so 25000 is item 0 and is selected.
    model.Activate(25000.4);
    EXPECT_EQ(model.EditText(), "25.000");
    EXPECT_EQ(model.ListItems(), (std::vector<std::string>{"25.000", "50.000"}));
    EXPECT_EQ(model.SelectedIndex(), 0);

    // 17066.67 rounds to 17067, which has no list item, so nothing is selected until a click
    // copies item 1 into the edit text.
    model.Activate(17066.67);
    EXPECT_EQ(model.EditText(), "17.067");
    EXPECT_EQ(model.SelectedIndex(), -1);
    model.ClickItem(1);
    EXPECT_EQ(model.EditText(), "50.000");
}

TEST_F(ScaleListTest, TypingTheCurrentScaleAgainReportsNoChange) {
    Settings("M1=50000\r\nM2=25000\r\n");
    double scale = 25000.3;
    dialogs.ExpectScaleDialog({DialogStep::Ok()});
    // OK with the text unchanged reports no change, yet scale is set to the rounded 25000 and
    // 25000 is moved to rank 1 in the file.
    EXPECT_FALSE(RunScaleDialog(dialogs, SettingsFile(ini), kGerman, scale));
    EXPECT_EQ(scale, 25000);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"25000", "50000", "", "", ""}));
}

TEST_F(ScaleListTest, ARefusedScaleBeepsAndTheDialogStaysOpen) {
    Settings("M1=50000\r\nM2=25000\r\n");
    double scale = 25000;
    // "25,5" has a decimal part and "0" is not positive, so each of those OKs beeps and leaves the
    // dialog open; the third OK accepts 10000.
    dialogs.ExpectScaleDialog({DialogStep::Type("25,5"), DialogStep::Ok(), DialogStep::Type("0"),
                               DialogStep::Ok(), DialogStep::Type("10.000"), DialogStep::Ok()});
    EXPECT_TRUE(RunScaleDialog(dialogs, SettingsFile(ini), kGerman, scale));
    EXPECT_EQ(dialogs.Beeps(), 2);
    EXPECT_EQ(scale, 10000);
    // 10000 takes rank 1 and the old ranks follow in their order, 50000 then 25000.
    EXPECT_EQ(Stored(), (std::vector<std::string>{"10000", "50000", "25000", "", ""}));
}

TEST_F(ScaleListTest, ADoubleClickChoosesTheItemAndCancelChangesNothing) {
    Settings("M1=50000\r\nM2=25000\r\n");
    double scale = 25000;
    // Items are sorted by value, so item 1 of {25000, 50000} is 50000; the double click ends the
    // dialog as OK would.
    dialogs.ExpectScaleDialog({DialogStep::DoubleClick(1)});
    EXPECT_TRUE(RunScaleDialog(dialogs, SettingsFile(ini), kGerman, scale));
    EXPECT_EQ(scale, 50000);

    // Cancel after typing 10000 and asking for help leaves scale at 50000; the help request is
    // recorded with context 310.
    dialogs.ExpectScaleDialog({DialogStep::Type("10.000"), DialogStep::Help(), DialogStep::Cancel()});
    EXPECT_FALSE(RunScaleDialog(dialogs, SettingsFile(ini), kGerman, scale));
    EXPECT_EQ(scale, 50000);
    EXPECT_EQ(dialogs.HelpRequests(), std::vector<int>{310});
}

} // namespace
} // namespace korvane

/*
 * Tests the print settings at two levels. PrintSettingsModelTest builds a PrintSettingsModel from
 * a TScaleIO on the INI file and activates it with stored options, then checks which controls are
 * checked and enabled, how scale texts are read for a locale and how pages are counted.
 * PrintSettingsTest runs ShowPrintSettings with scripted dialog steps and reads back the choices
 * it returns and what it wrote to the file. Each test gets a fresh temporary directory, so the INI
 * file exists only once the test writes it.
 */
#include "core/printing/print_settings_model.h"

#include <gtest/gtest.h>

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
using Control = PrintSettingsControl;
using Field = PrintSettingsField;

// The first field is the thousands separator that scale texts are formatted and read with.
const LocaleInfo kDotGroups{".", ",", true};   // 25.000
const LocaleInfo kCommaGroups{",", ".", true}; // 25,000

class PrintSettingsTest : public ::testing::Test {
protected:
    // Each call reads the INI file anew; ShowPrintSettings may change lineWidths_, which the tests
    // then check.
    PrintChoices Show(bool region = false, double mapScale = 47500.0, const LocaleInfo& locale = kDotGroups) {
        return ShowPrintSettings(dialogs_, SettingsFile(path_), locale, mapScale, region, lineWidths_);
    }
    // -1 marks a key that was not written, so it is told apart from a stored 0.
    int Stored(std::string_view section, std::string_view key) const {
        return IniFile::Load(path_).ReadInteger(section, key, -1);
    }

    TempDir dir_;
    std::filesystem::path path_ = dir_ / "Korvane.INI";
    ScriptedDialogs dialogs_;
    bool lineWidths_ = true;
};

// The dialog's state is checked on a model activated the way ShowPrintSettings does it.
class PrintSettingsModelTest : public PrintSettingsTest {
protected:
    // Each call replaces both the TScaleIO and the model, so a test may open the dialog several
    // times; scales_ is emplaced first because the model is constructed from it.
    PrintSettingsModel& Opened(const PrintOptions& stored, bool region, const LocaleInfo& locale = kDotGroups,
                               double mapScale = 47500.0) {
        scales_.emplace(path_, locale);
        model_.emplace(*scales_, locale);
        model_->Activate(stored, mapScale, region, true);
        return *model_;
    }
    std::optional<TScaleIO> scales_;
    std::optional<PrintSettingsModel> model_;
};

// With nothing stored, all five options are checked and the whole map is fitted, and the disabled
// scale box still shows the map's scale 47500 grouped with dots.
TEST_F(PrintSettingsModelTest, WithoutStoredOptionsEverythingIsCheckedAndTheWholeMapFitted) {
    const PrintSettingsModel& model = Opened(SettingsFile(path_).LoadPrintOptions(), false);
    for (const Control control : {Control::Netz1, Control::StatusZeile1, Control::Farbe1,
                                  Control::Linienbreite, Control::VollBild1}) {
        EXPECT_TRUE(model.Checked(control)) << PrintSettingsModel::ControlText(control);
    }
    EXPECT_FALSE(model.Checked(Control::Ausschnitt1));
    EXPECT_FALSE(model.Checked(Control::Im_Masstab1));
    EXPECT_TRUE(model.Enabled(Field::Title));
    EXPECT_FALSE(model.Enabled(Field::Scale));
    EXPECT_EQ(model.Text(Field::Scale), "47.500");
}

TEST_F(PrintSettingsModelTest, StoredOptionsChooseTheChecksAndTheArea) {
    struct Case {
        int output;
        Control chosen;
    };
    // Output 1, 2 and 3 pick the three area choices; 7 matches none and falls back to fitting the
    // whole map. The stored checks apply the same way in every case.
    for (const Case c : {Case{1, Control::VollBild1}, Case{2, Control::Ausschnitt1},
                         Case{3, Control::Im_Masstab1}, Case{7, Control::VollBild1}}) {
        WriteFileBytes(path_,
                       "[PRINTING]\nGrid=0\nLegend=1\nColor=0\nOutPut=" + std::to_string(c.output) + "\n");
        const PrintSettingsModel& model = Opened(SettingsFile(path_).LoadPrintOptions(), false);
        EXPECT_TRUE(model.Checked(c.chosen)) << c.output;
        EXPECT_FALSE(model.Checked(Control::Netz1));
        EXPECT_TRUE(model.Checked(Control::StatusZeile1));
        EXPECT_FALSE(model.Checked(Control::Farbe1));
        EXPECT_EQ(model.Enabled(Field::Scale), c.chosen == Control::Im_Masstab1) << c.output;
    }
}

TEST_F(PrintSettingsModelTest, ARegionCanOnlyBePrintedAsARegionAndOtherwiseNever) {
    PrintOptions stored;
    stored.output = 3;
    // With a region, Bereichd is checked whatever was stored, and the other area choices are
    // disabled, so clicks leave them unchecked.
    PrintSettingsModel& region = Opened(stored, true);
    EXPECT_TRUE(region.Checked(Control::Bereichd));
    for (const Control radio : {Control::VollBild1, Control::Ausschnitt1, Control::Im_Masstab1}) {
        EXPECT_FALSE(region.Enabled(radio));
        region.Click(radio);
        EXPECT_FALSE(region.Checked(radio));
    }
    EXPECT_TRUE(region.Enabled(Control::Bereichd));
    EXPECT_FALSE(region.Enabled(Field::Scale));

    // Without a region, Bereichd is disabled and the stored to-scale choice stays.
    PrintSettingsModel& whole = Opened(stored, false);
    EXPECT_FALSE(whole.Enabled(Control::Bereichd));
    whole.Click(Control::Bereichd);
    EXPECT_FALSE(whole.Checked(Control::Bereichd));
    EXPECT_TRUE(whole.Checked(Control::Im_Masstab1));
}

TEST_F(PrintSettingsModelTest, TheLegendEnablesTheTitleAndPrintingToScaleTheScaleBox) {
    PrintSettingsModel& model = Opened(PrintOptions{}, false);
    // The legend box enables the title; the scale box is enabled only while printing to scale, and
    // the area choices exclude one another.
    model.Click(Control::StatusZeile1);
    EXPECT_FALSE(model.Checked(Control::StatusZeile1));
    EXPECT_FALSE(model.Enabled(Field::Title));
    model.Click(Control::StatusZeile1);
    EXPECT_TRUE(model.Enabled(Field::Title));

    model.Click(Control::Im_Masstab1);
    EXPECT_TRUE(model.Enabled(Field::Scale));
    EXPECT_FALSE(model.Checked(Control::VollBild1));
    model.Click(Control::Ausschnitt1);
    EXPECT_FALSE(model.Enabled(Field::Scale));
}

TEST_F(PrintSettingsModelTest, TheTitleKeepsAtMost255Characters) {
    PrintSettingsModel& model = Opened(PrintOptions{}, false);
    std::string umlauts;
    // 300 "ä" take 600 bytes in UTF-8; keeping 255 characters leaves 510 bytes, so the limit
    // counts characters.
    for (int i = 0; i < 300; ++i) {
        umlauts += "ä";
    }
    model.SetText(Field::Title, umlauts);
    EXPECT_EQ(model.Text(Field::Title), umlauts.substr(0, 255 * 2));
}

TEST_F(PrintSettingsModelTest, TheScaleTextIsReadWithThePlatformsThousandsSeparator) {
    struct Case {
        const char* text;
        const LocaleInfo& locale;
        std::int32_t scale; // 0: refused
    };
    const Case cases[] = {
        {"25,000", kCommaGroups, 25000}, {"25.5", kCommaGroups, 0}, {"25.000", kDotGroups, 25000},
        {"25.5", kDotGroups, 255},       {"0", kDotGroups, 0},      {"-5", kDotGroups, 0},
        {"zehn", kDotGroups, 0},         {"", kCommaGroups, 0},
    };
    for (const Case& c : cases) {
        PrintSettingsModel& model = Opened(PrintOptions{}, false, c.locale, 47500.0);
        model.Click(Control::Im_Masstab1);
        model.SetText(Field::Scale, c.text);
        const bool closed = model.Ok(dialogs_);
        EXPECT_EQ(closed, c.scale != 0) << c.text;
        if (closed) {
            EXPECT_EQ(model.Choices().scale, c.scale) << c.text;
            EXPECT_EQ(model.Choices().mode, PrintMode::ToScale);
        } else {
            // Refused: the last valid text is back and the dialog stays open.
            EXPECT_EQ(model.Text(Field::Scale), c.locale.thousandsSeparator == "," ? "47,500" : "47.500")
                << c.text;
            EXPECT_EQ(model.Choices().mode, PrintMode::Cancelled);
        }
    }
}

TEST_F(PrintSettingsModelTest, EnterInTheScaleBoxFormatsTheScaleAndAddsItToTheList) {
    WriteFileBytes(path_, "[Scalings]\nM1=50000\nM2=10000\n");
    PrintSettingsModel& model = Opened(PrintOptions{}, false);
    // M2's 10000 is listed before M1's 50000, smallest first here; the newly entered scale is
    // added at the end.
    EXPECT_EQ(model.ScaleItems(), (std::vector<std::string>{"10.000", "50.000"}));
    model.Click(Control::Im_Masstab1);
    model.SetText(Field::Scale, "25000");
    // With the scale box focused, Ok formats the typed 25000 as 25.000 and adds it to the list,
    // and still closes with that scale.
    model.SetScaleBoxFocused(true);
    ASSERT_TRUE(model.Ok(dialogs_));
    EXPECT_EQ(model.Text(Field::Scale), "25.000");
    EXPECT_EQ(model.ScaleItems(), (std::vector<std::string>{"10.000", "50.000", "25.000"}));
    EXPECT_EQ(model.Choices().scale, 25000);
}

TEST_F(PrintSettingsTest, OkWritesTheChoicesAndTheScaleListCancelWritesNothing) {
    WriteFileBytes(path_, "[PRINTING]\nOutPut=3\n[Scalings]\nM1=50000\n");
    const std::string before = ReadFileBytes(path_);
    // Cancel leaves the file byte for byte as it was, even after a click.
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::Netz1), DialogStep::Cancel()});
    EXPECT_EQ(Show().mode, PrintMode::Cancelled);
    EXPECT_EQ(ReadFileBytes(path_), before);

    // OutPut=3 preselects printing to scale, so typing a scale is enough; the three clicks turn
    // grid, colour and line widths off from their default checked state.
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::Netz1), DialogStep::Click(Control::Farbe1),
                                        DialogStep::Click(Control::Linienbreite),
                                        DialogStep::Type(Field::Title, "Wanderung"),
                                        DialogStep::Type(Field::Scale, "25.000"), DialogStep::Ok()});
    const PrintChoices choices = Show();
    EXPECT_EQ(choices.mode, PrintMode::ToScale);
    EXPECT_EQ(choices.scale, 25000);
    EXPECT_EQ(choices.title, "Wanderung");
    EXPECT_FALSE(choices.grid);
    EXPECT_FALSE(choices.color);
    EXPECT_TRUE(choices.legend);
    EXPECT_TRUE(choices.lineWidthChanged);
    EXPECT_FALSE(lineWidths_);
    EXPECT_EQ(Stored("PRINTING", "Grid"), 0);
    EXPECT_EQ(Stored("PRINTING", "Legend"), 1);
    EXPECT_EQ(Stored("PRINTING", "Color"), 0);
    EXPECT_EQ(Stored("PRINTING", "OutPut"), 3);
    EXPECT_EQ(Stored("SYSTEM", "LINEWIDTH"), 0);
    // The new scale becomes M1 and the stored 50000 moves down to M2.
    EXPECT_EQ(Stored("Scalings", "M1"), 25000);
    EXPECT_EQ(Stored("Scalings", "M2"), 50000);
}

TEST_F(PrintSettingsTest, ARegionPrintIsStoredAsTheScreenArea) {
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Ok()});
    // A region print is stored as OutPut 2 and leaves the line-width setting as it was (1).
    const PrintChoices choices = Show(true);
    EXPECT_EQ(choices.mode, PrintMode::ScreenArea);
    EXPECT_FALSE(choices.lineWidthChanged);
    EXPECT_EQ(Stored("PRINTING", "OutPut"), 2);
    EXPECT_EQ(Stored("SYSTEM", "LINEWIDTH"), 1);
}

TEST_F(PrintSettingsTest, AnInvalidScaleKeepsTheDialogOpenUntilAValidOneIsGiven) {
    // After the refused "1:25000" the same dialog takes the next steps, so "12.500" is read at the
    // second Ok.
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::Im_Masstab1),
                                        DialogStep::Type(Field::Scale, "1:25000"), DialogStep::Ok(),
                                        DialogStep::Type(Field::Scale, "12.500"), DialogStep::Ok()});
    const PrintChoices choices = Show();
    EXPECT_EQ(choices.mode, PrintMode::ToScale);
    EXPECT_EQ(choices.scale, 12500);
}

// "Karte drucken" belongs to an open map and is kept in the settings; "Entlang des Tracks" is a
// way of printing to scale and needs a current track.
TEST_F(PrintSettingsModelTest, TheMapAndTheTrackChoicesFollowWhatIsOpen) {
    PrintOptions stored;
    stored.output = 3;
    scales_.emplace(path_, kDotGroups);
    model_.emplace(*scales_, kDotGroups);
    // No map open: the map choice is unchecked and disabled; no current track: following it is
    // disabled.
    model_->Activate(stored, 25000.0, false, true,
                     {.mapOpen = false, .currentTrack = false, .pageCount = {}});
    EXPECT_FALSE(model_->Checked(Control::KarteDrucken));
    EXPECT_FALSE(model_->Enabled(Control::KarteDrucken));
    EXPECT_FALSE(model_->Enabled(Control::EntlangTrack));

    // Activating the same model again starts over from the stored options, now with a map and a
    // track.
    model_->Activate(stored, 25000.0, false, true, {.mapOpen = true, .currentTrack = true, .pageCount = {}});
    EXPECT_TRUE(model_->Checked(Control::KarteDrucken));
    EXPECT_TRUE(model_->Enabled(Control::EntlangTrack));
    model_->Click(Control::EntlangTrack);
    EXPECT_TRUE(model_->Checked(Control::EntlangTrack));
    // Fitted to the page there are no sheets to follow the track with.
    model_->Click(Control::VollBild1);
    EXPECT_FALSE(model_->Enabled(Control::EntlangTrack));
    EXPECT_FALSE(model_->Checked(Control::EntlangTrack));
    model_->Click(Control::Im_Masstab1);
    model_->Click(Control::EntlangTrack);
    // Unchecking the map choice gives map = false in the choices, while the EntlangTrack click
    // makes the pages follow the track.
    model_->Click(Control::KarteDrucken);
    ASSERT_TRUE(model_->Ok(dialogs_));
    EXPECT_EQ(model_->Choices().pages, PageSpread::AlongTrack);
    EXPECT_FALSE(model_->Choices().map);

    stored.map = false;
    // With a map open, the stored map = false leaves the box unchecked but clickable.
    model_->Activate(stored, 25000.0, false, true, {.mapOpen = true, .currentTrack = false, .pageCount = {}});
    EXPECT_FALSE(model_->Checked(Control::KarteDrucken));
    EXPECT_TRUE(model_->Enabled(Control::KarteDrucken));
}

// The dialog says how many pages the choice takes, counted anew for each scale typed, and asks
// before a print of more than four; No leaves the dialog open.
TEST_F(PrintSettingsModelTest, ThePagesAreCountedAndManyAreAskedFor) {
    PrintOptions stored;
    stored.output = 3;
    scales_.emplace(path_, kDotGroups);
    model_.emplace(*scales_, kDotGroups);
    // A page per 10 000 of the scale number below 60 000, as a small area would take.
    const auto pages = [](const PrintChoices& choices) {
        return choices.mode == PrintMode::ToScale ? std::max(1, 6 - choices.scale / 10000) : 1;
    };
    model_->Activate(stored, 50000.0, false, true,
                     {.mapOpen = true, .currentTrack = false, .pageCount = pages});
    // The pages lambda gives 1 for 50 000 (6 - 5) and 4 for 20 000 (6 - 2); a text that is no
    // number shows no count.
    EXPECT_EQ(model_->PageCountText(), "1 Seite");
    model_->SetText(Field::Scale, "20.000");
    EXPECT_EQ(model_->PageCountText(), "4 Seiten");
    model_->SetText(Field::Scale, "zwanzig");
    EXPECT_EQ(model_->PageCountText(), "");
    model_->SetText(Field::Scale, "20.000");
    EXPECT_TRUE(model_->Ok(dialogs_)); // four pages: no question

    // 10 000 gives 6 - 1 = 5 pages, more than four, so Ok asks; No keeps the dialog open and Yes
    // closes it with that scale.
    model_->SetText(Field::Scale, "10.000");
    EXPECT_EQ(model_->PageCountText(), "5 Seiten");
    dialogs_.Expect(kErrorTextCode, kButtonNo,
                    "Der Ausschnitt braucht 5 Seiten. Wirklich alle 5 Seiten drucken?");
    EXPECT_FALSE(model_->Ok(dialogs_));
    dialogs_.Expect(kErrorTextCode, kButtonYes, "5 Seiten drucken?");
    ASSERT_TRUE(model_->Ok(dialogs_));
    EXPECT_EQ(model_->Choices().scale, 10000);
    // Fitting to the page is not printing to scale, so the lambda counts 1 page.
    model_->Click(Control::VollBild1);
    EXPECT_EQ(model_->PageCountText(), "1 Seite");
}

TEST_F(PrintSettingsTest, TheMapChoiceIsStoredOnlyWhileAMapIsOpen) {
    WriteFileBytes(path_, "[PRINTING]\nMap=1\n");
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::KarteDrucken), DialogStep::Ok()});
    // Passed {}, the click changes nothing stored: Map=1 stays, as the map choice follows whether
    // a map is open.
    ShowPrintSettings(dialogs_, SettingsFile(path_), kDotGroups, 47500.0, false, lineWidths_, {});
    EXPECT_EQ(Stored("PRINTING", "Map"), 1);
    // With a map open the click unchecks the map choice and 0 is stored.
    dialogs_.ExpectPrintSettingsDialog({DialogStep::Click(Control::KarteDrucken), DialogStep::Ok()});
    EXPECT_FALSE(ShowPrintSettings(dialogs_, SettingsFile(path_), kDotGroups, 47500.0, false, lineWidths_,
                                   {.mapOpen = true, .currentTrack = false, .pageCount = {}})
                     .map);
    EXPECT_EQ(Stored("PRINTING", "Map"), 0);
}

} // namespace
} // namespace korvane

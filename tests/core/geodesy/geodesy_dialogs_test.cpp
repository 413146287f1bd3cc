/*
 * Checks the map datum and coordinate system dialog models and the status panel commands that open
 * them. The datum model shows a datum's offsets, region and ellipsoid as text; only the user rows
 * unlock editing, and it can never be confirmed. The coordinate system model allows only the
 * low-numbered geographic choices and toggles between letter and sign notation. The fixture tests
 * script the dialogs through ScriptedDialogs and check both the panels and the bytes of the
 * settings file.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/base/command_numbers.h"
#include "core/geodesy/coord_system_dialog_model.h"
#include "core/geodesy/geodetic_tables.h"
#include "core/geodesy/map_datum_dialog_model.h"
#include "support/haupt_fixture.h"
#include "support/point_notation.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ScriptedDialogs;

// Holds the texts one datum row should show. ellipsoid is the zero-based list position, one below
// the one-based ellipsoid number stored in the datum table.
struct ShownDatum {
    int position;
    std::string_view dx, dy, dz, region;
    int ellipsoid; // list position
    std::string_view axis, inverseFlattening;
};

TEST(MapDatumDialogModelTest, ShowsEachDatumWithItsEllipsoid) {
    // Adindan stores ellipsoid 6 and shows list entry 5. Axes show three decimals and inverse
    // flattening nine. The user row, position 103, has zero axis and flattening, and its inverse
    // flattening shows as a bare "0".
    const ShownDatum cases[] = {
        {101, "0", "0", "0", "World Geodetic System 1984", 18, "6378137.000", "298.257223563"},
        {0, "-162", "-12", "206", "Ethopita, Mali, Senegal, Sudan", 5, "6378249.145", "293.465000000"},
        {45, "145", "-187", "103", "", 10, "6378388.000", "297.000000000"},
        {54, "912", "-58", "1227", "Midway", 10, "6378388.000", "297.000000000"},
        {75, "375", "-111", "431", "England, Isle of Man, Scotland, Shetland Isl., Wales", 0, "6377563.396",
         "299.324964600"},
        {103, "0", "0", "0", "", 19, "0.000", "0"},
    };
    for (const ShownDatum& expected : cases) {
        // A fresh model per row, activated before any selection, so no earlier choice leaks into
        // the next row.
        MapDatumDialogModel model;
        model.Activate();
        model.SelectDatum(expected.position);
        SCOPED_TRACE(Datums()[expected.position].Name);
        EXPECT_EQ(model.SelectedDatum(), expected.position);
        EXPECT_EQ(model.DxText(), expected.dx);
        EXPECT_EQ(model.DyText(), expected.dy);
        EXPECT_EQ(model.DzText(), expected.dz);
        EXPECT_EQ(model.RegionText(), expected.region);
        EXPECT_EQ(model.SelectedEllipsoid(), expected.ellipsoid);
        EXPECT_EQ(model.AxisText(), expected.axis);
        EXPECT_EQ(model.InverseFlatteningText(), expected.inverseFlattening);
        // Only the user datum unlocks both field groups. OK stays disabled for every row.
        const bool user = expected.position == kUserDatumPosition;
        EXPECT_EQ(model.DatumFieldsEnabled(), user);
        EXPECT_EQ(model.EllipsoidFieldsEnabled(), user);
        EXPECT_FALSE(model.OkEnabled());
    }
}

TEST(MapDatumDialogModelTest, ShowsTheInverseFlatteningOfEveryEllipsoidToNineDecimals) {
    // The user ellipsoid, last in the list, shows "0" just like the user datum row.
    const std::string_view inverse[kEllipsoidCount] = {
        "299.324964600", "298.250000000", "299.152812800", "299.152812800", "294.978698200",
        "293.465000000", "300.801700000", "298.257222101", "298.300000000", "297.000000000",
        "297.000000000", "298.300000000", "298.257224044", "298.300000000", "299.324964600",
        "298.257251924", "298.250000000", "298.260000000", "298.257223563", "0"};
    MapDatumDialogModel model;
    model.Activate();
    for (int position = 0; position < kEllipsoidCount; ++position) {
        model.SelectEllipsoid(position);
        EXPECT_EQ(model.InverseFlatteningText(), inverse[position]) << Ellipsoids()[position].Name;
        // Choosing an ellipsoid leaves the datum as it was.
        EXPECT_EQ(model.SelectedDatum(), kWgs84DatumPosition);
        // Picking the user ellipsoid unlocks its fields even though the datum stays WGS 84. Datum
        // fields stay locked.
        EXPECT_EQ(model.EllipsoidFieldsEnabled(), position == kUserEllipsoidNumber - 1);
        EXPECT_FALSE(model.DatumFieldsEnabled());
    }
}

TEST(MapDatumDialogModelTest, OpensOnWgs84WhateverWasShownBeforeAndCannotBeConfirmed) {
    MapDatumDialogModel model;
    model.Activate();
    model.SelectDatum(20);
    model.SelectEllipsoid(3);
    // Activate resets both lists to WGS 84, whatever was selected before.
    model.Activate();
    EXPECT_EQ(model.SelectedDatum(), kWgs84DatumPosition);
    EXPECT_EQ(model.SelectedEllipsoid(), kWgs84EllipsoidNumber - 1);
    EXPECT_EQ(model.AxisText(), "6378137.000");
    ScriptedDialogs dialogs;
    EXPECT_FALSE(model.Ok(dialogs));
    // Out-of-range positions on either side are ignored and leave the selection unchanged.
    model.SelectDatum(-1);
    model.SelectDatum(kDatumCount);
    EXPECT_EQ(model.SelectedDatum(), kWgs84DatumPosition);
}

TEST(CoordSystemDialogModelTest, OnlyTheGeographicFormsCanBeChosenAndTheGridsDisableTheSigns) {
    CoordSystemDialogModel model;
    // The second argument is false here, and LetterMode reads false right after.
    model.Activate(1, false);
    EXPECT_EQ(model.SelectedSystem(), 1);
    EXPECT_FALSE(model.LetterMode());
    EXPECT_TRUE(model.SignButtonsEnabled());
    for (const CoordSystemChoice& choice : CoordSystemDialogModel::kChoices) {
        // Choices are enabled exactly when their system number is at most 2.
        EXPECT_EQ(choice.enabled, choice.system <= 2) << choice.name;
        model.ClickSystem(choice.system);
        // A click on a disabled choice keeps the previous selection. The Activate(2, false) at the
        // end of each pass makes that 2.
        EXPECT_EQ(model.SelectedSystem(), choice.enabled ? choice.system : 2) << choice.name;
        // A double-click on a disabled choice must never report that the dialog closed.
        EXPECT_FALSE(model.DoubleClickSystem(choice.system) && !choice.enabled) << choice.name;
        model.Activate(2, false);
    }
    // CaptionOf maps a system number to its caption, including systems whose choice is disabled.
    EXPECT_EQ(CoordSystemDialogModel::CaptionOf(4), "Gauß-Krüger");
    EXPECT_EQ(CoordSystemDialogModel::CaptionOf(5), "User");
    EXPECT_EQ(CoordSystemDialogModel::CaptionOf(8), "Irish");

    // Result reads false while letter mode is on. It reads true after the double-click that
    // returns true and switches signs back on.
    model.ClickSign(true);
    EXPECT_TRUE(model.LetterMode());
    EXPECT_FALSE(model.Result());
    EXPECT_TRUE(model.DoubleClickSign(false));
    EXPECT_FALSE(model.LetterMode());
    EXPECT_TRUE(model.Result());
}

// Provides Started(), the scripted dialogs_ and the settings file at path_ that each test reads
// back.
class GeodesyCommandsTest : public testing::HauptFixture {};

TEST_F(GeodesyCommandsTest, DoubleClickingDmsOnThePanelsDialogWritesAndAppliesIt) {
    Haupt& haupt = Started();
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel5), "DEG");
    // A double-click on 2 both selects it and closes the dialog, so no separate OK step is
    // scripted.
    dialogs_.ExpectCoordSystemDialog({DialogStep::DoubleClick(2)});
    haupt.PanelDoubleClicked(StatusPanel::Panel5);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel5), "DMS");
    EXPECT_EQ(haupt.State().CurrentCoordSystem, 2);
    const SettingsFile written(path_);
    EXPECT_EQ(written.LoadSystemSettings({300, 200}).CurrentCoordSystem, 2);
    EXPECT_FALSE(written.LoadViewSettings().LetterMode);
    // Scans the raw bytes so the test fails if Sign=1 is only the value a load falls back to. That
    // key is the one that loads as LetterMode false.
    EXPECT_NE(testing::ReadFileBytes(path_).find("Sign=1"), std::string::npos) << "written, not defaulted";
}

TEST_F(GeodesyCommandsTest, ChoosingSignsShowsTheCursorPositionWithSigns) {
    // An upper-case SIGN=0 is still read and starts in letter notation, as the first panel text
    // shows.
    testing::WriteFileBytes(path_, "[SYSTEM]\nSIGN=0\n");
    Haupt& haupt = Started();
    haupt.View() = testing::PlainView();
    // The map area must be shown for a mouse move to update the position panel.
    haupt.State().mapAreaShown = true;
    haupt.MapMouseMove({150, 250});
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "S 02.500000°  E 001.500000° ");

    dialogs_.ExpectCoordSystemDialog({DialogStep::Click(ScriptedDialogs::kSignModeButton), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdCoordSystemDialog);
    EXPECT_FALSE(SettingsFile(path_).LoadViewSettings().LetterMode);
    EXPECT_FALSE(haupt.State().LetterMode);
    haupt.MapMouseMove({150, 250});
    // The same point now shows "-" for south and "+" for east instead of S and E.
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel4), "- 02.500000°  + 001.500000° ");
}

TEST_F(GeodesyCommandsTest, CancelChangesNothingAndTheDatumDialogOnlyShows) {
    Haupt& haupt = Started();
    const std::string before = testing::ReadFileBytes(path_);
    dialogs_.ExpectCoordSystemDialog({DialogStep::Click(1), DialogStep::Cancel()});
    haupt.ExecuteCommand(kCmdCoordSystemDialog);
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel5), "DEG");
    // The whole file is compared byte for byte, so Cancel must not even rewrite unchanged values.
    EXPECT_EQ(testing::ReadFileBytes(path_), before);

    dialogs_.ExpectMapDatumDialog({DialogStep::Click(20), DialogStep::Cancel()});
    haupt.PanelDoubleClicked(StatusPanel::Panel6);
    // Clicking datum 20 and cancelling leaves the panel on WGS 84 and the file untouched.
    EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel6), "WGS 84");
    EXPECT_EQ(testing::ReadFileBytes(path_), before);
}

} // namespace
} // namespace korvane

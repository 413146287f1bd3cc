/*
 * Tests for the point dialog model. Activate fills the field texts from a TGpsPoint in the form of
 * the setup's coordinate system, and decides from the setup's mode, path flag and object kind
 * which mode is shown and which fields and choices are enabled. SetText, SelectMode and the static
 * key filters change the fields the way the dialog's events would. Ok parses only the fields that
 * were edited and writes them into the point, or refuses and moves the focus; Cancel leaves the
 * point untouched. RunPointDialog drives the same model through the steps queued on
 * ScriptedDialogs and returns ok, changed, mode and confirm.
 */
#include <gtest/gtest.h>

#include "core/base/date_time.h"
#include "core/base/real48.h"
#include "core/calibration/point_dialog_model.h"
#include "core/messages/message_codes.h"
#include "support/scripted_dialogs.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::ScriptedDialogs;
using F = PointField;

// A waypoint whose identifier and comment carry trailing blanks, which the field texts drop; its
// date and time are checked only as the text of DateText and TimeText.
TGpsPoint Waypoint() {
    TGpsPoint point;
    point.Kind = kWaypointKind;
    point.Ident = "WP1   ";
    point.Comment = "AM SEE  ";
    point.Lon = 8.5;
    point.Lat = 47.25;
    point.Alt = 412;
    point.DateTime = *EncodeDateTime({2024, 3, 7, 14, 5, 9, 0});
    return point;
}

// With the defaults this is system 1 (shown as DM), waypoint mode and a combined object that is
// not limited to a path.
PointDialogSetup DialogSetup(int coordSystem = 1, int mode = kPointModeWaypoint, bool pathOnly = false,
                             MapObjectKind kind = MapObjectKind::Combined) {
    return {CoordinateFormat(coordSystem, true), mode, false, pathOnly, kind};
}

TEST(PointDialogModelTest, ShowsThePointInTheFormOfTheCoordinateSystem) {
    PointDialogModel model;
    model.Activate(Waypoint(), DialogSetup(1));
    EXPECT_EQ(model.Text(F::Identifier), "WP1");
    EXPECT_EQ(model.Text(F::Description), "AM SEE");
    EXPECT_EQ(model.Text(F::Height), "412");
    // In DM, 47.25 degrees is 47 degrees and 0.25 × 60 = 15.000 minutes, with the hemisphere
    // letter in front and the degrees padded to three digits.
    EXPECT_EQ(model.Text(F::Latitude), "N 047° 15.000'");
    EXPECT_EQ(model.Text(F::Longitude), "E 008° 30.000'");
    EXPECT_EQ(model.SystemName(), "DM");
    EXPECT_FALSE(model.ZoneShown());
    EXPECT_EQ(model.DateText(), "07/03/24");
    EXPECT_EQ(model.TimeText(), "14:05:09");
    EXPECT_EQ(model.Focus(), F::Identifier);

    // The grid systems UTM and Gauss Krüger show a zone and leave the latitude text empty; the
    // three angle systems show no zone.
    for (const auto& [system, name, zone] :
         {std::tuple{0, "DEG", false}, {2, "DMS", false}, {3, "UTM", true}, {4, "Gauss Krüger", true}}) {
        model.Activate(Waypoint(), DialogSetup(system));
        EXPECT_EQ(model.SystemName(), name);
        EXPECT_EQ(model.ZoneShown(), zone);
        EXPECT_EQ(model.Text(F::Latitude).empty(), zone) << "grid systems show no position";
    }
}

// Path-only or a Track object allows only the track; a Waypoint object allows only the waypoint;
// both together leave neither choice enabled and show the waypoint.
TEST(PointDialogModelTest, TheObjectKindAndAPathDecideTheChoices) {
    struct Case {
        int mode;
        bool pathOnly;
        MapObjectKind kind;
        bool waypoint;
        bool track;
        int shownMode;
    };
    const Case cases[] = {
        {kPointModeWaypoint, false, MapObjectKind::Combined, true, true, kPointModeWaypoint},
        {kPointModeTrack, false, MapObjectKind::Route, true, true, kPointModeTrack},
        {kPointModeWaypoint, true, MapObjectKind::Combined, false, true, kPointModeTrack},
        {kPointModeWaypoint, false, MapObjectKind::Track, false, true, kPointModeTrack},
        {kPointModeTrack, false, MapObjectKind::Waypoint, true, false, kPointModeWaypoint},
        // The search and the right click fix the kind to waypoint: both choices disabled.
        {kPointModeTrack, true, MapObjectKind::Waypoint, false, false, kPointModeWaypoint},
    };
    for (const Case& c : cases) {
        PointDialogModel model;
        model.Activate(Waypoint(), DialogSetup(1, c.mode, c.pathOnly, c.kind));
        EXPECT_EQ(model.WaypointEnabled(), c.waypoint);
        EXPECT_EQ(model.TrackEnabled(), c.track);
        EXPECT_EQ(model.Mode(), c.shownMode);
        // The rest follows from the shown mode: track mode enables the confirm box, disables
        // identifier and description and puts the focus on the latitude.
        const bool track = c.shownMode == kPointModeTrack;
        EXPECT_EQ(model.ConfirmEnabled(), track);
        EXPECT_EQ(model.FieldEnabled(F::Identifier), !track);
        EXPECT_EQ(model.FieldEnabled(F::Description), !track);
        EXPECT_EQ(model.Focus(), track ? F::Latitude : F::Identifier);
    }

    PointDialogModel model;
    model.Activate(Waypoint(), DialogSetup());
    // SelectMode updates the enabled states at once, not only on the next Activate.
    model.SelectMode(kPointModeTrack);
    EXPECT_TRUE(model.ConfirmEnabled());
    EXPECT_FALSE(model.FieldEnabled(F::Identifier));
    model.SelectMode(kPointModeWaypoint);
    EXPECT_FALSE(model.ConfirmEnabled());
    EXPECT_TRUE(model.FieldEnabled(F::Description));
}

// Both filters pass letters, digits, '-', backspace and '\x1e'; only the identifier takes '_' and
// only the description takes a blank.
TEST(PointDialogModelTest, KeyFiltersOfIdentifierAndDescription) {
    for (const char32_t key : {U'A', U'z', U'0', U'9', U'-', U'\b', U'\x1e'}) {
        EXPECT_TRUE(PointDialogModel::IdentifierKeyAllowed(key)) << int(key);
        EXPECT_TRUE(PointDialogModel::DescriptionKeyAllowed(key)) << int(key);
    }
    for (const char32_t key : {U' ', U'.', U'ä', U'/', U'\x1f', U'~'}) {
        EXPECT_FALSE(PointDialogModel::IdentifierKeyAllowed(key)) << int(key);
    }
    EXPECT_TRUE(PointDialogModel::IdentifierKeyAllowed(U'_'));
    EXPECT_FALSE(PointDialogModel::DescriptionKeyAllowed(U'_'));
    EXPECT_TRUE(PointDialogModel::DescriptionKeyAllowed(U' '));
    EXPECT_FALSE(PointDialogModel::DescriptionKeyAllowed(U'.'));
}

// "ab" is stored as "AB" padded with blanks to six; the height " -12" is read despite its leading
// blank; "S 10:30" in DM is 10 + 30/60 = 10.5 degrees, negative for south.
TEST(PointDialogModelTest, OkStoresAnUpperCaseIdentifierPaddedToSixCharacters) {
    ScriptedDialogs dialogs;
    TGpsPoint point = Waypoint();
    dialogs.ExpectPointDialog(
        {DialogStep::Type(F::Identifier, "ab"), DialogStep::Type(F::Description, "neu ärger"),
         DialogStep::Type(F::Height, " -12"), DialogStep::Type(F::Latitude, "S 10:30"), DialogStep::Ok()});
    const PointDialogOutcome outcome = RunPointDialog(dialogs, point, DialogSetup(1));
    EXPECT_TRUE(outcome.ok);
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.mode, kPointModeWaypoint);
    EXPECT_EQ(point.Ident.view(), "AB    ");
    // The description is stored upper-cased in a single-byte form, so the typed ä takes one byte.
    EXPECT_EQ(point.Comment.view(), "NEU \xC4RGER");
    EXPECT_EQ(point.Alt, -12);
    EXPECT_DOUBLE_EQ(point.Lat, -10.5);
    EXPECT_DOUBLE_EQ(point.Lon, 8.5);

    // An identifier is cut to six characters, a description to forty.
    PointDialogModel model;
    model.Activate(point, DialogSetup());
    // SetText cuts and upper-cases right away, so Text already shows what Ok would store.
    model.SetText(F::Identifier, "abcdefgh");
    EXPECT_EQ(model.Text(F::Identifier), "ABCDEF");
    model.SetText(F::Description, std::string(45, 'x'));
    EXPECT_EQ(model.Text(F::Description), std::string(40, 'X'));

    // OK without a change reports none.
    dialogs.ExpectPointDialog({DialogStep::Ok()});
    // Ok with no step typed reports no change, so the caller has nothing to save.
    EXPECT_FALSE(RunPointDialog(dialogs, point, DialogSetup(1)).changed);
}

// Every field shows less than the point holds: a position rounded to its text form, an
// identifier longer than the field. Only a field the user edits is read back.
TEST(PointDialogModelTest, OkTakesOnlyTheFieldsTheUserEdited) {
    // A ten-character identifier and positions rounded to Real48 are longer or finer than their
    // fields show, so writing the shown text back would change them.
    TGpsPoint stored = Waypoint();
    stored.Ident = "ALPENHUETT";
    stored.Lat = RoundReal48(47.1234567);
    stored.Lon = RoundReal48(10.9876543);
    for (const int system : {0, 1, 2}) {
        SCOPED_TRACE(system);
        ScriptedDialogs dialogs;
        TGpsPoint point = stored;
        dialogs.ExpectPointDialog({DialogStep::Ok()});
        PointDialogOutcome outcome = RunPointDialog(dialogs, point, DialogSetup(system));
        EXPECT_TRUE(outcome.ok);
        EXPECT_FALSE(outcome.changed);
        EXPECT_EQ(point.Ident.view(), "ALPENHUETT");
        EXPECT_EQ(point.Lat, stored.Lat);
        EXPECT_EQ(point.Lon, stored.Lon);

        // Typed back as it was shown, a field is no edit either.
        PointDialogModel model;
        model.Activate(stored, DialogSetup(system));
        const std::string latitude = model.Text(F::Latitude);
        // The field is compared with the text it was shown with, not with its history: cleared and
        // retyped the same, it is still unedited.
        dialogs.ExpectPointDialog(
            {DialogStep::Type(F::Latitude, ""), DialogStep::Type(F::Latitude, latitude), DialogStep::Ok()});
        EXPECT_FALSE(RunPointDialog(dialogs, point, DialogSetup(system)).changed);
        EXPECT_EQ(point.Lat, stored.Lat);

        // Only the identifier is edited: it is cut to "ALPENH", and the longitude that was never
        // edited keeps every digit.
        dialogs.ExpectPointDialog({DialogStep::Type(F::Identifier, "alpenhuette"), DialogStep::Ok()});
        outcome = RunPointDialog(dialogs, point, DialogSetup(system));
        EXPECT_TRUE(outcome.changed);
        EXPECT_EQ(point.Ident.view(), "ALPENH");
        EXPECT_EQ(point.Lon, stored.Lon);
    }
}

// A height of 12.5, 40000 or nothing is refused quietly with the focus on the height; an
// unreadable position keeps the focus on its own field; a position out of range (95, 190) brings
// up kMsgOutOfRange and puts the focus on the identifier.
TEST(PointDialogModelTest, ARefusedFieldKeepsTheDialogOpenAndCancelLeavesThePointAsItWas) {
    struct Case {
        F field;
        const char* text;
        F focus;
        bool message207;
    };
    const Case cases[] = {
        {F::Height, "12.5", F::Height, false},      {F::Height, "40000", F::Height, false},
        {F::Height, "", F::Height, false},          {F::Latitude, "abc", F::Latitude, false},
        {F::Latitude, "95", F::Identifier, true},   {F::Longitude, "W 47 N", F::Longitude, false},
        {F::Longitude, "190", F::Identifier, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ScriptedDialogs dialogs;
        const TGpsPoint before = Waypoint();
        PointDialogModel model;
        model.Activate(before, DialogSetup(0));
        model.SetText(F::Identifier, "neu");
        model.SetText(c.field, c.text);
        if (c.message207) {
            dialogs.Expect(kMsgOutOfRange, kButtonOk, "Koordinaten außerhalb des gültigen Bereichs!");
        }
        // Ok returns false, so the dialog stays open for another try.
        EXPECT_FALSE(model.Ok(dialogs));
        EXPECT_EQ(model.Focus(), c.focus);
        // The identifier was set to "neu" before the refused Ok, yet after Cancel Point() still
        // matches the point as it was activated.
        model.Cancel();
        EXPECT_FALSE(model.Result());
        EXPECT_FALSE(model.Changed());
        const TGpsPoint& kept = model.Point();
        EXPECT_EQ(kept.Ident.view(), before.Ident.view());
        EXPECT_EQ(kept.Lat, before.Lat);
        EXPECT_EQ(kept.Lon, before.Lon);
        EXPECT_EQ(kept.Alt, before.Alt);
    }
}

// The same refusal and Cancel driven through RunPointDialog: the out-of-range message is queued
// before the dialog's own steps.
TEST(PointDialogModelTest, CancelAfterARefusedOkLeavesThePointUntouched) {
    ScriptedDialogs dialogs;
    TGpsPoint point = Waypoint();
    dialogs.Expect(kMsgOutOfRange);
    dialogs.ExpectPointDialog({DialogStep::Type(F::Identifier, "x"), DialogStep::Type(F::Latitude, "95"),
                               DialogStep::Ok(), DialogStep::Cancel()});
    const PointDialogOutcome outcome = RunPointDialog(dialogs, point, DialogSetup(0));
    EXPECT_FALSE(outcome.ok);
    EXPECT_FALSE(outcome.changed);
    EXPECT_EQ(point.Ident.view(), "WP1   ");
    EXPECT_EQ(point.Lat, 47.25);
}

// Under UTM the position fields are empty, so Ok has no position to read, refuses and moves the
// focus to the latitude.
TEST(PointDialogModelTest, GridSystemsHaveNoPositionToRead) {
    ScriptedDialogs dialogs;
    PointDialogModel model;
    model.Activate(Waypoint(), DialogSetup(3));
    EXPECT_FALSE(model.Ok(dialogs));
    EXPECT_EQ(model.Focus(), F::Latitude);
}

// confirm starts ticked in track mode; Cancel, or switching to the waypoint before Ok, returns it
// false, and only Ok in track mode returns it true.
TEST(PointDialogModelTest, TheConfirmFlagComesBackOnlyWithTheTrackChosen) {
    ScriptedDialogs dialogs;
    TGpsPoint point = Waypoint();
    PointDialogSetup setup = DialogSetup(1, kPointModeTrack);
    setup.confirm = true;
    dialogs.ExpectPointDialog({DialogStep::Click(4), DialogStep::Cancel()});
    PointDialogOutcome outcome = RunPointDialog(dialogs, point, setup);
    EXPECT_EQ(outcome.mode, kPointModeTrack);
    EXPECT_FALSE(outcome.confirm);

    dialogs.ExpectPointDialog({DialogStep::Click(kPointModeWaypoint), DialogStep::Ok()});
    outcome = RunPointDialog(dialogs, point, setup);
    EXPECT_EQ(outcome.mode, kPointModeWaypoint);
    EXPECT_FALSE(outcome.confirm) << "ticked, but the waypoint is chosen";

    dialogs.ExpectPointDialog({DialogStep::Ok()});
    EXPECT_TRUE(RunPointDialog(dialogs, point, setup).confirm);
}

} // namespace
} // namespace korvane

/*
 * Tests the search dialog, the point dialog it opens and the object dialog by queuing scripted
 * dialog steps on dialogs_ and then running a command on the fixture's Haupt. Afterwards each test
 * checks the model's points, marks, modified flags and current object, and the entries the dialogs
 * were shown. WithObjects and Add build the starting document: objects come from the add-object
 * command and points are appended straight to the model. The last test drives ObjectDialogModel on
 * its own and reads back what it draws on a recording canvas.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/base/command_numbers.h"
#include "core/calibration/point_dialog_model.h"
#include "core/editing/object_dialog_model.h"
#include "core/messages/message_box.h"
#include "core/messages/message_codes.h"
#include "support/haupt_fixture.h"
#include "support/point_notation.h"
#include "support/recording_canvas.h"

namespace korvane {
namespace {

using testing::DialogStep;
using testing::PlainView;
using testing::ScriptedDialogs;

class SearchAndObjectDialogsTest : public testing::HauptFixture {
protected:
    // Runs the add-object command count times on a plain view with the map area shown; with three
    // objects the last one added is current, as the combo-box test asserts.
    Haupt& WithObjects(int count) {
        Haupt& haupt = Started();
        haupt.View() = PlainView();
        haupt.State().mapAreaShown = true;
        for (int object = 0; object < count; ++object) {
            haupt.ExecuteCommand(kCmdAddObject);
        }
        return haupt;
    }

    // Appends a point to `object`, or to the current object when none is given, and returns the
    // list's last entry so a caller can set Marked on it; such a caller must raise MarkedCount
    // itself, as the tests do.
    TGpsPoint& Add(Haupt& haupt, char kind, std::string_view ident, double lon,
                   const TMapObject* object = nullptr) {
        if (object == nullptr) {
            object = haupt.Model().ObjectList.CurrentObject();
        }
        TGpsPoint point;
        point.Kind = kind;
        point.Ident = ident;
        // Lat is fixed at -1.0, so Lon alone tells the points apart in the checks below.
        point.Lon = lon;
        point.Lat = -1.0;
        point.ObjectTag = object->ObjectId;
        EXPECT_TRUE(haupt.Model().AddPoint(point));
        // AddPoint appends, so the new point is at PointCount() - 1; a refused add fails the
        // EXPECT above.
        return *haupt.Model().PointList().Get(haupt.Model().PointCount() - 1);
    }
};

// Only waypoints of the current object (At(1)) are listed, sorted by identifier with equal ones
// kept in list order, so entry 1 is the second "A" waypoint of that object.
TEST_F(SearchAndObjectDialogsTest, EqualIdentifiersOpenTheWaypointOfTheSameRank) {
    Haupt& haupt = WithObjects(2);
    const TMapObject* other = haupt.Model().ObjectList.At(0);
    Add(haupt, kWaypointKind, "A", 0.5, other); // another object's: not listed
    Add(haupt, kWaypointKind, "B", 1.0);
    Add(haupt, kWaypointKind, "A", 1.1);
    Add(haupt, kTrackPointKind, "A", 1.2);
    Add(haupt, kWaypointKind, "A", 1.3);
    Add(haupt, kWaypointKind, "AB    ", 1.4);
    Add(haupt, kWaypointKind, "A", 1.5);

    // Click(1) picks the second "A"; OK opens the point dialog for it, where the height is set to
    // 55.
    dialogs_.ExpectSearchDialog({DialogStep::Click(1), DialogStep::Ok()});
    dialogs_.ExpectPointDialog({DialogStep::Type(PointField::Height, "55"), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdSearch);

    ASSERT_EQ(dialogs_.SearchEntries().size(), 1u);
    // The track point and the other object's "A" are left out; "AB    " keeps its spaces and sorts
    // between "A" and "B".
    EXPECT_THAT(dialogs_.SearchEntries()[0], ::testing::ElementsAre("A", "A", "A", "AB    ", "B"));
    // List order: 0 is the other object's A, 1 is B, 2 is A at 1.1, 3 is the track point, 4 is A
    // at 1.3, so index 4 is the second listed "A".
    const TGpsPoint& second = *haupt.Model().PointList().Get(4);
    EXPECT_NEAR(second.Lon, 1.3, 1e-9);
    EXPECT_EQ(second.Alt, 55);
    // Opening a waypoint from the search marks it, which is why MarkedCount goes to 1.
    EXPECT_EQ(second.Marked, 1);
    EXPECT_EQ(haupt.Model().MarkedCount, 1);
    EXPECT_TRUE(haupt.Model().ObjectList.CurrentObject()->Modified);
    // Only the chosen one was touched.
    EXPECT_EQ(haupt.Model().PointList().Get(2)->Alt, 0);
    EXPECT_EQ(haupt.Model().PointList().Get(6)->Alt, 0);

    // Cancel in the point dialog: the waypoint stays marked, nothing else changes.
    haupt.Model().ObjectList.CurrentObject()->Modified = false;
    // Modified was cleared just above so the last check shows Cancel does not set it;
    // DoubleClick(4) opens entry 4, "B" (list index 1), without an OK.
    dialogs_.ExpectSearchDialog({DialogStep::DoubleClick(4)});
    dialogs_.ExpectPointDialog({DialogStep::Type(PointField::Height, "66"), DialogStep::Cancel()});
    haupt.ExecuteCommand(kCmdSearch);
    EXPECT_EQ(haupt.Model().PointList().Get(1)->Marked, 1);
    EXPECT_EQ(haupt.Model().PointList().Get(1)->Alt, 0);
    EXPECT_EQ(haupt.Model().MarkedCount, 2);
    EXPECT_FALSE(haupt.Model().ObjectList.CurrentObject()->Modified);
}

// The dialog shows a position rounded to its text and no more of an identifier than the field
// takes; OK without an edit keeps the waypoint exactly as it was, an edit cuts what it must.
TEST_F(SearchAndObjectDialogsTest, OkWithoutAnEditLeavesTheWaypointAsItWas) {
    // path_ is written before Started(), so the application starts with this [SYSTEM] setting.
    testing::WriteFileBytes(path_, "[SYSTEM]\nCOORDSYS=1\n");
    Haupt& haupt = Started();
    const std::string gpx = (dir_ / "HUETTE.gpx").string();
    testing::WriteFileBytes(
        gpx, "<?xml version=\"1.0\"?>\n"
             "<gpx version=\"1.1\" creator=\"t\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
             "<wpt lat=\"47.1234567\" lon=\"10.9876543\"><ele>1850</ele>"
             "<name>ALPENHUETTE</name><cmt>Winterraum</cmt></wpt>\n</gpx>\n");
    // The 11-letter name ALPENHUETTE is cut to 10 letters on loading, and the open reports it
    // once.
    dialogs_.ExpectOpenDialog(gpx).ExpectErrorText("1 Name wurde gekürzt");
    haupt.ExecuteCommand(kCmdOpen);
    dialogs_.Verify();
    ASSERT_EQ(haupt.Model().PointCount(), 1);
    const TGpsPoint before = *haupt.Model().PointList().Get(0);
    ASSERT_EQ(before.Ident.view(), "ALPENHUETT");
    TMapObject& object = *haupt.Model().ObjectList.CurrentObject();
    // Loading leaves the object unmodified, so the checks below show whether the dialog's OK sets
    // the flag.
    ASSERT_FALSE(object.Modified);

    dialogs_.ExpectSearchDialog({DialogStep::Click(0), DialogStep::Ok()});
    // The dialog shows the position rounded to its text; an OK with no edit must not write that
    // rounded text back, which is why Lat and Lon are compared exactly.
    dialogs_.ExpectPointDialog({DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdSearch);
    // The reference stays valid across the commands below because the point stays at index 0.
    const TGpsPoint& after = *haupt.Model().PointList().Get(0);
    EXPECT_EQ(after.Ident.view(), "ALPENHUETT");
    EXPECT_EQ(after.Comment.view(), before.Comment.view());
    EXPECT_EQ(after.Lat, before.Lat);
    EXPECT_EQ(after.Lon, before.Lon);
    EXPECT_EQ(after.Alt, 1850);
    EXPECT_FALSE(object.Modified);

    // The identifier edited is cut to the field; the position still stays as it was.
    dialogs_.ExpectSearchDialog({DialogStep::Click(0), DialogStep::Ok()});
    // The typed "huette" is stored as "HUETTE"; only the edited field changes, yet the object
    // counts as modified.
    dialogs_.ExpectPointDialog({DialogStep::Type(PointField::Identifier, "huette"), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdSearch);
    EXPECT_EQ(after.Ident.view(), "HUETTE");
    EXPECT_EQ(after.Lat, before.Lat);
    EXPECT_EQ(after.Lon, before.Lon);
    EXPECT_TRUE(object.Modified);
}

// B starts marked with MarkedCount 1, so deleting it must also bring the count down.
TEST_F(SearchAndObjectDialogsTest, LoeschenDeletesUndoablyAndClosesWithTheLastEntry) {
    Haupt& haupt = WithObjects(1);
    Add(haupt, kWaypointKind, "B", 1.0).Marked = 1;
    haupt.Model().MarkedCount = 1;
    Add(haupt, kWaypointKind, "A", 1.1);

    // "B" goes; the dialog stays open with the first entry selected until it is cancelled.
    dialogs_.ExpectSearchDialog(
        {DialogStep::Click(1), DialogStep::Click(ScriptedDialogs::kDeleteButton), DialogStep::Cancel()});
    // The entries are A and B, so Click(1) picks B; after the delete the dialog stays open until
    // the Cancel step.
    haupt.ExecuteCommand(kCmdSearch);
    ASSERT_EQ(haupt.Model().PointCount(), 1);
    EXPECT_EQ(haupt.Model().PointList().Get(0)->Ident.view(), "A");
    EXPECT_EQ(haupt.Model().MarkedCount, 0);
    EXPECT_TRUE(haupt.Model().ObjectList.CurrentObject()->Modified);

    // Deleting the last entry closes the dialog.
    dialogs_.ExpectSearchDialog({DialogStep::Click(ScriptedDialogs::kDeleteButton)});
    // With no click the selected first entry, the last one left, is deleted and the dialog closes
    // without a Cancel step.
    haupt.ExecuteCommand(kCmdSearch);
    EXPECT_EQ(haupt.Model().PointCount(), 0);

    // "Kein Waypoint vorhanden."
    dialogs_.Expect(kMsgNoWaypoint);
    // With no waypoint left the search shows only this message.
    haupt.ExecuteCommand(kCmdSearch);

    // Each deletion is one undo step; the waypoints come back unmarked.
    haupt.ExecuteCommand(kCmdUndo);
    haupt.ExecuteCommand(kCmdUndo);
    ASSERT_EQ(haupt.Model().PointCount(), 2);
    EXPECT_EQ(haupt.Model().PointList().Get(0)->Ident.view(), "B");
    // The undos restore B in its old first place, and it comes back unmarked.
    EXPECT_EQ(haupt.Model().PointList().Get(0)->Marked, 0);
}

TEST_F(SearchAndObjectDialogsTest, WaypointsFarDownTheListAreFound) {
    Haupt& haupt = WithObjects(1);
    for (int index = 0; index < 6000; ++index) {
        // 6000 track points with empty identifiers come before the only waypoint, and none of them
        // may show up among the entries.
        Add(haupt, kTrackPointKind, "", 1.0 + index * 1e-4);
    }
    Add(haupt, kWaypointKind, "LATE", 2.0);
    dialogs_.ExpectSearchDialog({DialogStep::Cancel()});
    haupt.ExecuteCommand(kCmdSearch);
    ASSERT_EQ(dialogs_.SearchEntries().size(), 1u);
    EXPECT_THAT(dialogs_.SearchEntries()[0], ::testing::ElementsAre("LATE"));
}

// The object dialog opens on the current object's entry; choosing another one makes it current and
// moves the combo box to it.
TEST_F(SearchAndObjectDialogsTest, TheChosenObjectBecomesCurrentThroughTheComboBox) {
    Haupt& haupt = WithObjects(3);
    TObjectList& objects = haupt.Model().ObjectList;
    objects.At(0)->ObjectKind = MapObjectKind::Track;
    objects.At(1)->ObjectKind = MapObjectKind::Waypoint;
    ASSERT_EQ(objects.CurrentObject(), objects.At(2));
    TMapObject& combined = *objects.At(2);

    dialogs_.ExpectObjectDialog({DialogStep::Click(0), DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdSelectObject);
    ASSERT_EQ(dialogs_.ObjectDialogs().size(), 1u);
    const auto& shown = dialogs_.ObjectDialogs()[0];
    EXPECT_EQ(shown.entries.size(), 3u);
    EXPECT_EQ(shown.entries[2], combined.BareFileName());
    // At(2) is current when the dialog opens, so it is the one selected and named.
    EXPECT_EQ(shown.selected, 2);
    EXPECT_EQ(shown.name, combined.BareFileName());
    EXPECT_EQ(shown.nameColour, combined.LineColor); // a combined object shows its line colour
    EXPECT_EQ(objects.CurrentObject(), objects.At(0));
    EXPECT_EQ(haupt.Combo().SelectedIndex(), 0);

    // With marks the combo box asks first; No keeps the object.
    Add(haupt, kTrackPointKind, "", 1.0).Marked = 1;
    haupt.Model().MarkedCount = 1;
    dialogs_.ExpectObjectDialog({DialogStep::DoubleClick(1)});
    // With a point marked, changing the object asks this question first; answering No leaves At(0)
    // current.
    dialogs_.Expect(kMsgChangeObjectUnmarks, kButtonNo);
    haupt.ExecuteCommand(kCmdSelectObject);
    EXPECT_EQ(objects.CurrentObject(), objects.At(0));

    // The object already current: OK changes nothing, so nothing is asked.
    dialogs_.ExpectObjectDialog({DialogStep::Ok()});
    haupt.ExecuteCommand(kCmdSelectObject);
    // Cancel after picking another entry keeps both the current object and the mark.
    dialogs_.ExpectObjectDialog({DialogStep::Click(1), DialogStep::Cancel()});
    haupt.ExecuteCommand(kCmdSelectObject);
    EXPECT_EQ(objects.CurrentObject(), objects.At(0));
    EXPECT_EQ(haupt.Model().MarkedCount, 1);
}

// In the list, the track's entry is drawn in its line colour and the combined and route entries in
// their waypoint colours. The name field uses the current object's waypoint colour, or the line
// colour once the combined object is clicked.
TEST(ObjectDialogModelTest, EntriesAndTheNameFieldTakeTheColoursOfTheirObjects) {
    TObjectList objects;
    const auto add = [&](MapObjectKind kind, const char* name, TColor line, TColor waypoint) {
        TMapObject fields;
        fields.ObjectKind = kind;
        fields.FileName = name;
        fields.LineColor = line;
        fields.WaypointColor = waypoint;
        return &objects.AppendObject(fields);
    };
    add(MapObjectKind::Track, "/a/TOUR.TRK", 0x0000FF, 0x00FF00);
    add(MapObjectKind::Combined, "/b/MIX.GRM", 0x000080, 0x008000);
    TMapObject* sameName = add(MapObjectKind::Route, "/c/TOUR.TRK", 0x800000, 0x808000);
    objects.SetCurrentObject(sameName);

    ObjectDialogModel model(objects);
    model.Activate();
    // Two files of the same name: the first is selected on opening.
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_EQ(model.NameText(), "TOUR.TRK");
    // 0x808000 is the current route's waypoint colour, not a colour of the selected At(0).
    EXPECT_EQ(model.NameColour(), 0x808000u);
    model.ClickItem(1);
    EXPECT_EQ(model.NameText(), "MIX.GRM");
    EXPECT_EQ(model.NameColour(), 0x000080u);

    const struct {
        int index;
        TColor colour;
    } cases[] = {{0, 0x0000FF}, {1, 0x008000}, {2, 0x808000}};
    for (const auto& entry : cases) {
        testing::RecordingCanvas canvas;
        // Each item draws two records: a white background fill, then its text at the rectangle's
        // left plus 2 and its top, 16.
        model.DrawItem(canvas, {0, 16, 120, 32}, entry.index);
        const auto records = canvas.Records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_THAT(records[0], ::testing::HasSubstr("FFFFFF"));
        EXPECT_THAT(records[1], ::testing::StartsWith("text 2,16 "));
        char colour[8];
        // Formats the expected colour as six hex digits, e.g. 0x0000FF gives "0000FF", to find it
        // in the text record.
        std::snprintf(colour, sizeof colour, "%06X", entry.colour);
        EXPECT_THAT(records[1], ::testing::HasSubstr(colour));
    }
}

} // namespace
} // namespace korvane

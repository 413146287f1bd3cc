/*
 * Drives ObjectCommands against an in-memory DocumentModel and ObjectCombo, with test doubles for
 * style lookup, dialogs and the main window. NumberedStyles makes every style number readable back
 * from colour and width. ScriptedDialogs is given the dialog number, button and optional text that
 * each step expects. RecordingHost logs window calls in order and shares the model's marked count.
 * The fixture's Load puts an object's points into the model before calling AppendLoadedObject,
 * tagging each point with the id the object is about to receive. The tests then check ids, names,
 * styles, point tags, undo records and the combo's selection after adding, combining, removing and
 * switching objects.
 */
#include "core/model/object_commands.h"

#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace korvane {
namespace {

using korvane::testing::ScriptedDialogs;

// Styles that tell their number apart: line style n is colour n with width n + 1, waypoint style
// n is colour 0x10000 * n with symbol n.
class NumberedStyles : public StyleSource {
public:
    TrackStyle ReadTrackStyle(int styleNumber) const override {
        return {static_cast<TColor>(styleNumber), styleNumber + 1};
    }
    WaypointStyle ReadWaypointStyle(int styleNumber) const override {
        WaypointStyle style;
        style.symbol = styleNumber;
        style.color = static_cast<TColor>(0x10000 * styleNumber);
        style.fontSize = 10;
        return style;
    }
};

// Records what the commands ask of the main window and answers from its settings.
class RecordingHost : public ObjectCommandHost {
public:
    // markedCount binds to the model's MarkedCount, so a test that sets host.markedCount changes
    // the count the commands read, and UnmarkAll's reset is seen by both.
    explicit RecordingHost(DocumentModel& model) : markedCount(model.MarkedCount), model_(model) {}

    void SwitchToMarkingTool() override { calls.push_back("SwitchToMarkingTool"); }
    void RefreshEditState() override { calls.push_back("RefreshEditState"); }
    void RefreshViewState() override { calls.push_back("RefreshViewState"); }
    void SetSearchItem(bool enabled) override { searchItemEnabled = enabled; }
    void RepaintMap() override { calls.push_back("RepaintMap"); }
    void UpdateCursor() override {}
    void RedrawCurrentObject() override { calls.push_back("RedrawCurrentObject"); }
    void FitViewToData() override { calls.push_back("FitViewToData"); }
    bool BitmapNamed() const override { return bitmapNamed; }
    bool BitmapOpen() const override { return bitmapOpen; }
    // Clears Marked on every point and zeroes the shared count, so a test can tell that the
    // commands dropped the marks by reading markedCount alone.
    void UnmarkAll() override {
        calls.push_back("UnmarkAll");
        for (TGpsPoint& point : model_.PointList()) {
            point.Marked = 0;
        }
        markedCount = 0;
    }
    void FinishPath() override { calls.push_back("FinishPath"); }
    bool FileExistsInMapDirectory(const std::string& fileName) const override {
        return existingFiles.count(fileName) > 0;
    }
    // The log names whichever object is current when the save is requested. Modified is cleared
    // only when saveSucceeds, so a failed save leaves the object still marked as changed.
    void SaveCurrentObject() override {
        TMapObject* current = model_.ObjectList.CurrentObject();
        calls.push_back("Save " + (current != nullptr ? current->BareFileName() : std::string("nothing")));
        if (current != nullptr && saveSucceeds) {
            current->Modified = false;
        }
    }
    void CloseAll() override { calls.push_back("CloseAll"); }

    // True if the call appears anywhere in the log, whatever its position or how often it was
    // made.
    bool Called(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    // SetSearchItem, UpdateCursor and the query methods are not logged, so exact-sequence checks
    // see only the other calls.
    std::vector<std::string> calls;
    bool bitmapNamed = false;
    // When false, SaveCurrentObject still logs the call but leaves Modified set.
    bool saveSucceeds = true;
    bool bitmapOpen = false;
    std::int32_t& markedCount;
    bool searchItemEnabled = true;
    std::set<std::string> existingFiles;

private:
    DocumentModel& model_;
};

class ObjectCommandsTest : public ::testing::Test {
protected:
    // Adds the points a reader would add for the next object, then makes the object.
    TMapObject& Load(const std::string& path, MapObjectKind kind, int points = 2) {
        for (int i = 0; i < points; ++i) {
            TGpsPoint point;
            point.Kind = kind == MapObjectKind::Track ? kTrackPointKind : kWaypointKind;
            // Longitude NextObjectId + i places each object's points at its id. For example, an
            // object loaded at id 20 with one point sits at longitude 20, which the extent check
            // relies on.
            point.Lon = model.NextObjectId + i;
            point.Lat = 45;
            // Every waypoint starts its own segment; a track starts one only at its first point.
            const bool segmentStart = i == 0 || point.Kind == kWaypointKind;
            // The tag is the coming id plus 1 at a segment start and the id itself otherwise. At
            // NextObjectId 10 a waypoint pair gets 11, 11, and a two-point track at 20 gets 21,
            // 20.
            point.ObjectTag = static_cast<std::uint16_t>(model.NextObjectId + (segmentStart ? 1 : 0));
            EXPECT_TRUE(model.AddPoint(point));
        }
        return commands.AppendLoadedObject(path, kind);
    }

    std::vector<std::uint16_t> Tags() const {
        std::vector<std::uint16_t> tags;
        for (const TGpsPoint& point : model.PointList()) {
            tags.push_back(point.ObjectTag);
        }
        return tags;
    }

    // Members are built in declaration order. combo, host and commands are constructed from model,
    // and commands from all the others, so model must stay first and commands last.
    DocumentModel model;
    ObjectCombo combo{model.ObjectList};
    NumberedStyles styles;
    ScriptedDialogs dialogs;
    RecordingHost host{model};
    ObjectCommands commands{model, combo, styles, dialogs, host};
};

TEST_F(ObjectCommandsTest, LoadedObjectsTakeIdsAndTheNextStyles) {
    const TMapObject& first = Load("/data/a.trk", MapObjectKind::Track);
    const TMapObject& waypoints = Load("/data/b.wpt", MapObjectKind::Waypoint);
    const TMapObject& second = Load("/data/c.trk", MapObjectKind::Track);

    // Each object takes NextObjectId, which then grows by 10: ids 0, 10 and 20 leave 30.
    EXPECT_EQ(first.ObjectId, 0);
    EXPECT_EQ(waypoints.ObjectId, 10);
    EXPECT_EQ(second.ObjectId, 20);
    EXPECT_EQ(model.NextObjectId, 30);

    // Tracks and waypoint objects draw from separate style counters. The first track and the
    // waypoint object both get style 1 and the second track gets style 2. Each object leaves the
    // other kind's style index, colour and symbol at 0.
    EXPECT_EQ(first.LineStyleIndex, 1);
    EXPECT_EQ(first.LineColor, 1u);
    EXPECT_EQ(first.LineWidth, 2);
    EXPECT_EQ(first.WaypointStyleIndex, 0);
    EXPECT_TRUE(first.FontName.empty());
    EXPECT_EQ(first.SymbolNumber, 0);
    EXPECT_EQ(second.LineStyleIndex, 2);

    EXPECT_EQ(waypoints.WaypointStyleIndex, 1);
    EXPECT_EQ(waypoints.WaypointColor, 0x10000u);
    EXPECT_EQ(waypoints.SymbolNumber, 1);
    EXPECT_EQ(waypoints.FontName.view(), "ARIAL");
    EXPECT_EQ(waypoints.LineColor, 0u);
    EXPECT_EQ(waypoints.LineWidth, 0);
    EXPECT_FALSE(waypoints.Unnamed);

    // The combo lists bare file names and selects the object appended last, which is also the
    // model's current object.
    EXPECT_EQ(combo.Items(), (std::vector<std::string>{"a.trk", "b.wpt", "c.trk"}));
    EXPECT_EQ(combo.SelectedIndex(), 2);
    EXPECT_EQ(model.ObjectList.CurrentObject(), &second);
}

TEST_F(ObjectCommandsTest, AddObjectTakesTheFirstFreeNoname) {
    // With NonameCounter 0 and no files on disk, the first name is NONAME0.GRM. The new object is
    // Combined and takes style 1 of both kinds.
    ASSERT_TRUE(commands.AddObject());
    const TMapObject* added = model.ObjectList.CurrentObject();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->FileName, "NONAME0.GRM");
    EXPECT_TRUE(added->Unnamed);
    EXPECT_EQ(added->ObjectKind, MapObjectKind::Combined);
    EXPECT_EQ(added->LineStyleIndex, 1);
    EXPECT_EQ(added->WaypointStyleIndex, 1);
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"SwitchToMarkingTool", "RefreshEditState", "RefreshViewState"}));

    // NONAME1.GRM exists in the map directory, so the search skips it and settles on NONAME2.GRM,
    // leaving NonameCounter at 2.
    host.existingFiles = {"NONAME1.GRM"};
    ASSERT_TRUE(commands.AddObject());
    EXPECT_EQ(model.ObjectList.CurrentObject()->FileName, "NONAME2.GRM");
    EXPECT_EQ(model.ObjectList.CurrentObject()->ObjectId, 10);
    EXPECT_EQ(model.NonameCounter, 2);
    EXPECT_EQ(combo.SelectedIndex(), 1);
}

TEST_F(ObjectCommandsTest, AddObjectCreatesNothingWhenEveryNameIsTaken) {
    // Starting at 97 with 97 and 98 both taken, AddObject returns false, adds nothing and uses no
    // id, while the counter is left at 98.
    model.NonameCounter = 97;
    host.existingFiles = {"NONAME97.GRM", "NONAME98.GRM"};
    EXPECT_FALSE(commands.AddObject());
    EXPECT_TRUE(model.ObjectList.Empty());
    EXPECT_EQ(model.NonameCounter, 98);
    EXPECT_EQ(model.NextObjectId, 0);
}

TEST_F(ObjectCommandsTest, AddObjectCreatesNothingWhenNoIdIsLeft) {
    // 10000 stands for every object and for the marked points; no object may have it.
    Load("/data/a.trk", MapObjectKind::Track);
    model.NextObjectId = 10000;
    EXPECT_FALSE(commands.AddObject());
    EXPECT_EQ(model.ObjectList.Count(), 1);
    // The refusal consumes nothing: the id stays at 10000 and the one loaded object remains.
    EXPECT_EQ(model.NextObjectId, 10000);
}

TEST_F(ObjectCommandsTest, AddObjectAsksBeforeDroppingMarks) {
    // With marks present, AddObject asks dialog 235 before doing anything else.
    host.markedCount = 3;
    dialogs.Expect(235, kButtonCancel);
    // Cancel returns false with no object made and the three marks kept.
    EXPECT_FALSE(commands.AddObject());
    EXPECT_TRUE(model.ObjectList.Empty());
    EXPECT_EQ(host.markedCount, 3);

    dialogs.Expect(235, kButtonOk);
    // Ok makes unmarking the first thing asked of the host.
    EXPECT_TRUE(commands.AddObject());
    EXPECT_EQ(host.markedCount, 0);
    EXPECT_EQ(host.calls.front(), "UnmarkAll");
}

TEST_F(ObjectCommandsTest, CombineMakesOneUnnamedObjectAndRestartsIds) {
    Load("/data/a.trk", MapObjectKind::Track, 3);
    Load("/data/b.wpt", MapObjectKind::Waypoint, 2);
    // One undo record and a nonzero step let the test show that combining wipes the history.
    model.AppendUndo(RemovedPoint{});
    model.UndoStep = 1;

    // Dialog 226 confirms the combine; with no modified objects nothing else is asked.
    dialogs.Expect(226, kButtonOk);
    commands.CombineObjects();

    ASSERT_EQ(model.ObjectList.Count(), 1);
    const TMapObject* combined = model.ObjectList.CurrentObject();
    ASSERT_EQ(combined, model.ObjectList.At(0));
    EXPECT_EQ(combined->FileName, "NONAME1.GRM");
    EXPECT_EQ(combined->ObjectId, 0);
    EXPECT_EQ(combined->ObjectKind, MapObjectKind::Combined);
    EXPECT_EQ(combined->LineStyleIndex, 1);
    EXPECT_EQ(combined->WaypointStyleIndex, 1);
    EXPECT_TRUE(combined->Unnamed);
    EXPECT_TRUE(combined->Modified);
    // Every point is retagged to id 0 under the segment rule of Load. The track's three points
    // become 1, 0, 0, and each waypoint, being a segment start, becomes 1.
    EXPECT_EQ(Tags(), (std::vector<std::uint16_t>{1, 0, 0, 1, 1}));
    // Ids restart after combining, so the next free id is 10, and both the undo list and the step
    // return to 0.
    EXPECT_EQ(model.NextObjectId, 10);
    EXPECT_EQ(model.UndoCount(), 0);
    EXPECT_EQ(model.UndoStep, 0);
    EXPECT_EQ(combo.Items(), (std::vector<std::string>{"NONAME1.GRM"}));

    // The next added object continues the noname sequence with NONAME2.GRM and the restarted id
    // 10, and takes line style 3.
    ASSERT_TRUE(commands.AddObject());
    EXPECT_EQ(model.ObjectList.CurrentObject()->FileName, "NONAME2.GRM");
    EXPECT_EQ(model.ObjectList.CurrentObject()->ObjectId, 10);
    EXPECT_EQ(model.ObjectList.CurrentObject()->LineStyleIndex, 3);
}

TEST_F(ObjectCommandsTest, CombineNamesTheObjectAfterWhatItHolds) {
    // Each case combines two objects of the given kinds and expects the merged object's name and
    // kind.
    struct Case {
        MapObjectKind first;
        MapObjectKind second;
        const char* name;
        MapObjectKind kind;
    };
    const Case cases[] = {
        {MapObjectKind::Track, MapObjectKind::Track, "NONAME1.TRK", MapObjectKind::Track},
        {MapObjectKind::Waypoint, MapObjectKind::Route, "NONAME1.WPT", MapObjectKind::Waypoint},
    };
    for (const Case& c : cases) {
        // A fresh model, combo, host and dialogs per case make each combine start from an empty
        // list at id 0; only the fixture's styles are shared.
        DocumentModel model;
        ObjectCombo combo(model.ObjectList);
        RecordingHost host(model);
        ScriptedDialogs dialogs;
        ObjectCommands commands(model, combo, styles, dialogs, host);
        for (MapObjectKind kind : {c.first, c.second}) {
            TGpsPoint point;
            // Track-bearing kinds get a track point and the others a waypoint, tagged as a segment
            // start of the coming id.
            point.Kind = KindHasTracks(kind) ? kTrackPointKind : kWaypointKind;
            point.ObjectTag = static_cast<std::uint16_t>(model.NextObjectId + 1);
            model.AddPoint(point);
            commands.AppendLoadedObject("x", kind);
        }
        dialogs.Expect(226, kButtonOk);
        commands.CombineObjects();
        ASSERT_EQ(model.ObjectList.Count(), 1);
        // Two tracks merge into a .TRK track, and a waypoint object with a route into a .WPT
        // waypoint object, unlike the .GRM Combined result of mixing tracks with waypoints.
        EXPECT_EQ(model.ObjectList.At(0)->FileName, c.name);
        EXPECT_EQ(model.ObjectList.At(0)->ObjectKind, c.kind);
    }
}

TEST_F(ObjectCommandsTest, CombineWithoutPointsLeavesNoObject) {
    Load("/data/a.trk", MapObjectKind::Track, 0);
    Load("/data/b.trk", MapObjectKind::Track, 0);
    dialogs.Expect(226, kButtonOk);
    commands.CombineObjects();
    // With no points there is nothing to hold, so no object is made. Yet NextObjectId 10 and
    // NonameCounter 2 show that an id and a name were still taken.
    EXPECT_TRUE(model.ObjectList.Empty());
    EXPECT_EQ(model.ObjectList.CurrentObject(), nullptr);
    EXPECT_EQ(model.NextObjectId, 10);
    EXPECT_EQ(model.NonameCounter, 2);
}

TEST_F(ObjectCommandsTest, CombineAsksToSaveEachModifiedObject) {
    // a.trk and c.trk are modified and b.trk is not, so only two save prompts are scripted.
    Load("/data/a.trk", MapObjectKind::Track).Modified = true;
    Load("/data/b.trk", MapObjectKind::Track);
    Load("/data/c.trk", MapObjectKind::Track).Modified = true;
    model.AppendUndo(RemovedPoint{});

    // After Ok, dialog 204 is asked for each modified object in list order with its bare name. Yes
    // saves a.trk, and Cancel on c.trk abandons the whole combine.
    dialogs.Expect(226, kButtonOk).Expect(204, kButtonYes, "a.trk").Expect(204, kButtonCancel, "c.trk");
    commands.CombineObjects();

    EXPECT_TRUE(host.Called("Save a.trk"));
    EXPECT_EQ(model.ObjectList.Count(), 3) << "Cancel keeps the objects";
    // Points keep their load tags: 1, 0 / 11, 10 / 21, 20 for ids 0, 10 and 20.
    EXPECT_EQ(Tags(), (std::vector<std::uint16_t>{1, 0, 11, 10, 21, 20}));
    EXPECT_EQ(model.UndoCount(), 1) << "and the history, as nothing was combined";

    dialogs.Expect(226, kButtonCancel);
    commands.CombineObjects();
    EXPECT_EQ(model.ObjectList.Count(), 3);

    // A Yes whose save does not happen goes on: the changed points go into the combined object.
    host.saveSucceeds = false;
    // a.trk was saved in the first round, so only c.trk is still modified and asked about.
    dialogs.Expect(226, kButtonOk).Expect(204, kButtonYes, "c.trk");
    commands.CombineObjects();
    EXPECT_TRUE(host.Called("Save c.trk"));
    ASSERT_EQ(model.ObjectList.Count(), 1);
    EXPECT_EQ(Tags(), (std::vector<std::uint16_t>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(model.UndoCount(), 0);
}

TEST_F(ObjectCommandsTest, RemoveObjectRecordsOneUndoStepThatDescribesTheObject) {
    // Objects with 2, 2 and 1 points. Selecting b.wpt makes it the one removed.
    Load("/data/a.trk", MapObjectKind::Track, 2);
    Load("/home/u/b.wpt", MapObjectKind::Waypoint, 2);
    Load("/data/c.trk", MapObjectKind::Track, 1);
    combo.Select(model.ObjectList.At(1));
    model.UndoStep = 4;

    commands.RemoveObject(true);

    // One object record plus one record per removed point, all under the step 4 current before
    // removal. UndoStep then moves to 5, so the removal forms a single step.
    ASSERT_EQ(model.UndoCount(), 3);
    const UndoRecord& record = model.UndoList().Head()->Item();
    EXPECT_EQ(record.Op(), EditOp::ObjectRemoved);
    const RemovedObject& described = std::get<RemovedObject>(record.Action);
    // lineStyleIndex is 0 because a waypoint object takes no line style; the file name is kept
    // with its full path.
    EXPECT_EQ(described.lineStyleIndex, 0);
    EXPECT_EQ(described.waypointStyleIndex, 1);
    EXPECT_EQ(described.kind, MapObjectKind::Waypoint);
    EXPECT_EQ(described.fileName, "/home/u/b.wpt");
    EXPECT_EQ(described.objectId, 10);
    EXPECT_EQ(record.Position(), 0);
    for (const UndoRecord& each : model.UndoList()) {
        EXPECT_EQ(each.Step, 4);
    }
    // The last record is a point removal at position 2, the index where b.wpt's points began after
    // a.trk's two.
    EXPECT_EQ(model.UndoList().Tail()->Item().Op(), EditOp::PointRemoved);
    EXPECT_EQ(model.UndoList().Tail()->Item().Position(), 2);
    EXPECT_EQ(model.UndoStep, 5);

    // Only b.wpt's tags 11, 11 are gone; the others keep theirs.
    EXPECT_EQ(Tags(), (std::vector<std::uint16_t>{1, 0, 21}));
    EXPECT_EQ(combo.Items(), (std::vector<std::string>{"a.trk", "c.trk"}));
    EXPECT_EQ(combo.SelectedIndex(), 0) << "the item before the removed one";
    EXPECT_EQ(model.ObjectList.CurrentObject(), model.ObjectList.At(0));
    // The new current object a.trk is a track, so the search item is turned off.
    EXPECT_FALSE(host.searchItemEnabled);
    EXPECT_TRUE(host.Called("RepaintMap"));
    EXPECT_TRUE(host.Called("FitViewToData"));
    // The extent is recomputed from the remaining points, and c.trk's one point at longitude 20 is
    // the largest.
    EXPECT_EQ(model.DataExtent.MaxLon, 20);
}

TEST_F(ObjectCommandsTest, RemovingTheFirstOfSeveralLeavesNoSelection) {
    Load("a.trk", MapObjectKind::Track);
    Load("b.trk", MapObjectKind::Track);
    Load("c.trk", MapObjectKind::Track);
    combo.Select(model.ObjectList.At(0));
    commands.RemoveObject(true);
    EXPECT_EQ(combo.SelectedIndex(), -1);
    // Although nothing is selected, the first remaining object, b.trk, is current.
    EXPECT_EQ(model.ObjectList.CurrentObject(), model.ObjectList.At(0));

    // With no item selected the first object is current, and it is the one removed.
    commands.RemoveObject(true);
    EXPECT_EQ(combo.Items(), (std::vector<std::string>{"c.trk"}));
    EXPECT_EQ(combo.SelectedIndex(), -1);
    // After the second removal only c.trk's tags 21, 20 remain.
    EXPECT_EQ(Tags(), (std::vector<std::uint16_t>{21, 20}));
}

TEST_F(ObjectCommandsTest, RemovingTheOnlyObjectKeepsANamedBitmap) {
    Load("a.trk", MapObjectKind::Track);
    // A named, open bitmap keeps the window from closing everything when the last object goes.
    host.bitmapNamed = true;
    host.bitmapOpen = true;
    commands.RemoveObject(true);
    EXPECT_TRUE(model.ObjectList.Empty());
    EXPECT_TRUE(combo.Items().empty());
    EXPECT_EQ(model.ObjectList.CurrentObject(), nullptr);
    // Emptying the list restarts both style counters, and with no data left no fit is attempted.
    EXPECT_EQ(model.TrackStyleCounter, 0);
    EXPECT_EQ(model.WaypointStyleCounter, 0);
    EXPECT_FALSE(host.Called("CloseAll"));
    EXPECT_FALSE(host.Called("FitViewToData"));
    EXPECT_EQ(model.PointCount(), 0);
}

TEST_F(ObjectCommandsTest, RemovingTheOnlyObjectWithoutBitmapClosesEverything) {
    Load("a.trk", MapObjectKind::Track);
    commands.RemoveObject(true);
    // Without a bitmap, removing the last object closes everything instead of refreshing the edit
    // state.
    EXPECT_TRUE(host.Called("CloseAll"));
    EXPECT_FALSE(host.Called("RefreshEditState"));
}

TEST_F(ObjectCommandsTest, RemoveAsksToSaveChanges) {
    Load("/data/a.trk", MapObjectKind::Track).Modified = true;
    Load("/data/b.trk", MapObjectKind::Track).Modified = true;

    // b.trk, loaded last, is current, and the prompt names its bare file. Cancel leaves the
    // objects, their four points and the history untouched.
    dialogs.Expect(204, kButtonCancel, "Möchten sie die Änderungen in b.trk speichern?");
    commands.RemoveObject(true);
    EXPECT_EQ(model.ObjectList.Count(), 2);
    EXPECT_EQ(model.PointCount(), 4);
    EXPECT_EQ(model.UndoCount(), 0);

    // Yes saves b.trk first and then removes it.
    dialogs.Expect(204, kButtonYes, "b.trk");
    commands.RemoveObject(true);
    EXPECT_TRUE(host.Called("Save b.trk"));
    EXPECT_EQ(model.ObjectList.Count(), 1);

    // Removing without undo (a file about to be read again) asks without Cancel.
    dialogs.Expect(230, kButtonNo, "a.trk");
    // A named bitmap keeps CloseAll from running when the last object goes.
    host.bitmapNamed = true;
    commands.RemoveObject(false);
    EXPECT_TRUE(model.ObjectList.Empty());
    // Points that left without records would make the older records replay on a list they do
    // not describe: the history goes with them.
    EXPECT_EQ(model.UndoCount(), 0);
    EXPECT_EQ(model.UndoStep, 0);
}

TEST_F(ObjectCommandsTest, AFailedSaveKeepsTheObject) {
    Load("/data/a.trk", MapObjectKind::Track).Modified = true;
    host.saveSucceeds = false;
    // A Yes whose save fails aborts both kinds of removal: each returns false and nothing is
    // closed.
    dialogs.Expect(204, kButtonYes, "a.trk").Expect(230, kButtonYes, "a.trk");
    EXPECT_FALSE(commands.RemoveObject(true));
    EXPECT_FALSE(commands.RemoveObject(false));
    EXPECT_EQ(model.ObjectList.Count(), 1);
    EXPECT_EQ(model.PointCount(), 2);
    EXPECT_FALSE(host.Called("CloseAll"));
}

TEST_F(ObjectCommandsTest, RemoveDropsTheMarksOfTheRemovedPoints) {
    Load("a.trk", MapObjectKind::Track);
    Load("b.trk", MapObjectKind::Track);
    // The last point belongs to b.trk, the current object, so removing it must drop the mark and
    // the count.
    model.PointList().Tail()->Item().Marked = 1;
    host.markedCount = 1;
    commands.RemoveObject(true);
    EXPECT_EQ(host.markedCount, 0);
}

TEST_F(ObjectCommandsTest, RemoveWithNoObjectDoesNothing) {
    // With no object loaded, only the switch to the marking tool happens and no undo step is used.
    commands.RemoveObject(true);
    EXPECT_EQ(model.UndoStep, 0);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"SwitchToMarkingTool"}));
}

TEST_F(ObjectCommandsTest, ChangingTheObjectWithMarksAsksFirst) {
    Load("a.trk", MapObjectKind::Track);
    Load("b.wpt", MapObjectKind::Waypoint);
    Load("c.trk", MapObjectKind::Track);
    host.markedCount = 2;

    // Dialog 221 is asked because index 1 differs from the current index 2 while two points are
    // marked.
    dialogs.Expect(221, kButtonNo);
    EXPECT_FALSE(commands.ChangeCurrentObject(1));
    EXPECT_EQ(combo.SelectedIndex(), 2) << "the previous object is shown again";
    EXPECT_EQ(model.ObjectList.CurrentObject(), model.ObjectList.At(2));
    EXPECT_EQ(host.markedCount, 2);

    EXPECT_TRUE(commands.ChangeCurrentObject(2)) << "picking the same object asks nothing";

    // Yes unmarks, finishes the path and redraws before the switch takes effect.
    dialogs.Expect(221, kButtonYes);
    EXPECT_TRUE(commands.ChangeCurrentObject(1));
    EXPECT_EQ(host.markedCount, 0);
    EXPECT_EQ(model.ObjectList.CurrentObject(), model.ObjectList.At(1));
    EXPECT_TRUE(host.searchItemEnabled) << "a waypoint object can be searched";
    EXPECT_TRUE(host.Called("FinishPath"));
    EXPECT_TRUE(host.Called("RedrawCurrentObject"));

    // The marks are now 0, so no dialog is scripted; a track object turns the search item off.
    EXPECT_TRUE(commands.ChangeCurrentObject(0));
    EXPECT_FALSE(host.searchItemEnabled);
}

} // namespace
} // namespace korvane

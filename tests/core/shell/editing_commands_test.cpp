#include "core/editing/editing_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string_view>

#include "core/base/command_numbers.h"
#include "core/editing/clipboard.h"
#include "core/editing/marking.h"
#include "files/point_file_test_support.h"
#include "support/edit_notation.h"
#include "support/markable_map_fixture.h"

namespace korvane {
namespace {

using testing::CountMarked;
using testing::Notation;
using testing::RecordNotation;

// A system that can give the program only so many bytes more.
class ScarceMemory : public AvailableMemory {
public:
    explicit ScarceMemory(std::uint64_t bytes) : bytes_(bytes) {}
    std::optional<std::uint64_t> AvailableBytes() const override { return bytes_; }

private:
    std::uint64_t bytes_;
};

// A system that cannot tell.
class UnknownMemory : public AvailableMemory {
public:
    std::optional<std::uint64_t> AvailableBytes() const override { return std::nullopt; }
};

TEST(DeleteMemoryCheck, AnUndoRecordCostsItsNodeAndWhatTheAllocatorKeeps) {
    EXPECT_GE(UndoRecordBytes(), sizeof(UndoRecord) + 2 * sizeof(void*));
    EXPECT_TRUE(EnoughMemoryForUndo(ScarceMemory(UndoRecordBytes() * 1000), 1000));
    EXPECT_FALSE(EnoughMemoryForUndo(ScarceMemory(UndoRecordBytes() * 1000 - 1), 1000));
    EXPECT_TRUE(EnoughMemoryForUndo(UnknownMemory(), 32767)) << "what cannot be told is not refused";
}

// The edit menu's and the pop-up's commands on the main window, end to end: marks set with the
// mouse, the commands run as their menu items run them, with the menus, panels and the undo
// history checked after each.
class EditingCommandsTest : public testing::MarkableMapFixture {
protected:
    static constexpr const char* kStart = "a:1 b:0 c:0 d:1 e:0 wx:11 wy:11";

    void ExpectMarkedCount(Haupt& haupt, int count) {
        EXPECT_EQ(haupt.Model().MarkedCount, count);
        EXPECT_EQ(CountMarked(haupt.Model()), count);
        EXPECT_EQ(haupt.Panels().Text(StatusPanel::Panel8), std::to_string(count));
    }
    bool Modified(Haupt& haupt, int index) { return haupt.Model().ObjectList.At(index)->Modified; }
    // Marks the points of the current object with these idents, as clicks would once the view
    // has moved.
    void Mark(Haupt& haupt, std::initializer_list<std::string_view> idents) {
        for (TGpsPoint& point : haupt.Model().PointList()) {
            for (const std::string_view ident : idents) {
                if (point.Ident.view() == ident && point.Marked == 0) {
                    ToggleMark(point, haupt.Model().MarkedCount);
                }
            }
        }
        haupt.RefreshEditState();
    }
};

TEST_F(EditingCommandsTest, ARectangleCutPastedIntoAnotherObjectAndBothUndone) {
    Haupt& haupt = StartedWithObjects();
    Drag(haupt, {130, 90}, {330, 210});
    ExpectMarkedCount(haupt, 3);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdCut));
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdPaste));

    haupt.ExecuteCommand(kCmdCut);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 wx:11 wy:11");
    EXPECT_EQ(RecordNotation(haupt.Model().ClipList()), "c:0@2 d:1@2 e:4@2");
    ExpectMarkedCount(haupt, 0);
    EXPECT_TRUE(Modified(haupt, 0));
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdCut));
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdPaste));
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdUndo));
    EXPECT_EQ(window_.busyDepth, 0);

    haupt.ObjectComboPicked(1);
    haupt.ExecuteCommand(kCmdPaste);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 wx:11 wy:11 c:11 d:11 e:10");
    EXPECT_TRUE(Modified(haupt, 1));
    EXPECT_EQ(haupt.Model().ClipCount(), 3) << "the clipboard stays";

    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 wx:11 wy:11");
    EXPECT_EQ(haupt.Combo().SelectedIndex(), 1) << "the object chosen stays chosen";
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), kStart);
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdUndo));
    EXPECT_FALSE(haupt.Menu().Popup(PopupItem::Rueckgaengig2).enabled);
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject()->ObjectId, 10);
}

TEST_F(EditingCommandsTest, AJoinOfTwoSegmentEndsIsUndoneWithItsMarks) {
    Haupt& haupt = StartedWithObjects();
    Click(haupt, {140, 100});
    Click(haupt, {320, 200});
    ExpectMarkedCount(haupt, 2);
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdJoinTracks));
    EXPECT_TRUE(haupt.Menu().Popup(PopupItem::Pfadtrennen2).enabled);
    haupt.ExecuteCommand(kCmdJoinTracks);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0* e:0* d:0 wx:11 wy:11");
    EXPECT_TRUE(Modified(haupt, 0));
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0* d:1 e:0* wx:11 wy:11");
    ExpectMarkedCount(haupt, 2);
}

TEST_F(EditingCommandsTest, RefusedSplitsJoinsAndSegmentMarksShowTheirMessageAndChangeNothing) {
    Haupt& haupt = StartedWithObjects();
    const struct {
        std::vector<PixelPoint> clicks;
        int command;
        int message;
    } cases[] = {
        {{{140, 100}, {320, 200}}, kCmdSplitTrack, 214}, // not adjacent
        {{{140, 100}, {300, 200}}, kCmdSplitTrack, 214}, // the second begins a segment already
        {{{120, 100}, {300, 200}}, kCmdJoinTracks, 216}, // b lies inside its segment
        {{{100, 100}, {140, 100}}, kCmdJoinTracks, 216}, // both ends of one segment
        {{{100, 100}}, kCmdJoinTracks, 215},
        {{{100, 100}}, kCmdSplitTrack, 215},
        {{{100, 100}, {140, 100}}, kCmdMarkSegment, 212},
        {{}, kCmdMarkEndPoints, 212},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.command);
        haupt.ExecuteCommand(kCmdUnmarkAll);
        for (const PixelPoint at : entry.clicks) {
            Click(haupt, at);
        }
        const std::string before = Notation(haupt.Model());
        dialogs_.Expect(entry.message);
        haupt.ExecuteCommand(entry.command);
        dialogs_.Verify();
        EXPECT_EQ(Notation(haupt.Model()), before);
        EXPECT_EQ(haupt.Model().UndoCount(), 0);
        EXPECT_FALSE(Modified(haupt, 0));
    }
}

TEST_F(EditingCommandsTest, ASplitBetweenAdjacentPointsIsUndone) {
    Haupt& haupt = StartedWithObjects();
    Click(haupt, {120, 100});
    Click(haupt, {140, 100});
    haupt.ExecuteCommand(kCmdSplitTrack);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0* c:1* d:1 e:0 wx:11 wy:11");
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0* c:0* d:1 e:0 wx:11 wy:11");
}

TEST_F(EditingCommandsTest, DeleteChecksTheMemoryTheSystemCanGiveForItsUndoRecords) {
    Haupt& haupt = StartedWithObjects();
    // An earlier action, to see what becomes of the history.
    Click(haupt, {100, 100});
    haupt.ExecuteCommand(kCmdCut);
    ASSERT_EQ(haupt.Model().UndoCount(), 1);
    Mark(haupt, {"b", "c"});

    // Enough for one record only: 208; No keeps everything.
    const ScarceMemory scarce(UndoRecordBytes() * 2 - 1);
    haupt.Editing().UseAvailableMemory(scarce);
    dialogs_.Expect(208, kButtonNo, "trotzdem löschen?");
    haupt.ExecuteCommand(kCmdDelete);
    dialogs_.Verify();
    EXPECT_EQ(Notation(haupt.Model()), "b:1* c:0* d:1 e:0 wx:11 wy:11");
    ExpectMarkedCount(haupt, 2);
    EXPECT_EQ(haupt.Model().UndoCount(), 1);

    // Yes deletes without undo, and the older record goes too: its positions name a list that
    // is no more.
    dialogs_.Expect(208, kButtonYes);
    haupt.ExecuteCommand(kCmdDelete);
    EXPECT_EQ(Notation(haupt.Model()), "d:1 e:0 wx:11 wy:11");
    ExpectMarkedCount(haupt, 0);
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
    EXPECT_FALSE(haupt.Menu().Enabled(kCmdUndo));

    // With memory enough the delete is one undo step.
    const ScarceMemory enough(UndoRecordBytes() * 2);
    haupt.Editing().UseAvailableMemory(enough);
    Mark(haupt, {"d", "e"});
    haupt.ExecuteCommand(kCmdDelete);
    EXPECT_EQ(Notation(haupt.Model()), "wx:11 wy:11");
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), "d:1 e:0 wx:11 wy:11");
}

TEST_F(EditingCommandsTest, ACopyPastedIntoItsOwnObjectFollowsAllPoints) {
    Haupt& haupt = StartedWithObjects();
    Click(haupt, {100, 100});
    Click(haupt, {120, 100});
    haupt.ExecuteCommand(kCmdCopy);
    EXPECT_EQ(Notation(haupt.Model()), kStart);
    ExpectMarkedCount(haupt, 0);
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
    EXPECT_FALSE(Modified(haupt, 0));
    haupt.ExecuteCommand(kCmdPaste);
    haupt.ExecuteCommand(kCmdPaste);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0 d:1 e:0 wx:11 wy:11 a:1 b:0 a:1 b:0");
    haupt.ExecuteCommand(kCmdUndo);
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), kStart);
}

TEST_F(EditingCommandsTest, TheMarkingCommandsOfThePopup) {
    Haupt& haupt = StartedWithObjects();
    haupt.ExecuteCommand(kCmdMarkObject);
    EXPECT_EQ(Notation(haupt.Model()), "a:1* b:0* c:0* d:1* e:0* wx:11 wy:11");
    ExpectMarkedCount(haupt, 5);
    haupt.ExecuteCommand(kCmdUnmarkAll);
    Click(haupt, {120, 100});
    EXPECT_TRUE(haupt.Menu().Popup(PopupItem::StreckeMarkieren1).enabled);
    haupt.ExecuteCommand(kCmdMarkSegment);
    EXPECT_EQ(Notation(haupt.Model()), "a:1* b:0* c:0* d:1 e:0 wx:11 wy:11");
    ExpectMarkedCount(haupt, 3);
    EXPECT_FALSE(haupt.Menu().Popup(PopupItem::Endpunktemarkieren1).enabled);
    haupt.ExecuteCommand(kCmdUnmarkAll);
    Click(haupt, {120, 100});
    haupt.ExecuteCommand(kCmdMarkEndPoints);
    EXPECT_EQ(Notation(haupt.Model()), "a:1* b:0 c:0* d:1 e:0 wx:11 wy:11");
    ExpectMarkedCount(haupt, 2);
    EXPECT_EQ(window_.busyDepth, 0);
}

// Removing an object is undone with its points and its style; the combo box shows it last.
TEST_F(EditingCommandsTest, AnObjectRemovedComesBackWithItsPoints) {
    Haupt& haupt = StartedWithObjects();
    haupt.ObjectComboPicked(1);
    haupt.Model().ObjectList.CurrentObject()->LineWidth = 30;
    haupt.ExecuteCommand(kCmdRemoveObject);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0 d:1 e:0");
    EXPECT_EQ(haupt.Model().ObjectList.Count(), 1);
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), kStart);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 2);
    const TMapObject* back = haupt.Model().ObjectList.At(1);
    EXPECT_EQ(back->FileName, "/daten/B.WPT");
    EXPECT_EQ(back->ObjectId, 10);
    EXPECT_EQ(back->ObjectKind, MapObjectKind::Waypoint);
    EXPECT_EQ(haupt.Combo().SelectedIndex(), 1);
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject(), back);
}

// Redo, from the menu or pop-up (its command) and by Ctrl+Y or Ctrl+Shift+Z, takes the step undone
// last forward again, and is offered exactly while there is one; a new action ends it.
TEST_F(EditingCommandsTest, RedoTakesTheUndoneStepForwardAndIsOfferedOnlyThen) {
    Haupt& haupt = StartedWithObjects();
    const auto redoOffered = [&] {
        const bool menu = haupt.Menu().Enabled(kCmdRedo);
        EXPECT_EQ(haupt.Menu().Popup(PopupItem::Wiederherstellen2).enabled, menu);
        return menu;
    };
    EXPECT_FALSE(redoOffered());
    Drag(haupt, {130, 90}, {330, 210});
    haupt.ExecuteCommand(kCmdCut);
    const std::string afterCut = Notation(haupt.Model());
    EXPECT_FALSE(redoOffered());

    const std::function<void()> redoWays[] = {
        [&] {
            EXPECT_TRUE(haupt.KeyDown({Key::Y, false, true, false}));
        },
        [&] {
            EXPECT_TRUE(haupt.KeyDown({Key::Z, true, true, false}));
        },
        [&] { haupt.ExecuteCommand(kCmdRedo); },
    };
    for (const auto& redo : redoWays) {
        haupt.ExecuteCommand(kCmdUndo);
        EXPECT_EQ(Notation(haupt.Model()), kStart);
        EXPECT_TRUE(redoOffered());
        haupt.Model().ObjectList.At(0)->Modified = false;
        redo();
        EXPECT_EQ(Notation(haupt.Model()), afterCut);
        ExpectMarkedCount(haupt, 0);
        EXPECT_TRUE(Modified(haupt, 0)) << "as the cut left it";
        EXPECT_FALSE(redoOffered());
        EXPECT_TRUE(haupt.Menu().Enabled(kCmdUndo));
    }

    haupt.ExecuteCommand(kCmdUndo);
    Mark(haupt, {"a"});
    haupt.ExecuteCommand(kCmdDelete);
    const std::string afterDelete = Notation(haupt.Model());
    EXPECT_FALSE(redoOffered()) << "a new action takes the place of the step undone";
    haupt.KeyDown({Key::Y, false, true, false});
    EXPECT_EQ(Notation(haupt.Model()), afterDelete);
}

// A removed object that undo brought back goes again, and the object current before the undo is
// current again.
TEST_F(EditingCommandsTest, RedoRemovesAnObjectUndoBroughtBack) {
    Haupt& haupt = StartedWithObjects();
    haupt.ObjectComboPicked(1);
    haupt.ExecuteCommand(kCmdRemoveObject);
    const TMapObject* current = haupt.Model().ObjectList.CurrentObject();
    haupt.ExecuteCommand(kCmdUndo);
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 2);
    haupt.ExecuteCommand(kCmdRedo);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0 d:1 e:0");
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_EQ(haupt.Model().ObjectList.CurrentObject(), current);
    EXPECT_EQ(haupt.Combo().Items().size(), 1u);
    EXPECT_EQ(haupt.Combo().SelectedIndex(), 0);
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), kStart);
}

// On a map not scaled the clipboard becomes a map of its own: what was loaded is closed (after
// asking to save it), a new object takes the points, the view is fitted to them, and nothing of
// it can be undone.
TEST_F(EditingCommandsTest, APasteOnAnUnscaledMapStartsAFreshMapOfTheClipboard) {
    Haupt& haupt = StartedWithObjects();
    Drag(haupt, {90, 90}, {150, 110});
    haupt.ExecuteCommand(kCmdCut);
    haupt.View().ScaleState = kMapNotScaled;
    haupt.RefreshEditState();
    EXPECT_TRUE(haupt.Menu().Enabled(kCmdPaste));
    EXPECT_FALSE(haupt.Menu().Popup(PopupItem::Einfgen1).enabled);
    dialogs_.Expect(204, kButtonNo, "A.TRK");
    haupt.ExecuteCommand(kCmdPaste);
    dialogs_.Verify();
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0");
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 1);
    EXPECT_TRUE(haupt.Model().ObjectList.CurrentObject()->Unnamed);
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
    EXPECT_EQ(haupt.Model().UndoStep, 0);
    EXPECT_EQ(haupt.View().ScaleState, kMapScaled);
    EXPECT_NEAR(haupt.Model().DataExtent.MinLon, 1.0, 1e-9);
    EXPECT_NEAR(haupt.Model().DataExtent.MaxLon, 1.4, 1e-9);
    EXPECT_TRUE(haupt.State().TracksShown);
    EXPECT_TRUE(haupt.Menu().Checked(kCmdShowWaypoints));
}

// Undo gives an object its points back whichever object is current: it is that object which
// differs from its file again, and quitting asks about it.
TEST_F(EditingCommandsTest, UndoFlagsTheObjectItChangedWhenAnotherIsCurrent) {
    Haupt& haupt = Started();
    const std::string track = testing::HeadBlock("DEG") + "\r\n" + testing::kTrackHeader;
    const std::string pathA = (dir_ / "A.TRK").string();
    const std::string pathB = (dir_ / "B.TRK").string();
    testing::WriteFileBytes(pathA, track + "T  N47.6543000 E009.1701000 25-DEC-96 14:03:07   412\r\n"
                                           "T  N47.6544000 E009.1702500 25-DEC-96 14:03:17   413\r\n");
    testing::WriteFileBytes(pathB, track + "T  N47.7000000 E009.2000000 25-DEC-96 15:00:00   400\r\n");
    dialogs_.ExpectOpenDialog(pathA);
    haupt.ExecuteCommand(kCmdOpen);
    dialogs_.Expect(222, kButtonYes).ExpectOpenDialog(pathB);
    haupt.ExecuteCommand(kCmdOpen);
    dialogs_.Verify();

    haupt.ObjectComboPicked(0);
    ToggleMark(*haupt.Model().PointList().Get(0), haupt.Model().MarkedCount);
    haupt.ExecuteCommand(kCmdCut);
    haupt.ExecuteCommand(kCmdSave);
    EXPECT_EQ(testing::ReadFileBytes(pathA).find("N47.6543000"), std::string::npos);
    EXPECT_FALSE(Modified(haupt, 0));

    haupt.ObjectComboPicked(1);
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(haupt.Model().PointCount(), 3);
    EXPECT_TRUE(Modified(haupt, 0));
    EXPECT_FALSE(Modified(haupt, 1));
    dialogs_.Expect(204, kButtonYes, "A.TRK");
    EXPECT_TRUE(haupt.FormCloseQuery());
    dialogs_.Verify();
    EXPECT_NE(testing::ReadFileBytes(pathA).find("N47.6543000"), std::string::npos);
}

TEST_F(EditingCommandsTest, UndoingPasteJoinAndSplitFlagsTheirObject) {
    const struct {
        const char* name;
        std::vector<PixelPoint> clicks;
        std::vector<int> commands;
    } cases[] = {
        {"paste", {{100, 100}}, {kCmdCopy, kCmdPaste}},
        {"join", {{140, 100}, {320, 200}}, {kCmdJoinTracks}},
        {"split", {{120, 100}, {140, 100}}, {kCmdSplitTrack}},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        Haupt& haupt = StartedWithObjects();
        for (const PixelPoint at : entry.clicks) {
            Click(haupt, at);
        }
        for (const int command : entry.commands) {
            haupt.ExecuteCommand(command);
        }
        haupt.Model().ObjectList.At(0)->Modified = false; // as after saving it
        if (haupt.Model().MarkedCount > 0) {
            dialogs_.Expect(221, kButtonYes);
        }
        haupt.ObjectComboPicked(1);
        haupt.ExecuteCommand(kCmdUndo);
        EXPECT_EQ(Notation(haupt.Model()), kStart);
        EXPECT_TRUE(Modified(haupt, 0));
        EXPECT_FALSE(Modified(haupt, 1));
        dialogs_.Expect(204, kButtonNo, "A.TRK");
        EXPECT_TRUE(haupt.FormCloseQuery());
        dialogs_.Verify();
    }
}

// In a combined object a waypoint may stand between two tracks; joining it to the track after
// it would draw the line from the track before it straight on.
TEST_F(EditingCommandsTest, AJoinAtAWaypointIsRefused) {
    Haupt& haupt = StartedWithObjects();
    haupt.Model().ObjectList.At(0)->ObjectKind = MapObjectKind::Combined;
    TGpsPoint& waypoint = *haupt.Model().PointList().Get(2);
    waypoint.Kind = kWaypointKind;
    waypoint.ObjectTag = 1;
    Click(haupt, {140, 100});
    Click(haupt, {300, 200});
    ExpectMarkedCount(haupt, 2);
    dialogs_.Expect(216, kButtonOk, "Kann nicht verbunden werden!");
    haupt.ExecuteCommand(kCmdJoinTracks);
    dialogs_.Verify();
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:1* d:1* e:0 wx:11 wy:11");
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
    EXPECT_FALSE(Modified(haupt, 0));
}

// A paste is all or nothing: the end of the clipboard alone would be another line than the one
// that was cut.
TEST_F(EditingCommandsTest, APasteThatDoesNotFitSaysHowManyFitAndChangesNothing) {
    Haupt& haupt = StartedWithObjects();
    Drag(haupt, {90, 90}, {150, 110});
    haupt.ExecuteCommand(kCmdCopy);
    ASSERT_EQ(haupt.Model().ClipCount(), 3);
    // The memory runs out two points on: the lists' capacity stands in for it.
    constexpr int kRoom = 1000;
    haupt.Model().SetListCapacity(kRoom);
    TGpsPoint filler;
    filler.Lon = 1.0;
    filler.Lat = -1.0;
    while (haupt.Model().PointRoom() > 2) {
        ASSERT_TRUE(haupt.Model().AddPoint(filler));
    }
    dialogs_.Expect(236, kButtonOk, "Freie Plätze für Punkte: 2");
    haupt.ExecuteCommand(kCmdPaste);
    dialogs_.Verify();
    EXPECT_EQ(haupt.Model().PointCount(), kRoom - 2);
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
    EXPECT_FALSE(Modified(haupt, 0));

    haupt.Model().PointList().RemoveNode(haupt.Model().PointList().Tail());
    haupt.ExecuteCommand(kCmdPaste);
    EXPECT_EQ(haupt.Model().PointCount(), kRoom);
    EXPECT_EQ(haupt.Model().PointList().Tail()->Item().Ident.view(), "c");
    EXPECT_TRUE(Modified(haupt, 0));
}

// Keys reach the commands while they are grayed; with nothing marked they do nothing.
TEST_F(EditingCommandsTest, CommandsOnNothingMarkedDoNothing) {
    Haupt& haupt = StartedWithObjects();
    Click(haupt, {100, 100});
    haupt.ExecuteCommand(kCmdCopy);
    haupt.ExecuteCommand(kCmdUnmarkAll);
    for (const int command : {kCmdCut, kCmdCopy, kCmdDelete}) {
        haupt.ExecuteCommand(command);
    }
    EXPECT_EQ(Notation(haupt.Model()), kStart);
    EXPECT_EQ(RecordNotation(haupt.Model().ClipList()), "a:1@0");
    EXPECT_EQ(haupt.Model().UndoCount(), 0);
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), kStart);
}

// Adding a file puts its points after all others: the older undo records still name the places
// they were written for, and undoing them leaves the added object whole.
TEST_F(EditingCommandsTest, AFileAddedAfterAnEditLeavesThatEditUndoable) {
    Haupt& haupt = StartedWithObjects();
    Click(haupt, {120, 100});
    haupt.ExecuteCommand(kCmdCut);
    const std::string path = (dir_ / "ADD.TRK").string();
    testing::WriteFileBytes(path, testing::HeadBlock("DEG") + "\r\n" + testing::kTrackHeader +
                                      "T  N47.6543000 E009.1701000 25-DEC-96 14:03:07   412\r\n"
                                      "T  N47.6544000 E009.1702500 25-DEC-96 14:03:17   413\r\n");
    dialogs_.Expect(222, kButtonYes).ExpectOpenDialog(path);
    haupt.ExecuteCommand(kCmdOpen);
    dialogs_.Verify();
    ASSERT_EQ(haupt.Model().ObjectList.Count(), 3);
    EXPECT_EQ(haupt.Model().UndoCount(), 1);
    haupt.ExecuteCommand(kCmdUndo);
    EXPECT_EQ(Notation(haupt.Model()), "a:1 b:0 c:0 d:1 e:0 wx:11 wy:11 :21 :20");
}

} // namespace
} // namespace korvane

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/editing/clipboard.h"
#include "core/editing/marking.h"
#include "core/editing/redo.h"
#include "core/editing/track_join.h"
#include "core/editing/undo.h"
#include "core/model/delete_points.h"
#include "core/model/undo_step_scope.h"
#include "support/edit_notation.h"
#include "support/point_notation.h"
#include "support/random_edits.h"

namespace korvane {
namespace {

using testing::ExpectSameList;
using testing::PlainStyles;

// The large list the property runs on: beyond 32 767 points where lists hold that many, else as
// many as a list holds, less room for the points that set-point and paste add on top.
constexpr int kLargeListTarget = 40000;
constexpr int kLargeListPoints = std::min(kLargeListTarget, kMaxListEntries - 600);

// Everything an undo or redo may change: every field of every point (marks included), the marked
// count, the objects with their modified flags in list order, the current object, the step.
struct EditState {
    std::vector<TGpsPoint> points;
    std::int32_t marked = 0;
    std::vector<std::pair<int, bool>> objects;
    int current = -1;
    std::int32_t undoStep = 0;
};

// Random actions of every kind that can be undone (cut, paste, delete, delete one, join, split,
// set point, remove object), with marking in between and undo and redo interleaved at random.
// Each undo must give back the list before its action; each redo exactly the state before the
// undo it takes back, marks, modified flags and current object included; a new action ends what
// could be redone.
class UndoRedoSequence {
public:
    UndoRedoSequence(std::uint32_t seed, int points) : random_(seed), points_(points) {}

    void Run(int steps) {
        Build();
        base_ = State().points;
        for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
            Step();
            CheckList();
        }
        if (::testing::Test::HasFailure()) {
            return;
        }
        // k undos and k redos: the state the actions and undos above gave, exactly.
        const EditState reached = State();
        const int undone = static_cast<int>(undoExpect_.size());
        while (!undoExpect_.empty() && !::testing::Test::HasFailure()) {
            UndoOnce();
        }
        ExpectSameList(State().points, base_, "all undone", false);
        for (int redo = 0; redo < undone && !::testing::Test::HasFailure(); ++redo) {
            RedoOnce();
        }
        ExpectSameState(State(), reached, "all redone");
    }

    const std::string& Log() const { return log_; }

private:
    int Pick(int count) { return random_.Pick(count); }
    TGpsPoint NewPoint(char kind, std::uint16_t tag) { return random_.NewPoint(kind, tag); }

    // Objects of tracks with several segments and of waypoints, `points_` points in all.
    void Build() {
        const int objects = 2 + Pick(3);
        for (int index = 0; index < objects; ++index) {
            TMapObject object;
            object.ObjectId = static_cast<std::uint16_t>(index * 10);
            object.FileName = "/data/o" + std::to_string(index) + ".trk";
            object.ObjectKind = MapObjectKind::Combined;
            model_.ObjectList.AppendObject(object);
        }
        model_.NextObjectId = static_cast<std::uint16_t>(objects * 10);
        model_.ObjectList.SetCurrentObject(model_.ObjectList.At(0));
        while (model_.PointCount() < points_) {
            const auto id = static_cast<std::uint16_t>(Pick(objects) * 10);
            if (Pick(4) == 0) {
                model_.AddPoint(NewPoint(kWaypointKind, static_cast<std::uint16_t>(id + kSegmentStart)));
                continue;
            }
            model_.AddPoint(NewPoint(kTrackPointKind, static_cast<std::uint16_t>(id + kSegmentStart)));
            for (int more = Pick(std::max(2, points_ / 40)); more > 0 && model_.PointCount() < points_;
                 --more) {
                model_.AddPoint(NewPoint(kTrackPointKind, id));
            }
        }
    }

    TMapObject* Current() { return model_.ObjectList.CurrentObject(); }

    TPointList<TGpsPoint>::Node* PickPoint(int& index) {
        if (model_.PointCount() == 0) {
            return nullptr;
        }
        index = Pick(model_.PointCount());
        model_.PointList().ResetCursor();
        return model_.PointList().NodeAt(index);
    }

    // An action that, done, is one undo step; the list before it is what its undo gives back.
    template <class Action> void Recorded(const char* name, Action action) {
        std::vector<TGpsPoint> before = State().points;
        const std::int32_t stepBefore = model_.UndoStep;
        const int redoBefore = model_.RedoCount();
        const bool done = action();
        log_ += std::string(" ") + name + (done ? "" : "(refused)");
        if (!done) {
            EXPECT_EQ(model_.UndoStep, stepBefore) << name;
            EXPECT_EQ(model_.RedoCount(), redoBefore) << name << ": refused, it leaves the redo list";
            return;
        }
        if (model_.UndoStep != stepBefore + 1) {
            // A step the full history could not take besides the older ones clears them first.
            EXPECT_EQ(model_.UndoStep, 1) << name;
            undoExpect_.clear();
            base_ = before;
        }
        EXPECT_EQ(model_.RedoCount(), 0) << name << ": a new action ends what could be redone";
        if (TMapObject* current = Current()) {
            current->Modified = true;
        }
        undoExpect_.push_back(std::move(before));
        redoExpect_.clear();
    }

    void Step() {
        const int roll = Pick(24);
        if (roll < 6) {
            Mark(roll);
        } else if (roll < 17) {
            Act(roll - 6);
        } else if (roll < 20) {
            if (!undoExpect_.empty()) {
                UndoOnce();
            }
        } else if (!redoExpect_.empty()) {
            RedoOnce();
        }
    }

    void Mark(int kind) {
        const ViewState view = testing::PlainView();
        const auto id = Current() != nullptr ? Current()->ObjectId : std::uint16_t{0};
        switch (kind) {
        case 0: {
            int index = 0;
            if (auto* node = PickPoint(index)) {
                ToggleMark(node->Item(), marked_);
            }
            log_ += " click";
            break;
        }
        case 1:
            ToggleRect(model_, view, id, {Pick(600), Pick(600), Pick(400), Pick(400)}, marked_, {});
            log_ += " rectangle";
            break;
        case 2:
            UnmarkAllPoints(model_, marked_);
            log_ += " unmark";
            break;
        case 3:
            log_ += MarkSegment(model_, marked_) ? " segment" : " segment(refused)";
            break;
        case 4:
            MarkTwo();
            break;
        default:
            if (model_.ObjectList.Count() > 0) {
                model_.ObjectList.SetCurrentObject(model_.ObjectList.At(Pick(model_.ObjectList.Count())));
                log_ += " object";
            }
            break;
        }
    }

    // Two points close together, as a join or split wants them.
    void MarkTwo() {
        UnmarkAllPoints(model_, marked_);
        int index = 0;
        auto* node = PickPoint(index);
        for (int count = 0; node != nullptr && count < 2; ++count) {
            ToggleMark(node->Item(), marked_);
            for (int skip = Pick(4) == 0 ? Pick(8) : 0; skip >= 0 && node != nullptr; --skip) {
                node = node->Next();
            }
        }
        log_ += " two";
    }

    void MarkTwoEnds() {
        random_.MarkTwoSegmentEnds(model_, marked_, std::nullopt);
        log_ += " two-ends";
    }

    void Act(int kind) {
        TMapObject* current = Current();
        switch (kind) {
        case 0:
            if (marked_ > 0) {
                Recorded("cut", [&] {
                    CutMarked(model_, marked_);
                    return true;
                });
            }
            break;
        case 1:
            if (current != nullptr && model_.ClipCount() > 0 && model_.ClipCount() <= model_.PointRoom()) {
                Recorded("paste", [&] { return Paste(model_, current->ObjectId, false).inserted > 0; });
            }
            break;
        case 2:
            if (marked_ > 0) {
                Recorded("delete", [&] {
                    DeletePoints(model_, true, kEveryObjectId);
                    marked_ = 0;
                    return true;
                });
            }
            break;
        case 3: {
            int index = 0;
            if (auto* node = PickPoint(index)) {
                Recorded("delete-one", [&] {
                    DeleteOne(model_, node, index, marked_);
                    return true;
                });
            }
            break;
        }
        case 4:
            MarkTwoEnds();
            Recorded("join", [&] { return JoinTracks(model_, marked_) == TrackEditResult::Done; });
            break;
        case 5:
            Recorded("join", [&] { return JoinTracks(model_, marked_) == TrackEditResult::Done; });
            break;
        case 6:
            if (Pick(2) == 0) {
                MarkTwo();
            }
            Recorded("split", [&] { return SplitTrack(model_, marked_) == TrackEditResult::Done; });
            break;
        case 7:
        case 8:
            if (current != nullptr && model_.PointRoom() > 0) {
                Recorded("set-point", [&] { return SetPoint(*current); });
            }
            break;
        case 9:
            if (current != nullptr && model_.ObjectList.Count() > 1) {
                Recorded("remove-object", [&] { return RemoveCurrentObject(); });
            }
            break;
        default:
            log_ += " copy";
            if (marked_ > 0) {
                CopyMarked(model_, marked_);
            }
            break;
        }
    }

    // As the point-setting tool sets a point: appended to the list as one undo step.
    bool SetPoint(const TMapObject& object) {
        const bool waypoint = Pick(3) == 0;
        const auto tag = static_cast<std::uint16_t>(object.ObjectId + (waypoint || Pick(4) == 0 ? 1 : 0));
        if (!model_.AddPoint(NewPoint(waypoint ? kWaypointKind : kTrackPointKind, tag))) {
            return false;
        }
        UndoStepScope step(model_, 1);
        step.Record(InsertedPoint{model_.PointCount() - 1});
        return true;
    }

    // As removing an object with undo does it: the object's description, then its points, in one
    // step; the object before it becomes current.
    bool RemoveCurrentObject() {
        UnmarkAllPoints(model_, marked_);
        TMapObject* object = Current();
        {
            UndoStepScope step(model_, 1 + SelectedCount(model_, object->ObjectId));
            step.Record(RemovedObject{object->ObjectId, object->LineStyleIndex, object->WaypointStyleIndex,
                                      object->ObjectKind, object->FileName});
            DeletePoints(model_, &step, object->ObjectId);
        }
        const int index = model_.ObjectList.IndexOf(object);
        model_.ObjectList.RemoveObjectAt(index);
        model_.ObjectList.SetCurrentObject(model_.ObjectList.At(std::max(0, index - 1)));
        return true;
    }

    // As the undo command: the objects the step touched count as changed.
    void UndoOnce() {
        EditState before = State();
        const UndoOutcome outcome = Undo(model_, styles_, marked_);
        log_ += " undo";
        EXPECT_TRUE(outcome.replayed);
        if (outcome.objectRecreated) {
            model_.ObjectList.SetCurrentObject(model_.ObjectList.At(model_.ObjectList.Count() - 1));
        }
        for (const std::uint16_t id : outcome.touchedObjectIds) {
            if (TMapObject* object = model_.ObjectList.FindObjectById(id)) {
                object->Modified = true;
            }
        }
        ExpectSameList(State().points, undoExpect_.back(), "undo", false);
        EXPECT_EQ(model_.RedoCount(), static_cast<int>(redoExpect_.size()) + 1);
        redoExpect_.push_back({std::move(before), std::move(undoExpect_.back())});
        undoExpect_.pop_back();
        EXPECT_EQ(model_.UndoStep, static_cast<int>(undoExpect_.size()));
    }

    void RedoOnce() {
        EXPECT_TRUE(Redo(model_, marked_));
        log_ += " redo";
        ExpectSameState(State(), redoExpect_.back().first, "redo");
        undoExpect_.push_back(std::move(redoExpect_.back().second));
        redoExpect_.pop_back();
        EXPECT_EQ(model_.RedoCount(), static_cast<int>(redoExpect_.size()));
    }

    // The links agree both ways, the counts with the list, and no point carries digit 4.
    void CheckList() {
        int count = 0;
        int markedPoints = 0;
        const TPointList<TGpsPoint>::Node* previous = nullptr;
        for (const auto* node = model_.PointList().Head(); node != nullptr; node = node->Next()) {
            ++count;
            markedPoints += node->Item().Marked != 0 ? 1 : 0;
            EXPECT_LE(node->Item().ObjectTag % 10, kSegmentStart) << "digit at " << count - 1;
            EXPECT_EQ(node->Prev(), previous);
            previous = node;
        }
        EXPECT_EQ(model_.PointList().Tail(), previous);
        EXPECT_EQ(model_.PointCount(), count);
        EXPECT_EQ(marked_, markedPoints);
        EXPECT_EQ(model_.UndoStep, static_cast<int>(undoExpect_.size()));
    }

    EditState State() {
        EditState state;
        state.points.assign(model_.PointList().begin(), model_.PointList().end());
        state.marked = marked_;
        for (const TMapObject& object : model_.ObjectList) {
            state.objects.emplace_back(object.ObjectId, object.Modified);
        }
        state.current = Current() != nullptr ? Current()->ObjectId : -1;
        state.undoStep = model_.UndoStep;
        return state;
    }

    static void ExpectSameState(const EditState& actual, const EditState& expected, const std::string& what) {
        ExpectSameList(actual.points, expected.points, what, true);
        EXPECT_EQ(actual.marked, expected.marked) << what;
        EXPECT_EQ(actual.objects, expected.objects) << what << ": objects and their modified flags";
        EXPECT_EQ(actual.current, expected.current) << what << ": current object";
        EXPECT_EQ(actual.undoStep, expected.undoStep) << what;
    }

    testing::RandomEdits random_;
    int points_;
    DocumentModel model_;
    PlainStyles styles_;
    std::int32_t marked_ = 0;
    std::vector<TGpsPoint> base_;                    // the list that undoing every step gives back
    std::vector<std::vector<TGpsPoint>> undoExpect_; // the list before each action that can be undone
    // For each undo that can be redone: the state before it, and the list before its action.
    std::vector<std::pair<EditState, std::vector<TGpsPoint>>> redoExpect_;
    std::string log_;
};

void RunSequences(int sequences, int points, int steps, std::uint32_t seed) {
    for (int sequence = 0; sequence < sequences; ++sequence) {
        UndoRedoSequence run(seed + static_cast<std::uint32_t>(sequence), points);
        run.Run(steps);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "sequence " << sequence << ":" << run.Log();
            return;
        }
    }
}

TEST(UndoRedoProperty, RedoGivesBackExactlyWhatUndoTookOnSmallLists) {
    RunSequences(1200, 40, 80, 20261214);
}

TEST(UndoRedoProperty, RedoGivesBackExactlyWhatUndoTookOnLargeLists) {
    RunSequences(3, kLargeListPoints, 25, 777);
}

} // namespace
} // namespace korvane

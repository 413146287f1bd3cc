#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/editing/clipboard.h"
#include "core/editing/marking.h"
#include "core/editing/track_join.h"
#include "core/editing/undo.h"
#include "core/model/delete_points.h"
#include "support/edit_notation.h"
#include "support/point_notation.h"
#include "support/random_edits.h"

namespace korvane {
namespace {

using testing::ExpectSameList;
using testing::PlainStyles;

// Random point lists of several objects (tracks of several segments, waypoints, both in one
// object) go through random sequences of marking and editing, with undos now and then, and are
// undone to the end. After every step the counts must agree with the list and no point in it may
// carry digit 4; each undo must give back exactly the list as it was before that action.
class EditSequence {
public:
    // `bulkPoints` adds one more object with a track of that many plain points, so that the
    // positions and counts of the edits run far beyond 16 bits.
    explicit EditSequence(std::uint32_t seed, int bulkPoints = 0) : random_(seed), bulkPoints_(bulkPoints) {}

    void Run(int actions) {
        BuildObjects();
        const std::vector<TGpsPoint> original = Snapshot();
        for (int action = 0; action < actions; ++action) {
            Step();
            CheckInvariants();
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
        UnmarkAllPoints(model_, marked_);
        while (!before_.empty()) {
            UndoOnce();
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
        ExpectSameList(Snapshot(), original, "after undoing everything");
        EXPECT_EQ(model_.UndoCount(), 0);
        EXPECT_EQ(model_.UndoStep, 0);
    }

    const std::string& Log() const { return log_; }

private:
    int Pick(int count) { return random_.Pick(count); }
    bool Chance(int percent) { return random_.Chance(percent); }
    TGpsPoint NewPoint(char kind, std::uint16_t tag) { return random_.NewPoint(kind, tag); }

    void AddTrack(std::uint16_t id) {
        for (int segments = 1 + Pick(3); segments > 0; --segments) {
            model_.AddPoint(NewPoint(kTrackPointKind, static_cast<std::uint16_t>(id + kSegmentStart)));
            for (int more = Pick(6); more > 0; --more) {
                model_.AddPoint(NewPoint(kTrackPointKind, id));
            }
        }
    }

    void AddWaypoints(std::uint16_t id) {
        for (int count = 1 + Pick(4); count > 0; --count) {
            model_.AddPoint(NewPoint(kWaypointKind, static_cast<std::uint16_t>(id + kSegmentStart)));
        }
    }

    void BuildObjects() {
        const int objects = 1 + Pick(4);
        for (int index = 0; index < objects; ++index) {
            const auto id = static_cast<std::uint16_t>(index * 10);
            switch (Pick(3)) {
            case 0:
                AddTrack(id);
                break;
            case 1:
                AddWaypoints(id);
                break;
            default:
                AddTrack(id);
                AddWaypoints(id);
                AddTrack(id);
                break;
            }
            TMapObject object;
            object.ObjectId = id;
            model_.ObjectList.AppendObject(object);
        }
        objects_ = objects;
        if (bulkPoints_ > 0) {
            AddBulkTrack(static_cast<std::uint16_t>(objects * 10));
        }
    }

    // A track of bulkPoints_ points without texts, as a receiver logs them, in segments of a
    // few thousand points.
    void AddBulkTrack(std::uint16_t id) {
        for (int index = 0; index < bulkPoints_; ++index) {
            const bool start = index == 0 || (Chance(1) && Chance(5));
            TGpsPoint point = NewPoint(kTrackPointKind, static_cast<std::uint16_t>(id + (start ? 1 : 0)));
            point.Note1 = "";
            point.Note2 = "";
            point.Comment = "";
            model_.AddPoint(point);
        }
        TMapObject object;
        object.ObjectId = id;
        model_.ObjectList.AppendObject(object);
        ++objects_;
    }

    std::uint16_t Current() const { return static_cast<std::uint16_t>(current_ * 10); }

    // A point of the current object, with its index; nil when it has none.
    TPointList<TGpsPoint>::Node* PickPointOfCurrent(int& index) {
        std::vector<std::pair<TPointList<TGpsPoint>::Node*, int>> candidates;
        int at = 0;
        for (auto* node = model_.PointList().Head(); node != nullptr; node = node->Next(), ++at) {
            if (ObjectIdOfTag(node->Item().ObjectTag) == Current()) {
                candidates.emplace_back(node, at);
            }
        }
        if (candidates.empty()) {
            return nullptr;
        }
        const auto& chosen = candidates[static_cast<std::size_t>(Pick(static_cast<int>(candidates.size())))];
        index = chosen.second;
        return chosen.first;
    }

    // An action that is one undo step when it is done: the list before it is kept for the undo.
    template <class Action> void Recorded(const char* name, Action action) {
        std::vector<TGpsPoint> before = Snapshot();
        const std::int32_t stepBefore = model_.UndoStep;
        const bool done = action();
        log_ += std::string(" ") + name + (done ? "" : "(refused)");
        if (done) {
            EXPECT_EQ(model_.UndoStep, stepBefore + 1) << name;
            before_.push_back(std::move(before));
        } else {
            EXPECT_EQ(model_.UndoStep, stepBefore) << name;
            ExpectSameList(Snapshot(), before, name);
        }
    }

    void Step() {
        const std::uint16_t id = Current();
        const ViewState view = testing::PlainView();
        switch (Pick(17)) {
        case 0: // another current object; its marks go first, as the object box asks
            UnmarkAllPoints(model_, marked_);
            current_ = Pick(objects_);
            log_ += " object" + std::to_string(current_);
            break;
        case 1:
        case 2: {
            int index = 0;
            if (auto* node = PickPointOfCurrent(index)) {
                ToggleMark(node->Item(), marked_);
            }
            log_ += " click";
            break;
        }
        case 3: {
            const ZoomRectangle area{Pick(600), Pick(600), Pick(400), Pick(400)};
            ToggleRect(model_, view, id, area, marked_, {});
            log_ += " rectangle";
            break;
        }
        case 4:
            if (Chance(30)) {
                MarkObject(model_, id, marked_);
                log_ += " object-marked";
            } else {
                UnmarkAllPoints(model_, marked_);
                log_ += " unmark";
            }
            break;
        case 5:
            log_ += MarkSegment(model_, marked_) ? " segment" : " segment(refused)";
            break;
        case 6:
            log_ += MarkEndPoints(model_, marked_) ? " ends" : " ends(refused)";
            break;
        case 7:
            if (marked_ > 0) {
                Recorded("cut", [&] {
                    CutMarked(model_, marked_);
                    return true;
                });
            }
            break;
        case 8:
            if (marked_ > 0) {
                const std::vector<TGpsPoint> before = Snapshot();
                const int undoCount = model_.UndoCount();
                CopyMarked(model_, marked_);
                log_ += " copy";
                ExpectSameList(Snapshot(), before, "copy", false);
                EXPECT_EQ(model_.UndoCount(), undoCount);
                // The clipboard holds what a cut of the same marks would have put there.
                DocumentModel twin;
                for (const TGpsPoint& point : before) {
                    twin.AddPoint(point);
                    twin.PointList().Tail()->Item().Marked = point.Marked;
                }
                std::int32_t twinMarked = testing::CountMarked(twin);
                CutMarked(twin, twinMarked);
                EXPECT_EQ(testing::RecordNotation(model_.ClipList()),
                          testing::RecordNotation(twin.ClipList()));
            }
            break;
        case 9:
            if (model_.ClipCount() > 0 && model_.ClipCount() <= model_.PointRoom()) {
                Recorded("paste", [&] { return Paste(model_, id, false).inserted > 0; });
            }
            break;
        case 10:
            if (Chance(50)) {
                Recorded("split", [&] { return SplitTrack(model_, marked_) == TrackEditResult::Done; });
            } else {
                Recorded("join", [&] { return JoinTracks(model_, marked_) == TrackEditResult::Done; });
            }
            break;
        case 11:
            if (marked_ > 0) {
                Recorded("delete", [&] {
                    DeletePoints(model_, true, kEveryObjectId);
                    marked_ = 0;
                    return true;
                });
            }
            break;
        case 12: {
            int index = 0;
            if (auto* node = PickPointOfCurrent(index)) {
                Recorded("delete-one", [&] {
                    DeleteOne(model_, node, index, marked_);
                    return true;
                });
            }
            break;
        }
        case 13:
        case 14:
            // Marks as a join or a split needs them, so that both get their fair share.
            if (Chance(50)) {
                MarkTwoEnds(id);
                Recorded("join", [&] { return JoinTracks(model_, marked_) == TrackEditResult::Done; });
            } else {
                MarkTwoAdjacent();
                Recorded("split", [&] { return SplitTrack(model_, marked_) == TrackEditResult::Done; });
            }
            break;
        default:
            if (!before_.empty()) {
                UndoOnce();
            }
            break;
        }
    }

    // Marks the end points of two random segments of the current object.
    void MarkTwoEnds(std::uint16_t id) {
        random_.MarkTwoSegmentEnds(model_, marked_, id);
        log_ += " two-ends";
    }

    // Marks a random point of the current object and the point after it.
    void MarkTwoAdjacent() {
        UnmarkAllPoints(model_, marked_);
        int index = 0;
        auto* node = PickPointOfCurrent(index);
        if (node != nullptr && node->Next() != nullptr &&
            ObjectIdOfTag(node->Next()->Item().ObjectTag) == Current()) {
            ToggleMark(node->Item(), marked_);
            ToggleMark(node->Next()->Item(), marked_);
        }
        log_ += " two-adjacent";
    }

    void UndoOnce() {
        UnmarkAllPoints(model_, marked_);
        const UndoOutcome outcome = Undo(model_, styles_, marked_);
        log_ += " undo";
        EXPECT_TRUE(outcome.replayed);
        EXPECT_FALSE(outcome.objectRecreated);
        ExpectSameList(Snapshot(), before_.back(), "undo", false);
        before_.pop_back();
        CheckInvariants();
    }

    void CheckInvariants() {
        int count = 0;
        int markedPoints = 0;
        const TPointList<TGpsPoint>::Node* previous = nullptr;
        for (const auto* node = model_.PointList().Head(); node != nullptr; node = node->Next()) {
            const TGpsPoint& point = node->Item();
            ++count;
            markedPoints += point.Marked != 0 ? 1 : 0;
            EXPECT_NE(point.ObjectTag % 10, kSegmentStartKeptApart) << "digit 4 at " << count - 1;
            EXPECT_LE(point.ObjectTag % 10, kSegmentStart) << "digit at " << count - 1;
            EXPECT_TRUE(point.Marked == 0 || ObjectIdOfTag(point.ObjectTag) == Current())
                << "marks lie on the current object only";
            // Where an object's run of points begins, a segment begins.
            if (previous == nullptr ||
                ObjectIdOfTag(previous->Item().ObjectTag) != ObjectIdOfTag(point.ObjectTag)) {
                EXPECT_TRUE(BeginsSegment(point.ObjectTag)) << "run of an object at " << count - 1;
            }
            EXPECT_EQ(node->Prev(), previous);
            previous = node;
        }
        EXPECT_EQ(model_.PointList().Tail(), previous);
        EXPECT_EQ(model_.PointCount(), count);
        EXPECT_EQ(marked_, markedPoints);
        EXPECT_EQ(model_.UndoStep, static_cast<int>(before_.size()));
    }

    std::vector<TGpsPoint> Snapshot() const { return {model_.PointList().begin(), model_.PointList().end()}; }

    testing::RandomEdits random_;
    int bulkPoints_ = 0;
    DocumentModel model_;
    PlainStyles styles_;
    std::int32_t marked_ = 0;
    int objects_ = 1;
    int current_ = 0;
    std::vector<std::vector<TGpsPoint>> before_; // the list before each action not yet undone
    std::string log_;
};

TEST(EditSequenceProperty, UndoingEveryActionGivesBackTheListExactly) {
    constexpr int kSequences = 1500;
    constexpr int kActionsEach = 60;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        EditSequence run(static_cast<std::uint32_t>(20261213 + sequence));
        run.Run(kActionsEach);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "sequence " << sequence << ":" << run.Log();
            return;
        }
    }
}

// The same on lists far beyond 32 767 points: marks, cuts, pastes and undos of tens of thousands
// of points at positions beyond 16 bits.
TEST(EditSequenceProperty, UndoingEveryActionOnALargeListGivesBackTheListExactly) {
    constexpr int kSequences = 3;
    constexpr int kActionsEach = 25;
    constexpr int kBulkPoints = 40000;
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        EditSequence run(static_cast<std::uint32_t>(20261214 + sequence), kBulkPoints);
        run.Run(kActionsEach);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "sequence " << sequence << ":" << run.Log();
            return;
        }
    }
}

} // namespace
} // namespace korvane

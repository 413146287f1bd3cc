/*
 * Checks the point-marking functions on small documents written in the point notation, where each
 * entry is an identifier, a number and a trailing star for a marked point. A table-driven helper
 * runs the segment-wide marking functions and compares both the resulting document and the running
 * marked count with what each row expects. The object, hit-test and rectangle tests call their
 * functions directly on hand-built documents.
 */
#include "core/editing/marking.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "support/point_notation.h"

namespace korvane {
namespace {

using testing::CountMarked;
using testing::LoadPoints;
using testing::Notation;

// One table row holds the document before, whether the function reports success, and the document
// expected after it.
struct MarkCase {
    const char* name;
    const char* before;
    bool done;
    const char* after; // "" when nothing may change
};

// Each row is loaded into a fresh model, and the counter is seeded from the points actually
// marked. The function must then keep the counter it is handed equal to a recount. On a refused
// row the document must stay exactly as loaded, so `after` is not read.
void CheckCases(std::span<const MarkCase> cases,
                const std::function<bool(DocumentModel&, std::int32_t&)>& mark) {
    for (const MarkCase& entry : cases) {
        SCOPED_TRACE(entry.name);
        DocumentModel model;
        LoadPoints(model, entry.before);
        std::int32_t marked = CountMarked(model);
        EXPECT_EQ(mark(model, marked), entry.done);
        EXPECT_EQ(Notation(model), entry.done ? entry.after : entry.before);
        EXPECT_EQ(marked, CountMarked(model));
    }
}

// In these rows a segment begins at a point with number 1 and lasts until the next such point, so
// c in the first row pulls in a through d but not e. The function needs exactly one marked point:
// none or two make it fail.
TEST(Marking, MarkSegmentMarksTheWholeSegmentOfTheOneMarkedPoint) {
    const MarkCase cases[] = {
        {"a point inside a segment", "a:1 b:0 c:0* d:0 e:1 f:0", true, "a:1* b:0* c:0* d:0* e:1 f:0"},
        {"a segment's start", "a:1 b:0 e:1* f:0 g:0", true, "a:1 b:0 e:1* f:0* g:0*"},
        {"the last segment's end", "a:1 e:1 f:0 g:0*", true, "a:1 e:1* f:0* g:0*"},
        {"a waypoint is a segment of its own", "w1:11 w2:11* w3:11", true, "w1:11 w2:11* w3:11"},
        {"no point marked", "a:1 b:0", false, ""},
        {"two points marked", "a:1* b:0*", false, ""},
    };
    CheckCases(cases, MarkSegment);
}

// Unlike MarkSegment, the inner points end unmarked, as c does in the first row, and a segment of
// one point leaves just that point marked.
TEST(Marking, MarkEndPointsLeavesTheSegmentsFirstAndLastPointMarked) {
    const MarkCase cases[] = {
        {"a point inside a segment", "a:1 b:0 c:0* d:0 e:1 f:0", true, "a:1* b:0 c:0 d:0* e:1 f:0"},
        {"a segment's start", "a:1 e:1* f:0 g:0", true, "a:1 e:1* f:0 g:0*"},
        {"a segment's end", "a:1 f:0* e:1", true, "a:1* f:0* e:1"},
        {"a single-point segment", "a:1 b:0 c:1* d:1", true, "a:1 b:0 c:1* d:1"},
        {"two points marked", "a:1* b:0*", false, ""},
    };
    CheckCases(cases, MarkEndPoints);
}

TEST(Marking, MarkObjectMarksTheObjectAndUnmarksTheOthers) {
    DocumentModel model;
    LoadPoints(model, "x:11* a:1 b:0* y:10* c:1");
    // The counter is set by hand to match the three starred points.
    std::int32_t marked = 3;
    MarkObject(model, 0, marked);
    EXPECT_EQ(Notation(model), "x:11 a:1* b:0* y:10 c:1*");
    // x and y end unmarked while a, b and c end marked, so the count stays 3 before
    // UnmarkAllPoints takes it to 0.
    EXPECT_EQ(marked, 3);
    UnmarkAllPoints(model, marked);
    EXPECT_EQ(Notation(model), "x:11 a:1 b:0 y:10 c:1");
    EXPECT_EQ(marked, 0);
}

// Pixel (x, y) shows longitude x / 100 and latitude -y / 100.
TEST(Marking, HitTestAndToggleRectFollowTheirPixelRules) {
    DocumentModel model;
    LoadPoints(model, "a:1 b:0 c:0 x:11 d:0");
    const PixelPoint pixels[] = {{100, 100}, {100, 100}, {150, 130}, {102, 102}, {200, 160}};
    int index = 0;
    // Pixels go to the points in list order: a and b share (100, 100), and x sits at (102, 102).
    for (TGpsPoint& point : model.PointList()) {
        testing::PlacePoint(point, pixels[index++]);
    }
    const ViewState view = testing::PlainView();

    // Two points of the object at one pixel: the earlier one. A point of another object, even the
    // nearest, is never hit; nor is a point 3 pixels away, and one 2 pixels away diagonally is.
    EXPECT_EQ(HitTest(model, view, 0, {100, 100})->Ident.str(), "a");
    EXPECT_EQ(HitTest(model, view, 10, {101, 101})->Ident.str(), "x");
    EXPECT_EQ(HitTest(model, view, 0, {103, 100}), nullptr);
    EXPECT_EQ(HitTest(model, view, 0, {100, 97}), nullptr);
    EXPECT_EQ(HitTest(model, view, 0, {148, 132})->Ident.str(), "c");
    // Limiting the hit to kWaypointKind leaves out c, the only point within reach.
    EXPECT_EQ(HitTest(model, view, 0, {148, 132}, kWaypointKind), nullptr);

    // Corners in any order; c lies on the border and stays as it is.
    std::int32_t marked = 0;
    // Only a starts marked, and the counter is set by hand to match.
    model.PointList().Head()->Item().Marked = 1;
    marked = 1;
    int redrawn = 0;
    // The rectangle 150..200 by 50..161 holds c and d only on its border, so nothing toggles.
    EXPECT_EQ(ToggleRect(model, view, 0, {200, 50, 150, 161}, marked, [&](const TGpsPoint&) { ++redrawn; }),
              0);
    // Here 99..201 by 99..161 holds every point. a is unmarked and b, c and d are marked, which
    // makes four toggles, while x of the other object is skipped. The count goes 1 - 1 + 3 = 3,
    // and the callback runs once per toggle.
    EXPECT_EQ(ToggleRect(model, view, 0, {201, 99, 99, 161}, marked, [&](const TGpsPoint&) { ++redrawn; }),
              4);
    EXPECT_EQ(Notation(model), "a:1 b:0* c:0* x:11 d:0*");
    EXPECT_EQ(marked, 3);
    EXPECT_EQ(redrawn, 4);
}

} // namespace
} // namespace korvane

/*
 * Supplies random points and marks to the edit-sequence tests and compares point lists field by
 * field. Every random value comes from Pick in a fixed order for each call, so one seed replays
 * the same points and the same marks.
 */
#include "support/random_edits.h"

#include <gtest/gtest.h>

#include "core/editing/marking.h"
#include "support/point_notation.h"

namespace korvane::testing {

TGpsPoint RandomEdits::NewPoint(char kind, std::uint16_t tag) {
    TGpsPoint point;
    point.Kind = kind;
    point.Ident = "P" + std::to_string(serial_++);
    // Keeps points at least 5 pixels inside the 600 by 400 map: x runs from 5 to 594 and y from 5
    // to 394.
    PlacePoint(point, {5 + Pick(590), 5 + Pick(390)});
    point.Alt = static_cast<std::int16_t>(Pick(3000) - 500);
    point.Note1 = "n" + std::to_string(Pick(100));
    point.Note2 = "m" + std::to_string(Pick(100));
    point.Comment = "Kommentar " + std::to_string(Pick(1000));
    point.RouteName = kind == kWaypointKind ? "ROUTE" : "";
    // Adds 0 to 99.999, in steps of 0.001, to 45000.
    point.DateTime = 45000.0 + Pick(100000) / 1000.0;
    point.Proximity = Pick(500) / 10.0;
    point.ObjectTag = tag;
    return point;
}

void RandomEdits::MarkTwoSegmentEnds(DocumentModel& model, std::int32_t& marked,
                                     std::optional<std::uint16_t> id) {
    // Marks are cleared through UnmarkAllPoints, so `marked` is updated along with the points.
    UnmarkAllPoints(model, marked);
    std::vector<TPointList<TGpsPoint>::Node*> ends;
    for (auto* node = model.PointList().Head(); node != nullptr; node = node->Next()) {
        const bool start = BeginsSegment(node->Item().ObjectTag);
        // A point ends a segment when it is the last in the list or when the point after it begins
        // a segment.
        const bool end = node->Next() == nullptr || BeginsSegment(node->Next()->Item().ObjectTag);
        if ((!id || ObjectIdOfTag(node->Item().ObjectTag) == *id) && (start || end)) {
            ends.push_back(node);
        }
    }
    // There are at most two picks, and the same end can come up twice. In that case only one point
    // is marked, because an end that is already marked is skipped rather than toggled off. With no
    // ends, nothing is marked.
    for (int count = 0; count < 2 && !ends.empty(); ++count) {
        auto* node = ends[static_cast<std::size_t>(Pick(static_cast<int>(ends.size())))];
        if (node->Item().Marked == 0) {
            ToggleMark(node->Item(), marked);
        }
    }
}

bool SamePoint(const TGpsPoint& a, const TGpsPoint& b, bool compareMarks) {
    // Doubles are compared exactly, so a position or time that went through arithmetic must come
    // out bit for bit the same.
    return a.Kind == b.Kind && a.Ident == b.Ident && a.Lon == b.Lon && a.Lat == b.Lat && a.Alt == b.Alt &&
           a.RouteName == b.RouteName && a.Note1 == b.Note1 && a.Note2 == b.Note2 && a.Comment == b.Comment &&
           a.DateTime == b.DateTime && a.Proximity == b.Proximity && a.ObjectTag == b.ObjectTag &&
           (!compareMarks || a.Marked == b.Marked);
}

void ExpectSameList(const std::vector<TGpsPoint>& actual, const std::vector<TGpsPoint>& expected,
                    const std::string& what, bool compareMarks) {
    // The sizes are asserted first, so the loop never indexes past either list; it stops at the
    // first point that differs.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t index = 0; index < actual.size(); ++index) {
        const TGpsPoint& a = actual[index];
        const TGpsPoint& e = expected[index];
        ASSERT_TRUE(SamePoint(a, e, compareMarks))
            << what << ": point " << index << " is " << a.Ident.str() << ":" << a.ObjectTag
            << (a.Marked ? "*" : "") << ", was " << e.Ident.str() << ":" << e.ObjectTag
            << (e.Marked ? "*" : "");
    }
}

} // namespace korvane::testing

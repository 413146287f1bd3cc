/*
 * Sets and clears the Marked flags of points while keeping the caller's markedCount in step. It
 * covers single toggles, rectangles, whole objects, and the segment or segment ends around the one
 * marked point. Segment bounds come from walking the list's Prev and Next links, and a change of
 * object between neighbours counts as a boundary.
 */
#include "core/editing/marking.h"

#include <cstdlib>
#include <utility>

#include "core/view/view_transform.h"
#include "core/view/zeichnen.h"

namespace korvane {

namespace {

using Node = TPointList<TGpsPoint>::Node;

// With the strict less-than in HitTest, a click hits a point at most 2 pixels off on each axis.
constexpr int kHitReach = 3;

bool SameObject(const Node& a, const Node& b) {
    return ObjectIdOfTag(a.Item().ObjectTag) == ObjectIdOfTag(b.Item().ObjectTag);
}

// Whether the point begins a segment as marking sees it: an odd tag, or the first point of the
// list or of a run of its object.
bool BeginsMarkedSegment(const Node& node) {
    return BeginsSegment(node.Item().ObjectTag) || node.Prev() == nullptr || !SameObject(*node.Prev(), node);
}

// Whether the point is the last of its segment.
bool EndsMarkedSegment(const Node& node) {
    return node.Next() == nullptr || BeginsMarkedSegment(*node.Next());
}

void SetMark(TGpsPoint& point, bool marked, std::int32_t& markedCount) {
    // Setting a point to the state it already has does nothing, so markedCount changes only on a
    // real change and never counts a point twice.
    if ((point.Marked != 0) == marked) {
        return;
    }
    point.Marked = marked ? 1 : 0;
    markedCount += marked ? 1 : -1;
}

// The first marked point of the list, when exactly one is marked.
Node* TheOneMarked(DocumentModel& model, std::int32_t markedCount) {
    if (markedCount != 1) {
        return nullptr;
    }
    for (Node* node = model.PointList().Head(); node != nullptr; node = node->Next()) {
        if (node->Item().Marked != 0) {
            return node;
        }
    }
    return nullptr;
}

} // namespace

TGpsPoint* HitTest(DocumentModel& model, const ViewState& view, std::uint16_t objectId, PixelPoint at,
                   char kind) {
    for (TGpsPoint& point : model.PointList()) {
        // Only points of the given object are candidates, and only of the given kind unless kind
        // is kAnyKind; the first one in list order that lies within reach wins.
        if (ObjectIdOfTag(point.ObjectTag) != objectId || (kind != kAnyKind && point.Kind != kind)) {
            continue;
        }
        const PixelPoint pixel = MapToPixel(view, point.Lon, point.Lat);
        if (std::abs(at.x - pixel.x) < kHitReach && std::abs(at.y - pixel.y) < kHitReach) {
            return &point;
        }
    }
    return nullptr;
}

void ToggleMark(TGpsPoint& point, std::int32_t& markedCount) {
    SetMark(point, point.Marked == 0, markedCount);
}

int ToggleRect(DocumentModel& model, const ViewState& view, std::uint16_t objectId, ZoomRectangle area,
               std::int32_t& markedCount, const MarkRedraw& redraw) {
    // The corners are ordered so that a rectangle dragged in any direction works; its edges are
    // exclusive, so a point on the border is left alone.
    if (area.x2 < area.x1) {
        std::swap(area.x1, area.x2);
    }
    if (area.y2 < area.y1) {
        std::swap(area.y1, area.y2);
    }
    int toggled = 0;
    for (TGpsPoint& point : model.PointList()) {
        if (ObjectIdOfTag(point.ObjectTag) != objectId) {
            continue;
        }
        const PixelPoint pixel = MapToPixel(view, point.Lon, point.Lat);
        if (area.x1 < pixel.x && pixel.x < area.x2 && area.y1 < pixel.y && pixel.y < area.y2) {
            // Points inside have their mark flipped, not set, so a point that was marked becomes
            // unmarked.
            ToggleMark(point, markedCount);
            ++toggled;
            if (redraw) {
                redraw(point);
            }
        }
    }
    return toggled;
}

void UnmarkAllPoints(DocumentModel& model, std::int32_t& markedCount) {
    for (TGpsPoint& point : model.PointList()) {
        point.Marked = 0;
    }
    markedCount = 0;
}

void MarkObject(DocumentModel& model, std::uint16_t objectId, std::int32_t& markedCount) {
    for (TGpsPoint& point : model.PointList()) {
        // Every point is set, so marks on other objects are cleared and afterwards only the points
        // of this object are marked.
        SetMark(point, ObjectIdOfTag(point.ObjectTag) == objectId, markedCount);
    }
}

bool MarkSegment(DocumentModel& model, std::int32_t& markedCount) {
    Node* const marked = TheOneMarked(model, markedCount);
    if (marked == nullptr) {
        return false;
    }
    // Counted again from nothing, the point marked already among them.
    marked->Item().Marked = 0;
    markedCount = 0;
    Node* node = marked;
    // Walks back, marking each point, up to and including the one that begins the segment, then
    // forward from the marked point to the segment's last point. Example: a segment of points 5–9
    // with 7 marked is marked as 7, 6, 5, then 8, 9, leaving markedCount at 5.
    for (;;) {
        SetMark(node->Item(), true, markedCount);
        if (BeginsMarkedSegment(*node)) {
            break;
        }
        node = node->Prev();
    }
    for (node = marked; !EndsMarkedSegment(*node);) {
        node = node->Next();
        SetMark(node->Item(), true, markedCount);
    }
    return true;
}

bool MarkEndPoints(DocumentModel& model, std::int32_t& markedCount) {
    Node* const marked = TheOneMarked(model, markedCount);
    if (marked == nullptr) {
        return false;
    }
    marked->Item().Marked = 0;
    markedCount = 0;
    Node* start = marked;
    for (; !BeginsMarkedSegment(*start); start = start->Prev()) {
        start->Item().Marked = 0;
    }
    Node* end = marked;
    for (; !EndsMarkedSegment(*end); end = end->Next()) {
        end->Item().Marked = 0;
    }
    // In a one-point segment start and end are the same point, so the second SetMark finds it
    // already marked and the count stays 1.
    SetMark(start->Item(), true, markedCount);
    SetMark(end->Item(), true, markedCount);
    return true;
}

void DrawMarkChange(Canvas& canvas, const ViewState& view, const TGpsPoint& point, int symbol,
                    bool hideDots) {
    const PixelPoint pixel = MapToPixel(view, point.Lon, point.Lat);
    const bool isTrack = point.Kind != kWaypointKind;
    TZeichnen().DrawPoint(canvas, pixel.x, pixel.y, isTrack, symbol, point.Marked != 0, isTrack, hideDots);
}

} // namespace korvane

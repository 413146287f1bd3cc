#include "core/printing/print_sheets.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane {

namespace {

std::int64_t Step(int frameExtent, int overlap) {
    return std::max<std::int64_t>(frameExtent - overlap, 1);
}

// Sheets needed along one axis for an area `extent` long.
std::int64_t SheetsAlong(double extent, int frameExtent, std::int64_t step) {
    if (!(extent > frameExtent)) {
        return 1;
    }
    return 1 + static_cast<std::int64_t>(std::ceil((extent - frameExtent) / static_cast<double>(step)));
}

// The tile of the grid a page offset lies in: each offset belongs to the sheet whose step it
// falls in, which that sheet's frame also shows.
SheetCell CellAt(double x, double y, const SheetPlan& plan) {
    return {static_cast<int>(std::floor(x / static_cast<double>(plan.stepX))),
            static_cast<int>(std::floor(y / static_cast<double>(plan.stepY)))};
}

// Every sheet a straight leg passes through, from its start to its end, however briefly it
// cuts a sheet's corner: the leg is walked from one sheet edge it crosses to the next. False as
// soon as `visit` says there are too many.
template <typename Visit>
bool VisitLeg(const ExactPixel& from, const ExactPixel& to, const SheetPlan& plan, const Visit& visit) {
    SheetCell cell = CellAt(from.x, from.y, plan);
    const SheetCell last = CellAt(to.x, to.y, plan);
    if (!visit(cell)) {
        return false;
    }
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double stepX = static_cast<double>(plan.stepX);
    const double stepY = static_cast<double>(plan.stepY);
    constexpr double kNever = std::numeric_limits<double>::infinity();
    // The fraction of the leg at which it crosses the next vertical and horizontal sheet edge.
    double nextX = dx != 0.0 ? ((cell.column + (dx > 0.0 ? 1 : 0)) * stepX - from.x) / dx : kNever;
    double nextY = dy != 0.0 ? ((cell.row + (dy > 0.0 ? 1 : 0)) * stepY - from.y) / dy : kNever;
    const double perColumn = dx != 0.0 ? stepX / std::abs(dx) : kNever;
    const double perRow = dy != 0.0 ? stepY / std::abs(dy) : kNever;
    while (cell != last && std::min(nextX, nextY) <= 1.0) {
        if (nextX < nextY) {
            cell.column += dx > 0.0 ? 1 : -1;
            nextX += perColumn;
        } else {
            cell.row += dy > 0.0 ? 1 : -1;
            nextY += perRow;
        }
        if (!visit(cell)) {
            return false;
        }
    }
    return visit(last);
}

} // namespace

SheetPlan EmptySheetPlan(const PageLayout& first, const PageDevice& device) {
    SheetPlan plan;
    plan.stepX = Step(first.width, MillimetresToPixels(kSheetOverlapMM, device.dpiX));
    plan.stepY = Step(first.height, MillimetresToPixels(kSheetOverlapMM, device.dpiY));
    return plan;
}

SheetPlan PlanAreaSheets(const PageLayout& first, const PageDevice& device, PixelSize area) {
    SheetPlan plan = EmptySheetPlan(first, device);
    const std::int64_t columns = SheetsAlong(area.width, first.width, plan.stepX);
    const std::int64_t rows = SheetsAlong(area.height, first.height, plan.stepY);
    plan.needed = columns * rows;
    if (plan.TooMany()) {
        return plan;
    }
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            plan.sheets.push_back({column, row});
        }
    }
    return plan;
}

SheetPlan PlanTrackSheets(const PageLayout& first, const PageDevice& device, const TrackOffsets& track) {
    SheetPlan plan = EmptySheetPlan(first, device);
    plan.alongTrack = true;
    // False once more sheets than can be printed are found: the rest of the track is not followed.
    const auto visit = [&plan](const SheetCell& cell) {
        if (std::find(plan.sheets.begin(), plan.sheets.end(), cell) == plan.sheets.end()) {
            plan.sheets.push_back(cell);
        }
        return plan.sheets.size() <= static_cast<std::size_t>(kMostSheets);
    };
    for (const std::vector<ExactPixel>& points : track) {
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (!std::isfinite(points[i].x) || !std::isfinite(points[i].y)) {
                continue;
            }
            const bool room = i == 0 ? visit(CellAt(points[i].x, points[i].y, plan))
                                     : VisitLeg(points[i - 1], points[i], plan, visit);
            if (!room) {
                plan.needed = static_cast<std::int64_t>(plan.sheets.size());
                plan.sheets.clear();
                return plan;
            }
        }
    }
    plan.needed = static_cast<std::int64_t>(plan.sheets.size());
    return plan;
}

TrackOffsets CurrentTrackOffsets(const DocumentModel& model, const PrintTransform& transform) {
    TrackOffsets track;
    const TMapObject* current = model.ObjectList.CurrentObject();
    if (current == nullptr) {
        return track;
    }
    for (const TGpsPoint& point : model.PointList()) {
        if (point.Kind != kTrackPointKind || ObjectIdOfTag(point.ObjectTag) != current->ObjectId) {
            continue;
        }
        if (track.empty() || BeginsSegment(point.ObjectTag)) {
            track.emplace_back();
        }
        track.back().push_back(transform.Offsets(point.Lon, point.Lat));
    }
    return track;
}

PageLayout SheetLayout(const PageLayout& first, const SheetPlan& plan, std::size_t index) {
    PageLayout layout = first;
    if (index < plan.sheets.size()) {
        layout.ox += plan.sheets[index].column * plan.stepX;
        layout.oy += plan.sheets[index].row * plan.stepY;
    }
    return layout;
}

std::string SheetText(int number, int count) {
    return "Blatt " + std::to_string(number) + " von " + std::to_string(count);
}

} // namespace korvane

#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model/document_model.h"
#include "core/printing/page_geometry.h"

namespace korvane {

// Neighbouring sheets of a print on several pages share this much of the map, so that a walker
// finds the path again on the next sheet.
inline constexpr double kSheetOverlapMM = 10.0;

// A print of more sheets than this is not printed: it is sure to be a scale chosen by mistake,
// and the document is held whole until it is written. A plan lists no more sheets than this.
inline constexpr int kMostSheets = 200;

// A sheet of the page grid: the first page's frame moved by whole steps right and down.
struct SheetCell {
    int column = 0;
    int row = 0;
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// The pages of one print, in the order they are printed. The grid starts at the first page's
// frame; a step is the frame less the overlap.
struct SheetPlan {
    std::int64_t stepX = 1; // printer pixels from one column to the next
    std::int64_t stepY = 1;
    std::vector<SheetCell> sheets; // empty when more than kMostSheets are needed
    bool alongTrack = false;       // the sheets follow a track and are numbered along it
    std::int64_t needed = 0;       // the sheets the print takes; beyond kMostSheets, more than that

    // How many pages the print takes, kMostSheets + 1 for any number above kMostSheets.
    int Count() const { return static_cast<int>(std::min<std::int64_t>(needed, kMostSheets + 1)); }
    bool TooMany() const { return needed > kMostSheets; }
};

// The frame less the overlap, at least one pixel.
SheetPlan EmptySheetPlan(const PageLayout& first, const PageDevice& device);

// Every sheet of the grid that the area needs (`area` in printer pixels from the first frame's
// corner), row after row from the top left; one at least.
SheetPlan PlanAreaSheets(const PageLayout& first, const PageDevice& device, PixelSize area);

// A track as page offsets of the first frame: its segments, each its points in order.
using TrackOffsets = std::vector<std::vector<ExactPixel>>;

// Only the sheets that the track passes through, numbered in the order the track reaches them.
// Empty when it has no points.
SheetPlan PlanTrackSheets(const PageLayout& first, const PageDevice& device, const TrackOffsets& track);

// The current object's track points in list order, split where a segment begins; empty when the
// current object has none.
TrackOffsets CurrentTrackOffsets(const DocumentModel& model, const PrintTransform& transform);

// The layout of the sheet at `index`: the first page's moved along the grid.
PageLayout SheetLayout(const PageLayout& first, const SheetPlan& plan, std::size_t index);

// "Blatt 2 von 6".
std::string SheetText(int number, int count);

} // namespace korvane
